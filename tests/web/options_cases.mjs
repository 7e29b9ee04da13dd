// The options screen in the browser: a change kept in the browser's storage and in force after a
// reload, and the screen worked by touch on a phone and by a standard pad. Cases of
// browser_test.mjs.
import {
  check, openGame, pageState, logCamera, pressKey, waitFor, canvasPicture, framesPass, clickCanvas, pointerLocked,
} from './lib.mjs';
import { kPhone, installPads, touchscreen, changedShare } from './hands_cases.mjs';

const kSettings = 'tavrelle.settings';  // the browser's storage item of the settings text
const storedSettings = (page) => page.evaluate((key) => localStorage.getItem(key) || '', kSettings);
const storedValue = async (page, key) => ((await storedSettings(page)).match(new RegExp(`^${key} = (.*)$`, 'm')) || [])[1];


// The camera's place after a key held for half a second of the page's clock.
async function walkWith(page, lines, code) {
  await page.keyboard.down(code);
  const from = await page.evaluate(() => performance.now());
  await waitFor(() => page.evaluate((t) => performance.now() - t >= 500, from), `half a second of ${code}`, 10000);
  await page.keyboard.up(code);
  await framesPass(page, 3, `after ${code}`);
  return logCamera(page, lines);
}
const distance = (a, b) => Math.hypot(...a.pos.map((q, i) => q - b.pos[i]));

// The options screen shows over the picture: a good share of it changes.
async function optionsShown(page, closed, what) {
  let share = 0;
  await waitFor(async () => (share = changedShare(closed, (await canvasPicture(page)).picture)) > 0.1, what, 10000)
    .catch((error) => { throw new Error(`${error.message}: ${(share * 100).toFixed(1)}% of the picture changed`); });
}

const pizzaLines = (lines) => lines.filter((l) => l.type === 'log' && l.text.startsWith('Image Data/Textures/pizza.png')).length;

export const cases = {
  // Two tabs of the game, each changing a setting on its options screen: the field of view in the
  // first is in force in the second at once (its picture changes with no input of its own), and
  // the second's inversion is saved beside it, not over it.
  async two_tabs_keep_both_changes({ page, url }) {
    // A tab in the background gets no animation frames: each is opened in front.
    await openGame(page, url);
    const second = await page.browserContext().newPage();
    await second.setViewport(page.viewport());
    await second.bringToFront();
    await openGame(second, url);
    const before = (await canvasPicture(second)).picture;

    await page.bringToFront();
    await pressKey(page, 'KeyO');
    await pressKey(page, 'Tab');  // the view page
    for (let i = 0; i < 10; ++i) await pressKey(page, 'ArrowRight');
    await waitFor(async () => (await storedValue(page, 'field_of_view')) === '68', 'the first tab\'s field of view', 10000)
      .catch(async (error) => { throw new Error(`${error.message}: ${JSON.stringify(await storedSettings(page))}`); });
    await pressKey(page, 'Escape');

    await second.bringToFront();
    let share = 0;
    await waitFor(async () => (share = changedShare(before, (await canvasPicture(second)).picture)) > 0.2,
      'the field of view in force in the second tab', 10000)
      .catch((error) => { throw new Error(`${error.message}: ${(share * 100).toFixed(1)}% of its picture changed`); });
    await pressKey(second, 'KeyO');
    await pressKey(second, 'ArrowDown');  // invert mouse look
    await pressKey(second, 'ArrowRight');
    await waitFor(async () => (await storedValue(second, 'invert_mouse')) === 'on', 'the second tab\'s inversion', 10000)
      .catch(async (error) => { throw new Error(`${error.message}: ${JSON.stringify(await storedSettings(second))}`); });
    check((await storedValue(second, 'field_of_view')) === '68', `the second save lost the field of view: ${JSON.stringify(await storedSettings(second))}`);
    await page.bringToFront();
    await framesPass(page, 3, 'in the first tab');
    check((await pageState(page)).state === 'running' && (await pageState(second)).state === 'running', 'a tab stopped');
    await second.close();
  },

  // The first click after the options, as at the start, only takes the mouse: no pizza; the next
  // one places one. The options closed by their key, by Escape and by the mouse's right button
  // (Back).
  async click_after_the_options_only_takes_the_mouse({ page, url, lines }) {
    await openGame(page, url);
    await clickCanvas(page);
    await waitFor(() => pointerLocked(page), 'the pointer lock', 5000);
    for (const close of ['KeyO', 'Escape', 'right click']) {
      const closed = (await canvasPicture(page)).picture;
      await pressKey(page, 'KeyO');
      await optionsShown(page, closed, 'the options screen');
      await waitFor(async () => !(await pointerLocked(page)), 'the pointer set free by the options', 5000);
      if (close === 'right click') await clickCanvas(page, 'right');
      else await pressKey(page, close);
      await framesPass(page, 3, `after closing with ${close}`);
      const before = pizzaLines(lines);
      await clickCanvas(page);
      await waitFor(() => pointerLocked(page), `the pointer taken again after ${close}`, 5000);
      await framesPass(page, 3, 'after the click that took the mouse');
      check(pizzaLines(lines) === before, `the click that took the mouse after ${close} placed a pizza`);
      await clickCanvas(page);
      await waitFor(() => pizzaLines(lines) === before + 1, `a pizza from the next click after ${close}`, 5000);
      await pressKey(page, 'KeyR');
    }
  },

  // O opens the options; on the keys' page the forward key is rebound to I with the keyboard; the
  // change is kept in the browser's storage, and after a reload I walks forward and W no longer.
  async options_hold_after_a_reload({ page, url, lines }) {
    await openGame(page, url);
    const closed = (await canvasPicture(page)).picture;
    await pressKey(page, 'KeyO');
    await optionsShown(page, closed, 'the options screen');
    for (let i = 0; i < 3; ++i) await pressKey(page, 'Tab');  // Look, View, Pads, then the keys
    await pressKey(page, 'Enter');  // move forward: press the new input
    await framesPass(page, 2, 'waiting for the new key');
    await pressKey(page, 'KeyI');
    await waitFor(async () => /^keys\.move_forward = I\b/m.test(await storedSettings(page)), 'the new key kept', 10000)
      .catch(async (error) => { throw new Error(`${error.message}: ${JSON.stringify(await storedSettings(page))}`); });
    await pressKey(page, 'Escape');  // closes the options; the game goes on
    await framesPass(page, 3, 'after Escape');
    check((await pageState(page)).state === 'running', 'Escape with the options open ended the game');

    await page.reload({ waitUntil: 'load' });
    await waitFor(async () => (await pageState(page)).frames > 0, 'the first frame after the reload', 30000);
    const start = await logCamera(page, lines);
    const walked = await walkWith(page, lines, 'KeyI');
    check(distance(start, walked) > 0.3, `I held half a second moved ${distance(start, walked)}`);
    const still = await walkWith(page, lines, 'KeyW');
    check(distance(walked, still) < 1e-6, `W still moves: ${distance(walked, still)}`);
  },
};

// The open options' rows as the game drew them on the 1024 x 768 frame (the page keeps what the
// game tells it): a row by its label, with its place in the page's list and its middle.
async function optionsRow(page, label) {
  let rows = [];
  await waitFor(async () => (rows = (await pageState(page)).menu).some((r) => r.label === label),
    `the options row "${label}"`, 10000);
  const index = rows.findIndex((r) => r.label === label);
  return { ...rows[index], index, middle: rows[index].y + rows[index].height / 2 };
}
const kDragStep = 24;  // frame units a step of a number dragged on its row

// A point of the frame in CSS pixels of the page.
async function onPage(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return [box.x + x * box.width / 1024, box.y + y * box.height / 768];
}

// A standard pad's button pressed for a few frames, then let go.
async function pushButton(page, button) {
  await page.evaluate((b) => pressPad(pads[0], b, 1), button);
  await framesPass(page, 2, `with button ${button} down`);
  await page.evaluate((b) => pressPad(pads[0], b, 0), button);
  await framesPass(page, 2, `after button ${button}`);
}
const kPad = { A: 0, B: 1, up: 12, guide: 16 };

Object.assign(cases, {
  // On a phone: the Options button opens the screen; a tap switches the touch look upside down and
  // a drag across the touch sensitivity raises it; the button closes the screen, and a drag down
  // the picture then looks up. A standard pad: Guide opens the screen, the d-pad and A switch the
  // pad's look upside down, B closes it, and the right stick pushed up looks down.
  async options_by_touch_and_pad({ page, url, lines }) {
    await page.setViewport(kPhone);
    await page.evaluateOnNewDocument(installPads);
    await openGame(page, url);
    const fingers = await touchscreen(page);
    const closed = (await canvasPicture(page)).picture;
    const button = async () => {
      const b = await page.$eval('button[aria-label="Options"]', (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
      await fingers.down(1, ...b);
      await fingers.up();
    };
    await button();
    await optionsShown(page, closed, 'the options screen after the Options button');
    const invertTouch = await optionsRow(page, 'Invert touch look');
    const touchSensitivity = await optionsRow(page, 'Touch sensitivity');
    const invertPad = await optionsRow(page, 'Invert pad look');
    await fingers.tap(2, ...(await onPage(page, invertTouch.x + 150, invertTouch.middle)));
    await waitFor(async () => (await storedValue(page, 'invert_touch')) === 'on', 'the touch look inverted', 10000);
    const from = await onPage(page, touchSensitivity.valueLeft + 60, touchSensitivity.middle);
    await fingers.down(3, ...from);
    for (let step = 1; step <= 4; ++step) await fingers.move(3, ...(await onPage(page, touchSensitivity.valueLeft + 60 + step * kDragStep + 2, touchSensitivity.middle)));
    await fingers.up();
    await waitFor(async () => Number(await storedValue(page, 'touch_sensitivity')) > 1.2, 'the touch sensitivity raised', 10000)
      .catch(async (error) => { throw new Error(`${error.message}: ${await storedValue(page, 'touch_sensitivity')}`); });
    await button();
    await waitFor(async () => changedShare(closed, (await canvasPicture(page)).picture) < 0.1, 'the options screen to close', 10000);

    const before = await logCamera(page, lines);
    const start = await onPage(page, 600, 300);
    await fingers.down(4, ...start);
    for (let step = 1; step <= 5; ++step) await fingers.move(4, start[0], start[1] + 10 * step);
    await fingers.up();
    await framesPass(page, 3, 'after the drag down');
    const dragged = await logCamera(page, lines);
    console.log(`a drag down with the touch look inverted: ${(dragged.vertical - before.vertical).toFixed(3)} radians of pitch`);
    check(dragged.vertical - before.vertical > 0.02, `a drag down with the look inverted pitched by ${dragged.vertical - before.vertical}`);

    await page.evaluate(() => connectPad(makePad(0, 'standard')));
    await framesPass(page, 3, 'with the pad connected');
    const lookedUp = (await canvasPicture(page)).picture;
    await pushButton(page, kPad.guide);
    await waitFor(async () => changedShare(lookedUp, (await canvasPicture(page)).picture) > 0.1, 'the options after Guide', 10000);
    // The screen opens where it was left: on the touch sensitivity the finger dragged, the row
    // below the pad's inversion.
    for (let row = touchSensitivity.index; row > invertPad.index; --row) await pushButton(page, kPad.up);
    await pushButton(page, kPad.A);
    await waitFor(async () => (await storedValue(page, 'invert_pad')) === 'on', 'the pad look inverted', 10000);
    await pushButton(page, kPad.B);
    await waitFor(async () => changedShare(lookedUp, (await canvasPicture(page)).picture) < 0.1, 'the options to close after B', 10000);
    const level = await logCamera(page, lines);
    await page.evaluate(() => { pads[0].axes[3] = -1; });
    await framesPass(page, 4, 'with the right stick up');
    await page.evaluate(() => { pads[0].axes[3] = 0; });
    await framesPass(page, 2, 'after the right stick');
    const tilted = await logCamera(page, lines);
    check(tilted.vertical < level.vertical - 0.02, `the right stick up with the look inverted pitched by ${tilted.vertical - level.vertical}`);
  },
});
