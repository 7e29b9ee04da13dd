// The installable page that plays offline: its manifest, the service worker's cache, play
// without a network, a damaged download, a new build, a first visit offline. Cases of browser_test.mjs.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, openGame, pageState, waitFor } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// What the worker of the page in `root` lists: { name: [bytes, SHA-256] } and its cache's build.
function workerList(root) {
  const worker = readFileSync(join(root, 'service-worker.js'), 'utf8');
  return {
    files: JSON.parse(/const kFiles = (\{[^}]*\});/.exec(worker)[1]),
    build: /const kCache = kPrefix \+ "([0-9a-f]+)";/.exec(worker)[1],
  };
}

// The page's worker once active, and what the origin's caches hold: { scope, caches: { name: [urls] } }.
async function keptCopies(page) {
  await waitFor(() => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'), 'the active worker', 60000);
  return page.evaluate(async () => {
    const kept = { scope: (await navigator.serviceWorker.getRegistration()).scope, caches: {} };
    for (const name of await caches.keys())
      kept.caches[name] = (await (await caches.open(name)).keys()).map((request) => request.url).sort();
    return kept;
  });
}

// The page's theme colour, which the rebuilt page changes in one byte (the game sets the title).
const themeColour = (page) => page.$eval('meta[name=theme-color]', (meta) => meta.content);

// Waits until the origin keeps exactly one cache, that of `build`, with every file of the list.
async function waitForCache(page, url, build, files) {
  const want = Object.keys(files).map((name) => url + name).sort();
  let kept = null;
  try {
    await waitFor(async () => {
      kept = await keptCopies(page);
      const names = Object.keys(kept.caches);
      return names.length === 1 && names[0].endsWith(` ${build}`) && kept.caches[names[0]].join() === want.join();
    }, `the cache of build ${build}`, 60000);
  } catch {
    throw new Error(`waiting for the cache of build ${build}, the caches are ${JSON.stringify(kept)}`);
  }
  return kept;
}

// Length and SHA-256 of what the page's cache holds for `name`.
function cachedCopy(page, url, name) {
  return page.evaluate(async (address) => {
    const response = await caches.match(address);
    const bytes = await response.arrayBuffer();
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return [bytes.byteLength, Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('')];
  }, url + name);
}

async function reload(page) {
  await page.reload({ waitUntil: 'load' });
  await waitFor(async () => (await pageState(page)).frames > 0, 'the first frame', 30000);
}

// While `on`, the server answers the pack changed in one byte and the wasm a kilobyte short, from
// the second request of each on: the page's own download is whole, the worker's copy is not
// (whenever the page asks for the worker, which it does from its first frames).
const damaging = { on: false, served: new Map() };
const damagedOnItsWay = (cut) => (request, response, body) => {
  const served = (damaging.served.get(request.url) || 0) + 1;
  damaging.served.set(request.url, served);
  const damaged = damaging.on && served > 1;
  let bytes = body;
  if (damaged && cut) bytes = body.subarray(0, body.length - 1000);
  else if (damaged) (bytes = Buffer.from(body))[body.length >> 1] ^= 1;
  response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': bytes.length,
    'Cache-Control': 'no-store' });
  response.end(bytes);
};

// How each case's page is served: from a folder of the server, a copy the case may change, or
// with answers of its own (as serve's `damage`).
export const serving = {
  plays_offline_from_a_sub_folder: { folder: 'games/tavrelle/' },
  rebuilt_page_replaces_the_cache: { copy: true },
  damaged_download_is_not_kept: { damage: { 'tavrelle.data': damagedOnItsWay(false), 'tavrelle.wasm': damagedOnItsWay(true) } },
};

export const cases = {
  // The manifest parses, names the game, its icons and full screen, and Chromium finds nothing
  // that stops it installing the page as an app.
  async manifest_makes_it_installable({ page, url }) {
    await openGame(page, url);
    const manifest = JSON.parse(await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).text()));
    check(manifest.name === 'Tavrelle' && manifest.short_name === 'Tavrelle', `names ${manifest.name}, ${manifest.short_name}`);
    check(manifest.display === 'fullscreen' && manifest.orientation === 'landscape', `display ${manifest.display}, ${manifest.orientation}`);
    check(/^#[0-9a-f]{6}$/.test(manifest.theme_color) && /^#[0-9a-f]{6}$/.test(manifest.background_color), 'colours');
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      check(icon && icon.type === 'image/png', `no ${size} pixel PNG icon`);
      const drawn = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      }, new URL(icon.src, url).href);
      check(drawn.join() === `${size},${size}`, `the ${size} pixel icon is ${drawn.join(' x ')}`);
    }
    const session = await page.createCDPSession();
    const { errors } = await session.send('Page.getAppManifest');
    check(errors.length === 0, `manifest errors: ${JSON.stringify(errors)}`);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
  },

  // From a sub-folder of the server: the worker's scope is that folder, its cache holds the
  // page's files; the next visit asks the server for nothing but the worker, and with the
  // network off a reload plays.
  async plays_offline_from_a_sub_folder({ page, url, requests, root }) {
    check(url.endsWith('/games/tavrelle/'), `the page at ${url}`);
    await openGame(page, url);
    const { files, build } = workerList(root);
    const kept = await waitForCache(page, url, build, files);
    check(kept.scope === url, `the worker's scope is ${kept.scope}`);

    requests.length = 0;
    await reload(page);
    check(requests.every((r) => r === 'service-worker.js'), `the second visit asked the server for ${requests.join(', ')}`);

    await page.setOfflineMode(true);
    await reload(page);
    const state = await pageState(page);
    check(state.state === 'running', `the game is ${state.state} without a network`);
    console.log(`offline: the first frame ${state.firstFrameMs.toFixed(0)} ms after navigation, from the cache`);
  },

  // The worker checks each copy once, as it stores it: a download changed in one byte and one cut
  // short on their way to the worker fail its install and are not kept (the page plays from the
  // network meanwhile); the next visit's worker downloads them again and keeps the good copies.
  async damaged_download_is_not_kept({ page, url, requests, root }) {
    damaging.on = true;
    damaging.served.clear();
    await openGame(page, url);
    const asked = (name) => requests.filter((r) => r === name).length;
    await waitFor(() => asked('tavrelle.data') === 2 && asked('tavrelle.wasm') === 2, 'the worker\'s downloads', 60000);
    let workers = null;
    await waitFor(async () => {
      workers = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration ? ['installing', 'waiting', 'active'].map((w) => registration[w]?.state || '-').join(' ') : 'none';
      });
      return workers === 'none' || workers === '- - -';
    }, 'the failed install', 60000).catch((error) => { throw new Error(`${error.message}: the workers ${workers}`); });
    const kept = await page.evaluate(async () => {
      const names = [];
      for (const cacheName of await caches.keys())
        for (const request of await (await caches.open(cacheName)).keys()) names.push(request.url.replace(/.*\//, ''));
      return names;
    });
    check(!kept.includes('tavrelle.data') && !kept.includes('tavrelle.wasm'), `the caches keep ${kept.join(', ')}`);
    check((await pageState(page)).state === 'running', 'the game does not run');

    damaging.on = false;
    await reload(page);
    const { files, build } = workerList(root);
    await waitForCache(page, url, build, files);
    for (const name of ['tavrelle.data', 'tavrelle.wasm']) {
      const copy = await cachedCopy(page, url, name);
      check(copy.join() === files[name].join(), `the cache keeps ${name} as ${copy.join(' ')}`);
    }
    await page.setOfflineMode(true);
    await reload(page);
    check((await pageState(page)).state === 'running', 'the kept copies do not play offline');
  },

  // A copy spoiled in the cache after it was checked (the disk, or the browser's own store): the
  // worker's next start checks it before serving it, deletes it, fetches it again, and the visit
  // plays; the cache then keeps a whole copy.
  async damaged_cached_copy_is_fetched_again({ page, url, root, requests }) {
    await openGame(page, url);
    const { files, build } = workerList(root);
    await waitForCache(page, url, build, files);
    const cut = await page.evaluate(async (address) => {
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        const kept = await cache.match(address);
        if (!kept) continue;
        const bytes = await kept.arrayBuffer();
        await cache.put(address, new Response(bytes.slice(0, bytes.byteLength >> 1), { headers: kept.headers }));
        return bytes.byteLength >> 1;
      }
      return 0;
    }, url + 'tavrelle.wasm');
    check(cut > 0, 'no cached tavrelle.wasm to spoil');
    const session = await page.createCDPSession();
    await session.send('ServiceWorker.enable');
    await session.send('ServiceWorker.stopAllWorkers');
    requests.length = 0;
    await reload(page);
    const state = await pageState(page);
    check(state.state === 'running', `the game is ${state.state} after the spoiled copy`);
    check(requests.includes('tavrelle.wasm'), `the worker did not fetch tavrelle.wasm again: ${requests.join(', ')}`);
    const copy = await cachedCopy(page, url, 'tavrelle.wasm');
    check(copy.join() === files['tavrelle.wasm'].join(), `the cache keeps tavrelle.wasm as ${copy.join(' ')}`);
  },

  // One changed byte and the build step again: the next visit still plays the old build whole,
  // its worker's successor replaces the old cache, and the visit after plays the new build, also
  // without a network.
  async rebuilt_page_replaces_the_cache({ page, url, root }) {
    await openGame(page, url);
    const old = workerList(root);
    await waitForCache(page, url, old.build, old.files);

    const index = join(root, 'index.html');
    const colour = await themeColour(page), changed = colour.replace(/.$/, (c) => (c === '0' ? '1' : '0'));
    writeFileSync(index, readFileSync(index, 'utf8').replace(`content="${colour}"`, `content="${changed}"`));
    execFileSync('cmake', [`-DPAGE_DIR=${root}`, `-DFILES=${Object.keys(old.files).join(';')}`,
      `-DWORKER=${join(here, '../../src/platform/web/service-worker.js')}`, '-P', join(here, '../../cmake/web_offline.cmake')]);
    const rebuilt = workerList(root);
    check(rebuilt.build !== old.build, 'the rebuilt page has the old build\'s name');
    check(createHash('sha256').update(readFileSync(index)).digest('hex') === rebuilt.files['index.html'][1], 'the list');

    await reload(page);
    check(await themeColour(page) === colour, `the next visit has the colour ${await themeColour(page)}, not the old build's`);
    // Headless Chromium holds the page's update() for a minute after a navigation its worker
    // served, until another tab opens; a blank one, so the update runs now. The page stays open
    // and controlled: the new worker still takes over only when the page asks it to.
    const other = await page.browser().newPage();
    await waitForCache(page, url, rebuilt.build, rebuilt.files);
    await other.close();

    await page.setOfflineMode(true);
    await reload(page);
    check(await themeColour(page) === changed, `the visit after has the colour ${await themeColour(page)}, not the new build's`);
    check((await pageState(page)).state === 'running', 'the new build does not run');
  },

  // The page arrives, then the network goes: the page says a first visit needs it.
  async first_visit_offline_says_so({ page, url, lines }) {
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      // The page fetches its three files at once: the network goes at the first of them.
      if (!/\/tavrelle\.(js|wasm|data)$/.test(request.url())) return request.continue();
      await page.setOfflineMode(true);
      return request.abort('internetdisconnected');
    });
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(async () => (await pageState(page)).state === 'error', 'the error', 30000);
    const shown = await page.$eval('#error', (e) => (e.hidden ? '' : e.querySelector('#error-text').firstChild.textContent));
    const file = /^Could not download (tavrelle\.(?:js|wasm|data)): /.exec(shown)?.[1];
    const message = `Could not download ${file}: there is no network connection, and the first visit needs one.` +
      ' Connect and reload: after that the game plays offline too.';
    check(shown === message, `the page shows "${shown}"`);
    // The page's own line, the message with its detail: the browser adds one of its own for each
    // request that failed.
    const errors = lines.filter((l) => l.type === 'error' && !l.text.startsWith('Failed to load resource:')).map((l) => l.text);
    check(errors.length === 1 && errors[0].startsWith(`${message} (`), `console errors: ${JSON.stringify(errors)}`);
    check((await pageState(page)).frames === 0, 'a frame was drawn');
  },
};
