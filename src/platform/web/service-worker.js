// The page's service worker: it keeps this build's files in one cache named by their content and
// serves them from there, so the second visit starts from the cache and the game plays without a
// network. A copy is checked when it is stored: the download against the build's list of sizes
// and SHA-256 sums; the sum it was checked against is kept with it, so a later build takes an
// unchanged copy over without reading it. The disk may spoil a stored copy since, so a copy is
// checked again before it is first served by each start of the worker (once, not per request);
// one that fails is deleted and fetched again. The build writes the list in
// (cmake/web_offline.cmake).
const kFiles = {{{ FILES }}};  // name: [bytes, SHA-256]
const kScope = new URL(self.registration.scope);
// Per folder: copies of the page in other folders of the same server keep their own caches.
const kPrefix = `tavrelle ${kScope.pathname} `;
const kCache = kPrefix + "{{{ BUILD }}}";
// The header of a stored copy that holds the SHA-256 it was checked against.
const kChecked = "X-Tavrelle-SHA256";

const address = (name) => new URL(name, kScope).href;

async function intact(name, bytes) {
  const [size, sum] = kFiles[name];
  if (bytes.byteLength !== size) return false;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("") === sum;
}

// The copy in `store` (a cache, or all of them) that was checked against this build's sum.
async function keptCopy(store, name) {
  const kept = await store.match(address(name));
  return kept && kept.headers.get(kChecked) === kFiles[name][1] ? kept : null;
}

// The file from the server, checked and kept in the cache; only this build's bytes (the server
// may already hold the next build's, which must not mix with this one's).
async function download(cache, name) {
  const response = await fetch(address(name), { cache: "no-cache" });
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (!(await intact(name, bytes))) throw new Error(`${name}: the server holds another build's copy`);
  const headers = new Headers(response.headers);
  headers.set(kChecked, kFiles[name][1]);
  const checked = new Response(bytes, { status: response.status, statusText: response.statusText, headers });
  await cache.put(address(name), checked.clone());
  return checked;
}

// Every file in the new cache before this worker may take over: unchanged ones from an older
// build's cache, the others from the server. One missing file fails the install, and the old
// build goes on serving.
async function fill() {
  const cache = await caches.open(kCache);
  await Promise.all(Object.keys(kFiles).map(async (name) => {
    if (await keptCopy(cache, name)) return;
    const older = await keptCopy(caches, name);
    if (older) await cache.put(address(name), older);
    else await download(cache, name);
  }));
}

async function dropOlderBuilds() {
  for (const name of await caches.keys())
    if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
}

// By name, the check of the stored copy since this worker started: a promise of whether it is whole.
const checked = new Map();

// The stored copy, once it is known whole; a damaged one is deleted.
async function vouchedCopy(cache, name) {
  const kept = await cache.match(address(name));
  if (!kept) return null;
  if (!checked.has(name)) checked.set(name, kept.clone().arrayBuffer().then((bytes) => intact(name, bytes)));
  if (await checked.get(name)) return kept;
  checked.delete(name);
  await cache.delete(address(name));
  return null;
}

async function serve(name) {
  const cache = await caches.open(kCache);
  try {
    const kept = await vouchedCopy(cache, name);
    if (kept) return kept;
    const fresh = await download(cache, name);
    checked.set(name, Promise.resolve(true));
    return fresh;
  } catch {
    return Response.error();  // the page reports the file as not downloaded
  }
}

// The page's own files only, by their place in the page's folder (the folder itself is the page).
function pageFile(request) {
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== kScope.origin || !url.pathname.startsWith(kScope.pathname))
    return null;
  const name = url.pathname.slice(kScope.pathname.length) || "index.html";
  return Object.hasOwn(kFiles, name) ? name : null;
}

self.addEventListener("install", (event) => event.waitUntil(fill()));
self.addEventListener("activate", (event) => event.waitUntil(dropOlderBuilds()));
self.addEventListener("fetch", (event) => {
  const name = pageFile(event.request);
  if (name) event.respondWith(serve(name));
});
// A new build's worker waits until a page of the old one asks for it, once that page has all its
// files: a page never gets some files of one build and some of the next.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});
