// Runs before the game's main in the page: mounts the save folder on the
// browser's IndexedDB and loads what an earlier visit saved, so that the
// title's load finds it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/porpor');
  FS.mount(IDBFS, {}, '/porpor');
  addRunDependency('porpor-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('porpor: the saves in this browser could not be read', err);
    removeRunDependency('porpor-saves');
  });
});
