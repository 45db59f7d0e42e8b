// Plays the browser build in headless Chromium, as a player would: real pointer and touch
// events at the places of the buttons the page reports. On Playwright's fake clock, so frames and
// waits are counted in the page's own time, and closing the tab for a whole broadcast takes none.
//
//   node play.mjs SITE_DIR OUT_DIR
// Needs playwright-core under $KILN_WEB_TOOLS and Chromium on PATH (or $KILN_CHROMIUM).
import { mkdirSync } from 'node:fs';
import { serve } from './serve.mjs';
import {
  Game, launchChromium, open, playTutorial, startFirstBroadcast, titleToTutorial,
} from './game.mjs';

const [site, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });

const START = new Date('2026-04-01T09:00:00');

async function newContext(browser, options) {
  const context = await browser.newContext(options);
  await context.clock.install({ time: START });
  return context;
}

async function tutorialAndFirstBroadcast(context, url) {
  let game = await open(context, url, 'desktop', { out });
  await titleToTutorial(game);
  await playTutorial(game);
  await startFirstBroadcast(game);

  // The tab is closed for the whole broadcast and opened after its end.
  await game.page.close();
  await context.clock.fastForward(605 * 1000);
  game = await open(context, url, 'desktop-reopened', { out });
  await game.wait(5);
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectDialog('FinishBroadcastDialog');
  await game.tap('OnClickWatch');
  await game.wait(3);
  await game.expectPage('BroadcastResult');
  await game.expectText('+248');
  await game.screenshot('result');
  await game.tap('OnClickOK');
  await game.wait(2);
  await game.expectPage('Home');
  await game.expectNoDialog();

  // A reload brings the same progress back: home without the tutorial, the channel's name and
  // the subscribers of the result (the next rank's goal).
  await game.page.reload();
  const errors = game.errors;
  game = new Game(game.page, 'desktop-reloaded', { out });
  game.errors = errors;
  await game.waitForFirstFrame();
  await game.wait(4);
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectNoDialog();
  await game.expectText('zudチャンネル');
  await game.expectText('あと68人');
  await game.screenshot('home');

  // The settings say that a closed tab cannot notify.
  await game.tap('OnClickMenu');
  await game.wait(1);
  await game.tap('OnClickSetting');
  await game.wait(1);
  await game.expectPage('Setting');
  await game.expectText('※タブを閉じているあいだは通知が届きません');
  await game.screenshot('settings');
  return game.errors;
}

async function phoneWithTouch(browser, url) {
  const context = await newContext(browser, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const game = await open(context, url, 'phone', { touch: true, out });
  await titleToTutorial(game);
  for (let i = 0; i < 3; ++i) await game.tapAnywhere();
  await game.wait(1);
  await game.expectDialog('ChannelNameConfirm');
  await game.screenshot('channel-name');
  await context.close();
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
let browser;
try {
  browser = await launchChromium();
  const desktop = await newContext(browser, { viewport: { width: 1280, height: 800 } });
  await tutorialAndFirstBroadcast(desktop, url);
  await desktop.close();
  await phoneWithTouch(browser, url);
  console.log('web: the tutorial, the first broadcast, the result and a reload played; the phone took taps');
} finally {
  await browser?.close();
  server.close();
}
