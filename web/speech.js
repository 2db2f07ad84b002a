// Speech in the page: the game hands each utterance to window.porporSpeech
// (media/web/web_speech.cpp). They go into the live region, which the player's
// own screen reader (NVDA, VoiceOver, TalkBack, Orca) reads in its own voice
// and braille; optionally the browser's own voice says them too (Web Speech,
// feature-detected; its voices arrive late). The text panel shows the same
// words large, and the window's options as rows a thumb can tap: a tap on a
// row is a tap on the picture's row.
(function () {
  'use strict';
  var log = document.getElementById('speech-log');
  var toggle = document.getElementById('speech-toggle');
  var panel = document.getElementById('speech-panel');
  var panelButton = document.getElementById('speech-panel-button');
  var voiceBox = document.getElementById('speech-voice');
  var canvas = document.getElementById('canvas');
  if (!log || !toggle) return;
  var kLogLines = 50;
  var state = { on: false, lang: 'ja', rate: 0, voice: false, panelOpen: null };
  var synth = ('speechSynthesis' in window && 'SpeechSynthesisUtterance' in window) ? window.speechSynthesis : null;
  var voices = [];
  function loadVoices() { voices = synth ? synth.getVoices() : []; }
  if (synth) {
    loadVoices();
    if ('onvoiceschanged' in synth) synth.onvoiceschanged = loadVoices;
  } else if (voiceBox) {
    voiceBox.parentNode.hidden = true;
  }
  try { state.voice = localStorage.getItem('porpor-page-voice') === '1'; } catch (e) { /* storage refused */ }
  if (voiceBox) voiceBox.checked = state.voice;


  function speakAloud(text, interrupt) {
    if (!synth || !state.voice) return;
    if (interrupt) synth.cancel();
    var u = new SpeechSynthesisUtterance(text);
    u.lang = state.lang === 'ja' ? 'ja-JP' : 'en-US';
    for (var i = 0; i < voices.length; ++i)
      if (voices[i].lang && voices[i].lang.slice(0, 2) === state.lang) { u.voice = voices[i]; break; }
    u.rate = Math.pow(2, state.rate / 100);  // -100..100 -> half to twice as fast
    synth.speak(u);
  }

  // ---- The text panel ---------------------------------------------------------

  function panelWanted() {
    if (state.panelOpen !== null) return state.panelOpen;
    // Open by itself on a phone held upright while the game speaks; elsewhere
    // the button opens it.
    return state.on && window.matchMedia('(orientation: portrait) and (max-width: 700px)').matches;
  }

  // Below the picture and the page's buttons laid under it, to the bottom:
  // while it is open its rows are the thumb's controls, and the on-screen
  // pad and buttons step aside.
  function placePanel() {
    if (!panel) return;
    var picture = canvas.getBoundingClientRect();
    var top = picture.bottom;
    document.querySelectorAll('#fullscreen, #porpor-saves, #speech-controls').forEach(function (e) {
      if (!e.getClientRects().length) return;
      var r = e.getBoundingClientRect();
      if (r.bottom > picture.bottom + 1 && r.top < picture.bottom + 60) top = Math.max(top, r.bottom + 4);
    });
    panel.style.top = Math.round(top) + 'px';
    panel.style.maxHeight = Math.max(96, Math.round(window.innerHeight - top)) + 'px';
  }

  function tapRow(option) {
    if (!window.Module || !Module._porpor_web_pointer) return;
    var x = option.x + Math.floor(option.w / 2), y = option.y + Math.floor(option.h / 2);
    Module._porpor_web_pointer(x, y, 0);
    Module._porpor_web_pointer(x, y, 1);
  }

  // The speaking keys as buttons for the thumb: what is around her, the last line again.
  function pressKey(code) {
    if (!window.Module || !Module.ccall) return;
    Module.ccall('porpor_web_key', 'number', ['string', 'number'], [code, 1]);
    setTimeout(function () { Module.ccall('porpor_web_key', 'number', ['string', 'number'], [code, 0]); }, 150);
  }
  var kKeyButtons = [
    { code: 'KeyE', text: 'まわり / Around' },
    { code: 'KeyR', text: 'もう一度 / Again' },
  ];

  var shown = '';
  function fillPanel() {
    if (!panel) return;
    var open = panelWanted();
    panel.hidden = !open;
    document.body.classList.toggle('speech-panel-open', open);
    if (panelButton) panelButton.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (!open || !window.Module || !Module._porpor_panel_json) return;
    var text = Module.UTF8ToString(Module._porpor_panel_json());
    placePanel();
    if (text === shown) return;
    shown = text;
    var content = JSON.parse(text);
    panel.textContent = '';
    var keys = document.createElement('div');
    keys.className = 'speech-keys';
    kKeyButtons.forEach(function (k) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'speech-key';
      b.textContent = k.text;
      b.addEventListener('click', function () { pressKey(k.code); });
      keys.appendChild(b);
    });
    panel.appendChild(keys);
    content.lines.forEach(function (line) {
      var p = document.createElement('p');
      p.textContent = line;
      panel.appendChild(p);
    });
    content.options.forEach(function (option) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'speech-row';
      b.textContent = option.text;
      b.addEventListener('click', function () { tapRow(option); });
      panel.appendChild(b);
    });
    placePanel();
  }
  setInterval(fillPanel, 250);
  window.addEventListener('resize', function () { shown = ''; fillPanel(); });
  if (panelButton) {
    panelButton.addEventListener('click', function () {
      state.panelOpen = !panelWanted();
      shown = '';
      fillPanel();
    });
  }

  // ---- The control and the game's half ---------------------------------------

  function label() {
    toggle.setAttribute('aria-pressed', state.on ? 'true' : 'false');
  }
  toggle.addEventListener('click', function () {
    if (!window.Module || !Module._porpor_speech) return;
    Module._porpor_speech(state.on ? 0 : 1);
    // The game's keys go to the picture, not to this button.
    canvas.focus();
  });
  if (voiceBox) {
    voiceBox.addEventListener('change', function () {
      state.voice = voiceBox.checked;
      try { localStorage.setItem('porpor-page-voice', state.voice ? '1' : '0'); } catch (e) { /* storage refused */ }
      if (!state.voice && synth) synth.cancel();
    });
  }

  window.porporSpeech = {
    say: function (text, interrupt) {
      var p = document.createElement('p');
      p.textContent = text;
      log.appendChild(p);
      while (log.childNodes.length > kLogLines) log.removeChild(log.firstChild);
      speakAloud(text, interrupt);
      fillPanel();
    },
    set: function (name, value) {
      if (name === 'on') {
        state.on = value === '1';
        if (!state.on && synth) synth.cancel();
        label();
        shown = '';
        fillPanel();
      } else if (name === 'lang') {
        state.lang = value;
        toggle.lang = value;
      } else if (name === 'rate') {
        state.rate = parseInt(value, 10) || 0;
      } else if (name === 'voice') {
        state.voice = value === '1';
      }
    },
    // For outside checks: the live region's lines, oldest first.
    lines: function () {
      return Array.prototype.map.call(log.childNodes, function (n) { return n.textContent; });
    },
  };
  label();
})();
