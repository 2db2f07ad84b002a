// The page's loading, before and around the game: checks that the game can
// run here at all, fetches the game's three files with a bar that counts
// bytes and percent, hands them to the game, and says clearly (in the
// game's language) what went wrong when something does. After the first
// title frame: the service worker that keeps the game playable offline and
// announces a new release, and the save's export and import. The build
// writes the release and the files' sizes in.
(function () {
  'use strict';
  var RELEASE = '@RELEASE@';
  var SIZES = @SIZES@;  // bytes of each file fetched before the title
  var LATER = @LATER@;  // [path, offset, bytes] of each picture in later.bin
  var Module = window.Module = window.Module || {};

  // ---- Texts, in the game's language (page.js shows them) ---------------------------
  var TEXTS = window.porporPageTexts = window.porporPageTexts || {};
  function add(lang, texts) {
    TEXTS[lang] = TEXTS[lang] || {};
    Object.keys(texts).forEach(function (k) { TEXTS[lang][k] = texts[k]; });
  }
  add('ja', {
    noWasm: 'このブラウザは WebAssembly を使えないので、ゲームを動かせません。新しい Firefox、Chrome、Safari、Edge で開いてください。',
    fileUrl: 'このページはファイルから直接は開けません。フォルダ(build-web/web)をウェブサーバで配信して、そのアドレスを開いてください。' +
      'たとえばフォルダの中で「python3 -m http.server 8000」を実行して http://127.0.0.1:8000/ を開きます(./web.sh はビルドして配信までします)。',
    failed: 'ゲームのファイル(%s)を読み込めませんでした。接続を確かめて、もう一度読み込んでください。',
    retry: 'もう一度読み込む',
    update: '新しい版があります。',
    reload: '再読み込みして新しい版にする',
    saveFiles: 'セーブのファイル',
    exportSave: 'セーブを書き出す',
    importSave: 'セーブを取り込む',
    exported: 'セーブ(55.poru)を書き出しました。',
    check0: 'セーブを取り込みました。タイトルで X を押すとロードできます。',
    check1: 'そのファイルはありません。',
    check2: 'そのファイルは読めません。',
    check3: 'ポルポルクエストのセーブではありません(長すぎます)。',
    check4: 'ポルポルクエストのセーブではありません。',
    check5: 'セーブの中身がこわれているので取り込みません(数がゲームの範囲を外れています)。',
    check6: 'セーブを保存できませんでした。',
    noSave: '書き出すセーブがありません(まだセーブしていません)。',
    badSave: '今のセーブはこわれているので書き出しません。',
    elsewhere: 'ポルポルクエストは別のタブかウィンドウで開いています。遊べるのは一度にひとつだけです。',
    stopped: 'このタブのゲームは止めました。別のタブかウィンドウで遊んでいます(ここでセーブしていない分は、そちらにはありません)。',
    takeOver: 'このタブで遊ぶ',
    keepOnIos: 'この Safari はサイトのデータを 7 日来ないと消すことがあります。セーブを残すには、セーブのボタンで書き出すか、共有ボタンから「ホーム画面に追加」して遊んでください。',
    oddPad: 'コントローラー「%s」を見つけました。ボタンの並びが違うときは、設定(F1)の「キーとボタンの設定」で付け直してください。',
  });
  add('en', {
    noWasm: 'This browser cannot run WebAssembly, so the game cannot start. Please open it in a current Firefox, Chrome, Safari or Edge.',
    fileUrl: 'This page cannot be opened straight from a file. Serve its folder (build-web/web) with a web server and open that address: ' +
      'for example run "python3 -m http.server 8000" inside the folder and open http://127.0.0.1:8000/ (./web.sh builds and serves it for you).',
    failed: 'A game file (%s) could not be loaded. Please check the connection and load the page again.',
    retry: 'Load again',
    update: 'A new version is ready.',
    reload: 'Reload for the new version',
    saveFiles: 'Save file',
    exportSave: 'Export save',
    importSave: 'Import save',
    exported: 'The save (55.poru) is exported.',
    check0: 'The save is in. Press X on the title to load it.',
    check1: 'There is no such file.',
    check2: 'That file cannot be read.',
    check3: 'That is not a Porpor Quest save (it is too long).',
    check4: 'That is not a Porpor Quest save.',
    check5: 'That save is damaged and was not taken in (its numbers are outside the game\'s bounds).',
    check6: 'The save could not be stored.',
    noSave: 'There is no save to export yet.',
    badSave: 'The stored save is damaged, so it is not exported.',
    elsewhere: 'Porpor Quest is open in another tab or window. It plays in one at a time.',
    stopped: 'The game in this tab has stopped: it is being played in another tab or window (what was not saved here is not there).',
    takeOver: 'Play in this tab',
    keepOnIos: 'This Safari may delete a site\'s data after 7 days without a visit. To keep your save, export it with the save button, or add the game to the home screen (Share, "Add to Home Screen") and play it there.',
    oddPad: 'Found the controller "%s". If its buttons are in other places, set them again in the settings (F1), "Keys and Buttons".',
  });
  function text(key) { return window.porporPageText ? window.porporPageText(key) : TEXTS.ja[key]; }

  // ---- The loading screen -----------------------------------------------------------
  var style = document.createElement('style');
  style.textContent =
    '#porpor-loading{position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);width:min(80vw,420px);' +
    'color:#ddd;font:15px sans-serif;text-align:center;z-index:10}' +
    '#porpor-loading .bar{height:10px;border:1px solid #888;border-radius:5px;margin:10px 0;overflow:hidden}' +
    '#porpor-loading .fill{height:100%;width:0;background:#ffd36e}' +
    '#porpor-loading .message{line-height:1.5;text-align:left;white-space:pre-wrap}' +
    '#porpor-loading button,#porpor-update button{font:14px sans-serif;margin:6px}' +
    '#porpor-notice,#porpor-update{position:absolute;left:50%;transform:translateX(-50%);max-width:90vw;z-index:11;' +
    'background:rgba(0,0,0,.85);color:#eee;border:1px solid #888;border-radius:6px;padding:8px 12px;font:14px sans-serif}' +
    '#porpor-notice{top:40px}#porpor-update{bottom:12px}' +
    '#porpor-elsewhere{position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);width:min(86vw,440px);' +
    'z-index:12;background:rgba(0,0,0,.9);color:#eee;border:1px solid #888;border-radius:8px;padding:14px;' +
    'font:15px sans-serif;line-height:1.5;text-align:center}' +
    '#porpor-elsewhere button{font:15px sans-serif;min-height:44px;margin-top:10px;padding:8px 16px}';
  document.head.appendChild(style);
  var box = document.createElement('div');
  box.id = 'porpor-loading';
  box.innerHTML = '<div class="label"></div><div class="bar"><div class="fill"></div></div><div class="count"></div>' +
    '<div class="message"></div>';
  document.body.appendChild(box);
  var label = box.querySelector('.label'), fill = box.querySelector('.fill'), count = box.querySelector('.count');
  var oldStatus = document.getElementById('status');
  if (oldStatus) oldStatus.style.display = 'none';

  function megabytes(n) { return (n / 1048576).toFixed(1); }
  function showProgress(loaded, total) {
    var percent = total ? Math.min(100, Math.floor(loaded * 100 / total)) : 0;
    label.textContent = text('loading');
    fill.style.width = percent + '%';
    count.textContent = megabytes(loaded) + ' / ' + megabytes(total) + ' MB (' + percent + '%)';
  }
  // A failure that stops the game: the bar goes, the reason stays.
  function fail(message, retry) {
    window.porporLoadError = message;
    box.querySelector('.bar').style.display = 'none';
    label.textContent = '';
    count.textContent = '';
    box.querySelector('.message').textContent = message;
    if (retry) {
      var again = document.createElement('button');
      again.textContent = text('retry');
      again.onclick = function () { location.reload(); };
      box.appendChild(again);
    }
  }
  function notice(message, ms) {
    var old = document.getElementById('porpor-notice');
    if (old) old.remove();
    var n = document.createElement('div');
    n.id = 'porpor-notice';
    n.setAttribute('role', 'status');
    n.textContent = message;
    document.body.appendChild(n);
    window.porporLastNotice = message;
    setTimeout(function () { n.remove(); }, ms || 6000);
  }

  // ---- One tab plays at a time --------------------------------------------------------
  // Two tabs playing would each hold their own game, and the later save
  // would silently win. The tab holding the play lock (Web Locks, or where
  // there are none a BroadcastChannel roll call) runs the game; another tab
  // says the game is open elsewhere and offers to take over, and the tab
  // taken from stops and says so. A waiting tab starts by itself once the
  // other one closes. Where the browser has neither, every tab plays.
  var PLAY = 'porpor-play', TAKE_OVER = 'porpor-take-over';
  var playState = 'waiting';  // 'waiting', 'playing', 'stopped'
  window.porporPlayState = function () { return playState; };

  function showElsewhere(key, onTake) {
    var old = document.getElementById('porpor-elsewhere');
    if (old) old.remove();
    if (!key) return;
    var panel = document.createElement('div');
    panel.id = 'porpor-elsewhere';
    panel.setAttribute('role', 'alert');
    panel.setAttribute('data-state', key);
    var words = document.createElement('div');
    words.className = 'message';
    words.textContent = text(key);
    var take = document.createElement('button');
    take.type = 'button';
    take.textContent = text('takeOver');
    take.onclick = onTake;
    panel.appendChild(words);
    panel.appendChild(take);
    document.body.appendChild(panel);
    take.focus();
  }

  // The game taken by another tab: no more frames, sounds or writes here.
  function stopHere() {
    if (playState === 'stopped') return;
    playState = 'stopped';
    if (Module.porporStopFiles) Module.porporStopFiles();
    if (Module._porpor_web_stop) Module._porpor_web_stop();
    showElsewhere('stopped', function () {
      // A fresh page reads the stored files the other tab left.
      try { sessionStorage.setItem(TAKE_OVER, '1'); } catch (e) {}
      location.reload();
    });
  }

  // Resolves once this tab may play.
  function claimPlay() {
    var steal = false;
    try {
      steal = sessionStorage.getItem(TAKE_OVER) === '1';
      sessionStorage.removeItem(TAKE_OVER);
    } catch (e) {}
    return new Promise(function (resolve) {
      var granted = function () {
        if (playState !== 'waiting') return;
        playState = 'playing';
        showElsewhere(null);
        resolve();
      };
      if (navigator.locks && navigator.locks.request) {
        var queued = window.AbortController ? new AbortController() : null;
        var hold = function (options) {
          return navigator.locks.request(PLAY, options, function () {
            granted();
            return new Promise(function () {});  // held while the page lives
          }).then(function () {}, function (e) {
            if (e && e.name === 'AbortError' && playState === 'playing') stopHere();
          });
        };
        var takeOver = function () {
          if (queued) queued.abort();
          hold({ steal: true });
        };
        if (steal) return takeOver();
        hold(queued ? { signal: queued.signal } : {});
        // A reload's old page may hold the lock a moment longer.
        setTimeout(function () {
          if (playState === 'waiting') showElsewhere('elsewhere', takeOver);
        }, 1200);
        return;
      }
      if (typeof BroadcastChannel !== 'function') return granted();
      var channel = new BroadcastChannel(PLAY), answered = false;
      channel.onmessage = function (e) {
        var m = e.data || {};
        if (playState === 'playing' && m.type === 'who') channel.postMessage({ type: 'here' });
        if (playState === 'playing' && m.type === 'take') stopHere();
        if (playState === 'waiting' && m.type === 'here') {
          answered = true;
          showElsewhere('elsewhere', takeOverByChannel);
        }
        if (playState === 'waiting' && m.type === 'gone') granted();
      };
      function takeOverByChannel() {
        channel.postMessage({ type: 'take' });
        granted();
      }
      window.addEventListener('pagehide', function () {
        if (playState === 'playing') channel.postMessage({ type: 'gone' });
      });
      if (steal) return takeOverByChannel();
      channel.postMessage({ type: 'who' });
      setTimeout(function () { if (!answered) granted(); }, 400);
    });
  }

  // ---- Fetching the game's files ----------------------------------------------------
  var totals = { loaded: {}, size: 0 };
  Object.keys(SIZES).forEach(function (f) { totals.size += SIZES[f]; });
  function progress(name, bytes) {
    totals.loaded[name] = bytes;
    var sum = 0;
    Object.keys(totals.loaded).forEach(function (f) { sum += totals.loaded[f]; });
    showProgress(sum, totals.size);
  }
  // The whole file, counting bytes as they come (and handing each piece to
  // sink, a stream's controller, when there is one).
  function download(name, sink) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) {
          progress(name, b.byteLength);
          if (sink) {
            sink.enqueue(new Uint8Array(b));
            sink.close();
          }
          return b;
        });
      }
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            if (sink) sink.close();
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(step.value);
          if (sink) sink.enqueue(step.value);
          got += step.value.length;
          progress(name, got);
          return pump();
        });
      }
      return pump();
    }).catch(function (e) {
      if (sink) sink.error(e);
      e.porporFile = name;
      throw e;
    });
  }

  function start() {
    if (location.protocol === 'file:') return fail(text('fileUrl'));
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return fail(text('noWasm'));
    showProgress(0, totals.size);
    var failed = false;
    function failedFile(e) {
      if (failed) return;
      failed = true;
      console.error(e);
      fail(text('failed').replace('%s', e.porporFile || '?'), true);
    }
    // All three at once; the game's code compiles while it arrives, where
    // the browser can, and the game starts as soon as its script and data
    // are here.
    var compiled = null, wasmBytes;
    if (WebAssembly.compileStreaming && window.ReadableStream && window.Response) {
      var sink = null;
      var stream = new ReadableStream({ start: function (c) { sink = c; } });
      compiled = WebAssembly.compileStreaming(new Response(stream, { headers: { 'Content-Type': 'application/wasm' } }));
      compiled.catch(function () {});
      wasmBytes = download('porpor.wasm', sink);
    } else {
      wasmBytes = download('porpor.wasm');
    }
    wasmBytes.catch(failedFile);
    function instantiate(imports) {
      var fromBytes = function () {
        return wasmBytes.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      };
      if (!compiled) return fromBytes();
      return compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          return { instance: instance, module: module };
        });
      }, fromBytes);
    }
    var turn = claimPlay();
    Promise.all([download('porpor.js'), download('porpor.data'), turn]).then(function (files) {
      var script = files[0], data = files[1];
      // The files are here already: the game fetches nothing of its own.
      Module.locateFile = function (path) { return path; };
      Module.getPreloadedPackage = function () { return data; };
      Module.instantiateWasm = function (imports, done) {
        instantiate(imports).then(function (r) { done(r.instance, r.module); }, function (e) {
          console.error(e);
          if (!failed) fail(text('failed').replace('%s', 'porpor.wasm'), true);
          failed = true;
        });
        return {};
      };
      var tag = document.createElement('script');
      tag.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
      document.body.appendChild(tag);
      waitForTitle();
    }, failedFile);
  }

  // The loading screen stays until the game has shown its first frame.
  function waitForTitle() {
    if (Module.calledRun && Module._porpor_web_frames && Module._porpor_web_frames() > 0) {
      window.porporFirstFrameMs = performance.now();
      box.remove();
      afterTitle();
      return;
    }
    requestAnimationFrame(waitForTitle);
  }

  // ---- After the title: offline, new releases, export and import ----------------------
  // iOS Safari outside a home-screen app deletes script storage after seven
  // days without a visit, and refuses to keep it: the player hears it once.
  function warnIosStorage() {
    var ua = navigator.userAgent;
    var ios = /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1);
    var app = navigator.standalone === true ||
      (window.matchMedia && window.matchMedia('(display-mode: standalone), (display-mode: fullscreen)').matches);
    if (!ios || app) return;
    window.porporIosWarned = true;
    notice(text('keepOnIos'), 15000);
  }

  function afterTitle() {
    addSaveTools();
    warnIosStorage();
    fetchLater(0);
    if (!('serviceWorker' in navigator) || location.protocol !== 'https:' && location.hostname !== '127.0.0.1' &&
        location.hostname !== 'localhost') return;
    var takingOver = false;
    // The worker keeps serving this page its own release's files: it is told
    // which release this page is (the page may have started before it).
    function tellRelease() {
      var c = navigator.serviceWorker.controller;
      if (c) c.postMessage({ type: 'porpor-release', release: RELEASE });
    }
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      // Only the player's own choice reloads the page, never the worker's arrival.
      if (takingOver) return location.reload();
      tellRelease();
      askRelease();
    });
    // Another tab took a new release: this one may follow when the player likes.
    function askRelease() {
      var c = navigator.serviceWorker.controller;
      if (!c || !window.MessageChannel || !window.porporOfferUpdate) return;
      var ask = new MessageChannel();
      ask.port1.onmessage = function (e) { if (e.data !== RELEASE) window.porporOfferUpdate(null); };
      c.postMessage({ type: 'porpor-which' }, [ask.port2]);
    }
    whenIdle(function () { navigator.serviceWorker.register('sw.js').then(function (registration) {
      tellRelease();
      function offer(worker) {
        if (!navigator.serviceWorker.controller || document.getElementById('porpor-update')) return;
        var bar = document.createElement('div');
        bar.id = 'porpor-update';
        bar.textContent = text('update');
        var button = document.createElement('button');
        button.textContent = text('reload');
        button.onclick = function () {
          // The new release still waits: it takes over, then this page
          // reloads; another tab took it already: this page just reloads.
          var waiting = registration.waiting;
          if (!waiting) return location.reload();
          takingOver = true;
          waiting.postMessage('porpor-take-over');
        };
        bar.appendChild(button);
        document.body.appendChild(bar);
        window.porporUpdateWaiting = true;
      }
      window.porporOfferUpdate = offer;
      if (registration.waiting) offer(registration.waiting);
      askRelease();
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        if (!worker) return;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') offer(worker);
        });
      });
      window.porporOfflineReady = navigator.serviceWorker.ready.then(function () { return true; });
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible') registration.update().catch(function () {});
      });
    }).catch(function (e) { console.warn('porpor: no offline copy', e); }); });
  }

  // The offline copy is made once the page is idle: after the later
  // pictures and the song being fetched, which the player waits for.
  function whenIdle(then) {
    var started = performance.now();
    (function look() {
      var busy = !window.porporLaterReady || (Module.porporSongsLoading | 0) > 0;
      if (busy && performance.now() - started < 60000) return setTimeout(look, 500);
      if (window.requestIdleCallback) requestIdleCallback(then, { timeout: 2000 });
      else then();
    })();
  }

  // The pictures first drawn in battles and late scenes, into the game's
  // files; the game draws each from the frame it is there (a failed fetch
  // tries again, a little later each time).
  function fetchLater(tries) {
    if (!LATER.length) {
      window.porporLaterReady = true;
      return;
    }
    fetch('later.bin').then(function (r) {
      if (!r.ok) throw new Error('later.bin: HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function (buffer) {
      var all = new Uint8Array(buffer);
      LATER.forEach(function (entry) {
        var path = '/game/' + entry[0];
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, all.subarray(entry[1], entry[1] + entry[2]));
      });
      window.porporLaterReady = true;
    }).catch(function (e) {
      console.warn('porpor: pictures not fetched yet', e);
      setTimeout(function () { fetchLater(tries + 1); }, Math.min(30000, 2000 * (tries + 1)));
    });
  }

  var kSavePath = '/porpor/YAYO/55.poru';
  function saveCheck(path) { return Module.ccall('porpor_check_save', 'number', ['string'], [path]); }

  function exportSave() {
    var check = saveCheck(kSavePath);
    if (check !== 0) return notice(text(check === 1 ? 'noSave' : 'badSave'));
    var bytes = FS.readFile(kSavePath);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = '55.poru';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    notice(text('exported'));
  }

  // The file is checked by the title's own load checks before it replaces the stored save.
  function importSave(file) {
    file.arrayBuffer().then(function (buffer) {
      var scratch = '/tmp/import.poru';
      try { FS.mkdir('/tmp'); } catch (e) {}
      FS.writeFile(scratch, new Uint8Array(buffer));
      var check = Module.ccall('porpor_import_save', 'number', ['string'], [scratch]);
      try { FS.unlink(scratch); } catch (e) {}
      // Taken in only once the browser's storage holds it.
      (function told() {
        var state = check === 0 ? Module._porpor_files_state() : 0;
        if (state === 1) return setTimeout(told, 50);
        if (state === 2) check = 6;
        window.porporLastImport = check;
        notice(text('check' + check) || text('check4'));
      })();
    });
  }

  // A button beside the fullscreen button (page.js places both) opens a
  // small panel with the two actions, so that nothing lies over the picture
  // until the player asks.
  function addSaveTools() {
    var toggle = document.createElement('button');
    toggle.id = 'porpor-saves';
    toggle.type = 'button';
    toggle.setAttribute('data-button', 'saves');
    toggle.setAttribute('data-label', 'saveFiles');
    // A floppy disk, drawn: not every phone's font has one.
    toggle.innerHTML = '<svg viewBox="0 0 24 24" width="20" height="20" aria-hidden="true">' +
      '<path d="M4 4h13l3 3v13H4z M8 4v5h8V4 M7 20v-7h10v7" fill="none" stroke="currentColor" stroke-width="2"/></svg>';
    var tools = document.createElement('div');
    tools.id = 'porpor-tools';
    tools.hidden = true;
    var out = document.createElement('button');
    out.id = 'porpor-export';
    out.type = 'button';
    out.setAttribute('data-text', 'exportSave');
    out.onclick = function () { tools.hidden = true; exportSave(); };
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.poru';
    input.id = 'porpor-import-file';
    input.style.display = 'none';
    input.onchange = function () {
      if (input.files && input.files[0]) importSave(input.files[0]);
      input.value = '';
    };
    var inButton = document.createElement('button');
    inButton.id = 'porpor-import';
    inButton.type = 'button';
    inButton.setAttribute('data-text', 'importSave');
    inButton.onclick = function () { tools.hidden = true; input.click(); };
    toggle.onclick = function () {
      tools.hidden = !tools.hidden;
      if (window.porporLayout) window.porporLayout();
    };
    [toggle, out, inButton].forEach(function (b) {
      // A click must not leave the game without its keys.
      b.addEventListener('mouseup', function () { if (Module.canvas) Module.canvas.focus(); });
    });
    tools.appendChild(out);
    tools.appendChild(inButton);
    tools.appendChild(input);
    // Before the picture, the panel after its button: Tab goes from one to the other.
    var place = window.porporBeforePicture || function (el) { document.body.appendChild(el); };
    place(toggle);
    place(tools);
    if (window.porporSetPageLanguage && window.porporPageLanguage) window.porporSetPageLanguage(window.porporPageLanguage());
    if (window.porporLayout) window.porporLayout();
  }

  Module.onOddPad = function (id) {
    window.porporOddPad = id;
    notice(text('oddPad').replace('%s', id), 10000);
  };

  window.porporRelease = RELEASE;
  // The downloads start at once.
  start();
})();
