// Runs before the game's main in the page: mounts the save folder, loads
// what an earlier visit stored in the browser's IndexedDB, so that the
// title's load finds it, and keeps each file of the folder in step with the
// store one file at a time.
//
// Two tabs of the game share one store. A tab writes only the file it was
// asked to (the save, the settings), never the whole folder, and never over
// a stored file that another tab wrote after this one read it: each file's
// stored time stamp is compared, inside the writing transaction, with the
// one this tab last read or wrote. A file another tab stores is read again
// here (it says so on a BroadcastChannel) unless this tab is writing it.
var PorporFiles = {
  ROOT: '/porpor',
  known: {},     // path -> the stored time stamp (ms) this tab last read or wrote
  writing: {},   // path -> the callbacks waiting while a write of it is under way
  again: {},     // path -> written once more while its write ran
  outcome: {},   // path -> the last write's error (null: stored), since the last idle moment
  pending: 0,
  state: 0,      // 0 stored, 1 under way, 2 refused (the last writes' outcome)
  stopped: false,  // another tab plays: this one writes nothing more
  channel: null,

  db: function (done) { IDBFS.getDB(PorporFiles.ROOT, done); },

  // Reads every stored file of the folder into the page's file system.
  loadAll: function (done) {
    PorporFiles.db(function (err, db) {
      if (err) return done(err);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
      } catch (e) {
        return done(e);
      }
      var entries = [];
      transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (e) {
        var cursor = e.target.result;
        if (cursor) {
          entries.push([cursor.primaryKey, cursor.value]);
          return cursor.continue();
        }
      };
      transaction.oncomplete = function () {
        try {
          entries.forEach(function (pair) { PorporFiles.take(pair[0], pair[1]); });
        } catch (e) {
          return done(e);
        }
        done(null);
      };
      transaction.onerror = function (e) {
        e.preventDefault();
        done(e.target.error || new Error('IndexedDB read failed'));
      };
    });
  },

  // One stored entry into the page's file system.
  take: function (path, entry) {
    if (!entry || path.indexOf(PorporFiles.ROOT + '/') !== 0) return;
    if (FS.isDir(entry['mode'])) {
      FS.mkdirTree(path);
      return;
    }
    if (!FS.isFile(entry['mode'])) return;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, entry['contents']);
    var t = entry['timestamp'];
    FS.utime(path, t.getTime(), t.getTime());
    PorporFiles.known[path] = t.getTime();
  },

  // Reads one file again from the store (another tab stored it), unless
  // this tab is writing it.
  refresh: function (path, done) {
    done = done || function () {};
    if (PorporFiles.writing[path]) return done(null);
    PorporFiles.db(function (err, db) {
      if (err) return done(err);
      var get;
      try {
        get = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).get(path);
      } catch (e) {
        return done(e);
      }
      get.onsuccess = function () {
        var entry = get.result;
        if (entry && !PorporFiles.writing[path] && entry['timestamp'].getTime() !== PorporFiles.known[path]) {
          try { PorporFiles.take(path, entry); } catch (e) { return done(e); }
        }
        done(null);
      };
      get.onerror = function (e) {
        e.preventDefault();
        done(get.error);
      };
    });
  },

  // Writes one named file of the save folder to IndexedDB, as the page's
  // file system holds it now, and calls done(error or null) once, when the
  // store holds it or refused it. A write asked for while one of the same
  // file runs is made right after it, and both callers learn that outcome.
  // Refused: a full quota, storage the browser forbids, a tab another took
  // over, or a file another tab stored since this one last read it.
  store: function (path, done) {
    done = done || function () {};
    if (PorporFiles.stopped) return done(new Error('another tab of the game is playing'));
    if (PorporFiles.writing[path]) {
      PorporFiles.writing[path].push(done);
      PorporFiles.again[path] = true;
      return;
    }
    PorporFiles.writing[path] = [done];
    if (PorporFiles.pending++ === 0) PorporFiles.outcome = {};
    PorporFiles.state = 1;
    PorporFiles.put(path, function (err) {
      var waiting = PorporFiles.writing[path];
      delete PorporFiles.writing[path];
      if (PorporFiles.again[path] && !PorporFiles.stopped) {
        delete PorporFiles.again[path];
        --PorporFiles.pending;
        // The next write's outcome is the one its callers and the state see.
        PorporFiles.store(path, function (err2) { waiting.forEach(function (f) { f(err2); }); });
        return;
      }
      delete PorporFiles.again[path];
      PorporFiles.outcome[path] = err;
      if (err) {
        console.warn('porpor: ' + path + ' could not be stored in the browser', err);
        Module['saveFailures'] = (Module['saveFailures'] || 0) + 1;
      } else {
        PorporFiles.askToKeep();
      }
      Module['savesSynced'] = (Module['savesSynced'] || 0) + 1;
      if (--PorporFiles.pending === 0) {
        PorporFiles.state = Object.keys(PorporFiles.outcome).some(function (p) { return PorporFiles.outcome[p]; }) ? 2 : 0;
      }
      waiting.forEach(function (f) { f(err); });
    });
  },

  // Once a file is stored, the browser is asked (once a visit) to keep the
  // site's storage when space runs short (Firefox asks the player).
  askToKeep: function () {
    if (PorporFiles.asked || !navigator.storage || !navigator.storage.persist) return;
    PorporFiles.asked = true;
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).then(function (kept) { Module['filesKept'] = !!kept; }, function () {});
  },

  // Removes one file's stored entry, the file being gone from the folder:
  // only the entry this tab last read or wrote (one another tab stored
  // since stands), and done(error or null) once.
  forget: function (path, done) {
    done = done || function () {};
    if (PorporFiles.stopped) return done(new Error('another tab of the game is playing'));
    PorporFiles.db(function (err, db) {
      if (err) return done(err);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return done(e);
      }
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      var get = store.get(path);
      get.onsuccess = function () {
        var old = get.result;
        if (old && old['timestamp'].getTime() === PorporFiles.known[path]) store.delete(path);
      };
      transaction.onerror = function (e) { e.preventDefault(); };
      transaction.onabort = function () { done(transaction.error || new Error('IndexedDB transaction aborted')); };
      transaction.oncomplete = function () {
        delete PorporFiles.known[path];
        done(null);
      };
    });
  },

  // The transaction of one write: all of it or nothing, every outcome
  // reported once (a full quota aborts only at commit).
  put: function (path, done) {
    var contents, mode;
    try {
      // The bytes as they are, whatever the file's permission bits say.
      var node = FS.lookupPath(path).node;
      mode = FS.stat(path).mode;
      if (!FS.isFile(mode)) throw new Error(path + ' is not a file');
      contents = MEMFS.getFileDataAsTypedArray(node).slice();
    } catch (e) {
      return done(e);
    }
    PorporFiles.db(function (err, db) {
      if (err) return done(err);
      var finished = false, failure = null, transaction, stamp = 0;
      var finish = function (e) {
        if (finished) return;
        finished = true;
        if (!e) {
          PorporFiles.known[path] = stamp;
          if (PorporFiles.channel) PorporFiles.channel.postMessage({ path: path, stamp: stamp });
        }
        done(e);
      };
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return finish(e);
      }
      var fail = function (e) {
        if (failure) return;
        failure = e;
        try { transaction.abort(); } catch (ignored) {}
      };
      transaction.onerror = function (e) {
        if (!failure) failure = e.target.error || new Error('IndexedDB request failed');
        e.preventDefault();
      };
      transaction.onabort = function () {
        finish(failure || transaction.error || new Error('IndexedDB transaction aborted'));
      };
      transaction.oncomplete = function () { finish(failure); };
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      var get = store.get(path);
      get.onsuccess = function () {
        var old = get.result, oldStamp = old ? old['timestamp'].getTime() : undefined;
        if (oldStamp !== PorporFiles.known[path]) {
          // Another tab wrote it after this one read it: its file stands, and
          // this tab takes it as read (a later write is the player's choice).
          PorporFiles.known[path] = oldStamp;
          return fail(new Error(path + ' was stored by another tab of the game'));
        }
        stamp = Math.max(Date.now(), (oldStamp || 0) + 1);
        try {
          store.put({ 'timestamp': new Date(stamp), 'mode': mode, 'contents': contents }, path);
        } catch (e) {
          return fail(e);
        }
        // The folders above it, as Emscripten's own loader wants them first.
        for (var dir = path.slice(0, path.lastIndexOf('/')); dir.length > PorporFiles.ROOT.length;
             dir = dir.slice(0, dir.lastIndexOf('/'))) {
          (function (d) {
            var has = store.get(d);
            has.onsuccess = function () {
              if (!has.result) store.put({ 'timestamp': new Date(stamp), 'mode': 16877 }, d);
            };
          })(dir);
        }
      };
    });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(PorporFiles.ROOT);
  FS.mount(IDBFS, {}, PorporFiles.ROOT);
  // For the page's other scripts (and a record written beside the save).
  Module['porporStoreFile'] = PorporFiles.store;
  Module['porporRefreshFile'] = PorporFiles.refresh;
  Module['porporStopFiles'] = function () { PorporFiles.stopped = true; };
  if (typeof BroadcastChannel === 'function') {
    PorporFiles.channel = new BroadcastChannel('porpor-files');
    PorporFiles.channel.onmessage = function (e) {
      if (e.data && typeof e.data.path === 'string' && e.data.stamp !== PorporFiles.known[e.data.path]) {
        PorporFiles.refresh(e.data.path);
      }
    };
  }
  addRunDependency('porpor-saves');
  PorporFiles.loadAll(function (err) {
    if (err) console.warn('porpor: the saves in this browser could not be read', err);
    // Saves that go with this session, where the browser lets it be known:
    // IndexedDB refused, or a Firefox private window (which has no service
    // workers in a secure page). Chromium and Safari make a private window
    // look like any other (the same quota, the same storage), so there the
    // game says nothing rather than something false.
    var firefoxPrivate = /Firefox\//.test(navigator.userAgent) && window.isSecureContext && !('serviceWorker' in navigator);
    Module['filesTemporary'] = !!err || firefoxPrivate;
    removeRunDependency('porpor-saves');
  });
});
