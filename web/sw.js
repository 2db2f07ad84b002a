// The page's service worker: after the first visit every file of this
// release lives in one cache named by the release, so the game starts and
// plays without a network. The build writes the release and each file's
// hash in.
//
// - A file is taken into the cache from an older release's cache when its
//   bytes are the same, else from what the browser already holds (the files
//   the page fetched itself), else from the network; every copy is checked
//   against its hash, so nothing is downloaded twice and nothing of another
//   release slips in.
// - A page is served its own release's files for as long as it lives: the
//   worker keeps which release each open page is, and keeps a release's
//   cache until no page of it is open.
// - A new release takes over only when a page asks (the player chose to
//   reload); other pages of the old release play on with their own files.
'use strict';
var RELEASE = '@RELEASE@';
var FILES = @FILES@;
var CACHE = 'porpor-' + RELEASE;
var PAGES = 'porpor-pages';  // which release each open page is (one small JSON entry)

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return ('0' + b.toString(16)).slice(-2); }).join('');
}

// The response's bytes as a fresh response, when they are the file's.
function checked(response, hash) {
  if (!response || !response.ok) return Promise.resolve(null);
  var type = response.headers.get('Content-Type');
  return response.arrayBuffer().then(function (bytes) {
    return crypto.subtle.digest('SHA-256', bytes).then(function (d) {
      if (hex(d) !== hash) return null;
      return new Response(bytes, { status: 200, headers: type ? { 'Content-Type': type } : {} });
    });
  });
}

function fromOlder(olds, path, hash) {
  var i = 0;
  function next() {
    if (i >= olds.length) return Promise.resolve(null);
    return caches.open(olds[i++]).then(function (c) { return c.match(path); })
      .then(function (r) { return checked(r, hash); })
      .then(function (r) { return r || next(); });
  }
  return next();
}

// A file of this release with the same bytes as one taken already (the
// page's address and index.html): copied, not fetched again.
function sameTaken(cache, path, hash) {
  var twin = Object.keys(FILES).filter(function (p) { return p !== path && FILES[p] === hash; });
  var i = 0;
  function next() {
    if (i >= twin.length) return Promise.resolve(null);
    return cache.match(twin[i++]).then(function (r) { return r ? checked(r, hash) : next(); });
  }
  return next();
}

function take(cache, olds, path) {
  var hash = FILES[path];
  return cache.match(path).then(function (have) {
    if (have) return null;
    return sameTaken(cache, path, hash).then(function (r) {
      return r || fromOlder(olds, path, hash);
    }).then(function (r) {
      return r || fetch(new Request(path, { cache: 'force-cache' })).then(function (n) { return checked(n, hash); }, function () { return null; });
    }).then(function (r) {
      return r || fetch(new Request(path, { cache: 'reload' })).then(function (n) { return checked(n, hash); });
    }).then(function (r) {
      if (!r) throw new Error(path + ': not the bytes of this release');
      return cache.put(path, r);
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(Promise.all([caches.open(CACHE), caches.keys()]).then(function (got) {
    var cache = got[0];
    var olds = got[1].filter(function (n) { return n.indexOf('porpor-') === 0 && n !== CACHE && n !== PAGES; });
    // One file after another: a slow line still carries what the page asks for.
    return Object.keys(FILES).reduce(function (p, path) {
      return p.then(function () { return take(cache, olds, path); });
    }, Promise.resolve());
  }));
});

// ---- Which release each page is ------------------------------------------------------
function readPages() {
  return caches.open(PAGES).then(function (c) { return c.match('pages.json'); })
    .then(function (r) { return r ? r.json() : {}; }).catch(function () { return {}; });
}
function writePages(pages) {
  return caches.open(PAGES).then(function (c) {
    return c.put('pages.json', new Response(JSON.stringify(pages), { headers: { 'Content-Type': 'application/json' } }));
  });
}
var pagesNow = null;  // this worker's copy while it runs
function pages() {
  if (!pagesNow) pagesNow = readPages();
  return pagesNow;
}
function notePage(id, release) {
  if (!id) return Promise.resolve();
  return pages().then(function (p) {
    if (p[id] === release) return;
    p[id] = release;
    return writePages(p);
  });
}

// Drops the caches of releases no open page is. Not while a newer release
// is being installed or waits: its cache is not any page's yet.
function tidy() {
  if (self.registration.installing || self.registration.waiting) return Promise.resolve();
  return Promise.all([pages(), self.clients.matchAll({ type: 'window', includeUncontrolled: true }), caches.keys()])
    .then(function (got) {
      var p = got[0], open = {}, kept = {};
      kept[CACHE] = true;
      got[1].forEach(function (c) { open[c.id] = true; if (p[c.id]) kept['porpor-' + p[c.id]] = true; });
      Object.keys(p).forEach(function (id) { if (!open[id]) delete p[id]; });
      return writePages(p).then(function () {
        return Promise.all(got[2].filter(function (n) { return n.indexOf('porpor-') === 0 && n !== PAGES && !kept[n]; })
          .map(function (n) { return caches.delete(n); }));
      });
    });
}

self.addEventListener('activate', function (event) {
  event.waitUntil(tidy().then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  var m = event.data;
  if (m === 'porpor-take-over') self.skipWaiting();
  if (m && m.type === 'porpor-which' && event.ports[0]) event.ports[0].postMessage(RELEASE);
  // A page says which release it is (it may have started before any worker).
  if (m && m.type === 'porpor-release' && event.source) event.waitUntil(notePage(event.source.id, m.release).then(tidy));
});

// A page's files come from its own release's cache; anything else (and a
// file the cache lost) from the network. A new page is this release.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var navigation = request.mode === 'navigate';
  var release = navigation ? Promise.resolve(RELEASE) : pages().then(function (p) { return p[event.clientId] || RELEASE; });
  event.respondWith(release.then(function (r) {
    if (navigation && event.resultingClientId) event.waitUntil(notePage(event.resultingClientId, r).then(tidy));
    var name = 'porpor-' + r;
    return caches.has(name).then(function (has) {
      return has ? caches.open(name).then(function (cache) { return cache.match(request, { ignoreSearch: true }); }) : null;
    }).then(function (hit) { return hit || fetch(request); });
  }));
});
