// Keeps the page's files for offline play. A file is answered from the network when it can be
// (so a new build is picked up on the next visit) and from the kept copy when it cannot.
const KEPT = 'kiln-files';
const FILES = ['./', 'index.html', 'page.js', 'kiln.js', 'kiln.wasm', 'kiln.data',
  'manifest.webmanifest', 'icons/kiln-192.png', 'icons/kiln-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    const copy = response.clone();
    caches.open(KEPT).then((cache) => cache.put(event.request, copy));
    return response;
  }).catch(() => caches.match(event.request)));
});
