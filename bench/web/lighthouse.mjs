// Lighthouse 12 on the browser build, on a desktop and on an emulated phone, in Debian's
// Chromium with software WebGL: node bench/web/lighthouse.mjs [PAGE_DIR] (default build-web/).
// Prints the four categories' scores and the figures behind performance. scripts/bench-page.sh
// installs what it needs and runs it; the test run does not.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import * as chromeLauncher from 'chrome-launcher';
import { serve, kChromium } from '../../tests/web/lib.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(process.argv[2] || join(here, '../../build-web'));
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kFigures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index'];

const server = await serve(root);
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROME_PATH || kChromium,
  chromeFlags: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
try {
  for (const [form, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
    const { lhr } = await lighthouse(server.url, { port: chrome.port, logLevel: 'error', onlyCategories: kCategories }, config);
    const scores = kCategories.map((c) => `${c} ${Math.round(lhr.categories[c].score * 100)}`).join(', ');
    const figures = kFigures.map((a) => `${a} ${lhr.audits[a].displayValue}`).join(', ');
    console.log(`${form}: ${scores}`);
    console.log(`  ${figures}`);
    // What the two slow figures come from: the element painted last as the largest, and the
    // main thread's tasks of 50 ms or more.
    const firstNode = (d) => (!d || typeof d !== 'object' ? null : d.type === 'node' ? d
      : Object.values(d).reduce((found, v) => found || firstNode(v), null));
    const lcpAudit = lhr.audits['largest-contentful-paint-element'];
    const lcp = firstNode(lcpAudit.details);
    if (lcp) console.log(`  largest contentful paint: ${lcp.selector} "${(lcp.nodeLabel || '').slice(0, 60)}"`);
    else console.log(`  largest contentful paint: no element named (${lcpAudit.errorMessage || 'none in the trace'})`);
    const tasks = lhr.audits['long-tasks'].details?.items || [];
    console.log(`  long tasks: ${tasks.map((t) => `${Math.round(t.duration)} ms (${t.url || 'no script'})`).join(', ') || 'none'}`);
    for (const c of kCategories.slice(1)) {
      const failed = lhr.categories[c].auditRefs.filter((r) => r.weight > 0 && lhr.audits[r.id].score !== null && lhr.audits[r.id].score < 1);
      if (failed.length) console.log(`  ${c} falls short on: ${failed.map((r) => r.id).join(', ')}`);
    }
  }
} finally {
  await chrome.kill();
  await server.close();
}
