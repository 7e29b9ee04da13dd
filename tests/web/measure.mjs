// Figures of the browser build, on this machine, in Debian's headless Chromium with software
// WebGL: node measure.mjs [--frame-only] [PAGE_DIR] (default build-web/); --frame-only skips the
// visits and the download and measures the frame alone.
//  - navigation to the first frame shown (the page notes performance.now() at its first
//    present): the median of a few first visits (each in a fresh browser context, without the
//    browser's cache or a service worker), and of a few later visits, which the page's service
//    worker serves from its cache: alone in a new window that no DevTools client watches while
//    it loads (a player coming back, or opening the installed app); and, watched by the driver
//    as the first visits are, in a new tab, from another page in the same tab, and a reload of
//    the running game (which first waits for the browser to take down the running one);
//  - download: the page's files, and those that make it an installable app that plays offline
//    (manifest, worker, icons);
//  - frames per second at the start camera, and where a frame goes: the frame callback's own
//    time with nothing wrapped, then inside it, every WebGL call timed, the game's wasm, the
//    WebGL calls it issues and the wait for SwiftShader's drawing; outside
//    it the compositor; and the rate of an empty page's animation frames in the same browser;
//  - the WebGL calls of a frame at the start camera by kind, counted by a wrapper installed before
//    the page runs (the same numbers every run), and whether any of them waits for an answer.
import { statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  withPage, openGame, sleep, waitFor, kViewport, countWebGlCalls, countedFrames, callsByKind, isSynchronousCall,
} from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const frameOnly = process.argv.includes('--frame-only');
const root = resolve(process.argv.slice(2).find((a) => !a.startsWith('--')) || join(here, '../../build-web'));
const kLoads = 5, kSeconds = 8;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const sizeOf = (f) => { try { return statSync(join(root, f)).size; } catch { return 0; } };
const files = ['index.html', 'tavrelle.js', 'tavrelle.wasm', 'tavrelle.data'];
const sizes = files.map(sizeOf);
const total = sizes.reduce((a, b) => a + b, 0);
const appFiles = ['manifest.json', 'service-worker.js', 'icon-192.png', 'icon-512.png'];
const appSizes = appFiles.map(sizeOf);
const appTotal = appSizes.reduce((a, b) => a + b, 0);

// The page's frames over kSeconds at the start camera: their rate, and where the time inside
// the frame callback goes. Every WebGL call is timed: a getError in the frame (once a frame
// before the game checked its errors between frames) waits for the GPU process (SwiftShader) to
// finish the frame's drawing; the other calls are the WebGL work of issuing it; the remainder is
// the game's own code in wasm.
async function frameFigures(page) {
  return page.evaluate(async (seconds) => {
    const pagePre = Module.preMainLoop;  // the page's own (the drawing buffer's size) runs first
    // First nothing wrapped: the callback's own time in the frames that drew (the page counts a
    // frame shown); the wrappers below cost a little with each call.
    const plain = [];
    let plainStart = 0, shown = 0;
    Module.preMainLoop = () => {
      if (pagePre) pagePre();
      shown = tavrelle.frames;
      plainStart = performance.now();
    };
    Module.postMainLoop = () => { if (tavrelle.frames !== shown) plain.push(performance.now() - plainStart); };
    await new Promise((done) => setTimeout(done, seconds * 500));
    const gl = document.getElementById('canvas').getContext('webgl2');
    const frame = { calls: 0, callMs: 0, waitMs: 0, draws: 0 };
    const names = [];
    for (let o = Object.getPrototypeOf(gl); o && o !== Object.prototype; o = Object.getPrototypeOf(o))
      for (const name of Object.getOwnPropertyNames(o)) {
        const d = Object.getOwnPropertyDescriptor(o, name);
        if (d && typeof d.value === 'function' && name !== 'constructor' && !names.includes(name)) names.push(name);
      }
    for (const name of names) {
      const original = gl[name];
      gl[name] = function (...args) {
        const t = performance.now();
        try { return original.apply(gl, args); } finally {
          const d = performance.now() - t;
          ++frame.calls;
          if (name.startsWith('drawElements')) ++frame.draws;
          if (name === 'getError') frame.waitMs += d; else frame.callMs += d;
        }
      };
    }
    const frames = [];
    let start = 0;
    Module.preMainLoop = () => {
      if (pagePre) pagePre();
      start = performance.now();
      frame.calls = frame.callMs = frame.waitMs = frame.draws = 0;
    };
    // An animation frame that passed while the GPU still drew the last one draws nothing.
    Module.postMainLoop = () => { if (frame.draws) frames.push({ start, insideMs: performance.now() - start, ...frame }); };
    await new Promise((done) => setTimeout(done, seconds * 1000));
    Module.preMainLoop = pagePre;
    Module.postMainLoop = undefined;
    for (const name of names) delete gl[name];
    const mean = (key) => frames.reduce((sum, f) => sum + f[key], 0) / Math.max(1, frames.length);
    const span = frames.at(-1).start - frames[0].start;
    const plainMs = plain.reduce((sum, ms) => sum + ms, 0) / Math.max(1, plain.length);
    return { plainMs, frames: frames.length, fps: (frames.length - 1) / (span / 1000), intervalMs: span / (frames.length - 1),
      insideMs: mean('insideMs'), calls: mean('calls'), callMs: mean('callMs'), waitMs: mean('waitMs') };
  }, kSeconds);
}

// The value of `expression` in the page of the session `sessionId`.
async function valueIn(cdp, sessionId, expression) {
  return (await cdp.session(sessionId).send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
}

// A later visit as a player makes it: the page alone in a window the browser opens, which no
// DevTools client watches while it loads. A watched page sends the driver every log line and
// answers its polls, on the same two cores as the visit, and in headless Chromium every other
// window's tab costs the visit too (150 to 250 ms here, even on about:blank). The page's own
// figures are read afterwards. Commands go to the browser itself (`cdp`, the connection's root):
// a session on the browser's target may end when its last window closes.
async function unwatchedVisit(cdp, url) {
  await sleep(300);
  const { targetId } = await cdp.send('Target.createTarget', { url });
  await sleep(3000);  // well past a later visit's first frame here: looking sooner would watch it
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: true });
  const firstFrameMs = await valueIn(cdp, sessionId, 'window.tavrelle && window.tavrelle.firstFrameMs');
  await cdp.send('Target.closeTarget', { targetId });
  if (typeof firstFrameMs !== 'number') throw new Error('an unwatched visit had no first frame after 3 s');
  return firstFrameMs;
}

// The browser's window sized so that a page it opens shows at kViewport, as the driver's
// emulated pages do (their window is the headless default); later windows take its size.
async function fitWindow(cdp) {
  const { targetId } = await cdp.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: true });
  const inner = () => valueIn(cdp, sessionId, '[innerWidth, innerHeight]');
  const [width, height] = await inner();
  const { windowId, bounds } = await cdp.send('Browser.getWindowForTarget', { targetId });
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: {
    width: bounds.width + kViewport.width - width, height: bounds.height + kViewport.height - height } });
  const fitted = await inner();
  await cdp.send('Target.closeTarget', { targetId });
  if (fitted[0] !== kViewport.width || fitted[1] !== kViewport.height)
    throw new Error(`a new window shows ${fitted.join(' x ')}, not ${kViewport.width} x ${kViewport.height}`);
}

// A page in a browser context of its own: no cache, no worker of an earlier visit.
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kViewport);
  await page.setCacheEnabled(false);
  return { page, close: () => context.close() };
}

const loads = [], starts = [], arrivals = [];
const later = { tab: [], page: [], reload: [], unwatched: [] };
let natural, empty, counted;
await withPage(root, async ({ page: first, url }) => {
  let page = first;
  const browser = page.browser();
  for (let i = 0; i < (frameOnly ? 0 : kLoads); ++i) {
    const fresh = await freshPage(browser);
    const state = await openGame(fresh.page, url);
    loads.push(state.firstFrameMs);
    starts.push(state.startMs);
    arrivals.push(await fresh.page.evaluate(() => Math.max(...performance.getEntriesByType('resource')
      .filter((r) => /tavrelle\.(wasm|data|js)$/.test(r.name)).map((r) => r.responseEnd))));
    await fresh.close();
  }
  // Later visits: once the worker has kept the page, each is served from its cache. Between
  // two, the game runs a while (as a player's would) and then the tab is left.
  await page.setCacheEnabled(false);
  if (!frameOnly) await openGame(page, url);
  if (appTotal > 0 && !frameOnly) {
    await waitFor(() => page.evaluate(async () =>
      (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'), 'the worker', 60000);
    const visit = async (tab) => {
      await sleep(300);
      const state = await openGame(tab, url);
      await sleep(1500);
      return state.firstFrameMs;
    };
    const session = await browser.target().createCDPSession();
    const cdp = session.connection();
    await session.detach();
    await fitWindow(cdp);
    for (let i = 0; i < kLoads; ++i) {
      await page.close();
      later.unwatched.push(await unwatchedVisit(cdp, url));
      page = await browser.newPage();
      await page.setViewport(kViewport);
      later.tab.push(await visit(page));
      await page.goto('about:blank');
      later.page.push(await visit(page));
      later.reload.push(await visit(page));
    }
  }
  await page.evaluateOnNewDocument(countWebGlCalls);
  await page.goto('about:blank');
  await openGame(page, url);
  await sleep(1000);
  natural = await frameFigures(page);
  counted = await countedFrames(page, 10);
  await page.goto('about:blank');
  empty = await page.evaluate((seconds) => new Promise((done) => {
    let frames = 0;
    const t0 = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - t0 < seconds * 1000) requestAnimationFrame(tick);
      else done(frames / ((performance.now() - t0) / 1000));
    };
    requestAnimationFrame(tick);
  }), 3);
});

const ms = (v) => `${v.toFixed(1)} ms`;
console.log(`machine load (1 min average): ${loadavg()[0].toFixed(1)} on ${(await import('node:os')).cpus().length} cores`);
if (!frameOnly) {
  console.log(`navigation to first frame: ${ms(median(loads))} median of ${kLoads} loads (${loads.map((v) => v.toFixed(0)).join(', ')} ms); goal <= 2000 ms`);
  console.log(`  the page's files all received: ${ms(median(arrivals))}; the game's start-up begins (wasm compiled, files in place): ${ms(median(starts))}; start-up and first frame: ${ms(median(loads) - median(starts))}`);
  const visits = (values) => `${ms(median(values))} median of ${kLoads} (${values.map((v) => v.toFixed(0)).join(', ')} ms)`;
  if (later.tab.length) {
    console.log(`later visits, from the worker's cache: alone in a window nothing watches ${visits(later.unwatched)}; goal <= 800 ms`);
    console.log(`  watched by the driver: in a new tab ${visits(later.tab)}; from another page in the same tab ${visits(later.page)}; a reload of the running game ${visits(later.reload)}`);
  }
  console.log(`download: ${total} bytes (${(total / 1e6).toFixed(2)} MB): ${files.map((f, i) => `${f} ${sizes[i]}`).join(', ')}; goal <= 3.5 MB`);
  console.log(`installable and offline: ${appTotal} bytes (${(appTotal / 1024).toFixed(1)} KB): ${appFiles.map((f, i) => `${f} ${appSizes[i]}`).join(', ')}; goal <= 60 KB`);
}
console.log(`frames per second at the start camera: ${natural.fps.toFixed(1)} (a frame every ${ms(natural.intervalMs)})`);
console.log(`  inside the frame callback: ${ms(natural.insideMs)} a frame, of which`);
console.log(`    waiting in getError for SwiftShader to finish drawing: ${ms(natural.waitMs)}`);
console.log(`    issuing ${natural.calls.toFixed(0)} other WebGL calls: ${ms(natural.callMs)}`);
console.log(`    the game's own code in wasm (update, scene, painter): ${ms(natural.insideMs - natural.waitMs - natural.callMs)}`);
console.log(`  the frame's own CPU (its wasm and its WebGL calls, without waits): ${ms(natural.insideMs - natural.waitMs)} with every call timed; ${ms(natural.plainMs)} with nothing wrapped; goal <= 1.0 ms`);
console.log(`  outside the callback (compositing, waiting for the next animation frame): ${ms(Math.max(0, natural.intervalMs - natural.insideMs))}`);
console.log(`  an empty page's animation frames in the same browser: ${empty.toFixed(1)} per second`);
const [last] = counted.slice(-1);
const totals = counted.map((f) => f.total);
const same = totals.every((t) => t === last.total);
console.log(`WebGL calls a frame at the start camera: ${last.total} for ${last.draws} draws, ${same ? `the same in each of the last ${counted.length} frames` : `from ${Math.min(...totals)} to ${Math.max(...totals)} over the last ${counted.length} frames`}; goal <= 150 calls, <= 45 draws`);
console.log(`  by kind: ${callsByKind(last.calls)}`);
const waits = [...new Set(counted.flatMap((f) => Object.keys(f.calls).filter(isSynchronousCall)))];
console.log(`  calls that wait for the GPU process in those frames: ${waits.length ? waits.join(', ') : 'none'}`);
