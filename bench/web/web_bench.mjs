// The page's figures in headless Chromium, each beside a floor measured in the same run:
// start to first frame (floor: an empty page's load); on screens left alone (the title, home
// under the tutorial's first page, home, the running broadcast) the frames the game ran a second
// beside the animation frames the browser offered, and the main thread's busy time (floor: an
// empty page's busy time over as long); the served files' sizes gzip-compressed. Real time
// throughout: the browser's own animation frames.
//
//   node web_bench.mjs SITE_DIR    (playwright-core under $KILN_WEB_TOOLS, chromium on PATH)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tests/web/serve.mjs';
import {
  launchChromium, open, playTutorial, startFirstBroadcast, titleToTutorial,
} from '../../tests/web/game.mjs';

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

// The animation frames the browser offers a second, counted for two seconds: what a screen
// that moves at every frame would get on this machine now.
function animationFramesASecond(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let count = 0;
    const start = performance.now();
    const tick = (now) => {
      if (now - start >= 2000) resolve(count / ((now - start) / 1000));
      else { count += 1; requestAnimationFrame(tick); }
    };
    requestAnimationFrame(tick);
  }));
}

// The game's frames a second and the main thread's busy time while the screen is left alone,
// then the browser's animation frames a second.
async function leftAlone(game) {
  // Let the screen's entry settle first.
  await game.wait(3);
  const before = await game.ask('kiln_probe_frames');
  const busy = await busyMs(game.page, () => game.wait(IDLE_MS / 1000));
  const frames = await game.ask('kiln_probe_frames') - before;
  return { fps: frames / (IDLE_MS / 1000), busy, offered: await animationFramesASecond(game.page) };
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchChromium();
try {
  const empty = await browser.newPage();
  await empty.goto(`${url}manifest.webmanifest`);
  const emptyLoad = await empty.evaluate(() => performance.getEntriesByType('navigation')[0].duration);
  const emptyIdle = await busyMs(empty, () => empty.waitForTimeout(IDLE_MS));

  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  const game = await open(context, url, 'bench', { fakeClock: false });
  const firstFrame = await game.page.evaluate(() => window.kilnFirstFrame);
  await game.wait(4);
  const screens = [['the title', await leftAlone(game)]];
  await titleToTutorial(game);
  screens.push(['home under the tutorial\'s first page', await leftAlone(game)]);
  await playTutorial(game);
  screens.push(['home', await leftAlone(game)]);
  await startFirstBroadcast(game);
  screens.push(['the running broadcast', await leftAlone(game)]);

  console.log(`start to first frame: ${firstFrame.toFixed(0)} ms (floor, an empty page's load: ${emptyLoad.toFixed(0)} ms)`);
  for (const [name, { fps, busy, offered }] of screens) {
    console.log(`${name}, left alone ${IDLE_MS / 1000} s: ${fps.toFixed(1)} frames a second (the browser's animation frames: ${offered.toFixed(1)} a second), main thread busy ${busy.toFixed(0)} ms (floor, an empty page: ${emptyIdle.toFixed(0)} ms)`);
  }
  for (const file of ['kiln.wasm', 'kiln.js', 'kiln.data']) {
    const bytes = readFileSync(join(site, file));
    console.log(`${file}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB gzip-compressed`);
  }
} finally {
  await browser.close();
  server.close();
}
