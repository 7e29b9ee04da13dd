// The page on any screen: where the canvas sits, its drawing buffer in the screen's pixels, the
// phone's layout and full screen. Cases of browser_test.mjs.
import { check, openGame, pageState, logCamera, waitFor, framesGoOn } from './lib.mjs';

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
      await framesGoOn(page, `at ${what}`);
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
    await framesGoOn(page, 'after the resize');
    const after = await logCamera(page, lines);
    check(after.lines.join() === moved.lines.join(), `the camera was ${moved.lines} and is ${after.lines}`);
    check(startUps(lines) === 1, `${startUps(lines)} start-ups`);
    check((await pageState(page)).state === 'running', 'the game stopped');
  },

  // A phone held sideways: the whole picture between black bars, no scrolling, the text behind
  // a short line and Help, which brings it and takes it away again.
  async phone_shows_the_whole_picture({ page, url }) {
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
    await openGame(page, url);
    await waitForCanvas(page, [162, 0, 520, 390], [1560, 1170], 'the phone');
    const layout = () => page.evaluate(() => {
      scrollTo(0, 400);
      const shown = (id) => document.getElementById(id).checkVisibility();
      const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.right, r.top, r.bottom]; };
      return { scrolled: scrollX + scrollY, wide: document.documentElement.scrollWidth > innerWidth,
        text: shown('controls'), short: shown('short') && shown('help-link'), short_box: box('short'), help_box: box('help-link') };
    });
    const playing = await layout();
    check(playing.scrolled === 0 && !playing.wide, 'the page scrolls');
    check(!playing.text && playing.short, 'the text is not out of the way');
    // The short line sits in the bars beside the picture.
    check(playing.short_box[1] <= 162 && playing.help_box[0] >= 162 + 520, `the short line covers the picture: ${JSON.stringify(playing)}`);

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
    await framesGoOn(page, 'in full screen');
    console.log(`full screen ${screen.join(' x ')}: the canvas ${width} x ${height}`);
  },
};
