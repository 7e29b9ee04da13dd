// The installable page that plays offline: its manifest, the service worker's cache, play
// without a network, a damaged copy, a new build, a first visit offline. Cases of browser_test.mjs.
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

// Damages the cached copy of `name`: 'one byte' changed in its middle, or 'cut short' by a
// kilobyte; its headers stay.
function damageCopy(page, url, name, how) {
  return page.evaluate(async (address, how) => {
    for (const cacheName of await caches.keys()) {
      const cache = await caches.open(cacheName);
      const response = await cache.match(address);
      if (!response) continue;
      let bytes = new Uint8Array(await response.arrayBuffer());
      if (how === 'one byte') bytes[bytes.length >> 1] ^= 1;
      else bytes = bytes.subarray(0, bytes.length - 1000);
      await cache.put(address, new Response(bytes, { headers: response.headers }));
    }
  }, url + name, how);
}

async function reload(page) {
  await page.reload({ waitUntil: 'load' });
  await waitFor(async () => (await pageState(page)).frames > 0, 'the first frame', 30000);
}

// How each case's page is served: from a folder of the server, or a copy the case may change.
export const serving = {
  plays_offline_from_a_sub_folder: { folder: 'games/tavrelle/' },
  rebuilt_page_replaces_the_cache: { copy: true },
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

  // A cached copy changed in one byte, and one cut short: the worker fetches both again, plays
  // and keeps the good copies; what is intact it serves from the cache.
  async damaged_copy_is_fetched_again({ page, url, requests, root }) {
    await openGame(page, url);
    const { files, build } = workerList(root);
    await waitForCache(page, url, build, files);
    await damageCopy(page, url, 'tavrelle.data', 'one byte');
    await damageCopy(page, url, 'tavrelle.wasm', 'cut short');

    requests.length = 0;
    await reload(page);
    const fetched = requests.filter((r) => r !== 'service-worker.js').sort();
    check(fetched.join() === 'tavrelle.data,tavrelle.wasm', `the reload fetched ${fetched.join(', ')}`);
    for (const name of ['tavrelle.data', 'tavrelle.wasm']) {
      const copy = await cachedCopy(page, url, name);
      check(copy.join() === files[name].join(), `the cache keeps ${name} as ${copy.join(' ')}`);
    }
    check((await pageState(page)).state === 'running', 'the game does not run');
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
    execFileSync('cmake', [`-DPAGE_DIR=${root}`, `-DWORKER=${join(here, '../../src/platform/web/service-worker.js')}`,
      '-P', join(here, '../../cmake/web_offline.cmake')]);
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
