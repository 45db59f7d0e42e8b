// Plays the browser build in headless Chromium, as a player would: real pointer and touch
// events at the places of the buttons the page reports. On Playwright's fake clock, so frames and
// waits are counted in the page's own time, and closing the tab for a whole broadcast takes none.
//
//   node play.mjs SITE_DIR OUT_DIR
// Needs playwright-core under $KILN_WEB_TOOLS and Chromium on PATH (or $KILN_CHROMIUM).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';

const require = createRequire(join(process.env.KILN_WEB_TOOLS, 'package.json'));
const { chromium } = require('playwright-core');

const [site, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });

const REFERENCE = { w: 750, h: 1334 };
const START = new Date('2026-04-01T09:00:00');

function findChromium() {
  if (process.env.KILN_CHROMIUM) return process.env.KILN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// A page of the game with the probe's questions and the player's moves.
class Game {
  constructor(page, label, touch) {
    this.page = page;
    this.label = label;
    this.touch = touch;
  }

  ask(fn, ...args) {
    return this.page.evaluate(([fn, args]) => {
      const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
      const returns = fn === 'kiln_probe_shows_text' ? 'number' : 'string';
      const answer = Module.ccall(fn, returns, types, args);
      return returns === 'string' ? JSON.parse(answer) : answer;
    }, [fn, args]);
  }

  async wait(seconds) {
    await this.page.clock.runFor(Math.round(seconds * 1000));
  }

  // A point of the canvas (origin bottom left, y up) in the page's CSS pixels: the game
  // letterboxes its portrait canvas into the element.
  async toPage(x, y) {
    const box = await this.page.locator('canvas').boundingBox();
    const scale = Math.min(box.width / REFERENCE.w, box.height / REFERENCE.h);
    const left = box.x + (box.width - REFERENCE.w * scale) / 2;
    const top = box.y + (box.height - REFERENCE.h * scale) / 2;
    return { x: left + x * scale, y: top + (REFERENCE.h - y) * scale };
  }

  async tapAt(x, y) {
    const point = await this.toPage(x, y);
    if (this.touch) {
      await this.page.touchscreen.tap(point.x, point.y);
    } else {
      await this.page.mouse.move(point.x, point.y);
      await this.page.mouse.down();
      await this.wait(0.05);
      await this.page.mouse.up();
    }
    await this.wait(0.1);
  }

  tapAnywhere() {
    return this.tapAt(REFERENCE.w / 2, REFERENCE.h / 2);
  }

  async tap(handler) {
    const buttons = await this.ask('kiln_probe_buttons', handler);
    if (!buttons.length) await this.fail(`no button bound to ${handler}`);
    await this.tapAt(buttons[0][0], buttons[0][1]);
  }

  async expectPage(name) {
    const page = await this.ask('kiln_probe_page');
    if (page !== name) await this.fail(`the page is ${page}, not ${name}`);
  }

  async expectDialog(name) {
    const dialogs = await this.ask('kiln_probe_dialogs');
    if (!dialogs.includes(name)) await this.fail(`no ${name} among the dialogs [${dialogs}]`);
  }

  async expectNoDialog() {
    const dialogs = await this.ask('kiln_probe_dialogs');
    if (dialogs.length) await this.fail(`dialogs open: [${dialogs}]`);
  }

  async expectText(text) {
    if (!(await this.ask('kiln_probe_shows_text', text))) await this.fail(`no label shows ${text}`);
  }

  async screenshot(name) {
    await this.page.screenshot({ path: join(out, `${this.label}-${name}.png`) });
  }

  async fail(why) {
    await this.screenshot('failure').catch(() => {});
    throw new Error(`${this.label}: ${why}`);
  }
}

async function open(context, url, label, touch) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    errors.push(`[${message.type()}] ${message.text()}`);
  });
  await page.goto(url);
  const game = new Game(page, label, touch);
  game.errors = errors;
  // Loading the module is the browser's work, not the clock's: wait for the first frame.
  for (let tries = 0; tries < 600; ++tries) {
    if (await page.evaluate(() => window.kilnFirstFrame !== undefined)) return game;
    await game.wait(0.1);
    await page.waitForTimeout(50);
  }
  await game.fail(`no first frame; the page said: ${errors.join(' | ')}`);
}

async function newContext(browser, options) {
  const context = await browser.newContext(options);
  await context.clock.install({ time: START });
  return context;
}

async function tutorialAndFirstBroadcast(context, url) {
  let game = await open(context, url, 'desktop', false);
  await game.wait(4);
  await game.screenshot('title');
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectDialog('TutorialDialog');
  await game.screenshot('tutorial');
  for (let i = 0; i < 3; ++i) await game.tapAnywhere();
  await game.wait(1);
  await game.expectDialog('ChannelNameConfirm');
  await game.tap('OnClickChange');
  await game.wait(1);
  await game.expectDialog('TutorialDialog');
  await game.tapAnywhere();
  await game.wait(1);
  await game.tapAnywhere();
  await game.wait(1);
  await game.expectPage('MainStory');
  await game.wait(3);
  await game.expectNoDialog();
  await game.tapAnywhere();
  await game.wait(1);
  await game.tapAnywhere();
  await game.wait(1);
  await game.tap('OnClickNext');
  await game.wait(3);
  await game.expectDialog('AddCharacterEffect');
  await game.tap('OnClickClose');
  await game.wait(1);
  await game.expectDialog('TutorialDialog');
  await game.tapAnywhere();
  await game.tapAnywhere();
  await game.wait(1);
  await game.expectDialog('HelpDialog');
  await game.tapAnywhere();
  await game.wait(1);
  await game.tap('OnClickOK');
  await game.wait(1);
  for (let i = 0; i < 3; ++i) await game.tapAnywhere();
  await game.wait(1);
  await game.expectNoDialog();
  await game.expectPage('Home');

  await game.tap('OnClickStudio');
  await game.wait(2);
  await game.expectPage('Studio');
  await game.tap('OnClickCharacter');
  await game.wait(2);
  await game.tap('OnPress');
  await game.wait(2);
  await game.tap('OnClickItem');
  await game.wait(2);
  await game.tap('OnPress');
  await game.wait(2);
  await game.screenshot('studio');
  await game.tap('OnClickStart');
  await game.wait(3);
  await game.expectPage('Broadcast');
  await game.screenshot('broadcast');

  // The tab is closed for the whole broadcast and opened after its end.
  await game.page.close();
  await context.clock.fastForward(605 * 1000);
  game = await open(context, url, 'desktop-reopened', false);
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
  game = new Game(game.page, 'desktop-reloaded', false);
  for (let tries = 0; tries < 600; ++tries) {
    if (await game.page.evaluate(() => window.kilnFirstFrame !== undefined)) break;
    await game.wait(0.1);
    await game.page.waitForTimeout(50);
  }
  await game.wait(4);
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectNoDialog();
  await game.expectText('zudチャンネル');
  await game.expectText('あと68人');
  await game.screenshot('home');
  return game.errors;
}

async function phoneWithTouch(browser, url) {
  const context = await newContext(browser, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const game = await open(context, url, 'phone', true);
  await game.wait(4);
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectDialog('TutorialDialog');
  for (let i = 0; i < 3; ++i) await game.tapAnywhere();
  await game.wait(1);
  await game.expectDialog('ChannelNameConfirm');
  await game.screenshot('channel-name');
  await context.close();
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'kiln-web-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
let browser;
try {
  browser = await chromium.launch({ executablePath: findChromium(), args,
    ...(process.getuid?.() === 0 ? { chromiumSandbox: false } : {}) });
  const desktop = await newContext(browser, { viewport: { width: 1280, height: 800 } });
  await tutorialAndFirstBroadcast(desktop, url);
  await desktop.close();
  await phoneWithTouch(browser, url);
  console.log('web: the tutorial, the first broadcast, the result and a reload played; the phone took taps');
} finally {
  await browser?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
