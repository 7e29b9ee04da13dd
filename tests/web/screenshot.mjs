// A picture of the page in headless Chromium, for the README:
//   node screenshot.mjs [--phone | --phone-touch] [PAGE_DIR] [OUT]
// (default build-web/ and docs/browser.png, with --phone docs/phone.png, with --phone-touch
// docs/phone-touch.png). The page a few seconds after its first frame: on a desktop window its
// title, canvas and controls; as a phone held sideways (844 x 390, three device pixels a pixel,
// touch) the whole screen; with --phone-touch the same phone with a thumb on the stick, pushed
// a little up and to the right, and the touch controls beside the picture. Reduced to 256
// colours when ImageMagick is at hand, as the desktop picture is.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withPage, openGame, sleep, waitFor } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const kind = ['--phone', '--phone-touch'].includes(args[0]) ? args.shift().slice(2) : 'browser';
const phone = kind !== 'browser';
const root = resolve(args[0] || join(here, '../../build-web'));
const out = resolve(args[1] || join(here, `../../docs/${kind}.png`));

await withPage(root, async ({ page, url }) => {
  if (phone) {
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
  }
  await openGame(page, url);
  await sleep(4000);  // the ants leave their nest
  if (kind === 'phone-touch') {
    const cdp = await page.createCDPSession();
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [{ id: 1, x, y }] });
    await touch('touchStart', 80, 260);
    await touch('touchMove', 92, 248);  // gently: the camera walks slowly while the picture is taken
    await waitFor(() => page.evaluate(() => !document.getElementById('stick').hidden), 'the stick', 5000);
    await sleep(300);  // a few steps of the walk
  }
  const shot = phone ? await page.screenshot({ type: 'png' }) : await (await page.$('main')).screenshot({ type: 'png' });
  writeFileSync(out, shot);
});
try {
  // The phone's picture at half its device pixels: sharp enough beside the others, a third the bytes.
  execFileSync('convert', [out, ...(phone ? ['-resize', '50%'] : []), '-colors', '256', `PNG8:${out}`]);
} catch {
  // the full-colour picture is kept
}
console.log(`the page in headless Chromium: ${out}`);
