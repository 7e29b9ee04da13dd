import { withPage, openGame, canvasPicture, sleep } from './lib.mjs';
import { writeFileSync } from 'node:fs';
await withPage(process.argv[2], async ({ page, url, lines }) => {
  const t0 = Date.now();
  try { console.log(await openGame(page, url)); } catch (e) { console.log('ERR', e.message); }
  console.log('took', Date.now() - t0);
  await sleep(2000);
  const { png } = await canvasPicture(page);
  writeFileSync('/tmp/web-smoke.png', png);
  for (const l of lines) if (l.type !== 'log') console.log(l.type, l.text);
  console.log(lines.filter(l => l.type === 'log').length, 'log lines');
});
