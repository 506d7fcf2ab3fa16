// The lab's page offline. Each build keeps its files in a cache named by the build; a new
// build's worker fills its own cache when it installs and removes the older ones when it
// takes over.
//  - The page (a navigation) is asked of the server first, so that an online visit gets the
//    page of the build deployed; offline, or when the server keeps silent, the cached page of
//    this build is shown.
//  - The program's files are asked for under their build (vlr16.wasm?b=<build>): this build's
//    come from its cache, another build's from the server.
//  - The data files (the bench description, the theory texts) are the lab's site folder, which
//    the teacher changes without a build: asked of the server first every time (the program
//    asks with cache: no-cache), each answer kept for offline; a file the server no longer
//    has is forgotten; offline, or while the server fails, the copy last seen.
// A service worker runs in a secure context only: over https, or from this machine
// (http://127.0.0.1, http://localhost).
const BUILD = '@VLR16_BUILD@';
const CACHE = 'vlr16-' + BUILD;
const PROGRAM = @VLR16_PROGRAM_FILES@; // asked for under the build
const DATA = @VLR16_DATA_FILES@;
const OTHERS = @VLR16_OTHER_FILES@; // the page, its manifest, icons and licences
const SERVER_WAIT_MS = 5000; // before a cached copy is shown instead

const scope = new URL(self.registration.scope);
const nameOf = (url) => decodeURIComponent(url.pathname.slice(scope.pathname.length));
const underBuild = (name) => name + '?b=' + encodeURIComponent(BUILD);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // From the server, past the browser's own cache; the page must be this build's.
    const urls = [...PROGRAM.map(underBuild), ...DATA, ...OTHERS];
    await Promise.all(urls.map(async (url) => {
      const response = await fetch(url, { cache: 'reload' });
      if (!response.ok) {
        if (DATA.includes(url))
          return; // a data file the site lacks: the program then takes its own
        throw new Error(url + ': ' + response.status);
      }
      if (url === 'index.html' && !(await response.clone().text()).includes(BUILD))
        throw new Error('index.html is not of build ' + BUILD);
      await cache.put(url, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('vlr16-') && name !== CACHE)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The server's answer, or null when it gives none (offline, refused) or keeps silent longer
// than `wait` while a cached copy is at hand.
async function fromServer(request, wait, cached) {
  const answer = fetch(request).catch(() => null);
  if (!cached)
    return answer;
  return Promise.race([answer, new Promise((resolve) => setTimeout(() => resolve(null), wait))]);
}

async function serverFirst(request, key) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(key);
  const response = await fromServer(request, SERVER_WAIT_MS, cached);
  if (response && response.ok) {
    if (key !== 'index.html')
      await cache.put(key, response.clone());
    return response;
  }
  if (response && response.status === 404 && key !== 'index.html') {
    await cache.delete(key); // the teacher took the file away
    return response;
  }
  // A server in trouble is as one out of reach.
  return cached || response || Response.error();
}

async function cacheFirst(request, key) {
  const cache = await caches.open(CACHE);
  return (await cache.match(key)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname))
    return;
  const name = nameOf(url);
  if (request.mode === 'navigate') {
    // Checked with the server every time: a server that names no lifetime for the page would
    // otherwise have the browser keep it for a while by its age, past a new build.
    event.respondWith(serverFirst(new Request(request.url, { cache: 'no-cache' }), 'index.html'));
  } else if (DATA.includes(name)) {
    event.respondWith(serverFirst(request, name));
  } else if (PROGRAM.includes(name)) {
    // Another build's program (a page newer than this worker) comes from the server.
    if (url.searchParams.get('b') === BUILD)
      event.respondWith(cacheFirst(request, underBuild(name)));
  } else if (OTHERS.includes(name)) {
    event.respondWith(cacheFirst(request, name));
  }
});
