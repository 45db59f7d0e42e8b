// The page's figures in headless Chromium, each beside a floor measured in the same run:
// start to first frame (floor: an empty page's load), the main thread's busy time over ten idle
// seconds on home (floor: an empty page's), and the served files' sizes gzip-compressed.
//
//   node web_bench.mjs SITE_DIR    (playwright-core under $KILN_WEB_TOOLS, chromium on PATH)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tests/web/serve.mjs';

const require = createRequire(join(process.env.KILN_WEB_TOOLS, 'package.json'));
const { chromium } = require('playwright-core');
const site = process.argv[2];
const IDLE_MS = 10000;

async function busyMs(page, during) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await task();
  await during();
  return (await task() - before) * 1000;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const executablePath = process.env.KILN_CHROMIUM
  || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({ executablePath, args: ['--headless', '--disable-gpu',
  '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'] });
try {
  const empty = await browser.newPage();
  await empty.goto(`${url}manifest.webmanifest`);
  const emptyLoad = await empty.evaluate(() => performance.getEntriesByType('navigation')[0].duration);
  const emptyIdle = await busyMs(empty, () => empty.waitForTimeout(IDLE_MS));

  const page = await browser.newPage({ viewport: { width: 450, height: 800 } });
  await page.goto(url);
  await page.waitForFunction(() => window.kilnFirstFrame !== undefined, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.kilnFirstFrame);
  await page.waitForTimeout(4000);
  await page.mouse.click(225, 400);
  await page.waitForFunction(() => JSON.parse(Module.ccall('kiln_probe_page', 'string', [], [])) === 'Home');
  // The tutorial's first page is up; let its entry settle before measuring.
  await page.waitForTimeout(3000);
  const frames = () => page.evaluate(() => Module.ccall('kiln_probe_frames', 'number', [], []));
  const framesBefore = await frames();
  const homeIdle = await busyMs(page, () => page.waitForTimeout(IDLE_MS));
  const idleFrames = await frames() - framesBefore;

  console.log(`start to first frame: ${firstFrame.toFixed(0)} ms (floor, an empty page's load: ${emptyLoad.toFixed(0)} ms)`);
  console.log(`main thread busy over ${IDLE_MS / 1000} s idle on home under the tutorial's first page: ${homeIdle.toFixed(0)} ms (floor, an empty page: ${emptyIdle.toFixed(0)} ms), ${idleFrames} frames run`);
  for (const file of ['kiln.wasm', 'kiln.js', 'kiln.data']) {
    const bytes = readFileSync(join(site, file));
    console.log(`${file}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB gzip-compressed`);
  }
} finally {
  await browser.close();
  server.close();
}
