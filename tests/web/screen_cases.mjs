// The page on any screen: where the canvas sits, its drawing buffer in the screen's pixels, the
// phone's layout and full screen. Cases of browser_test.mjs.
import { check, openGame, pageState, logCamera, waitFor, framesPass } from './lib.mjs';

// The canvas as the page lays it out, and its drawing buffer.
function canvasSizes(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    return { rect: [r.x, r.y, r.width, r.height], buffer: [canvas.width, canvas.height] };
  });
}

const same = (a, b) => a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) < 0.01);

// Waits for the page to show the canvas at `rect` with a buffer of `buffer`.
async function waitForCanvas(page, rect, buffer, what) {
  let sizes = null;
  try {
    await waitFor(async () => {
      sizes = await canvasSizes(page);
      return same(sizes.rect, rect) && same(sizes.buffer, buffer);
    }, what, 10000);
  } catch {
    throw new Error(`${what}: the canvas at ${sizes.rect.join(', ')} with a ${sizes.buffer.join(' x ')} buffer, ` +
      `not at ${rect.join(', ')} with ${buffer.join(' x ')}`);
  }
}

// The console's lines of one start-up: the first line the game logged, counted.
function startUps(lines) {
  const logged = lines.filter((l) => l.type === 'log');
  return logged.filter((l) => l.text === logged[0].text).length;
}

// Viewport and devicePixelRatio, the canvas on the page (x, y, width, height) and its buffer.
const kLayouts = [
  { view: [1600, 900], ratio: 1, rect: [200, 0, 1200, 900], buffer: [1200, 900] },
  { view: [1600, 900], ratio: 2, rect: [200, 0, 1200, 900], buffer: [2400, 1800] },
  { view: [1600, 1200], ratio: 2, rect: [0, 0, 1600, 1200], buffer: [2560, 1920] },  // capped
  { view: [900, 1275], ratio: 1, rect: [0, 300, 900, 675], buffer: [900, 675] },  // bars above and below
];

// Font setups that differ in width, from the fonts every machine of the project has
// (fonts-liberation): the bars' layout must not rest on the font the browser happens to pick.
const kFontSetups = [
  { name: 'the page\'s own font', css: '' },
  { name: 'a narrow font', css: '*, *::before { font-family: "Liberation Sans Narrow" !important; }' },
  { name: 'a wide font at 125 % text size', css: 'html { font-size: 125% !important; } *, *::before { font-family: "Liberation Mono" !important; }' },
];

// Touch screens: a phone sideways (bands beside the picture), upright (bands above and below),
// a 4:3 tablet and a screen a little wider than 4:3 (no band wide enough: over the picture).
const kTouchScreens = [
  { view: [844, 390], over: false },
  { view: [390, 844], over: false },
  { view: [1024, 768], over: true },
  { view: [800, 560], over: true },
];

// Every item of the bar and every touch button, laid out, for each font setup on each touch
// screen: outside the picture, or, where the screen has no band wide enough, over it on purpose:
// on a background, clear of the HUD (the bar in the picture's bottom-right quarter, the touch
// buttons right of the crosshair), and never over each other.
async function barsKeepOutOfThePicture(page) {
  const widths = [];
  for (const fonts of kFontSetups) {
    for (const { view, over } of kTouchScreens) {
      await page.setViewport({ width: view[0], height: view[1], deviceScaleFactor: 2, isMobile: true, hasTouch: true,
        isLandscape: view[0] > view[1] });
      const fit = Math.min(view[0], view[1] * 4 / 3), fitted = [(view[0] - fit) / 2, (view[1] - fit * 3 / 4) / 2, fit, fit * 3 / 4];
      let picture = null;  // as laid out, at the device's pixels
      await waitFor(async () => {
        picture = (await canvasSizes(page)).rect;
        return picture.every((v, i) => Math.abs(v - fitted[i]) <= 1);
      }, `the picture on ${view.join(' x ')}`, 10000);
      const [, , width, height] = picture;
      const items = await page.evaluate((css) => {
        let style = document.getElementById('font-setup');
        if (!style) document.head.append(style = Object.assign(document.createElement('style'), { id: 'font-setup' }));
        style.textContent = css;
        const opaque = (element) => {
          for (let e = element; e && e.id !== 'bar' && e.id !== 'stage'; e = e.parentElement) {
            const alpha = getComputedStyle(e).backgroundColor.match(/[\d.]+/g);
            if (alpha && (alpha.length === 3 || Number(alpha[3]) >= 0.6)) return true;
          }
          return false;
        };
        return [...document.querySelectorAll('#short, #help-link, #fullscreen, #touch-controls button')]
          .filter((e) => e.checkVisibility())
          .map((e) => {
            const r = e.getBoundingClientRect();
            return { name: e.id || e.getAttribute('aria-label'), touch: !e.id, box: [r.left, r.top, r.right, r.bottom],
              opaque: opaque(e) };
          });
      }, fonts.css);
      const where = `${view.join(' x ')} with ${fonts.name}`;
      const shown = items.map((item) => item.name).join();
      check(items.filter((item) => item.touch).length === 9 && /help-link,fullscreen/.test(shown), `${where}: shown ${shown}`);
      const [left, top] = picture, right = left + width, bottom = top + height;
      const inside = ([l, t, r, b]) => r > left + 0.5 && l < right - 0.5 && b > top + 0.5 && t < bottom - 0.5;
      for (const item of items) {
        const text = `${where}: ${item.name} at ${item.box.map(Math.round)} (the picture ${picture.map(Math.round)})`;
        check(item.box.every(Number.isFinite) && item.box[0] >= 0 && item.box[2] <= view[0] + 0.5 &&
          item.box[1] >= 0 && item.box[3] <= view[1] + 0.5, `${text} leaves the screen`);
        if (!inside(item.box)) continue;
        check(over, `${text} enters the picture though a band could hold it`);
        check(item.opaque, `${text} is over the picture without a background`);
        const clearOfTheHud = item.touch ? item.box[0] >= left + width * 0.55
          : item.box[0] >= left + width / 2 && item.box[1] >= top + height / 2;
        check(clearOfTheHud, `${text} is over the picture where the HUD draws`);
      }
      for (const [i, a] of items.entries()) {
        for (const b of items.slice(i + 1)) {
          const apart = a.box[2] <= b.box[0] + 0.5 || b.box[2] <= a.box[0] + 0.5 || a.box[3] <= b.box[1] + 0.5 || b.box[3] <= a.box[1] + 0.5;
          check(apart, `${where}: ${a.name} at ${a.box.map(Math.round)} and ${b.name} at ${b.box.map(Math.round)} overlap`);
        }
      }
      const fullScreen = items.find((item) => item.name === 'fullscreen');
      if (view[0] === 844) widths.push(fullScreen.box[2] - fullScreen.box[0]);
    }
  }
  // The setups are not all the same font: otherwise the case says nothing.
  check(Math.max(...widths) > Math.min(...widths) * 1.25, `the font setups give Full screen widths of ${widths.map(Math.round)}`);
  await page.evaluate(() => document.getElementById('font-setup').remove());
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
  await waitForCanvas(page, [162, 0, 520, 390], [1560, 1170], 'the phone again');
}

export const cases = {
  // The largest 4:3 canvas of the window, centred, its buffer at the screen's pixels, following
  // every change of window and pixel ratio while the game runs.
  async canvas_takes_the_free_area({ page, url, lines }) {
    await page.setViewport({ width: 1600, height: 900 });
    await openGame(page, url);
    for (const { view, ratio, rect, buffer } of kLayouts) {
      const what = `${view.join(' x ')} at ratio ${ratio}`;
      await page.setViewport({ width: view[0], height: view[1], deviceScaleFactor: ratio });
      await waitForCanvas(page, rect, buffer, what);
      await framesPass(page, 3, `at ${what}`);
      console.log(`${what}: the canvas ${rect[2]} x ${rect[3]} at ${rect[0]}, ${rect[1]}, its buffer ${buffer.join(' x ')}`);
    }
    check(startUps(lines) === 1, `${startUps(lines)} start-ups`);
  },

  // A smaller window while the game runs: a smaller buffer, the same game (no new start-up, the
  // camera where the wheel took it).
  async resize_keeps_the_game({ page, url, lines }) {
    await openGame(page, url);
    const box = await (await page.$('#canvas')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({ deltaY: -100 });
    const moved = await logCamera(page, lines);
    await page.setViewport({ width: 800, height: 600 });
    await waitForCanvas(page, [0, 0, 800, 600], [800, 600], 'the canvas of an 800 x 600 window');
    await framesPass(page, 3, 'after the resize');
    const after = await logCamera(page, lines);
    check(after.lines.join() === moved.lines.join(), `the camera was ${moved.lines} and is ${after.lines}`);
    check(startUps(lines) === 1, `${startUps(lines)} start-ups`);
    check((await pageState(page)).state === 'running', 'the game stopped');
  },

  // A phone held sideways: the whole picture between black bars, no scrolling, the text behind
  // a short line and Help, which brings it and takes it away again. The bars keep out of the
  // picture on every touch screen in every font setup (see barsKeepOutOfThePicture).
  async phone_shows_the_whole_picture({ page, url }) {
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
    await openGame(page, url);
    await waitForCanvas(page, [162, 0, 520, 390], [1560, 1170], 'the phone');
    await barsKeepOutOfThePicture(page);

    const layout = () => page.evaluate(() => {
      scrollTo(0, 400);
      const shown = (id) => document.getElementById(id).checkVisibility();
      return { scrolled: scrollX + scrollY, wide: document.documentElement.scrollWidth > innerWidth,
        text: shown('controls'), short: shown('short') && shown('help-link') };
    });
    const playing = await layout();
    check(playing.scrolled === 0 && !playing.wide, 'the page scrolls');
    check(!playing.text && playing.short, 'the text is not out of the way');

    await page.tap('#help-link');
    await waitFor(() => page.evaluate(() => document.getElementById('controls').checkVisibility()), 'the help text', 5000);
    await page.tap('#help-link');
    const back = await layout();
    check(!back.text && back.scrolled === 0, 'Help twice did not bring the picture back');
    check((await pageState(page)).state === 'running', 'the game stopped');
  },

  // The Full screen button: the game's element on the whole screen, the buffer at its size.
  async fullscreen_button_takes_the_game({ page, url }) {
    await openGame(page, url);
    await page.click('#fullscreen');
    await waitFor(() => page.evaluate(() => document.fullscreenElement?.id === 'stage'), 'the game in full screen', 5000);
    const screen = await page.evaluate(() => [innerWidth, innerHeight]);
    const width = Math.min(screen[0], screen[1] * 4 / 3), height = width * 3 / 4;
    const rect = [(screen[0] - width) / 2, (screen[1] - height) / 2, width, height];
    await waitForCanvas(page, rect, [Math.round(width), Math.round(height)], `full screen on ${screen.join(' x ')}`);
    await framesPass(page, 3, 'in full screen');
    console.log(`full screen ${screen.join(' x ')}: the canvas ${width} x ${height}`);
  },
};
