// What the browser tests share: a static server on 127.0.0.1, Debian's Chromium headless with
// software WebGL, the page's console, and pixels of screenshots.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, extname, join, normalize } from 'node:path';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

// Serves the files of `root` on a free port of 127.0.0.1, under the URL path `folder` (say
// 'games/tavrelle/'); resolves to { url, close }, url the folder's. Every request's path (from
// the folder) is pushed to `requests`. `damage`
// maps a file's name to its own answer: (request, response, body) => ... in place of the file.
export function serve(root, { folder = '', requests = [], damage = {} } = {}) {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (!path.startsWith(`/${folder}`)) {
      response.writeHead(404).end();
      return;
    }
    path = path.slice(folder.length + 1);
    requests.push(path);
    if (path === '' || path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(normalize(root))) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      if (!statSync(file).isFile()) throw new Error('not a file');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const damaged = damage[basename(file)];
    if (damaged) {
      damaged(request, response, body);
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    });
    response.end(body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/${folder}`,
        close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(() => done()); }),
      });
    });
  });
}

export const kChromium = process.env.TAVRELLE_CHROMIUM || '/usr/bin/chromium';

// The window the cases play in: the page's picture fills it, 1024 x 768 as the game draws it.
export const kViewport = { width: 1024, height: 768 };

// Debian's Chromium, headless, WebGL2 on SwiftShader, nothing fetched from the network.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'tavrelle-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    defaultViewport: kViewport,
    args: [
      '--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', `--user-data-dir=${profile}`,
    ],
  });
  return {
    browser,
    close: async () => {
      try { await browser.close(); } catch { browser.process()?.kill('SIGKILL'); }
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Everything the page wrote to its console, in order: { type, text }.
export function recordConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => lines.push({ type: 'pageerror', text: String(error) }));
  return lines;
}

// Runs `body({ page, url, lines, requests })` on a fresh browser and server (`options` as for
// serve: folder, damage); both stop whatever happens. With `options.browser` (one of
// launchBrowser's) the page opens in a context of its own in that browser instead: no cache,
// storage or worker of the pages before, without a browser's start each time.
export async function withPage(root, body, options = {}) {
  const requests = [];
  const server = await serve(root, { ...options, requests });
  let chromium = null, context = null;
  const stop = async () => {
    if (context) await context.close();
    if (chromium) await chromium.close();
    await server.close();
  };
  const onSignal = async () => {
    await stop();
    await options.browser?.close();
    process.exit(1);
  };
  process.once('SIGINT', onSignal);
  process.once('SIGTERM', onSignal);
  try {
    if (options.browser) context = await options.browser.browser.createBrowserContext();
    else chromium = await launchBrowser();
    const page = await (context || chromium.browser).newPage();
    if (context) await page.setViewport(kViewport);
    const lines = recordConsole(page);
    return await body({ page, url: server.url, lines, requests });
  } finally {
    await stop();
    process.off('SIGINT', onSignal);
    process.off('SIGTERM', onSignal);
  }
}

// Runs `body(chromium)` with one of launchBrowser's browsers, closed whatever happens: for the
// pages of a table, each opened by withPage with { browser: chromium }.
export async function withBrowser(body) {
  const chromium = await launchBrowser();
  try {
    return await body(chromium);
  } finally {
    await chromium.close();
  }
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function sleep(ms) { return new Promise((done) => setTimeout(done, ms)); }

// Waits until `predicate()` holds, polling; fails with `what` after `ms`.
export async function waitFor(predicate, what, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await predicate()) return;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

export async function pageState(page) { return page.evaluate(() => ({ ...window.tavrelle })); }

// Waits for `count` more frames than the page has shown; three are enough for the game to have
// handled every key and click sent before, and drawn what came of them.
export async function framesPass(page, count, what) {
  const before = (await pageState(page)).frames;
  await waitFor(async () => (await pageState(page)).frames >= before + count, `${count} frames ${what}`, 10000);
}

// Opens the page and waits for its first frame.
export async function openGame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await waitFor(async () => (await pageState(page)).frames > 0, 'the first frame', 30000);
  return pageState(page);
}

// ---- pixels ----

// A PNG decoded to { width, height, rgb(x, y) -> [r, g, b] } (8-bit grey, RGB, palette, RGBA).
export function decodePng(bytes) {
  let offset = 8;
  let width = 0, height = 0, depth = 0, type = 0, palette = null;
  const idat = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const kind = bytes.toString('latin1', offset + 4, offset + 8);
    const data = bytes.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4); depth = data[8]; type = data[9];
      if (data[12] !== 0) throw new Error('interlaced PNG');
    } else if (kind === 'PLTE') palette = data;
    else if (kind === 'IDAT') idat.push(data);
    else if (kind === 'IEND') break;
    offset += 12 + length;
  }
  if (depth !== 8) throw new Error(`PNG bit depth ${depth}`);
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const stride = width * channels;
  const raw = inflateSync(Buffer.concat(idat));
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let value = line[i];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = value & 255;
    }
  }
  const rgb = (x, y) => {
    const at = y * stride + x * channels;
    if (type === 3) return [palette[pixels[at] * 3], palette[pixels[at] * 3 + 1], palette[pixels[at] * 3 + 2]];
    if (type === 0 || type === 4) return [pixels[at], pixels[at], pixels[at]];
    return [pixels[at], pixels[at + 1], pixels[at + 2]];
  };
  return { width, height, rgb };
}

// The canvas as the page shows it, 1024 x 768.
export async function canvasPicture(page) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ type: 'png' });
  return { png, picture: decodePng(Buffer.from(png)) };
}

// How many pixels of the box satisfy `test([r, g, b])`.
export function countPixels(picture, x0, y0, w, h, test) {
  let n = 0;
  for (let y = y0; y < y0 + h; ++y) for (let x = x0; x < x0 + w; ++x) if (test(picture.rgb(x, y))) ++n;
  return n;
}

export const isRed = ([r, g, b]) => r > 230 && g < 25 && b < 25;
export const isGreen = ([r, g, b]) => g > 230 && r < 25 && b < 25;
export const isDark = ([r, g, b]) => r < 40 && g < 40 && b < 40;
export const isClearBlue = ([r, g, b]) => r < 8 && g < 8 && b > 247;

// The crosshair's box at the centre of the 1024 x 768 picture (stroke 1 around the outlines).
export const crosshairPixels = (picture, test) => countPixels(picture, 494, 366, 36, 36, test);

// The counter's digit of "You have N pizza" (x 114..134), as a mask of its dark pixels.
export function digitMask(picture) {
  let mask = '';
  for (let y = 10; y < 40; ++y) for (let x = 114; x < 134; ++x) mask += isDark(picture.rgb(x, y)) ? '#' : '.';
  return mask;
}

export function differingCells(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) ++n;
  return n;
}

// ---- keys and mouse ----

export async function pressKey(page, code, holdMs = 0) {
  await page.keyboard.down(code);
  if (holdMs) await sleep(holdMs);
  await page.keyboard.up(code);
}

// Logs the camera with L and returns { pos: [x, y, z], horizontal, vertical } as logged.
export async function logCamera(page, lines) {
  // The last of the three lines L logs.
  const logged = () => lines.filter((l) => l.text.startsWith('Camera angle vertical ')).length;
  const before = logged();
  await pressKey(page, 'KeyL');
  await waitFor(() => logged() > before, 'the camera lines', 5000);
  const last = (prefix) => lines.filter((l) => l.text.startsWith(prefix)).pop().text.slice(prefix.length);
  return {
    pos: last('Camera pos ').split(' ').map(Number),
    horizontal: Number(last('Camera angle horizontal ')),
    vertical: Number(last('Camera angle vertical ')),
    lines: lines.filter((l) => l.text.startsWith('Camera ')).slice(-3).map((l) => l.text),
  };
}

// Clicks the centre of the canvas: the crosshair's target once the pointer is locked.
export async function clickCanvas(page, button = 'left') {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button });
}

export async function pointerLocked(page) {
  return page.evaluate(() => document.pointerLockElement === document.getElementById('canvas'));
}

// ---- WebGL calls ----

// Installed before the page runs (page.evaluateOnNewDocument): every WebGL 2 method counted by
// name, animation frame by animation frame (the calls its callbacks make, and the callbacks'
// time), in window.tavrelleWebGl.frames (the last 600 frames).
export function countWebGlCalls() {
  const frames = [];
  let current = null;
  for (let o = WebGL2RenderingContext.prototype; o && o !== Object.prototype; o = Object.getPrototypeOf(o)) {
    for (const name of Object.getOwnPropertyNames(o)) {
      const d = Object.getOwnPropertyDescriptor(o, name);
      if (!d || typeof d.value !== 'function' || name === 'constructor') continue;
      const original = d.value;
      o[name] = function (...args) {
        if (current) current[name] = (current[name] || 0) + 1;
        return original.apply(this, args);
      };
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const calls = {};
    current = calls;
    const start = performance.now();
    try {
      callback(time);
    } finally {
      current = null;
      frames.push({ calls, ms: performance.now() - start });
      if (frames.length > 600) frames.shift();
    }
  });
  window.tavrelleWebGl = { frames };
}

// Calls that wait for the GPU process to answer: none belongs in a steady frame. (clientWaitSync
// never waits in WebGL: its longest timeout is 0, and it reads a status the page keeps.)
export const isSynchronousCall = (name) => /^(get|is(?!ContextLost))|^(readPixels|finish)$/.test(name);

// The last `count` animation frames that drew (countWebGlCalls installed): each { calls, ms,
// total, draws }, draws the drawElements and drawElementsInstanced calls.
export async function countedFrames(page, count) {
  const frames = await page.evaluate((n) => window.tavrelleWebGl.frames.filter((f) =>
    f.calls.drawElements || f.calls.drawElementsInstanced).slice(-n), count);
  return frames.map((f) => ({ ...f, total: Object.values(f.calls).reduce((a, b) => a + b, 0),
    draws: (f.calls.drawElements || 0) + (f.calls.drawElementsInstanced || 0) }));
}

// A frame's calls by kind, most first: "bindBuffer 196, vertexAttribPointer 124, ...".
export const callsByKind = (calls) =>
  Object.entries(calls).sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0])).map(([n, c]) => `${n} ${c}`).join(', ');
