// A picture of the page in headless Chromium, for the README:
//   node screenshot.mjs [PAGE_DIR] [OUT]   (default build-web/ and docs/browser.png)
// The page a few seconds after its first frame, title, canvas and controls; reduced to 256
// colours when ImageMagick is at hand, as the desktop picture is.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withPage, openGame, sleep } from './lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(process.argv[2] || join(here, '../../build-web'));
const out = resolve(process.argv[3] || join(here, '../../docs/browser.png'));

await withPage(root, async ({ page, url }) => {
  await openGame(page, url);
  await sleep(4000);  // the ants leave their nest
  const main = await page.$('main');
  writeFileSync(out, await main.screenshot({ type: 'png' }));
});
try {
  execFileSync('convert', [out, '-colors', '256', `PNG8:${out}`]);
} catch {
  // the full-colour picture is kept
}
console.log(`the page in headless Chromium: ${out}`);
