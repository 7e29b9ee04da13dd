// The page's frame rate in one browser engine, for scripts/bench-rate.sh, which runs the engines
// and the desktop game in turns: node page_rate.mjs ENGINE [PAGE_DIR] (default build-web/).
// ENGINE is one of
//   firefox              Debian's Firefox ESR, headless (WebDriver BiDi), WebGL on llvmpipe: it
//                        needs an X display for that (DISPLAY; without one it has no WebGL)
//   chromium-llvmpipe    Debian's Chromium, headless, ANGLE on the system's GL (llvmpipe)
//   chromium-swiftshader Debian's Chromium, headless, ANGLE on SwiftShader (what the tests use)
// The page opens at 1024 x 768 at the start camera; after a second of warming, the frames it
// shows over PAGE_RATE_SECONDS (default 8) are counted by the page itself. PAGE_RATE_QUERY is
// added to the page's address (say "TAVRELLE_ANT_COUNT=5000"). With --latency the page's fences
// are watched too: from a moment taken at random, how long until the picture of the first frame
// that began after it is drawn (its fence seen passed): the delay from an input to its picture.
// Unless PAGE_RATE_PACED=1 the engines draw unpaced, as the desktop game beside them does.
// One line is printed: "<engine> fps <rate> frames <n> seconds <s> animation_frames <rate>
// [latency_ms <median> <p95>]".
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve, kChromium, kViewport, waitFor, sleep, pageState } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const engine = args[0];
const root = resolve(args[1] || join(here, '../../build-web'));
const seconds = Number(process.env.PAGE_RATE_SECONDS || 8);
const query = process.env.PAGE_RATE_QUERY ? `?${process.env.PAGE_RATE_QUERY}` : '';
const latency = process.argv.includes('--latency');
const kFirefox = process.env.TAVRELLE_FIREFOX || '/usr/bin/firefox-esr';

// Unpaced as the desktop game it is set beside (PAGE_RATE_PACED=1 keeps the display's 60 Hz):
// animation frames as fast as the engine gives them, so that the renderer sets the rate.
const paced = process.env.PAGE_RATE_PACED === '1';
const kChromiumCommon = ['--headless', '--no-sandbox', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', ...(paced ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'])];
const kEngines = {
  'firefox': (profile) => ({ product: 'firefox', protocol: 'webDriverBiDi', executablePath: kFirefox, headless: true,
    userDataDir: profile, extraPrefsFirefox: paced ? {} : { 'layout.frame_rate': 0 } }),
  'chromium-llvmpipe': (profile) => ({ executablePath: kChromium, headless: true, args: [...kChromiumCommon,
    '--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist', `--user-data-dir=${profile}`] }),
  'chromium-swiftshader': (profile) => ({ executablePath: kChromium, headless: true, args: [...kChromiumCommon,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`] }),
};
if (!kEngines[engine]) {
  console.error(`usage: node page_rate.mjs ${Object.keys(kEngines).join('|')} [PAGE_DIR] [--latency]`);
  process.exit(2);
}

// Installed before the page runs: every fence the page makes, when the animation frame that made
// it began (the frame took its input then) and when the page first saw it passed.
function watchFences() {
  const proto = WebGL2RenderingContext.prototype;
  const made = new Map();
  window.tavrelleFences = [];
  let began = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    began = performance.now();
    callback(time);
  });
  const fenceSync = proto.fenceSync, clientWaitSync = proto.clientWaitSync;
  proto.fenceSync = function (...a) {
    const fence = fenceSync.apply(this, a);
    made.set(fence, { began, drawn: 0 });
    return fence;
  };
  proto.clientWaitSync = function (fence, ...a) {
    const status = clientWaitSync.call(this, fence, ...a);
    const f = made.get(fence);
    if (f && !f.drawn && status !== this.TIMEOUT_EXPIRED && status !== this.WAIT_FAILED) {
      f.drawn = performance.now();
      tavrelleFences.push(f);
      made.delete(fence);
    }
    return status;
  };
}

const profile = mkdtempSync(join(tmpdir(), `tavrelle-${engine}-`));
const server = await serve(root);
const browser = await puppeteer.launch({ defaultViewport: kViewport, ...kEngines[engine](profile) });
try {
  const page = await browser.newPage();
  await page.setViewport(kViewport);
  if (latency) await page.evaluateOnNewDocument(watchFences);
  await page.goto(server.url + query, { waitUntil: 'load' });
  await waitFor(async () => (await pageState(page)).frames > 0, 'the first frame', 60000);
  await sleep(1000);
  // The page counts its frames shown; the rate is taken between the first and the last frame
  // seen in the span, from the page's own clock.
  const figures = await page.evaluate((span) => new Promise((done) => {
    const shown = [];
    let last = tavrelle.frames, ticks = 0;
    const fencesBefore = window.tavrelleFences ? tavrelleFences.length : 0;
    const t0 = performance.now();
    const tick = (now) => {
      ++ticks;
      if (tavrelle.frames !== last) {
        last = tavrelle.frames;
        shown.push([now, last]);
      }
      if (performance.now() - t0 < span * 1000) requestAnimationFrame(tick);
      else done({ shown, ticks, fences: window.tavrelleFences ? tavrelleFences.slice(fencesBefore) : [] });
    };
    requestAnimationFrame(tick);
  }), seconds);
  // Fewer than two frames in the span (a frame of many seconds): the frames over the whole span.
  const { shown } = figures;
  const few = shown.length < 2;
  const frames = few ? shown.length : shown.at(-1)[1] - shown[0][1];
  const spanS = few ? seconds : (shown.at(-1)[0] - shown[0][0]) / 1000;
  // The browser's animation frames beside the game's: a page that draws fewer than the browser
  // offers is held back by its own gate.
  let line = `${engine} fps ${(frames / spanS).toFixed(2)} frames ${frames} seconds ${spanS.toFixed(2)}` +
    ` animation_frames ${(figures.ticks / seconds).toFixed(1)}`;
  if (latency && figures.fences.length >= 3) {
    // A frame takes its input at its start: the first frame to read an input made at t is the
    // first that began after t.
    const fences = figures.fences.sort((a, b) => a.began - b.began);
    const delays = [];
    for (let i = 0; i < 2000; ++i) {
      const t = fences[0].began + Math.random() * (fences.at(-2).began - fences[0].began);
      const next = fences.find((f) => f.began > t);
      delays.push(next.drawn - t);
    }
    delays.sort((a, b) => a - b);
    line += ` latency_ms ${delays[1000].toFixed(1)} ${delays[1900].toFixed(1)}`;
  }
  console.log(line);
} finally {
  try { await browser.close(); } catch { browser.process()?.kill('SIGKILL'); }
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
