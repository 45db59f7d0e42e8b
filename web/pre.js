// Runs inside the module's script before the game: the saves' folder comes from IndexedDB
// before main() opens the store, and goes back after every committed write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/kiln-saves');
  FS.mount(IDBFS, {}, '/kiln-saves');
  addRunDependency('kiln-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saves: cannot read them from the browser: ' + error);
    removeRunDependency('kiln-saves');
  });
});

// One copy at a time; a write during a copy asks for one more after it.
(function () {
  var copying = false;
  var again = false;
  Module.flushSaves = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('Saves: cannot keep them in the browser: ' + error);
      if (again) {
        again = false;
        Module.flushSaves();
      }
      if (Module.onSavesFlushed) Module.onSavesFlushed();
    });
  };
})();
