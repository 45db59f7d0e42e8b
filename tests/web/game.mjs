// The game's page in headless Chromium as a player meets it, for the browser test and the
// browser benchmark: real pointer and touch events at the places of the buttons the page
// reports, and the ways through the game both take. Needs playwright-core under
// $KILN_WEB_TOOLS and Chromium on PATH (or $KILN_CHROMIUM).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';

const require = createRequire(join(process.env.KILN_WEB_TOOLS, 'package.json'));
const { chromium } = require('playwright-core');

const REFERENCE = { w: 750, h: 1334 };

export function launchChromium() {
  const executablePath = process.env.KILN_CHROMIUM
    || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  return chromium.launch({ executablePath, args,
    ...(process.getuid?.() === 0 ? { chromiumSandbox: false } : {}) });
}

// A page of the game with the probe's questions and the player's moves. On a context with
// Playwright's fake clock installed, waits are the page's own time; otherwise they are real.
// Screenshots go to `out` when one is given.
export class Game {
  constructor(page, label, { touch = false, fakeClock = true, out = null } = {}) {
    this.page = page;
    this.label = label;
    this.touch = touch;
    this.fakeClock = fakeClock;
    this.out = out;
  }

  ask(fn, ...args) {
    return this.page.evaluate(([fn, args]) => {
      const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
      const returns = ['kiln_probe_shows_text', 'kiln_probe_frames'].includes(fn) ? 'number' : 'string';
      const answer = Module.ccall(fn, returns, types, args);
      return returns === 'string' ? JSON.parse(answer) : answer;
    }, [fn, args]);
  }

  async wait(seconds) {
    const ms = Math.round(seconds * 1000);
    if (this.fakeClock) await this.page.clock.runFor(ms);
    else await this.page.waitForTimeout(ms);
  }

  // Loading the module is the browser's work, not the clock's: waits for the first frame.
  async waitForFirstFrame() {
    for (let tries = 0; tries < 600; ++tries) {
      if (await this.page.evaluate(() => window.kilnFirstFrame !== undefined)) return;
      if (this.fakeClock) await this.wait(0.1);
      await this.page.waitForTimeout(50);
    }
    await this.fail(`no first frame; the page said: ${this.errors.join(' | ')}`);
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
    if (this.out) await this.page.screenshot({ path: join(this.out, `${this.label}-${name}.png`) });
  }

  async fail(why) {
    await this.screenshot('failure').catch(() => {});
    throw new Error(`${this.label}: ${why}`);
  }
}

// A new tab of the game at its first frame; what the page logs is kept in `errors`.
export async function open(context, url, label, options) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    errors.push(`[${message.type()}] ${message.text()}`);
  });
  await page.goto(url);
  const game = new Game(page, label, options);
  game.errors = errors;
  await game.waitForFirstFrame();
  return game;
}

// From the title of a new game to home under the tutorial's first page.
export async function titleToTutorial(game) {
  await game.wait(4);
  await game.screenshot('title');
  await game.tapAnywhere();
  await game.wait(3);
  await game.expectPage('Home');
  await game.expectDialog('TutorialDialog');
  await game.screenshot('tutorial');
}

// The tutorial from its first page: the channel's name, the first story, the first character
// and the help, to home with no dialog.
export async function playTutorial(game) {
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
}

// From home through the studio (the first character and item) to the running broadcast.
export async function startFirstBroadcast(game) {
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
}
