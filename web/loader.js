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
  });
  add('en', {
    noWasm: 'This browser cannot run WebAssembly, so the game cannot start. Please open it in a current Firefox, Chrome, Safari or Edge.',
    fileUrl: 'This page cannot be opened straight from a file. Serve its folder (build-web/web) with a web server and open that address: ' +
      'for example run "python3 -m http.server 8000" inside the folder and open http://127.0.0.1:8000/ (./web.sh builds and serves it for you).',
    failed: 'A game file (%s) could not be loaded. Please check the connection and load the page again.',
    retry: 'Load again',
    update: 'A new version is ready.',
    reload: 'Reload for the new version',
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
    '#porpor-loading button,#porpor-tools button,#porpor-update button{font:14px sans-serif;margin:6px}' +
    '#porpor-tools{position:absolute;top:6px;right:6px;z-index:5;opacity:.55}' +
    '#porpor-tools:hover,#porpor-tools:focus-within{opacity:1}' +
    '#porpor-tools button{font-size:12px;margin:0 0 0 4px}' +
    '#porpor-notice,#porpor-update{position:absolute;left:50%;transform:translateX(-50%);max-width:90vw;z-index:11;' +
    'background:rgba(0,0,0,.85);color:#eee;border:1px solid #888;border-radius:6px;padding:8px 12px;font:14px sans-serif}' +
    '#porpor-notice{top:40px}#porpor-update{bottom:12px}';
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

  // ---- Fetching the game's files ----------------------------------------------------
  var totals = { loaded: {}, size: 0 };
  Object.keys(SIZES).forEach(function (f) { totals.size += SIZES[f]; });
  function progress(name, bytes) {
    totals.loaded[name] = bytes;
    var sum = 0;
    Object.keys(totals.loaded).forEach(function (f) { sum += totals.loaded[f]; });
    showProgress(sum, totals.size);
  }
  // The whole file, counting bytes as they come.
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { progress(name, b.byteLength); return b; });
      }
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(step.value);
          got += step.value.length;
          progress(name, got);
          return pump();
        });
      }
      return pump();
    }).catch(function (e) {
      e.porporFile = name;
      throw e;
    });
  }

  function start() {
    if (location.protocol === 'file:') return fail(text('fileUrl'));
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return fail(text('noWasm'));
    showProgress(0, totals.size);
    Promise.all([download('porpor.js'), download('porpor.wasm'), download('porpor.data')]).then(function (files) {
      var script = files[0], wasm = files[1], data = files[2];
      // The files are here already: the game fetches nothing of its own.
      Module.locateFile = function (path) { return path; };
      Module.getPreloadedPackage = function () { return data; };
      Module.instantiateWasm = function (imports, done) {
        WebAssembly.instantiate(wasm, imports).then(function (r) { done(r.instance, r.module); }, function (e) {
          console.error(e);
          fail(text('failed').replace('%s', 'porpor.wasm'), true);
        });
        return {};
      };
      var tag = document.createElement('script');
      tag.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
      document.body.appendChild(tag);
      waitForTitle();
    }, function (e) {
      console.error(e);
      fail(text('failed').replace('%s', e.porporFile || '?'), true);
    });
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
  function afterTitle() {
    addSaveTools();
    if (!('serviceWorker' in navigator) || location.protocol !== 'https:' && location.hostname !== '127.0.0.1' &&
        location.hostname !== 'localhost') return;
    var takingOver = false;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      // Only the player's own choice reloads the page, never the worker's arrival.
      if (takingOver) location.reload();
    });
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      function offer(worker) {
        if (!worker || !navigator.serviceWorker.controller || document.getElementById('porpor-update')) return;
        var bar = document.createElement('div');
        bar.id = 'porpor-update';
        bar.textContent = text('update');
        var button = document.createElement('button');
        button.textContent = text('reload');
        button.onclick = function () {
          takingOver = true;
          worker.postMessage('porpor-take-over');
        };
        bar.appendChild(button);
        document.body.appendChild(bar);
        window.porporUpdateWaiting = true;
      }
      if (registration.waiting) offer(registration.waiting);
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
    }).catch(function (e) { console.warn('porpor: no offline copy', e); });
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
      window.porporLastImport = check;
      notice(text('check' + check) || text('check4'));
    });
  }

  function addSaveTools() {
    var tools = document.createElement('div');
    tools.id = 'porpor-tools';
    var out = document.createElement('button');
    out.id = 'porpor-export';
    out.setAttribute('data-text', 'exportSave');
    out.textContent = text('exportSave');
    out.onclick = exportSave;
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
    inButton.setAttribute('data-text', 'importSave');
    inButton.textContent = text('importSave');
    inButton.onclick = function () { input.click(); };
    [out, inButton].forEach(function (b) {
      // A click must not leave the game without its keys.
      b.addEventListener('mouseup', function () { if (Module.canvas) Module.canvas.focus(); });
    });
    tools.appendChild(out);
    tools.appendChild(inButton);
    tools.appendChild(input);
    document.body.appendChild(tools);
  }

  window.porporRelease = RELEASE;
  // The downloads start at once.
  start();
})();
