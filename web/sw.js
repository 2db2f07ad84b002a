// The page's service worker: after the first visit every file of this
// release lives in one cache named by the release, so the game starts and
// plays without a network. A new release fills a cache of its own while the
// old one keeps serving; it takes over only when the page asks (the player
// chose to reload), and then the old cache goes, so a page never mixes two
// releases' files. The build writes the release and its files in.
'use strict';
var RELEASE = '@RELEASE@';
var FILES = @FILES@;
var CACHE = 'porpor-' + RELEASE;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Straight from the network: an HTTP cache must not hand back last release's files.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'reload' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('porpor-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'porpor-take-over') self.skipWaiting();
});

// This release's files come from this release's cache only; anything else
// (and a file the cache lost) from the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
