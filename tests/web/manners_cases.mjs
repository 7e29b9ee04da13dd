// The page judged from outside, and a phone's manners: axe-core's rules on a desktop window and
// on a phone, the screen kept on while the game is played, landscape in full screen, the bars
// and buttons clear of a phone's notch. Cases of browser_test.mjs.
import { createRequire } from 'node:module';
import { check, openGame, pressKey, waitFor } from './lib.mjs';
import { kPhone } from './hands_cases.mjs';

const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// axe-core's WCAG 2 A and AA rules and its best practices on the page as it is: "rule: where" each.
async function axeViolations(page) {
  await page.addScriptTag({ path: kAxe });
  return page.evaluate(async () => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'best-practice'] } });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// A phone held sideways whose notch takes the left edge and whose home bar the bottom one.
const kInsets = { top: 0, left: 47, right: 0, bottom: 21 };

export const cases = {
  // No rule of axe fails on the running game, in a desktop window nor on a phone.
  async axe_finds_nothing_on_desktop_or_phone({ page, url }) {
    for (const [screen, viewport] of [['a desktop window', null], ['a phone', kPhone]]) {
      if (viewport) await page.setViewport(viewport);
      await openGame(page, url);
      const violations = await axeViolations(page);
      check(violations.length === 0, `on ${screen}: ${violations.join('; ')}`);
      console.log(`axe: no violation on ${screen}`);
    }
  },

  // The screen's wake lock is held while the game is played, let go while its ants are paused
  // and while the page is hidden, and taken again after each.
  async screen_stays_on_while_played({ page, url }) {
    await page.evaluateOnNewDocument(() => {
      window.screenLocks = [];
      const request = navigator.wakeLock.request.bind(navigator.wakeLock);
      navigator.wakeLock.request = async (type) => {
        const lock = await request(type);
        window.screenLocks.push(lock);
        return lock;
      };
    });
    const session = await page.createCDPSession();
    await session.send('Browser.grantPermissions', { origin: new URL(url).origin, permissions: ['wakeLockScreen'] });
    const held = () => page.evaluate(() => window.screenLocks.filter((lock) => !lock.released).length);
    const expectHeld = async (count, when) => {
      await waitFor(async () => (await held()) === count, `${count} screen lock held ${when}`, 10000);
      console.log(`${count} screen lock held ${when}`);
    };
    await openGame(page, url);
    await expectHeld(1, 'while played');
    await pressKey(page, 'KeyP');
    await expectHeld(0, 'while the ants are paused');
    await pressKey(page, 'KeyP');
    await expectHeld(1, 'when they go on');
    // Another tab in front hides the page.
    const other = await page.browser().newPage();
    await other.bringToFront();
    await waitFor(() => page.evaluate(() => document.visibilityState === 'hidden'), 'the hidden page', 10000);
    await expectHeld(0, 'while the page is hidden');
    await other.close();
    await page.bringToFront();
    await expectHeld(1, 'when the page is shown again');
    const asked = await page.evaluate(() => window.screenLocks.length);
    check(asked === 3, `the page asked for the lock ${asked} times, not 3`);
  },

  // In full screen the page asks the browser to hold the screen in landscape, and only there.
  async full_screen_holds_landscape({ page, url }) {
    await page.setViewport(kPhone);
    await page.evaluateOnNewDocument(() => {
      window.orientationLocks = [];
      screen.orientation.lock = async (orientation) => {
        window.orientationLocks.push([orientation, document.fullscreenElement?.id]);
      };
    });
    await openGame(page, url);
    check((await page.evaluate(() => window.orientationLocks.length)) === 0, 'the page turned before full screen');
    await page.click('#fullscreen');
    await waitFor(() => page.evaluate(() => window.orientationLocks.length > 0), 'the landscape lock', 5000);
    const locks = await page.evaluate(() => window.orientationLocks);
    check(JSON.stringify(locks) === '[["landscape","stage"]]', `the page asked for ${JSON.stringify(locks)}`);
  },

  // On a phone whose notch and home bar take parts of the screen, the bars' controls and the
  // touch buttons stay within the rest.
  async phone_keeps_clear_of_the_notch({ page, url }) {
    await page.setViewport(kPhone);
    const session = await page.createCDPSession();
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets: kInsets });
    await openGame(page, url);
    const safe = { left: kInsets.left, top: kInsets.top, right: kPhone.width - kInsets.right, bottom: kPhone.height - kInsets.bottom };
    const boxes = await page.evaluate(() =>
      [...document.querySelectorAll('#short, #help-link, #fullscreen, #touch-controls button')].filter((e) => e.offsetParent !== null).map((e) => {
        const r = e.getBoundingClientRect();
        return { what: e.id || e.textContent.trim(), left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      }));
    check(boxes.length > 4, `only ${boxes.length} controls shown on the phone`);
    for (const box of boxes) {
      check(box.left >= safe.left && box.top >= safe.top && box.right <= safe.right && box.bottom <= safe.bottom,
        `${box.what} at ${[box.left, box.top, box.right, box.bottom].map(Math.round).join(', ')} reaches out of the safe area ` +
        `${[safe.left, safe.top, safe.right, safe.bottom].join(', ')}`);
    }
    console.log(`${boxes.length} controls within the safe area ${[safe.left, safe.top, safe.right, safe.bottom].join(', ')}`);
  },
};
