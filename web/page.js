// The page around the game: the picture sized to the screen, the on-screen
// controls placed around it, the fullscreen button, the screen kept awake
// while playing, and the page's own texts in the game's language.
(function () {
  'use strict';
  var Module = window.Module = window.Module || {};

  // ---- The page's texts, in the game's language ------------------------------
  // Other page scripts add their own keys to porporPageTexts.
  var TEXTS = window.porporPageTexts = window.porporPageTexts || {};
  function add(lang, texts) {
    TEXTS[lang] = TEXTS[lang] || {};
    Object.keys(texts).forEach(function (k) { TEXTS[lang][k] = texts[k]; });
  }
  add('ja', {
    loading: '読み込み中…',
    ended: 'ゲームを終了しました。もう一度遊ぶときはページを再読み込みしてください。',
    fullscreen: 'フルスクリーン',
    leaveFullscreen: 'フルスクリーンをやめる',
    settings: '設定',
    sortItems: '道具の並べ替え',
  });
  add('en', {
    loading: 'Loading…',
    ended: 'The game has ended. Reload the page to play again.',
    fullscreen: 'Fullscreen',
    leaveFullscreen: 'Leave fullscreen',
    settings: 'Settings',
    sortItems: 'Sort the items',
  });
  var language = 'ja';
  try { language = localStorage.getItem('porpor-language') || 'ja'; } catch (e) {}
  if (!TEXTS[language]) language = 'ja';

  window.porporPageText = function (key) {
    return (TEXTS[language] && TEXTS[language][key]) || TEXTS.ja[key] || '';
  };
  // Elements say which text they show with data-text (content) or
  // data-label (their accessible name and tooltip).
  function showTexts() {
    document.documentElement.lang = language;
    document.querySelectorAll('[data-text]').forEach(function (el) {
      el.textContent = window.porporPageText(el.getAttribute('data-text'));
    });
    document.querySelectorAll('[data-label]').forEach(function (el) {
      var text = window.porporPageText(el.getAttribute('data-label'));
      el.setAttribute('aria-label', text);
      el.title = text;
    });
  }
  window.porporPageLanguage = function () { return language; };
  window.porporSetPageLanguage = function (code) {
    if (!TEXTS[code]) return;
    language = code;
    // Kept for the next visit's loading texts, before the game is there.
    try { localStorage.setItem('porpor-language', code); } catch (e) {}
    showTexts();
    document.dispatchEvent(new CustomEvent('porpor-language', { detail: code }));
  };
  // The game names its window when it starts and whenever its language changes.
  var onTitle = Module['onTitle'];
  Module['onTitle'] = function () {
    if (Module['ccall']) window.porporSetPageLanguage(Module['ccall']('porpor_language', 'string', [], []));
    if (onTitle) onTitle();
  };

  // ---- The fullscreen button ---------------------------------------------------
  var fullscreen = document.createElement('button');
  fullscreen.id = 'fullscreen';
  fullscreen.type = 'button';
  fullscreen.setAttribute('data-button', 'fullscreen');
  fullscreen.setAttribute('data-label', 'fullscreen');
  // Four corners: drawn, as not every phone's font has a fullscreen sign.
  fullscreen.innerHTML = '<svg viewBox="0 0 24 24" width="20" height="20" aria-hidden="true">' +
    '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5" fill="none" stroke="currentColor" stroke-width="2"/></svg>';
  fullscreen.hidden = !document.documentElement.requestFullscreen;
  fullscreen.addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    else document.documentElement.requestFullscreen().catch(function () {});
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.focus();
  });
  document.addEventListener('fullscreenchange', function () {
    fullscreen.setAttribute('data-label', document.fullscreenElement ? 'leaveFullscreen' : 'fullscreen');
    showTexts();
  });

  // ---- The screen kept awake while playing ------------------------------------
  // The browser lets the lock go whenever the page is hidden; it is asked
  // for again each time the page is shown.
  var wakeLock = null, playing = false;
  function keepAwake() {
    if (!playing || wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
    }, function () {});
  }
  document.addEventListener('visibilitychange', keepAwake);
  var started = Module['onRuntimeInitialized'];
  Module['onRuntimeInitialized'] = function () {
    if (started) started();
    playing = true;
    keepAwake();
  };

  // ---- Sizing -----------------------------------------------------------------
  var W = 640, H = 480;
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';

  // The scale of the picture, in device pixels per game pixel, for an area of
  // w x h device pixels. A whole number where that keeps the picture near
  // its largest (or the player's chosen scale where it fits); otherwise the
  // largest size that fits.
  window.porporPictureScale = function (w, h, chosen, largest) {
    var fit = Math.min(w / W, h / H);
    if (chosen >= 1 && chosen <= fit) return chosen;
    if (largest) return fit;
    var whole = Math.floor(fit);
    return whole >= 1 && whole >= fit * 0.75 ? whole : fit;
  };

  // The face buttons' diamond: each button's distance from the centre, and
  // the diamond's width, for buttons of u CSS px.
  function faceSpread(u) { return u / 2 + 6; }
  function faceSize(u) { return 2 * (u + faceSpread(u)); }

  function place(el, x, y) {
    el.style.left = Math.round(x) + 'px';
    el.style.top = Math.round(y) + 'px';
  }

  // Lays the page out from the real viewport: the picture in the largest
  // area the on-screen controls leave, never cropped, and the controls
  // around it (below it upright, beside it on its side).
  function layout() {
    var canvas = document.getElementById('canvas');
    if (!canvas || !document.body) return;
    if (!probe.parentNode) document.body.appendChild(probe);
    var root = document.documentElement, dpr = window.devicePixelRatio || 1;
    var vw = root.clientWidth, vh = root.clientHeight;
    var cs = getComputedStyle(probe);
    var inset = {
      top: parseFloat(cs.paddingTop) || 0, right: parseFloat(cs.paddingRight) || 0,
      bottom: parseFloat(cs.paddingBottom) || 0, left: parseFloat(cs.paddingLeft) || 0,
    };
    var box = { left: inset.left, top: inset.top, right: vw - inset.right, bottom: vh - inset.bottom };
    var touch = window.porporTouch && window.porporTouch.visible() ? window.porporTouch : null;
    var upright = vh > vw;
    var area = { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
    // The room the controls take: a column each side on its side, rows
    // below upright, measured from the controls themselves (each at least
    // 44 CSS px, GAP apart), so the picture keeps all the rest.
    var GAP = 8, side = 0, below = 0;
    if (touch) {
      var tb = touch.buttons, tu = tb.a.offsetWidth, td = touch.dpad.offsetWidth;
      var rowH = Math.max(tb.back.offsetHeight, tb.guide.offsetHeight, fullscreen.offsetHeight || 44);
      side = Math.max(td, faceSize(tu), tb.back.offsetWidth, tb.guide.offsetWidth + GAP + tb.ff.offsetWidth) + 2 * GAP;
      below = GAP + rowH + GAP + rowH + GAP + Math.max(td, faceSize(tu)) + 2 * GAP;
    }
    if (touch && upright) area.bottom = Math.max(area.top + 60, box.bottom - below);
    if (touch && !upright) {
      area.left = box.left + side;
      area.right = box.right - side;
    }
    var aw = Math.max(1, area.right - area.left), ah = Math.max(1, area.bottom - area.top);
    // With thumbs on the screen every pixel of the picture counts more than
    // whole-number sharpness: a phone's picture is as large as it fits.
    var scale = window.porporPictureScale(Math.floor(aw * dpr), Math.floor(ah * dpr), Module['pictureScale'] | 0,
                                          !!touch);
    var cw = W * scale / dpr, ch = H * scale / dpr;
    var cx = area.left + (aw - cw) / 2;
    // Upright with controls, the picture keeps to the top: the thumbs' room is below.
    var cy = touch && upright ? area.top : area.top + (ah - ch) / 2;
    // On whole device pixels, so a whole-number scale stays sharp.
    cx = Math.round(cx * dpr) / dpr;
    cy = Math.round(cy * dpr) / dpr;
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    canvas.style.left = cx + 'px';
    canvas.style.top = cy + 'px';
    canvas.style.visibility = 'visible';
    // Sharp pixels when enlarged; smooth when the picture must shrink.
    canvas.classList.toggle('smooth', scale < 1);

    fullscreen.classList.toggle('in-controls', !!touch);
    // The save file button (loader.js, after the title) sits left of the
    // fullscreen button, its panel below or above them.
    var saves = document.getElementById('porpor-saves'), panel = document.getElementById('porpor-tools');
    function besideFullscreen() {
      if (!saves) return;
      saves.classList.toggle('in-controls', !!touch);
      var fx = parseFloat(fullscreen.style.left) || 0, fy = parseFloat(fullscreen.style.top) || 0;
      var sx = fullscreen.hidden ? fx + fullscreen.offsetWidth - saves.offsetWidth : fx - GAP - saves.offsetWidth;
      place(saves, sx, fy);
      if (!panel) return;
      var below = fy + saves.offsetHeight + 6;
      var pw = panel.offsetWidth || 160, ph = panel.offsetHeight || 80;
      place(panel, Math.max(box.left + 4, Math.min(sx, box.right - 4 - pw)),
            below + ph <= box.bottom ? below : fy - 6 - ph);
    }
    if (!touch) {
      place(fullscreen, box.right - 52, box.top + 8);
      besideFullscreen();
      return;
    }
    var b = touch.buttons, pad = touch.dpad;
    var D = pad.offsetWidth, U = b.a.offsetWidth, M = b.start.offsetWidth, G = b.guide.offsetWidth;
    var S = faceSpread(U);
    var face = function (x, y) {  // the diamond of a, b, x, y around (x, y), a gap between neighbours
      place(b.y, x - U / 2, y - U - S);
      place(b.a, x - U / 2, y + S);
      place(b.x, x - U - S, y - U / 2);
      place(b.b, x + S, y - U / 2);
    };
    var R = b.back.offsetHeight, F = fullscreen.offsetWidth;
    if (upright) {
      // Below the picture: settings and fast-forward left, the save file and
      // fullscreen buttons right; back and start on the next row; then the
      // d-pad and the face buttons.
      var top = cy + ch;
      var row = top + GAP, row2 = row + R + GAP;
      var centre = (box.left + box.right) / 2;
      place(b.guide, box.left + 12, row);
      place(b.ff, box.left + 12 + G + GAP, row);
      place(fullscreen, box.right - 12 - F, row);
      besideFullscreen();
      var L = b.lb.offsetWidth, x0 = centre - (L + 2 * M + 2 * GAP) / 2;
      place(b.lb, x0, row2);
      place(b.back, x0 + L + GAP, row2);
      place(b.start, x0 + L + GAP + M + GAP, row2);
      var first = row2 + R + GAP, mid = first + (box.bottom - first) / 2;
      var size = Math.max(D, faceSize(U));
      if (mid - size / 2 < first) mid = first + size / 2;
      place(pad, box.left + 12, mid - D / 2);
      face(box.right - 12 - faceSize(U) / 2, mid);
    } else {
      // Beside it: back, the d-pad, then settings and fast-forward on the
      // left; start, the face buttons, then the save file and fullscreen
      // buttons on the right.
      var leftMid = (box.left + cx) / 2, rightMid = (cx + cw + box.right) / 2, midY = (box.top + box.bottom) / 2;
      place(pad, leftMid - D / 2, midY - D / 2);
      face(rightMid, midY);
      place(b.back, leftMid - M / 2, box.top + GAP);
      place(b.lb, leftMid - b.lb.offsetWidth / 2, box.top + GAP + R + GAP);
      var low = box.bottom - GAP - R;
      place(b.guide, leftMid - (G + GAP + b.ff.offsetWidth) / 2, low);
      place(b.ff, leftMid - (G + GAP + b.ff.offsetWidth) / 2 + G + GAP, low);
      place(b.start, rightMid - M / 2, box.top + GAP);
      var pair = saves ? (saves.offsetWidth + GAP) / 2 : 0;
      place(fullscreen, rightMid - F / 2 + pair, box.bottom - GAP - fullscreen.offsetHeight);
      besideFullscreen();
    }
  }
  window.porporLayout = layout;
  Module['onPictureScale'] = layout;
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
  // A change of zoom changes the device pixels per CSS pixel.
  function watchZoom() {
    var q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var again = function () {
      q.removeEventListener('change', again);
      layout();
      watchZoom();
    };
    q.addEventListener('change', again);
  }

  // ---- The page's buttons by keyboard ------------------------------------------
  // The game takes Tab (fast-forward) while it has the keyboard; Shift+Tab
  // is the browser's, and the page's buttons come before the picture in the
  // page, so Shift+Tab reaches them from the game, Tab walks them and comes
  // back to the picture, and Enter or Space presses one.
  window.porporBeforePicture = function (el) {
    var stage = document.getElementById('stage');
    if (stage && stage.parentNode === document.body) document.body.insertBefore(el, stage);
    else document.body.appendChild(el);
  };

  function start() {
    window.porporBeforePicture(fullscreen);
    showTexts();
    layout();
    watchZoom();
    if (window.ResizeObserver) new ResizeObserver(layout).observe(document.documentElement);
  }
  if (document.body) start();
  else document.addEventListener('DOMContentLoaded', start);
})();
