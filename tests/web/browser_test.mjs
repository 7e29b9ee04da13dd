// The browser build's end-to-end cases, one per run: node browser_test.mjs CASE.
// TAVRELLE_WEB_DIR: the page; TAVRELLE_MISSING_BLACK_DIR: the same page whose pack lacks
// Data/Textures/black.png; TAVRELLE_NATIVE_RUN_DIR and TAVRELLE_NATIVE_HEADLESS: the desktop
// build's run directory and headless game, whose start-up lines the page must repeat.
// The cases of the page on any screen, of the offline page, of gamepads and touches, and of the
// outside judges and a phone's manners, and of the options screen live in their own files.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  withBrowser, withPage, openGame, pageState, canvasPicture, crosshairPixels, countPixels, digitMask, differingCells,
  decodePng, isRed, isGreen, isClearBlue, pressKey, logCamera, clickCanvas, pointerLocked, sleep, waitFor, check, framesPass,
  countWebGlCalls, countedFrames, callsByKind, isSynchronousCall,
} from './lib.mjs';
import { cases as screenCases } from './screen_cases.mjs';
import { cases as offlineCases, serving } from './offline_cases.mjs';
import { cases as handsCases, changedShare } from './hands_cases.mjs';
import { cases as mannersCases } from './manners_cases.mjs';
import { cases as optionsCases } from './options_cases.mjs';

const env = (name) => {
  if (!process.env[name]) throw new Error(`${name} is not set`);
  return process.env[name];
};
const here = dirname(fileURLToPath(import.meta.url));
const gameLines = (lines) => lines.filter((l) => l.type === 'log').map((l) => l.text);
const countLines = (lines, prefix) => lines.filter((l) => l.type === 'log' && l.text.startsWith(prefix)).length;

// The start view looks along (cos v sin h, sin v, cos v cos h).
const kStartHorizontal = -3.8955750465393066, kStartVertical = -0.5;
function movedAlongView(before, after) {
  const h = kStartHorizontal, v = kStartVertical;
  const e = [Math.cos(v) * Math.sin(h), Math.sin(v), Math.cos(v) * Math.cos(h)];
  const d = after.map((q, i) => q - before[i]);
  const along = d.reduce((sum, di, i) => sum + di * e[i], 0);
  const across = Math.hypot(...d.map((di, i) => di - along * e[i]));
  return { along, across };
}

// The desktop picture's counter ("You have 6 pizza") and the page's must be the same glyphs.
function desktopDigit() { return digitMask(decodePng(readFileSync(join(here, '../../docs/kitchen.png')))); }

const cases = {
  ...screenCases,
  ...offlineCases,
  ...handsCases,
  ...mannersCases,
  ...optionsCases,

  // The console holds the desktop game's start-up lines, in the same order.
  async startup_lines({ page, url, lines }) {
    const desktop = execFileSync(env('TAVRELLE_NATIVE_HEADLESS'), {
      cwd: env('TAVRELLE_NATIVE_RUN_DIR'), env: { ...process.env, TAVRELLE_HEADLESS_FRAMES: '1' }, encoding: 'utf8',
    }).split('\n').filter((l) => l !== '');
    check(desktop.length > 20, `the desktop game logged only ${desktop.length} lines`);
    await openGame(page, url);
    await framesPass(page, 3, 'after the start');
    const browser = gameLines(lines).slice(0, desktop.length);
    for (let i = 0; i < desktop.length; ++i)
      check(browser[i] === desktop[i], `start-up line ${i + 1}: page "${browser[i]}", desktop "${desktop[i]}"`);
    console.log(`${desktop.length} start-up lines as on the desktop`);
  },

  // The canvas shows the kitchen, the counter as on the desktop, the crosshair green at the centre.
  async kitchen_picture({ page, url }) {
    await openGame(page, url);
    await framesPass(page, 3, 'of the kitchen');
    const { picture } = await canvasPicture(page);
    check(picture.width === 1024 && picture.height === 768, `canvas ${picture.width} x ${picture.height}`);
    for (const y of [40, 200, 380, 560, 740])
      for (const x of [30, 260, 512, 760, 990])
        check(!isClearBlue(picture.rgb(x, y)), `pixel ${x},${y} shows the clear colour`);
    const colours = new Set();
    for (let y = 0; y < 768; y += 2) for (let x = 0; x < 1024; x += 2) colours.add(picture.rgb(x, y).join());
    check(colours.size > 2000, `only ${colours.size} colours: no textured kitchen`);
    const differing = differingCells(digitMask(picture), desktopDigit());
    check(differing <= 12, `the counter's digit differs from the desktop picture's in ${differing} pixels`);
    const green = crosshairPixels(picture, isGreen);
    check(green >= 60, `only ${green} green crosshair pixels at the centre`);
    console.log(`${colours.size} colours, digit within ${differing} pixels of the desktop, ${green} green crosshair pixels`);
  },

  // The game's keys lose their page default (no scrolling, no searching); the page keeps the
  // others, F12 among them where the game saves no screenshots. The page lists the controls of
  // the game's help, without F12.
  async page_keeps_the_keys_the_game_leaves({ page, url }) {
    await openGame(page, url);
    await page.evaluate(() => {
      window.prevented = {};
      document.addEventListener('keydown', (e) => { prevented[e.code] = e.defaultPrevented; });
    });
    const gameKeys = ['KeyW', 'Space', 'ArrowDown', 'ControlLeft', 'KeyP', 'F1'];
    const pageKeys = ['KeyQ', 'Digit5', 'Tab', 'F12'];
    for (const code of [...gameKeys, ...pageKeys]) await page.keyboard.press(code);
    const count = gameKeys.length + pageKeys.length;
    await waitFor(() => page.evaluate((n) => Object.keys(prevented).length === n, count), 'the presses', 10000);
    const seen = await page.evaluate(() => prevented);
    for (const code of gameKeys) check(seen[code] === true, `${code} kept its page default`);
    for (const code of pageKeys) check(seen[code] === false, `${code} lost its page default`);
    const rows = await page.evaluate(() =>
      [...document.querySelectorAll('#keys tr')].map((row) => [...row.cells].map((cell) => cell.textContent).join(': ')));
    check(rows.length === 16, `the page lists ${rows.length} controls`);
    check(rows[0] === 'W A S D, arrows: move' && rows[13] === 'Escape: quit' && rows[14] === 'O: options' &&
      rows[15] === 'Home: back to the start view', `the page's list: ${rows.join(', ')}`);
    check(!rows.some((row) => row.startsWith('F12')), 'the page lists F12');
  },

  // Settings the game cannot read in the browser's storage: it plays, says so once, and keeps
  // them aside before anything replaces them.
  async damaged_settings_are_kept_aside({ page, url, lines }) {
    const damaged = 'mouse_sensitivity = fast\nfield_of_view = 70\n';
    await page.evaluateOnNewDocument((text) => localStorage.setItem('tavrelle.settings', text), damaged);
    await openGame(page, url);
    const said = () => gameLines(lines).filter((l) => l.startsWith('Settings: '));
    await waitFor(() => said().length > 0, 'the settings line');
    check(said().length === 1, `settings lines: ${JSON.stringify(said())}`);
    const want = "Settings: the browser's storage could not all be read: line 1 (mouse_sensitivity) is not a number";
    check(said()[0].startsWith(want), `the settings line: ${said()[0]}`);
    const copy = await page.evaluate(() => localStorage.getItem('tavrelle.settings.bad'));
    check(copy === damaged, `the copy kept aside: ${JSON.stringify(copy)}`);
    await framesPass(page, 3, 'after the damaged settings');
  },

  // 2.4 million characters of garbage in the storage: no copy of it is kept (it would hold half
  // the origin's storage for good), the log says so, and the game plays with the defaults.
  async large_damaged_settings_are_not_kept({ page, url, lines }) {
    await page.evaluateOnNewDocument(() => {
      if (!sessionStorage.getItem('filled')) localStorage.setItem('tavrelle.settings', 'x\u00ff'.repeat(1200000));
      sessionStorage.setItem('filled', '1');
    });
    await openGame(page, url);
    const said = () => gameLines(lines).filter((l) => l.startsWith('Settings: '));
    await waitFor(() => said().length >= 2, 'the settings lines');
    check(said()[0].includes('is larger than a settings file can be; no copy is kept'), `the settings lines: ${JSON.stringify(said())}`);
    const copies = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tavrelle.settings.bad')));
    check(copies.length === 0, `copies kept: ${copies.join(', ')}`);
    await framesPass(page, 3, 'after the large damaged settings');
  },

  // L logs the start camera exactly.
  async l_logs_start_camera({ page, url, lines }) {
    await openGame(page, url);
    const camera = await logCamera(page, lines);
    const want = ['Camera pos -5.500000 6.000000 10.000000', 'Camera angle horizontal -3.895575', 'Camera angle vertical -0.500000'];
    check(camera.lines.join('\n') === want.join('\n'), `key L logged:\n${camera.lines.join('\n')}`);
  },

  // W held a second moves about two units along the view; one wheel notch moves one.
  async w_and_wheel_move({ page, url, lines }) {
    await openGame(page, url);
    const start = await logCamera(page, lines);
    // The page's own clock times the press: the test's messages to the browser may lag.
    await page.evaluate(() => {
      window.heldW = {};
      addEventListener('keydown', (e) => { if (e.code === 'KeyW' && !e.repeat) heldW.down = performance.now(); }, true);
      addEventListener('keyup', (e) => { if (e.code === 'KeyW') heldW.up = performance.now(); }, true);
    });
    await page.keyboard.down('KeyW');
    await waitFor(() => page.evaluate(() => heldW.down !== undefined && performance.now() - heldW.down >= 1000), 'a second of W', 10000);
    await page.keyboard.up('KeyW');
    await waitFor(() => page.evaluate(() => heldW.up !== undefined), 'the release of W', 10000);
    const held = await page.evaluate(() => (heldW.up - heldW.down) / 1000);
    const frame = await page.evaluate(() => (performance.now() - tavrelle.firstFrameMs) / tavrelle.frames / 1000);
    await framesPass(page, 3, 'after W');
    const walked = await logCamera(page, lines);
    const w = movedAlongView(start.pos, walked.pos);
    console.log(`W: ${w.along.toFixed(3)} along the view, ${w.across.toFixed(4)} across, held ${held.toFixed(3)} s, a frame every ${(frame * 1000).toFixed(0)} ms`);
    // Two units a second, give or take a frame at either end of the press.
    const slack = 0.1 + 2 * frame;
    check(w.along / 2 > held - slack && w.along / 2 < held + slack && w.across < 0.01,
      `W held ${held.toFixed(3)} s moved ${w.along} along, ${w.across} across`);

    const box = await (await page.$('#canvas')).boundingBox();
    await page.mouse.move(box.x + 512, box.y + 384);
    await page.mouse.wheel({ deltaY: -100 });  // one notch away from the user
    await framesPass(page, 3, 'after the wheel');
    const wheeled = await logCamera(page, lines);
    const notch = movedAlongView(walked.pos, wheeled.pos);
    console.log(`wheel: ${notch.along.toFixed(3)} along the view, ${notch.across.toFixed(4)} across`);
    check(Math.abs(Math.abs(notch.along) - 1) < 0.01 && notch.across < 0.01, `one notch moved ${notch.along} along, ${notch.across} across`);
  },

  // The first click only takes the pointer; the second places a pizza; R takes it away.
  async click_places_pizza({ page, url, lines }) {
    await openGame(page, url);
    await framesPass(page, 3, 'after the first');
    const start = (await canvasPicture(page)).picture;
    await clickCanvas(page);
    await waitFor(() => pointerLocked(page), 'the pointer lock', 5000);
    await framesPass(page, 3, 'after the first click');
    const afterLock = (await canvasPicture(page)).picture;
    check(countLines(lines, 'Image Data/Textures/pizza.png') === 0, 'the first click placed a pizza');
    check(differingCells(digitMask(afterLock), digitMask(start)) === 0, 'the counter changed on the first click');

    await clickCanvas(page);
    await waitFor(() => countLines(lines, 'Image Data/Textures/pizza.png') === 1, 'the pizza line', 5000);
    await framesPass(page, 3, 'after the pizza line');
    const placed = (await canvasPicture(page)).picture;
    const red = crosshairPixels(placed, isRed);
    check(red >= 60, `only ${red} red crosshair pixels over the placed pizza`);
    const changed = differingCells(digitMask(placed), desktopDigit());
    check(changed > 12, 'the counter did not change after placing a pizza');

    await pressKey(page, 'KeyR');
    await framesPass(page, 3, 'after R');
    const cleared = (await canvasPicture(page)).picture;
    const back = differingCells(digitMask(cleared), desktopDigit());
    check(back <= 12, `R left the counter ${back} pixels off the desktop's 6`);
    check(crosshairPixels(cleared, isGreen) >= 60, 'the crosshair is not green again after R');
    console.log(`pizza placed (${red} red pixels, digit changed in ${changed} pixels), R took it away`);
  },

  // T toggles every object; T again within 3 s is refused by all 21 of them.
  async t_then_t_cools_down({ page, url, lines }) {
    await openGame(page, url);
    await pressKey(page, 'KeyT');
    await framesPass(page, 3, 'after the first T');
    check(countLines(lines, 'Cool down') === 0, 'the first T was refused');
    await pressKey(page, 'KeyT');
    await waitFor(() => countLines(lines, 'Cool down') >= 21, `21 cool-down lines (${countLines(lines, 'Cool down')} so far)`, 10000);
    await framesPass(page, 3, 'after the cool-down lines');  // a T logs all of them in one frame
    check(countLines(lines, 'Cool down') === 21, `the second T logged ${countLines(lines, 'Cool down')} lines`);
  },

  // A pack without black.png: the error on the page and in the console, and no frame.
  async missing_file_is_reported({ page, url, lines }) {
    const message = 'Could not open file Data/Textures/black.png.';
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(async () => (await pageState(page)).state === 'error', 'the error', 30000);
    await sleep(1000);
    const errors = lines.filter((l) => l.type === 'error').map((l) => l.text);
    check(errors.length === 1 && errors[0] === message, `console errors: ${JSON.stringify(errors)}`);
    const shown = await page.$eval('#error', (e) => (e.hidden ? '' : e.textContent.trim()));
    check(shown === message, `the page shows "${shown}"`);
    const state = await pageState(page);
    check(state.frames === 0, `${state.frames} frames drawn after the error`);
  },

  // Escape ends the game: the page says so and no frame follows.
  async escape_ends_the_game({ page, url }) {
    await openGame(page, url);
    await clickCanvas(page);
    await waitFor(() => pointerLocked(page), 'the pointer lock', 5000);
    await pressKey(page, 'Escape');
    await waitFor(async () => (await pageState(page)).state === 'ended', 'the ended state', 5000);
    const frames = (await pageState(page)).frames;
    await sleep(1000);
    check((await pageState(page)).frames === frames, 'frames were drawn after Escape');
    const shown = await page.$eval('#message', (e) => (e.hidden ? '' : e.textContent.trim()));
    check(shown === 'The game has ended. Reload the page to play again.', `the page shows "${shown}"`);
  },

  // The context lost during play and given back (WEBGL_lose_context): while it is away no frame
  // is drawn and the page says so over the last picture; once it is back every graphics object is
  // made again, the picture comes back as it was, and the ants and the camera go on. No error.
  async context_lost_and_restored({ page, url, lines }) {
    await openGame(page, url);
    await framesPass(page, 3, 'before the loss');
    const before = (await canvasPicture(page)).picture;
    const start = await logCamera(page, lines);
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      loseContext.loseContext();
    });
    await waitFor(async () => (await pageState(page)).state === 'lost', 'the loss', 5000);
    const shown = await page.$eval('#message', (e) => (e.hidden ? '' : e.textContent.trim()));
    check(shown === 'The graphics were lost: waiting for them to come back', `the page shows "${shown}"`);
    // The canvas is blank without its context: the page shows the last picture it kept.
    // (a kitchen of hundreds of colours, not a plain background behind the message).
    const shot = decodePng(await page.screenshot());
    const colours = new Set();
    for (let y = 0; y < shot.height; y += 4) for (let x = 0; x < shot.width; x += 4) colours.add(shot.rgb(x, y).join());
    check(colours.size > 500, `the page shows ${colours.size} colours while the graphics are lost`);
    const frames = (await pageState(page)).frames;
    await page.evaluate(() => new Promise((done) => {
      let left = 10;
      const next = () => (--left ? requestAnimationFrame(next) : done());
      requestAnimationFrame(next);
    }));
    check((await pageState(page)).frames === frames, 'frames were drawn while the context was lost');

    await page.evaluate(() => loseContext.restoreContext());
    await waitFor(async () => (await pageState(page)).state === 'running', 'the graphics back', 10000);
    await framesPass(page, 3, 'after the graphics came back');
    check(await page.$eval('#message', (e) => e.hidden), 'the message stays over the picture');
    const back = (await canvasPicture(page)).picture;
    const share = changedShare(before, back);
    check(share < 0.05, `${(share * 100).toFixed(1)}% of the picture differs from before the loss`);
    await framesPass(page, 3, 'for the ants');
    let moved = 0;
    const later = (await canvasPicture(page)).picture;
    for (let y = 0; y < later.height; ++y)
      for (let x = 0; x < later.width; ++x) if (later.rgb(x, y).join() !== back.rgb(x, y).join()) ++moved;
    check(moved > 0, 'the ants stand still after the graphics came back');
    await pressKey(page, 'KeyW', 300);
    await framesPass(page, 3, 'after W');
    const walked = await logCamera(page, lines);
    check(walked.pos.join() !== start.pos.join(), 'the camera does not move after the graphics came back');
    const bad = lines.filter((l) => ['error', 'warn', 'pageerror'].includes(l.type));
    check(bad.length === 0, `console: ${JSON.stringify(bad)}`);
  },

  // Lost and never given back: after 10 s the page says so and offers Reload; no frame meanwhile.
  async context_lost_for_good({ page, url, lines }) {
    await openGame(page, url);
    await page.evaluate(() => document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    await waitFor(async () => (await pageState(page)).state === 'lost', 'the loss', 5000);
    const lostAt = await page.evaluate(() => performance.now());
    const frames = (await pageState(page)).frames;
    await waitFor(async () => (await pageState(page)).state === 'ended', 'the page to give up', 20000);
    const waited = await page.evaluate((t) => performance.now() - t, lostAt);
    check(waited >= 9500, `the page gave up after ${waited.toFixed(0)} ms`);
    check((await pageState(page)).frames === frames, 'frames were drawn after the context was lost');
    const shown = await page.$eval('#message', (e) => (e.hidden ? '' : e.textContent.trim()));
    check(shown.startsWith('The graphics did not come back.'), `the page shows "${shown}"`);
    check(await page.$eval('#message a', (a) => a.textContent === 'Reload the page'), 'no Reload');
    const bad = lines.filter((l) => ['error', 'warn', 'pageerror'].includes(l.type));
    check(bad.length === 0, `console: ${JSON.stringify(bad)}`);
  },

  // A graphics error found at the end of a frame ends the game as on the desktop: one error
  // line in the console and on the page, then no frame and no input reaches the game.
  async graphics_error_ends_the_game({ page, url, lines }) {
    await openGame(page, url);
    await page.evaluate(() => document.getElementById('canvas').getContext('webgl2').bindBuffer(0x1234, null));
    await waitFor(async () => (await pageState(page)).state === 'error', 'the error', 10000);
    await sleep(500);
    const frames = (await pageState(page)).frames;
    await pressKey(page, 'KeyL');
    await sleep(1000);
    check((await pageState(page)).frames === frames, 'frames were drawn after the error');
    check(countLines(lines, 'Camera pos ') === 0, 'the game still took keys after the error');
    const errors = lines.filter((l) => l.type === 'error' || l.type === 'pageerror').map((l) => l.text);
    check(errors.length === 1 && errors[0] === 'Error: GL_INVALID_ENUM', `console errors: ${JSON.stringify(errors)}`);
    const shown = await page.$eval('#error', (e) => (e.hidden ? '' : e.textContent.trim()));
    check(shown === 'Error: GL_INVALID_ENUM', `the page shows "${shown}"`);
  },

  // A steady frame at the start camera makes few WebGL calls and none that waits for the GPU
  // process: counted by a wrapper around every WebGL 2 method, installed before the page runs.
  // The counts are the same from run to run (the HUD's frames differ by a batch or two).
  async steady_frame_calls({ page, url }) {
    await page.evaluateOnNewDocument(countWebGlCalls);
    await openGame(page, url);
    await waitFor(async () => (await pageState(page)).frames >= 20, 'twenty frames', 30000);
    const frames = await countedFrames(page, 10);
    check(frames.length === 10, `only ${frames.length} frames drew`);
    for (const frame of frames) {
      const kinds = callsByKind(frame.calls);
      const waits = Object.keys(frame.calls).filter(isSynchronousCall);
      check(waits.length === 0, `a frame called ${waits.join(', ')}`);
      check(frame.total <= 150, `${frame.total} calls in a frame: ${kinds}`);
      check(frame.draws <= 45 && frame.calls.drawElementsInstanced === 7, `${frame.draws} draws in a frame: ${kinds}`);
      check(!frame.calls.createVertexArray && !frame.calls.vertexAttribPointer, `a steady frame set up vertex arrays: ${kinds}`);
    }
    const most = frames.reduce((a, b) => (b.total > a.total ? b : a));
    console.log(`at most ${most.total} WebGL calls and ${most.draws} draws in each of ${frames.length} frames: ${callsByKind(most.calls)}`);
  },

  // Ten seconds of play: walking, turning, wheel, clicks and doors log no WebGL error or warning.
  async ten_seconds_clean({ page, url, lines }) {
    await openGame(page, url);
    await clickCanvas(page);
    const end = Date.now() + 10000;
    const keys = ['KeyW', 'KeyA', 'KeyS', 'KeyD', 'ArrowLeft', 'Space', 'ControlLeft', 'KeyT'];
    for (let i = 0; Date.now() < end; ++i) {
      await pressKey(page, keys[i % keys.length], 150);
      await page.mouse.move(512 + 30 * Math.sin(i), 384 + 10 * Math.cos(i), { steps: 3 });
      if (i % 5 === 2) await clickCanvas(page);
      if (i % 7 === 3) await page.mouse.wheel({ deltaY: i % 2 ? 100 : -100 });
    }
    const state = await pageState(page);
    check(state.state === 'running', `the game is ${state.state}`);
    const bad = lines.filter((l) => ['error', 'warn', 'warning', 'pageerror'].includes(l.type) || /webgl|GL_/i.test(l.text) && l.type !== 'log');
    check(bad.length === 0, `console: ${JSON.stringify(bad.slice(0, 5))}`);
    console.log(`${state.frames} frames in about ten seconds of play, no error or warning`);
  },
};

// ---- the page's files do not arrive, or the browser cannot run the game ----

// Answers in place of a file of the page.
const missing = (request, response) => response.writeHead(404).end();
const answer = (status) => (request, response) =>
  response.writeHead(status, { 'Content-Type': 'text/html' }).end(`<!doctype html><h1>${status}</h1>`);
const firstHalf = (body) => body.subarray(0, body.length >> 1);
// The whole length announced, half of it sent, then the connection closes.
const cutShort = (request, response, body) => {
  response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length });
  response.write(firstHalf(body), () => response.destroy());
};
// The whole length announced, half of it sent, then nothing while the connection stays open.
const stopsSending = (request, response, body) => {
  response.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length });
  response.write(firstHalf(body));
};
const hangsUp = (request) => request.socket.destroy();
// What a server that answers every path with its home page sends.
const notWasm = (request, response) =>
  response.writeHead(200, { 'Content-Type': 'application/wasm' }).end('<!doctype html><title>Home</title>');

const sizeOf = (file) => statSync(join(env('TAVRELLE_WEB_DIR'), file)).size;
// While the data stalls, the bar stands at the bytes that came, against the three announced sizes.
async function barAtHalfTheData(page) {
  const want = { value: sizeOf('tavrelle.js') + sizeOf('tavrelle.wasm') + (sizeOf('tavrelle.data') >> 1),
    max: sizeOf('tavrelle.js') + sizeOf('tavrelle.wasm') + sizeOf('tavrelle.data') };
  const bar = () => page.$eval('#progress', (e) => ({ value: e.value, max: e.max }));
  await waitFor(async () => (await bar()).value === want.value, `the bar at ${want.value} bytes`, 15000);
  const seen = await bar();
  check(seen.max === want.max, `the bar counts against ${seen.max} bytes, not the ${want.max} of the three files`);
}
// The data pack damaged on its way.
const damagedData = () => [
  { file: 'tavrelle.data', answer: answer(404), says: 'the server answered 404 Not Found' },
  { file: 'tavrelle.data', answer: answer(500), says: 'the server answered 500 Internal Server Error' },
  { file: 'tavrelle.data', answer: cutShort, says: new RegExp(
    `^the download broke off after [\\d,]+ of ${sizeOf('tavrelle.data').toLocaleString('en-US')} bytes$`) },
  // The page's limit of 30 seconds without a byte, made short for the test.
  { file: 'tavrelle.data', answer: stopsSending, stallMs: 5000, says: 'nothing arrived for 5 seconds',
    whileLoading: barAtHalfTheData },
];
// The program's two files missing or not what they should be.
const damagedProgram = () => [
  { file: 'tavrelle.wasm', answer: missing, says: 'the server answered 404 Not Found' },
  { file: 'tavrelle.js', answer: missing, says: 'the server answered 404 Not Found' },
  { file: 'tavrelle.wasm', answer: hangsUp, says: 'the connection to the server failed' },
  { file: 'tavrelle.wasm', answer: notWasm, says: "what arrived is not the game's WebAssembly program" },
];

// The browser's own network log ("Failed to load resource: ...") is not the page's.
const pageErrors = (lines) => lines
  .filter((l) => (l.type === 'error' && !l.text.startsWith('Failed to load resource:')) || l.type === 'pageerror')
  .map((l) => l.text);

// The page ends its loading: the message (`fits` it), one error line and no frame.
// Its other downloads have ended by then, each of which could have reported too.
async function expectLoadingEnded({ page, lines }, fits, within) {
  await waitFor(async () => (await pageState(page)).state === 'error', 'the error', within);
  const endedAt = Date.now();
  await waitFor(async () => (await pageState(page)).downloading === 0, 'the other downloads to end', 10000);
  const shown = await page.$eval('#error', (e) => (e.hidden ? null : {
    text: e.querySelector('#error-text').firstChild.textContent, button: e.querySelector('button')?.textContent,
  }));
  check(shown !== null, 'no error shown');
  check(fits(shown.text), `the page shows "${shown.text}"`);
  const errors = pageErrors(lines);
  check(errors.length === 1, `console errors: ${JSON.stringify(errors)}`);
  const state = await pageState(page);
  check(state.frames === 0, `${state.frames} frames drawn`);
  return { shown, error: errors[0], endedAt };
}

// Each damaged download ends the loading with its message, a Reload button and one error line.
async function expectDamagedDownloads(rows, browser) {
  for (const row of rows) {
    const { file, stallMs = 0 } = row;
    await withPage(env('TAVRELLE_WEB_DIR'), async (context) => {
      const { page, url } = context;
      if (stallMs) await page.evaluateOnNewDocument((ms) => { window.tavrelleStallLimitMs = ms; }, stallMs);
      const opened = Date.now();
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      if (row.whileLoading) await row.whileLoading(page);
      const head = `Could not download ${file}: `;
      const reason = (text) => (text.startsWith(head) && text.endsWith('.') ? text.slice(head.length, -1) : null);
      const says = (text) => (typeof row.says === 'string' ? reason(text) === row.says : row.says.test(reason(text)));
      const { shown, error, endedAt } = await expectLoadingEnded(context, says, stallMs + 30000);
      check(error.startsWith(`${shown.text} (`), `the error line "${error}" is not the message with its detail`);
      check(shown.button === 'Reload', 'no Reload button');
      check(gameLines(context.lines).length === 0, `the game ran: ${gameLines(context.lines).slice(0, 3)}`);
      const took = endedAt - opened;
      check(took >= stallMs, `the loading ended after ${took} ms, before its ${stallMs} ms limit`);
      await Promise.all([page.waitForNavigation({ waitUntil: 'domcontentloaded' }), page.click('#error button')]);
      await waitFor(async () => (await pageState(page)).state === 'error', 'the error after Reload', stallMs + 30000);
      console.log(`${file}: "${shown.text}" after ${took} ms; the error line: ${error}`);
    }, { damage: { [file]: row.answer }, browser });
  }
}

// Cases that open a page of their own for each row of their table, all in one browser.
const tableCases = {
  // The data pack: 404, 500, cut short, stalled half-way.
  async damaged_data_is_reported(browser) { await expectDamagedDownloads(damagedData(), browser); },
  // tavrelle.js and tavrelle.wasm missing, the connection dropped, an HTML page for the wasm.
  async damaged_program_is_reported(browser) { await expectDamagedDownloads(damagedProgram(), browser); },

  // Without WebAssembly or WebGL 2 the page says so in a sentence, with no stack trace. A
  // graphics call refused during the start-up, whose calls the browser build checks together
  // when it ends, ends the game as well, before its first frame.
  async browser_lacks_what_the_game_needs(browser) {
    const rows = [
      { says: 'This browser cannot run the game: it has no WebAssembly.', take: () => { delete window.WebAssembly; } },
      { says: 'Error: This browser has no WebGL 2', take: () => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      } },
      { says: 'Error: GL_INVALID_ENUM', take: () => {
        const upload = WebGL2RenderingContext.prototype.texImage2D;
        WebGL2RenderingContext.prototype.texImage2D = function (...args) {
          WebGL2RenderingContext.prototype.texImage2D = upload;
          this.bindBuffer(0x1234, null);  // refused: the first texture's upload leaves an error
          return upload.apply(this, args);
        };
      } },
    ];
    for (const row of rows) {
      await withPage(env('TAVRELLE_WEB_DIR'), async (context) => {
        await context.page.evaluateOnNewDocument(row.take);
        await context.page.goto(context.url, { waitUntil: 'domcontentloaded' });
        const { error } = await expectLoadingEnded(context, (text) => text === row.says, 30000);
        check(error === row.says, `the error line "${error}"`);
        console.log(`"${row.says}" on the page and in the console`);
      }, { browser });
    }
  },
};

const name = process.argv[2];
if (!cases[name] && !tableCases[name]) {
  console.error(`usage: node browser_test.mjs CASE (${[...Object.keys(cases), ...Object.keys(tableCases)].join(', ')})`);
  process.exit(2);
}
// The page served: the built one, or a copy of it that the case may change.
const { folder, copy, damage } = serving[name] || {};
const built = name === 'missing_file_is_reported' ? env('TAVRELLE_MISSING_BLACK_DIR') : env('TAVRELLE_WEB_DIR');
const root = copy ? mkdtempSync(join(tmpdir(), 'tavrelle-page-')) : built;
try {
  if (copy) cpSync(built, root, { recursive: true });
  if (tableCases[name]) await withBrowser(tableCases[name]);
  else await withPage(root, (context) => cases[name]({ ...context, root }), { folder, damage });
  console.log(`${name}: passed`);
} catch (error) {
  console.error(`${name}: FAILED: ${error.message}`);
  process.exitCode = 1;
} finally {
  if (copy) rmSync(root, { recursive: true, force: true });
}
