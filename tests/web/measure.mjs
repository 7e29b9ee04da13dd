// Figures of the browser build, on this machine, in Debian's headless Chromium with software
// WebGL: node measure.mjs [PAGE_DIR] (default build-web/).
//  - navigation to the first frame shown (the page notes performance.now() at its first
//    present), the median of a few fresh loads without the browser's cache;
//  - download: the four files of the page;
//  - frames per second at the start camera, and where a frame goes: inside the frame callback
//    the game's wasm, the WebGL calls it issues and the wait for SwiftShader's drawing; outside
//    it the compositor; and the rate of an empty page's animation frames in the same browser.
import { statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withPage, openGame, sleep, waitFor } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(process.argv[2] || join(here, '../../build-web'));
const kLoads = 3, kSeconds = 8;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const files = ['index.html', 'tavrelle.js', 'tavrelle.wasm', 'tavrelle.data'];
const sizes = files.map((f) => statSync(join(root, f)).size);
const total = sizes.reduce((a, b) => a + b, 0);

// The page's frames over kSeconds at the start camera: their rate, and where the time inside
// the frame callback goes. Every WebGL call is timed: getError, once a frame, waits for the GPU
// process (SwiftShader) to finish the frame's drawing; the other calls are the WebGL work of
// issuing it; the remainder is the game's own code in wasm.
async function frameFigures(page) {
  return page.evaluate(async (seconds) => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    const frame = { calls: 0, callMs: 0, waitMs: 0 };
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
          if (name === 'getError') frame.waitMs += d; else frame.callMs += d;
        }
      };
    }
    const frames = [];
    let start = 0;
    Module.preMainLoop = () => { start = performance.now(); frame.calls = frame.callMs = frame.waitMs = 0; };
    Module.postMainLoop = () => frames.push({ start, insideMs: performance.now() - start, ...frame });
    await new Promise((done) => setTimeout(done, seconds * 1000));
    Module.preMainLoop = Module.postMainLoop = undefined;
    for (const name of names) delete gl[name];
    const mean = (key) => frames.reduce((sum, f) => sum + f[key], 0) / Math.max(1, frames.length);
    const span = frames.at(-1).start - frames[0].start;
    return { frames: frames.length, fps: (frames.length - 1) / (span / 1000), intervalMs: span / (frames.length - 1),
      insideMs: mean('insideMs'), calls: mean('calls'), callMs: mean('callMs'), waitMs: mean('waitMs') };
  }, kSeconds);
}

const loads = [], starts = [], arrivals = [];
let natural, empty;
await withPage(root, async ({ page, url }) => {
  await page.setCacheEnabled(false);
  for (let i = 0; i < kLoads; ++i) {
    const state = await openGame(page, url);
    loads.push(state.firstFrameMs);
    starts.push(state.startMs);
    arrivals.push(await page.evaluate(() => Math.max(...performance.getEntriesByType('resource')
      .filter((r) => /tavrelle\.(wasm|data|js)$/.test(r.name)).map((r) => r.responseEnd))));
  }
  await sleep(1000);
  natural = await frameFigures(page);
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
console.log(`navigation to first frame: ${ms(median(loads))} median of ${kLoads} loads (${loads.map((v) => v.toFixed(0)).join(', ')} ms); goal <= 2000 ms`);
console.log(`  the page's files all received: ${ms(median(arrivals))}; the game's start-up begins (wasm compiled, files in place): ${ms(median(starts))}; start-up and first frame: ${ms(median(loads) - median(starts))}`);
console.log(`download: ${total} bytes (${(total / 1e6).toFixed(2)} MB): ${files.map((f, i) => `${f} ${sizes[i]}`).join(', ')}; goal <= 3.5 MB`);
console.log(`frames per second at the start camera: ${natural.fps.toFixed(1)} (a frame every ${ms(natural.intervalMs)})`);
console.log(`  inside the frame callback: ${ms(natural.insideMs)} a frame, of which`);
console.log(`    waiting for SwiftShader to finish drawing (getError once a frame): ${ms(natural.waitMs)}`);
console.log(`    issuing ${natural.calls.toFixed(0)} other WebGL calls: ${ms(natural.callMs)}`);
console.log(`    the game's own code in wasm (update, scene, painter): ${ms(natural.insideMs - natural.waitMs - natural.callMs)}`);
console.log(`  outside the callback (compositing, waiting for the next animation frame): ${ms(Math.max(0, natural.intervalMs - natural.insideMs))}`);
console.log(`  an empty page's animation frames in the same browser: ${empty.toFixed(1)} per second`);
