// The page around the module: its canvas, the first tap that lets it make sound, and the
// service worker that keeps the files for offline play.
var Module = {
  canvas: document.getElementById('canvas'),
  tapped: false,
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onFirstFrame: function () {
    document.getElementById('status').remove();
    window.kilnFirstFrame = performance.now();
  },
};

['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () { Module.tapped = true; }, { capture: true, once: true });
});

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.error('Offline play is off: ' + error);
  });
}
