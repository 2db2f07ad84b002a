// Runs before the game's main in the page: mounts the save folder on the
// browser's IndexedDB and loads what an earlier visit saved, so that the
// title's load finds it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // Emscripten's own reconcile step reports neither an aborted transaction
  // (a full quota aborts at commit) nor the error of a failed request, so
  // its callback may never come and the game would never learn the outcome.
  // This one reports every outcome, once: stored, or the browser's error.
  IDBFS.reconcile = function (src, dst, callback) {
    var create = [], remove = [];
    Object.keys(src.entries).forEach(function (key) {
      var e = src.entries[key], e2 = dst.entries[key];
      if (!e2 || e['timestamp'].getTime() != e2['timestamp'].getTime()) create.push(key);
    });
    Object.keys(dst.entries).forEach(function (key) {
      if (!src.entries[key]) remove.push(key);
    });
    if (!create.length && !remove.length) return callback(null);

    var finished = false, failure = null;
    var finish = function (err) {
      if (finished) return;
      finished = true;
      callback(err);
    };
    var transaction;
    try {
      var db = src.type === 'remote' ? src.db : dst.db;
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return finish(e);
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    // A failed step abandons the whole transaction: all of it or nothing.
    var step = function (err) {
      if (!err || failure) return;
      failure = err;
      try { transaction.abort(); } catch (e) {}
    };
    transaction.onerror = function (e) {
      if (!failure) failure = e.target.error || new Error('IndexedDB request failed');
      e.preventDefault();
    };
    transaction.onabort = function () {
      finish(failure || transaction.error || new Error('IndexedDB transaction aborted'));
    };
    transaction.oncomplete = function () { finish(failure); };

    // Folders before the files inside them; removals the other way round.
    create.sort().forEach(function (path) {
      if (dst.type === 'local') {
        IDBFS.loadRemoteEntry(store, path, function (err, entry) {
          if (err) return step(err);
          IDBFS.storeLocalEntry(path, entry, step);
        });
      } else {
        IDBFS.loadLocalEntry(path, function (err, entry) {
          if (err) return step(err);
          IDBFS.storeRemoteEntry(store, path, entry, step);
        });
      }
    });
    remove.sort().reverse().forEach(function (path) {
      if (dst.type === 'local') IDBFS.removeLocalEntry(path, step);
      else IDBFS.removeRemoteEntry(store, path, step);
    });
  };

  FS.mkdir('/porpor');
  FS.mount(IDBFS, {}, '/porpor');
  addRunDependency('porpor-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('porpor: the saves in this browser could not be read', err);
    // Saves that go with this session: IndexedDB refused, or (Chromium) a
    // private window, whose quota is kept under twice the script heap.
    var temporary = function (yes) {
      Module['filesTemporary'] = yes;
      removeRunDependency('porpor-saves');
    };
    if (err) return temporary(true);
    var memory = performance.memory;
    if (!navigator.storage || !navigator.storage.estimate || !memory || !memory.jsHeapSizeLimit) return temporary(false);
    navigator.storage.estimate().then(function (e) {
      temporary(e.quota < 2 * memory.jsHeapSizeLimit);
    }, function () { temporary(false); });
  });
});
