// The page's half of the browser backend (an Emscripten JS library): the
// canvas, keys and gamepads (and the page's touch buttons), WebAudio sound
// and its volumes, fullscreen, and storing the save folder's files in IndexedDB.
// The C++ half is media/web/web_backend.cpp.
mergeInto(LibraryManager.library, {
  $PorporWeb: {
    canvas: null, context: null, image: null,
    audio: null, buffers: {}, loopHandle: 0, loopNode: null, effects: {},
    songs: {}, fetching: {},  // songs kept beside the page (handle -> address), fetched on first play
    // Volumes (0..1) and their gains: music through one, effects the other.
    volumes: [1, 1], gains: [null, null],
    wantFullscreen: false,
    oddPads: {},  // ids of the pads without the standard layout, told once
    // The AudioContext starts suspended until the player's first key press
    // (browsers forbid sound before); music started earlier begins then.
    audioContext: function () {
      if (!PorporWeb.audio) {
        var AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return null;
        PorporWeb.audio = new AC();
        for (var i = 0; i < 2; ++i) {
          PorporWeb.gains[i] = PorporWeb.audio.createGain();
          PorporWeb.gains[i].gain.value = PorporWeb.volumes[i];
          PorporWeb.gains[i].connect(PorporWeb.audio.destination);
        }
        // For outside checks: the gains in force.
        Module['porporAudioLevels'] = function () {
          return { music: PorporWeb.gains[1].gain.value, sound: PorporWeb.gains[0].gain.value };
        };
      }
      return PorporWeb.audio;
    },
    // Mouse, pen and touch on the canvas, in the picture's 640x480
    // coordinates whatever size the page gives the canvas. A touch taps
    // when its last finger lifts without a long drag; two fingers go back.
    listenPointer: function (canvas) {
      if (!canvas) return;
      // A mouse event at the place of the last one (the page laid out or
      // scaled under a resting mouse) is sent with 8 added: no move.
      var mouseAt = null;
      var send = function (e, kind) {
        var r = canvas.getBoundingClientRect();
        if (r.width <= 0 || r.height <= 0) return;
        var x = Math.floor((e.clientX - r.left) * canvas.width / r.width);
        var y = Math.floor((e.clientY - r.top) * canvas.height / r.height);
        if (e.pointerType !== 'touch') {
          if (mouseAt && mouseAt.x === e.clientX && mouseAt.y === e.clientY) kind += 8;
          mouseAt = { x: e.clientX, y: e.clientY };
        } else {
          kind += 16;
        }
        Module['_porpor_web_pointer'](x, y, kind);
      };
      var touch = { down: 0, most: 0, travel: 0, last: null };
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      canvas.addEventListener('pointermove', function (e) {
        if (e.pointerType !== 'touch') { send(e, 0); return; }
        if (touch.last) touch.travel += Math.abs(e.clientX - touch.last.x) + Math.abs(e.clientY - touch.last.y);
        touch.last = { x: e.clientX, y: e.clientY };
        if (touch.most === 1) send(e, 3);
      });
      canvas.addEventListener('pointerdown', function (e) {
        if (e.pointerType !== 'touch') {
          if (e.button === 0) send(e, 1);
          if (e.button === 2) send(e, 2);
          e.preventDefault();
          return;
        }
        if (touch.down++ === 0) { touch.most = 0; touch.travel = 0; }
        touch.most = Math.max(touch.most, touch.down);
        touch.last = { x: e.clientX, y: e.clientY };
        e.preventDefault();
      });
      var lift = function (e) {
        if (e.pointerType !== 'touch' || touch.down === 0) return;
        if (--touch.down > 0 || touch.travel > 24) return;
        send(e, touch.most >= 2 ? 2 : 1);
      };
      canvas.addEventListener('pointerup', lift);
      canvas.addEventListener('pointercancel', function (e) {
        if (e.pointerType === 'touch' && touch.down > 0) --touch.down;
      });
      canvas.addEventListener('wheel', function (e) {
        if (e.deltaY === 0) return;
        Module['_porpor_web_wheel'](e.deltaY > 0 ? 1 : -1);
        e.preventDefault();
      }, { passive: false });
      canvas.style.touchAction = 'none';
    },
    // Asks for fullscreen when wanted and not there yet. Browsers allow it
    // only right after a key or touch of the player's, so a refusal waits
    // for the next one (init's listeners call this again).
    followFullscreen: function (gesture) {
      var root = document.documentElement;
      if (!root.requestFullscreen) { PorporWeb.wantFullscreen = false; return; }
      if (PorporWeb.wantFullscreen && !document.fullscreenElement) {
        root.requestFullscreen().catch(function () {
          // Refused even at a key or touch of the player's: not to be had here.
          if (gesture) PorporWeb.wantFullscreen = false;
        });
      } else if (!PorporWeb.wantFullscreen && document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
      }
    },
    // A decoded song takes tens of megabytes: only the one playing and the
    // one before it (which a battle or an inn returns to) stay decoded; any
    // other is fetched again (from the offline copy) when it next plays.
    currentSong: 0, previousSong: 0,
    keepSongs: function (playing) {
      if (!(playing in PorporWeb.songs)) return;
      if (playing !== PorporWeb.currentSong) {
        PorporWeb.previousSong = PorporWeb.currentSong;
        PorporWeb.currentSong = playing;
      }
      Object.keys(PorporWeb.songs).forEach(function (key) {
        var h = +key;
        if (h === PorporWeb.currentSong || h === PorporWeb.previousSong || !PorporWeb.buffers[h]) return;
        delete PorporWeb.buffers[h];
        PorporWeb.fetching[h] = false;
      });
      Module['porporDecodedSongs'] = Object.keys(PorporWeb.songs).filter(function (k) { return PorporWeb.buffers[k]; }).length;
    },
    startLoop: function (handle) {
      var ctx = PorporWeb.audioContext(), buffer = PorporWeb.buffers[handle];
      if (!buffer) PorporWeb.fetchSong(handle);
      if (!ctx || !buffer) return;
      PorporWeb.keepSongs(handle);
      var node = ctx.createBufferSource();
      node.buffer = buffer;
      node.loop = true;
      // Loop the music itself, not the encoder's silence around it.
      if (buffer.porporLoop) {
        node.loopStart = buffer.porporLoop[0];
        node.loopEnd = buffer.porporLoop[1];
      }
      node.connect(PorporWeb.gains[1]);
      node.start(0, buffer.porporLoop ? buffer.porporLoop[0] : 0);
      PorporWeb.loopNode = node;
      // For outside checks: when the music last started playing.
      Module['porporMusicStartedMs'] = performance.now();
    },
    stopLoop: function () {
      if (PorporWeb.loopNode) {
        try { PorporWeb.loopNode.stop(); } catch (e) {}
        PorporWeb.loopNode.disconnect();
      }
      PorporWeb.loopNode = null;
    },
    // Encoder delay and padding from the LAME tag of an MP3 (null when none):
    // the decoded audio holds them as silence at both ends.
    lameGap: function (bytes) {
      for (var i = 0; i + 160 < bytes.length && i < 4096; ++i) {
        var tag = String.fromCharCode(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
        if (tag !== 'Xing' && tag !== 'Info') continue;
        var lame = i + 120;
        if (String.fromCharCode(bytes[lame], bytes[lame + 1], bytes[lame + 2], bytes[lame + 3]) !== 'LAME') return null;
        var d = lame + 21;
        return { delay: (bytes[d] << 4) | (bytes[d + 1] >> 4), padding: ((bytes[d + 1] & 15) << 8) | bytes[d + 2] };
      }
      return null;
    },
    // Decodes a sound's file; a looping sound waiting for it starts then.
    decode: function (handle, bytes) {
      var ctx = PorporWeb.audioContext();
      if (!ctx) return;
      var gap = PorporWeb.lameGap(bytes);
      ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength)).then(function (buffer) {
        if (gap) {
          // 529 samples of decoder delay come on top of the encoder's.
          var rate = buffer.sampleRate, start = (gap.delay + 529) / rate;
          var end = buffer.duration - Math.max(0, gap.padding - 529) / rate;
          if (end > start + 0.1) buffer.porporLoop = [start, end];
        }
        PorporWeb.buffers[handle] = buffer;
        if (PorporWeb.loopHandle === handle && !PorporWeb.loopNode) PorporWeb.startLoop(handle);
      }, function () {});
    },
    // A song beside the page, fetched once, when it is first wanted.
    fetchSong: function (handle) {
      var address = PorporWeb.songs[handle];
      if (!address || PorporWeb.fetching[handle]) return;
      PorporWeb.fetching[handle] = true;
      // For the page: songs on their way (the offline copy waits for them).
      Module['porporSongsLoading'] = (Module['porporSongsLoading'] | 0) + 1;
      fetch(address).then(function (r) {
        if (!r.ok) throw new Error(address + ': HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function (b) {
        Module['porporSongsLoading']--;
        PorporWeb.decode(handle, new Uint8Array(b));
      }, function (e) {
        Module['porporSongsLoading']--;
        PorporWeb.fetching[handle] = false;  // the next play tries again
        console.warn('porpor: a song could not be fetched', e);
      });
    },
  },

  porpor_web_init__deps: ['$PorporWeb'],
  porpor_web_init: function () {
    PorporWeb.canvas = Module['canvas'] || document.getElementById('canvas');
    // A key or touch of the player's: sound may start, fullscreen may be entered.
    var unlock = function () {
      var ctx = PorporWeb.audioContext();
      if (ctx && ctx.state !== 'running') ctx.resume();
      PorporWeb.followFullscreen(true);
    };
    var key = function (e, down) {
      // With Ctrl, Alt or Meta held a key is a shortcut of the browser's
      // (reload, find, zoom, copy...): the game never sees it go down. Its
      // release still comes through, so no key of the game's stays held.
      if (down && (e.ctrlKey || e.altKey || e.metaKey)) return;
      // A key on a page control (a button, the file input) is the
      // control's: Tab walks them, Enter and Space press them.
      var t = e.target;
      if (down && t && t !== PorporWeb.canvas && t !== document.body && t !== document.documentElement) return;
      // Shift+Tab leaves the picture for the page's buttons.
      if (down && e.code === 'Tab' && e.shiftKey) return;
      if (down) unlock();
      if (Module['ccall']('porpor_web_key', 'number', ['string', 'number'], [e.code, down ? 1 : 0])) e.preventDefault();
    };
    window.addEventListener('keydown', function (e) { key(e, true); });
    window.addEventListener('keyup', function (e) { key(e, false); });
    window.addEventListener('pointerdown', unlock);
    PorporWeb.listenPointer(PorporWeb.canvas);
    window.addEventListener('blur', function () { Module['_porpor_web_release_keys'](); });
    // A hidden or frozen page may never come back (a phone's browser drops a
    // hidden tab when it needs the memory): the game keeps its place first.
    var hidden = function () { Module['_porpor_web_page_hidden'](); };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') hidden();
    });
    window.addEventListener('pagehide', hidden);
    document.addEventListener('freeze', hidden);
    // Leaving fullscreen by the browser's own way (Esc) turns the setting off.
    document.addEventListener('fullscreenchange', function () {
      PorporWeb.wantFullscreen = !!document.fullscreenElement;
    });
  },

  porpor_web_present__deps: ['$PorporWeb'],
  porpor_web_present: function (pixels, w, h) {
    if (!PorporWeb.canvas) return;
    if (!PorporWeb.context) {
      PorporWeb.context = PorporWeb.canvas.getContext('2d', { alpha: false });
      PorporWeb.image = PorporWeb.context.createImageData(w, h);
    }
    PorporWeb.image.data.set(HEAPU8.subarray(pixels, pixels + w * h * 4));
    PorporWeb.context.putImageData(PorporWeb.image, 0, 0);
    // For outside checks: how many pictures reached the canvas.
    Module['porporPresents'] = (Module['porporPresents'] || 0) + 1;
  },

  // The title changes with the language: the page's own texts follow.
  porpor_web_set_title: function (text) {
    document.title = UTF8ToString(text);
    if (Module['onTitle']) Module['onTitle']();
  },

  // The held buttons of every connected standard gamepad, and of the page's
  // touch buttons (Module.touchButtons, same numbering), as one bit mask
  // (bit = button index); the left stick counts as the D-pad.
  porpor_web_poll_pad: function () {
    var touch = Module['touchButtons'] | 0;
    // Bit 20: the on-screen pad was just shown (touch.js), told once.
    if (Module['touchPadShown']) {
      Module['touchPadShown'] = false;
      touch |= 1 << 20;
    }
    if (!navigator.getGamepads) return touch;
    var mask = 0, pads = navigator.getGamepads();
    for (var p = 0; p < pads.length; ++p) {
      var pad = pads[p];
      if (!pad || !pad.connected) continue;
      // A pad the browser knows no layout for is read as the common one;
      // the player hears once which pad it is and that it may need binding.
      if (pad.mapping !== 'standard' && !PorporWeb.oddPads[pad.id]) {
        PorporWeb.oddPads[pad.id] = true;
        if (Module['onOddPad']) Module['onOddPad'](pad.id);
      }
      for (var b = 0; b < pad.buttons.length && b < 17; ++b)
        if (pad.buttons[b].pressed) mask |= 1 << b;
      if (pad.axes.length >= 2) {
        if (pad.axes[1] < -0.5) mask |= 1 << 12;
        if (pad.axes[1] > 0.5) mask |= 1 << 13;
        if (pad.axes[0] < -0.5) mask |= 1 << 14;
        if (pad.axes[0] > 0.5) mask |= 1 << 15;
      }
    }
    if (mask && Module['onPadInput']) Module['onPadInput']();
    return mask | touch;
  },

  porpor_web_sound_load__deps: ['$PorporWeb'],
  porpor_web_sound_load: function (handle, path) {
    var name = UTF8ToString(path), bytes;
    try { bytes = FS.readFile(name); } catch (e) {
      PorporWeb.songs[handle] = name.replace(/^\/game\//, '');
      return;
    }
    PorporWeb.decode(handle, bytes);
  },

  porpor_web_sound_play__deps: ['$PorporWeb'],
  porpor_web_sound_play: function (handle, loop) {
    var ctx = PorporWeb.audioContext();
    if (loop) {
      PorporWeb.stopLoop();
      PorporWeb.loopHandle = handle;
      PorporWeb.startLoop(handle);
      return;
    }
    // An effect before the first key press would only pile up.
    if (!ctx || ctx.state !== 'running' || !PorporWeb.buffers[handle]) return;
    var node = ctx.createBufferSource();
    node.buffer = PorporWeb.buffers[handle];
    node.connect(PorporWeb.gains[0]);
    var list = PorporWeb.effects[handle] || (PorporWeb.effects[handle] = []);
    list.push(node);
    node.onended = function () {
      var i = list.indexOf(node);
      if (i >= 0) list.splice(i, 1);
    };
    node.start();
  },

  porpor_web_sound_stop__deps: ['$PorporWeb'],
  porpor_web_sound_stop: function (handle) {
    if (PorporWeb.loopHandle === handle) {
      PorporWeb.loopHandle = 0;
      PorporWeb.stopLoop();
    }
    var list = PorporWeb.effects[handle] || [];
    list.forEach(function (node) { try { node.stop(); } catch (e) {} });
    PorporWeb.effects[handle] = [];
  },

  porpor_web_sound_playing__deps: ['$PorporWeb'],
  porpor_web_sound_playing: function (handle) {
    return (PorporWeb.effects[handle] || []).length > 0 ? 1 : 0;
  },

  porpor_web_sound_free_all__deps: ['$PorporWeb'],
  porpor_web_sound_free_all: function () {
    PorporWeb.songs = {};
    PorporWeb.fetching = {};
    PorporWeb.loopHandle = 0;
    PorporWeb.stopLoop();
    for (var h in PorporWeb.effects) PorporWeb.effects[h].forEach(function (n) { try { n.stop(); } catch (e) {} });
    PorporWeb.effects = {};
    PorporWeb.buffers = {};
  },

  // Stores one file of the save folder in IndexedDB (media/web/web_start.js).
  porpor_web_persist_file: function (path) { PorporFiles.store(UTF8ToString(path)); },
  porpor_web_forget_file: function (path) { PorporFiles.forget(UTF8ToString(path)); },

  porpor_web_files_state: function () { return PorporFiles.state; },

  porpor_web_files_temporary: function () { return Module['filesTemporary'] ? 1 : 0; },

  porpor_web_set_volume__deps: ['$PorporWeb'],
  porpor_web_set_volume: function (music, percent) {
    var i = music ? 1 : 0;
    PorporWeb.volumes[i] = Math.max(0, Math.min(100, percent)) / 100;
    if (PorporWeb.gains[i]) PorporWeb.gains[i].gain.value = PorporWeb.volumes[i];
  },

  porpor_web_set_fullscreen__deps: ['$PorporWeb'],
  porpor_web_set_fullscreen: function (on) {
    PorporWeb.wantFullscreen = !!on;
    PorporWeb.followFullscreen(false);
  },

  porpor_web_is_fullscreen__deps: ['$PorporWeb'],
  porpor_web_is_fullscreen: function () { return PorporWeb.wantFullscreen ? 1 : 0; },

  // 0: the largest size the page allows; 1..4: that many device pixels a
  // game pixel where it fits (the page's layout, web/page.js).
  porpor_web_set_scale: function (scale) {
    Module['pictureScale'] = scale;
    if (Module['onPictureScale']) Module['onPictureScale'](scale);
  },

  porpor_web_ended: function () {
    if (Module['onGameEnded']) Module['onGameEnded']();
  },
});
