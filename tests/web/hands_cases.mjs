// Any hands on the page: a gamepad of the standard mapping, a phone's touches and its on-screen
// buttons, and a desktop window without them. Cases of browser_test.mjs.
import {
  check, openGame, pageState, logCamera, waitFor, canvasPicture, countPixels, decodePng, isRed, isGreen, framesPass,
} from './lib.mjs';

// The phone of the page's cases: held sideways, three device pixels a CSS pixel, touch. The
// picture is 520 x 390 CSS pixels at x 162, between two bars 162 pixels wide.
export const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const kPicture = { left: 162, top: 0, width: 520, height: 390 };
const kLabels = ['Move up', 'Move down', 'Open or close every door', 'Remove all pizzas', 'Pause the ants', 'Show the controls', 'Scent view',
  'Options', 'Back to the start view'];

// The start view looks along (cos v sin h, sin v, cos v cos h).
function alongView(before, after, h, v) {
  const e = [Math.cos(v) * Math.sin(h), Math.sin(v), Math.cos(v) * Math.cos(h)];
  const d = after.map((q, i) => q - before[i]);
  const along = d.reduce((sum, di, i) => sum + di * e[i], 0);
  return { along, across: Math.hypot(...d.map((di, i) => di - along * e[i])), distance: Math.hypot(...d) };
}

const isBlue = ([r, g, b]) => b > 230 && r < 25 && g < 25;

// The crosshair's colour, from a picture of its box alone (the 36 x 36 units at the centre of the
// 1024 x 768 frame) at any size of the canvas: red over a pizza, blue over an object, green elsewhere.
async function crosshairNow(page) {
  const canvas = await (await page.$('#canvas')).boundingBox();
  const unit = canvas.width / 1024;
  const clip = { x: canvas.x + 494 * unit, y: canvas.y + 366 * unit, width: 36 * unit, height: 36 * unit };
  const picture = decodePng(Buffer.from(await page.screenshot({ type: 'png', clip })));
  const scale = picture.width / 36;
  for (const [name, test] of [['red', isRed], ['blue', isBlue], ['green', isGreen]])
    if (countPixels(picture, 0, 0, picture.width, picture.height, test) >= 60 * scale * scale) return name;
  return 'other';
}

const countLines = (lines, prefix) => lines.filter((l) => l.type === 'log' && l.text.startsWith(prefix)).length;
const kPizzaLine = 'Image Data/Textures/pizza.png';  // each pizza placed loads its texture
const pizzaPlaced = (lines) => countLines(lines, kPizzaLine) > 0;


// Where the camera rests: two camera lines a few frames apart give the same place.
async function cameraRests(page, lines, what) {
  const first = await logCamera(page, lines);
  await framesPass(page, 5, what);
  const second = await logCamera(page, lines);
  check(second.pos.join() === first.pos.join(), `the camera still moves ${what}: ${first.pos} then ${second.pos}`);
  return second;
}

// The page's clock, so that the test's own messages to the browser do not blur a duration.
async function holdFor(page, since, ms, what) {
  await waitFor(() => page.evaluate((t, d) => performance.now() - t >= d, since, ms), what, ms + 10000);
}

// ---- a synthetic gamepad ----

// Before the page runs: navigator.getGamepads gives the pads of window.pads, and
// window.connectPad(pad) and window.disconnectPad(pad) tell the page as a browser does.
export function installPads() {
  const buttons = () => Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  window.pads = [null, null, null, null];
  window.makePad = (index, mapping) =>
    ({ id: `Synthetic pad ${index}`, index, mapping, connected: true, timestamp: 0, axes: [0, 0, 0, 0], buttons: buttons() });
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => window.pads.slice() });
  const tell = (type, pad) => {
    const event = new Event(type);
    event.gamepad = pad;
    dispatchEvent(event);
  };
  window.connectPad = (pad) => { window.pads[pad.index] = pad; tell('gamepadconnected', pad); };
  window.disconnectPad = (pad) => { pad.connected = false; window.pads[pad.index] = null; tell('gamepaddisconnected', pad); };
  window.pressPad = (pad, button, value) => {
    pad.buttons[button] = { pressed: value > 0.5, touched: value > 0, value };
    pad.timestamp = performance.now();
  };
}

// Sets a pad's axis from the page and returns the page's time of it.
const tilt = (page, index, axis, value) => page.evaluate((i, a, v) => {
  window.pads[i].axes[a] = v;
  return performance.now();
}, index, axis, value);

// ---- touches through the browser's own input (Input.dispatchTouchEvent) ----

// Fingers by id at CSS pixels of the viewport; up() and cancel() lift them all.
export async function touchscreen(page) {
  const cdp = await page.createCDPSession();
  const points = new Map();
  const send = (type) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [...points].map(([id, [x, y]]) => ({ id, x, y })),
  });
  return {
    down: (id, x, y) => { points.set(id, [x, y]); return send('touchStart'); },
    move: (id, x, y) => { points.set(id, [x, y]); return send('touchMove'); },
    up: () => { points.clear(); return send('touchEnd'); },
    cancel: () => { points.clear(); return send('touchCancel'); },
    // Down and up sent together: a busy page still sees them within a tap's quarter second.
    tap: (id, x, y) => {
      points.set(id, [x, y]);
      const down = send('touchStart');
      points.clear();
      return Promise.all([down, send('touchEnd')]);
    },
  };
}

// The page's time of each finger's pointerdown and pointerup, newest last.
function recordTouches() {
  window.touchTimes = { pointerdown: [], pointerup: [] };
  for (const type of Object.keys(touchTimes))
    addEventListener(type, (e) => { if (e.pointerType === 'touch') touchTimes[type].push(performance.now()); }, true);
}
const lastDown = (page) => page.evaluate(() => touchTimes.pointerdown.at(-1));
const lastUp = (page) => page.evaluate(() => touchTimes.pointerup.at(-1));

// The stick as the page shows it: the ring's centre and radius, the thumb's centre (CSS pixels).
const shownStick = (page) => page.evaluate(() => {
  const ring = document.getElementById('stick');
  if (ring.hidden) return null;
  const r = ring.getBoundingClientRect(), t = document.getElementById('stick-thumb').getBoundingClientRect();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2, radius: r.width / 2, thumbX: t.x + t.width / 2, thumbY: t.y + t.height / 2 };
});
const near = (a, b) => Math.abs(a - b) < 1.5;

// The touch controls as laid out: every on-screen button and the Full screen one.
const touchControls = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#touch-controls button'), document.getElementById('fullscreen')].map((b) => {
    const r = b.getBoundingClientRect();
    return { label: b.getAttribute('aria-label') || b.textContent, shown: b.checkVisibility(), box: [r.left, r.top, r.width, r.height] };
  }));

// The share of a grid of pixels that differ clearly between two pictures of the same size, in a
// box of the 1024 x 768 frame (the whole picture by default).
export function changedShare(a, b, [left, top, width, height] = [0, 0, 1024, 768]) {
  const scale = a.width / 1024;
  let changed = 0, all = 0;
  for (let y = Math.round(top * scale); y < (top + height) * scale; y += 4) {
    for (let x = Math.round(left * scale); x < (left + width) * scale; x += 4, ++all) {
      const p = a.rgb(x, y), q = b.rgb(x, y);
      if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 48) ++changed;
    }
  }
  return changed / all;
}

const pageStill = (page) => page.evaluate(() => ({
  scrolled: scrollX + scrollY, scale: visualViewport.scale, wide: document.documentElement.scrollWidth > innerWidth,
  selected: String(getSelection()),
}));

export const cases = {
  // A standard pad: a pad of another mapping does nothing; the right trigger places a pizza, the
  // left stick moves about two units in a second along the view, the right stick turns at
  // 2.5 radians a second; a pad unplugged while held stops the camera.
  async gamepad_moves_turns_and_places({ page, url, lines }) {
    await page.evaluateOnNewDocument(installPads);
    await openGame(page, url);
    const frame = await page.evaluate(() => (performance.now() - tavrelle.firstFrameMs) / tavrelle.frames / 1000);
    const slack = 0.1 + 2 * frame;  // a frame at either end of a tilt

    await page.evaluate(() => {
      const other = makePad(1, '');
      other.buttons.forEach((b, i) => pressPad(other, i, 1));
      other.axes = [1, 1, 1, 1];
      connectPad(other);
    });
    const start = await cameraRests(page, lines, 'with a pad of another mapping held');
    check(!pizzaPlaced(lines), 'a pad of another mapping placed a pizza');

    await page.evaluate(() => connectPad(makePad(0, 'standard')));
    await page.evaluate(() => pressPad(pads[0], 7, 1));
    await waitFor(() => pizzaPlaced(lines), 'the pizza of the right trigger', 10000);
    await page.evaluate(() => pressPad(pads[0], 7, 0));
    await framesPass(page, 3, 'after the trigger');
    check(await crosshairNow(page) === 'red', 'no pizza under the crosshair after the right trigger');

    const forward = await tilt(page, 0, 1, -1);
    await holdFor(page, forward, 1000, 'a second of the left stick');
    const held = ((await tilt(page, 0, 1, 0)) - forward) / 1000;
    const moved = await cameraRests(page, lines, 'after the left stick');
    const m = alongView(start.pos, moved.pos, start.horizontal, start.vertical);
    console.log(`left stick: ${m.along.toFixed(3)} along the view, ${m.across.toFixed(4)} across in ${held.toFixed(3)} s, a frame every ${(frame * 1000).toFixed(0)} ms`);
    check(Math.abs(m.along / 2 - held) < slack && m.across < 0.02, `the left stick held ${held} s moved ${m.along} along, ${m.across} across`);

    const right = await tilt(page, 0, 2, 1);
    await holdFor(page, right, 500, 'half a second of the right stick');
    const turning = ((await tilt(page, 0, 2, 0)) - right) / 1000;
    const turned = await cameraRests(page, lines, 'after the right stick');
    const yaw = turned.horizontal - moved.horizontal;
    console.log(`right stick: ${yaw.toFixed(3)} radians of yaw in ${turning.toFixed(3)} s`);
    check(Math.abs(yaw / 2.5 - turning) < slack, `the right stick held ${turning} s turned ${yaw}`);
    check(Math.abs(turned.vertical - moved.vertical) < 1e-4, `the right stick's x pitched the view by ${turned.vertical - moved.vertical}`);

    await tilt(page, 0, 1, -1);
    await framesPass(page, 3, 'with the stick tilted');
    await page.evaluate(() => disconnectPad(pads[0]));
    await cameraRests(page, lines, 'after the pad was unplugged while held');
  },

  // A phone: the touch controls beside the picture; a tap places a pizza; the left thumb's stick,
  // drawn where it lands, moves the camera; a long press opens the door under the crosshair
  // (a second one within 3 s is refused: its log line); a drag turns the view while the stick
  // moves it; a cancelled touch lets go; and the page neither scrolls, zooms nor selects. The
  // phone's frames are slow in software: the stick is pushed gently, so that a push held a few
  // frames still moves the camera a little.
  async phone_touch_plays({ page, url, lines }) {
    await page.setViewport(kPhone);
    await page.evaluateOnNewDocument(recordTouches);
    await openGame(page, url);
    const fingers = await touchscreen(page);
    const centre = [kPicture.left + kPicture.width * 0.6, kPicture.height / 2];  // right of the stick's third

    await fingers.tap(1, ...centre);
    await waitFor(() => pizzaPlaced(lines), 'the pizza of the tap', 10000);
    await waitFor(async () => (await crosshairNow(page)) === 'red', 'the pizza under the crosshair', 10000);

    // The controls show from the first touch at the latest: beside the picture, large enough.
    const controls = await touchControls(page);
    check(controls.length === kLabels.length + 1, `${controls.length} touch controls`);
    check(controls.slice(0, -1).map((c) => c.label).join() === kLabels.join(), `the buttons: ${controls.map((c) => c.label)}`);
    for (const { label, shown, box } of controls) {
      check(shown && box[2] >= 44 && box[3] >= 44, `${label}: ${box[2]} x ${box[3]}, shown ${shown}`);
      check(box[0] >= kPicture.left + kPicture.width && box[0] + box[2] <= kPhone.width && box[1] >= 0 &&
        box[1] + box[3] <= kPhone.height, `${label} at ${box} is not in the right bar`);
    }

    // The stick where the thumb lands in the left bar, its thumb 15 of its 60 pixels to the right:
    // the camera moves slowly sideways while the crosshair is watched, until the oven's door is
    // under it (back the other way if the release overshot it).
    const before = await logCamera(page, lines);
    const thumb = [80, 250];
    const aim = async (offset) => {
      await fingers.down(2, ...thumb);
      await fingers.move(2, thumb[0] + offset, thumb[1]);
      const end = Date.now() + 60000;
      while (Date.now() < end && (await crosshairNow(page)) !== 'blue');
      await fingers.up();
      await framesPass(page, 2, 'after the push');
      return (await crosshairNow(page)) === 'blue';
    };
    await fingers.down(2, ...thumb);
    await fingers.move(2, thumb[0] + 15, thumb[1]);
    let shown = null;
    await waitFor(async () => {
      shown = await shownStick(page);
      return shown && near(shown.x, thumb[0]) && near(shown.y, thumb[1]) && near(shown.radius, 60) &&
        near(shown.thumbX, thumb[0] + 15) && near(shown.thumbY, thumb[1]);
    }, 'the stick where the thumb landed, its thumb 15 pixels right', 5000).catch((error) => {
      throw new Error(`${error.message}: ${JSON.stringify(shown)}`);
    });
    await fingers.up();
    const aimed = (await aim(15)) || (await aim(-15));
    check(aimed, 'the stick never brought the crosshair onto the oven');
    await waitFor(async () => (await shownStick(page)) === null, 'the stick to go with the thumb', 5000);
    const aside = await cameraRests(page, lines, 'after the stick');
    const side = alongView(before.pos, aside.pos, before.horizontal, before.vertical);
    console.log(`stick: ${side.distance.toFixed(3)} units, ${side.along.toFixed(4)} of them along the view`);
    // The oven's door begins some 0.045 units to the side: the camera stops there or a little past.
    check(side.distance > 0.02 && Math.abs(side.along) < 0.1 * side.distance, `the stick moved ${JSON.stringify(side)}`);

    // A long press opens the door: the oven's front changes. A second finger's long press, held
    // with the first, comes within the door's 3 s and is refused by it alone: its log line.
    const closed = (await canvasPicture(page)).picture;
    const pizzas = countLines(lines, kPizzaLine);
    await fingers.down(3, ...centre);
    await fingers.down(4, centre[0] + 40, centre[1]);
    await holdFor(page, await lastDown(page), 650, 'two long presses');
    await fingers.up();
    const door = [427, 309, 130, 150];  // the oven's front around the crosshair
    let opened = 0;
    await waitFor(async () => (opened = changedShare(closed, (await canvasPicture(page)).picture, door)) > 0.15,
      'the oven door to open', 10000).catch((error) => { throw new Error(`${error.message}: ${opened} of its front changed`); });
    await waitFor(() => countLines(lines, 'Cool down') === 1, 'the refused second long press', 5000);
    await framesPass(page, 3, 'after the long presses');
    check(countLines(lines, 'Cool down') === 1, `two long presses logged ${countLines(lines, 'Cool down')} cool-downs`);
    // Counted in the log, not by the crosshair's colour: the open door may show the tap's pizza.
    check(countLines(lines, kPizzaLine) === pizzas, 'a long press placed a pizza');
    console.log(`long press: ${(opened * 100).toFixed(0)}% of the oven's front changed, the second refused`);

    // A drag of a quarter of the picture's width turns a quarter of half a turn, while the stick
    // moves the camera forward; the view does not pitch on a level drag.
    const start = await logCamera(page, lines);
    await fingers.down(4, ...thumb);
    await fingers.move(4, thumb[0], thumb[1] - 30);
    const from = [kPicture.left + kPicture.width * 0.45, 120];
    await fingers.down(5, ...from);
    for (let step = 1; step <= 5; ++step) await fingers.move(5, from[0] + 26 * step, from[1]);
    await fingers.up();
    const dragged = await cameraRests(page, lines, 'after the drag');
    const yaw = dragged.horizontal - start.horizontal;
    const walk = alongView(start.pos, dragged.pos, start.horizontal, start.vertical);
    console.log(`drag of 130 pixels: ${yaw.toFixed(3)} radians of yaw; the stick meanwhile ${walk.distance.toFixed(3)} units`);
    check(Math.abs(yaw - Math.PI * 130 / kPicture.width) < 0.15, `a drag of 130 of 520 pixels turned ${yaw}`);
    check(Math.abs(dragged.vertical - start.vertical) < 0.01, `a level drag pitched the view by ${dragged.vertical - start.vertical}`);
    check(walk.distance > 0.05, 'the stick did not move the camera while the other finger dragged');

    // A cancelled stick lets go.
    await fingers.down(6, ...thumb);
    await fingers.move(6, thumb[0], thumb[1] - 30);
    await framesPass(page, 2, 'with the stick pushed');
    await fingers.cancel();
    await cameraRests(page, lines, 'after the touch was cancelled');
    await waitFor(async () => (await shownStick(page)) === null, 'the stick to go with the cancel', 5000);

    const still = await pageStill(page);
    check(still.scrolled === 0 && still.scale === 1 && !still.wide && still.selected === '', `the page moved: ${JSON.stringify(still)}`);
    check((await pageState(page)).state === 'running', 'the game stopped');
  },

  // The on-screen buttons press and release their actions: Move up held lifts the camera at the
  // keys' speed and stops with the finger; Help acts once a press.
  async phone_buttons_press_and_release({ page, url, lines }) {
    await page.setViewport(kPhone);
    await page.evaluateOnNewDocument(recordTouches);
    await openGame(page, url);
    const fingers = await touchscreen(page);
    const box = async (label) => {
      const b = await page.$eval(`button[aria-label="${label}"]`, (e) => { const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; });
      return [b[0] + b[2] / 2, b[1] + b[3] / 2];
    };
    const frame = await page.evaluate(() => (performance.now() - tavrelle.firstFrameMs) / tavrelle.frames / 1000);
    const start = await logCamera(page, lines);
    await fingers.down(1, ...(await box('Move up')));
    const down = await lastDown(page);
    await holdFor(page, down, 500, 'half a second on Move up');
    await fingers.up();
    await waitFor(async () => (await lastUp(page)) > down, 'the finger off Move up', 10000);
    const held = ((await lastUp(page)) - down) / 1000;
    const lifted = await cameraRests(page, lines, 'after Move up was let go');
    const rise = alongView(start.pos, lifted.pos, start.horizontal, start.vertical);
    console.log(`Move up: ${rise.distance.toFixed(3)} units, ${(lifted.pos[1] - start.pos[1]).toFixed(3)} of them up, ` +
      `held ${held.toFixed(3)} s, a frame every ${(frame * 1000).toFixed(0)} ms`);
    // The keys' two units a second, give or take a frame at either end; across the view, upwards.
    check(Math.abs(rise.distance / 2 - held) < 0.1 + 2 * frame, `Move up held ${held} s moved ${rise.distance}`);
    check(Math.abs(rise.along) < 1e-3 && lifted.pos[1] > start.pos[1], `Move up moved ${JSON.stringify(rise)}`);

    // Help, pressed once, opens the game's help panel over the picture; pressed again, closes it.
    // Above the notices' line: the camera's notice of L fades meanwhile.
    const picture = async () => (await canvasPicture(page)).picture;
    const aboveNotices = [0, 0, 1024, 690];
    const shown = await picture();
    await fingers.down(2, ...(await box('Show the controls')));
    await fingers.up();
    await waitFor(async () => changedShare(shown, await picture(), aboveNotices) > 0.1, 'the help panel', 10000);
    await fingers.down(3, ...(await box('Show the controls')));
    await fingers.up();
    await waitFor(async () => changedShare(shown, await picture(), aboveNotices) < 0.03, 'the help panel to close', 10000);
  },

  // A pad the page already had when the game started (plugged in, or a button pressed while the
  // page loaded): the browser told of it before the game listened, so no event ever reaches the
  // game. Its trigger and stick still act.
  // A page script's pad of a thousand buttons and axes, every value NaN or infinite: the game reads
  // the standard mapping's 17 and 4 of them, all as at rest; the camera stays, no pizza comes, the
  // frames go on at their pace, and nothing is logged as an error.
  async pad_of_a_thousand_buttons_is_harmless({ page, url, lines }) {
    await page.evaluateOnNewDocument(installPads);
    await openGame(page, url);
    const start = await logCamera(page, lines);
    const before = await pageState(page);
    await page.evaluate(() => {
      const pad = makePad(0, 'standard');
      const odd = [NaN, Infinity, -Infinity];
      pad.axes = Array.from({ length: 1000 }, (_, i) => odd[i % 3]);
      pad.buttons = Array.from({ length: 1000 }, (_, i) => ({ pressed: false, touched: true, value: odd[i % 3] }));
      pad.timestamp = Infinity;
      connectPad(pad);
    });
    await framesPass(page, 30, 'with the pad of a thousand buttons');
    const rested = await cameraRests(page, lines, 'with the pad of a thousand buttons');
    check(rested.pos.join() === start.pos.join(), `the camera moved from ${start.pos} to ${rested.pos}`);
    check(!pizzaPlaced(lines), 'a pizza was placed');
    const after = await pageState(page);
    check(after.state === 'running', `the game is ${after.state}`);
    const errors = lines.filter((l) => l.type === 'error' || l.type === 'pageerror');
    check(errors.length === 0, `errors: ${JSON.stringify(errors.slice(0, 3))}`);
    check(after.frames > before.frames + 30, `${after.frames - before.frames} frames`);
  },

  async pad_present_before_the_game_starts({ page, url, lines }) {
    await page.evaluateOnNewDocument(installPads);
    await page.evaluateOnNewDocument(() => { window.pads[0] = makePad(0, 'standard'); });
    await openGame(page, url);
    const start = await logCamera(page, lines);
    await page.evaluate(() => pressPad(pads[0], 7, 1));
    await waitFor(() => pizzaPlaced(lines), 'the pizza of the right trigger', 10000);
    await page.evaluate(() => pressPad(pads[0], 7, 0));
    await tilt(page, 0, 2, 1);
    await framesPass(page, 5, 'with the right stick tilted');
    await tilt(page, 0, 2, 0);
    const turned = await cameraRests(page, lines, 'after the right stick');
    check(turned.horizontal - start.horizontal > 0.01, `the right stick turned ${turned.horizontal - start.horizontal}`);
  },

  // A frame of 250 ms, as software WebGL on a phone may take, reads a finger's down, and the
  // finger lifts 60 ms later while that frame runs: the page gets the up only after the frame, and
  // the game reads it a frame after the down, more than a tap's quarter second later. The events'
  // own times say tap: it places a pizza. The finger is the page's own pointer events (a browser
  // driven from outside hands the page its events too late to pin the lift inside one frame); an
  // event's time is when it was made.
  async slow_frame_keeps_a_60_ms_tap({ page, url, lines }) {
    await page.setViewport({ ...kPhone, deviceScaleFactor: 1 });  // frames that come sooner than a long press
    await page.evaluateOnNewDocument(() => {
      window.fingerTimes = [];  // the event's own time, when the page handled it, the frames shown by then
      for (const type of ['pointerdown', 'pointerup'])
        addEventListener(type, (e) => fingerTimes.push([e.timeStamp, performance.now(), tavrelle.frames]), true);
      // tapInSlowFrame(x, y): the finger down now, and up 60 ms later; the game's next frame (the
      // one that reads the down) runs 250 ms more after the game's work, and the page is handed
      // the up once that frame is over.
      const request = window.requestAnimationFrame.bind(window);
      const make = (type, at) => new PointerEvent(type, { pointerId: 7, pointerType: 'touch', isPrimary: true, bubbles: true, ...at });
      let finger = null;
      window.requestAnimationFrame = (callback) => request((time) => {
        const started = performance.now(), frames = tavrelle.frames;
        callback(time);
        if (!finger || tavrelle.frames === frames) return;  // no finger, or no frame of the game
        window.downToFrame = started - finger.landed;
        while (performance.now() < finger.landed + 60);
        const up = finger.up || make('pointerup', finger.at);
        finger = null;
        while (performance.now() < started + 250);
        setTimeout(() => document.getElementById('canvas').dispatchEvent(up));
      });
      window.tapInSlowFrame = (clientX, clientY) => {
        const at = { clientX, clientY }, down = make('pointerdown', at);
        finger = { at, landed: down.timeStamp, up: null };
        setTimeout(() => { if (finger) finger.up = make('pointerup', at); }, 60);
        document.getElementById('canvas').dispatchEvent(down);
      };
    });
    // A page too slow to stage the tap (its next frame late by a long press's half second, or the
    // lift's timer late) is loaded again, a few times at most.
    for (let attempt = 1; ; ++attempt) {
      if (attempt === 1) await openGame(page, url);
      else await page.reload({ waitUntil: 'load' });
      await waitFor(async () => (await pageState(page)).frames > 2, 'the first frames', 30000);
      const pizzas = countLines(lines, 'Image Data/Textures/pizza.png');
      await page.evaluate((x, y) => tapInSlowFrame(x, y), kPicture.left + kPicture.width * 0.6, kPicture.height / 2);
      await waitFor(() => page.evaluate(() => fingerTimes.length === 2), 'the finger down and up', 10000);
      const [[downAt, downRead, downFrames], [upAt, upRead, upFrames]] = await page.evaluate(() => fingerTimes);
      const downToFrame = await page.evaluate(() => downToFrame);
      console.log(`the up ${(upAt - downAt).toFixed(0)} ms after the down, read ${(upRead - downRead).toFixed(0)} ms ` +
        `and ${upFrames - downFrames} frames after it; the frame that read the down began ${downToFrame.toFixed(0)} ms after it`);
      if ((Math.abs(upAt - downAt - 60) > 20 || downToFrame > 250) && attempt < 4) continue;
      check(upFrames > downFrames && upRead - downRead > 250, 'the down and the up were read by one frame');
      await waitFor(() => countLines(lines, 'Image Data/Textures/pizza.png') > pizzas, 'the pizza of the tap', 10000);
      await waitFor(async () => (await crosshairNow(page)) === 'red', 'the pizza under the crosshair', 10000);
      return;
    }
  },

  // On a touch screen the help speaks of touch from the first frame: the hint is the touch one
  // (its panel reaches past where "F1 controls" ends) and the page's list of the controls starts
  // with the touch section, whose lines are the touch help's and the buttons'.
  async touch_screen_hint_and_help_list_speak_of_touch({ page, url }) {
    await page.setViewport(kPhone);
    await openGame(page, url);
    const { picture } = await canvasPicture(page);
    const scale = picture.width / 1024;
    const y = Math.round(739 * scale);
    let panel = 0, all = 0;
    for (let x = Math.round(150 * scale); x < Math.round(210 * scale); ++x, ++all) {
      const [r, g, b] = picture.rgb(x, y);
      if (r < 75 && g < 75 && b < 80) ++panel;
    }
    check(panel > 0.8 * all, `the first hint's panel covers ${panel} of ${all} pixels past "F1 controls"`);
    const lists = await page.evaluate(() => [...document.querySelectorAll('#control-lists section')].map((s) =>
      ({ id: s.id, rows: [...s.querySelectorAll('tr')].map((r) => [...r.cells].map((c) => c.textContent).join(': ')) })));
    check(lists.map((l) => l.id).join() === 'controls-touch,controls-keys,controls-pad', `the sections: ${lists.map((l) => l.id)}`);
    check(lists[0].rows[0] === 'Left thumb: move' && lists[0].rows.includes('Start view: Back to the start view'),
      `the touch list: ${lists[0].rows.join(', ')}`);
  },

  // A desktop window shows no touch controls and no stick, before and after mouse clicks.
  async desktop_shows_no_touch_controls({ page, url }) {
    await openGame(page, url);
    const hidden = async () => page.evaluate(() => !document.getElementById('touch-controls').checkVisibility() &&
      !document.getElementById('stick').checkVisibility() && !document.documentElement.classList.contains('touch'));
    check(await hidden(), 'a desktop window shows touch controls');
    const box = await (await page.$('#canvas')).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.click(box.x + 50, box.y + box.height / 2);
    await framesPass(page, 3, 'after the clicks');
    check(await hidden(), 'mouse clicks showed touch controls');
    const buttons = await touchControls(page);
    check(buttons.length === kLabels.length + 1, `the page has ${buttons.length} touch controls`);
  },
};
