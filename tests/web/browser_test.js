// SPDX-License-Identifier: MIT
// The web build in headless Chromium, driven through its DevTools protocol, and
// checked on the canvas's own pixels against our sheet and pictures with the
// desktop end-to-end test's probe.
//
//   node browser_test.js SCENARIO WEB_DIR DATA_DIR SCREEN_PROBE
//
// SCENARIO: session (start, splash, title, a game by keys, pause, a hidden or
// unfocused page pausing and silenced, size and first-frame goals), keys (the
// browser's keys left to it), pad (a pad plugged in late, a pad press starting),
// scale (the picture's factor and pixels at several sizes and pixel ratios),
// touch (the controls beside the picture, the on-screen stick and fire),
// offline (loading, cover, icons, installable, a reload with no network),
// release (the upload's zip in a frame of another origin), scores
// (a stored table through a reload onto the table screen; a damaged one ignored;
// a seed in the address), tabs (tabs sharing the stored table, the end of a run
// by a refused picture, storage that refuses the table), facts (zoom allowed, a
// description, the game's files asked for once the cover is painted,
// "Loading…" and a key pressed while loading, the keys below or
// beside the picture, no console message), silence (the sound held while
// nothing plays, and going on again with the next sound), hidden (a game hidden
// behind another tab paused when seen again).
'use strict';

const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [scenario, webDir, dataDir, probe] = process.argv.slice(2);
const SHEET = path.join(dataDir, 'graphics.bmp');
const TRANSFER_GOAL = 3 * 1024 * 1024;
const FIRST_FRAME_GOAL_MS = 1000;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvak-web-'));
let browser = null;

function fail(why) {
  throw new Error(why);
}
function ok(what) {
  console.log(`ok: ${what}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitUntil(seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await check()) return true;
    if (Date.now() > end) return false;
    await sleep(100);
  }
}

// python's server on a free port of 127.0.0.1 for the site alone, as `make serve-web` runs it.
const servers = [];
function startServer(dir = path.join(webDir, 'site')) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', dir], { stdio: ['ignore', 'pipe', 'pipe'] });
    servers.push(server);
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve(`http://127.0.0.1:${port[1]}/`);
    });
    server.stderr.resume();
    server.on('exit', () => reject(new Error('the web server did not start')));
  });
}

// ratio: the screen's device pixels per CSS pixel; a screenshot has the
// emulated ratio's size only when the browser's own is the same.
async function openBrowser(ratio = 1) {
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--autoplay-policy=user-gesture-required', `--force-device-scale-factor=${ratio}`],
  });
}

// A page that records every console error, page error and failed request.
// setUp, when given, runs in the page before any of its own scripts; onRequest,
// when given, decides on each of the page's requests from the first.
async function openPage(url, { touch = false, setUp = null, onRequest = null } = {}) {
  const page = await browser.newPage();
  if (setUp) await page.evaluateOnNewDocument(setUp);
  if (onRequest) {
    await page.setRequestInterception(true);
    page.on('request', onRequest);
  }
  page.problems = [];
  // The game prints only when something fails (a file, the sound), and the
  // browser's SDL warns about the same: any of these lines is a fault.
  // (Chromium's hint about reading a canvas back comes from this test's shots.)
  page.on('console', (m) => {
    if (!['error', 'warn', 'log'].includes(m.type())) return;
    if (m.text().startsWith('Canvas2D: Multiple readback')) return;
    page.problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => page.problems.push(`failed: ${r.url()}`));
  page.on('response', (r) => {
    if (r.status() >= 400) page.problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  await page.setViewport({ width: 800, height: 600, hasTouch: touch });
  page.transferred = 0;
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => {
    page.transferred += e.encodedDataLength;
  });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

function noProblems(page) {
  if (page.problems.length) fail(`the page reported:\n  ${page.problems.join('\n  ')}`);
}

// The canvas as a 24-bit BMP, for the probe at scale 1.
async function shoot(page) {
  const rgba = Buffer.from(await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, 320, 240).data;
    let s = '';
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return btoa(s);
  }), 'base64');
  const row = 320 * 3;
  const bmp = Buffer.alloc(54 + row * 240);
  bmp.write('BM', 0);
  bmp.writeUInt32LE(bmp.length, 2);
  bmp.writeUInt32LE(54, 10);
  bmp.writeUInt32LE(40, 14);
  bmp.writeInt32LE(320, 18);
  bmp.writeInt32LE(240, 22);
  bmp.writeUInt16LE(1, 26);
  bmp.writeUInt16LE(24, 28);
  for (let y = 0; y < 240; ++y) {
    for (let x = 0; x < 320; ++x) {
      const from = (y * 320 + x) * 4;
      const to = 54 + (239 - y) * row + x * 3;
      bmp[to] = rgba[from + 2];
      bmp[to + 1] = rgba[from + 1];
      bmp[to + 2] = rgba[from];
    }
  }
  const file = path.join(work, 'shot.bmp');
  fs.writeFileSync(file, bmp);
  return file;
}

async function probeShot(page, ...args) {
  const shot = await shoot(page);
  const run = spawnSync(probe, [shot, '1', ...args.map(String)], { encoding: 'utf8' });
  return run.status === 0 ? run.stdout : null;
}
const showsText = async (page, x, y, row, text) =>
  (await probeShot(page, 'text', SHEET, x, y, row, text)) !== null;
const showsPicture = async (page, name) =>
  (await probeShot(page, 'picture', path.join(dataDir, name))) !== null;
const showsSprite = async (page, ...rect) =>
  (await probeShot(page, 'sprite', SHEET, ...rect)) !== null;
async function findSprite(page, ...rect) {
  const out = await probeShot(page, 'find', SHEET, ...rect);
  return out === null ? null : out.trim().split(' ').map(Number);
}

async function expectText(page, seconds, x, y, row, text) {
  if (!(await waitUntil(seconds, () => showsText(page, x, y, row, text)))) {
    fail(`no '${text}' at (${x}, ${y}) in font row ${row}`);
  }
  ok(`'${text}' at (${x}, ${y}), row ${row}`);
}

// From the start overlay through the splash and its prompt to the title.
async function startToTitle(page, { startBy, button1 }) {
  const overlayNow = () => page.$eval('#start', (e) => ({
    shown: getComputedStyle(e).display !== 'none', text: e.textContent.trim(),
    ready: window.zorvakPage.readyAt !== null,
  }));
  // "Loading…" while the files load, then the prompt.
  const loading = await overlayNow();
  if (!loading.ready && (!loading.shown || loading.text !== 'Loading…')) {
    fail(`no "Loading…" while the files load: ${JSON.stringify(loading)}`);
  }
  await waitUntil(10, () => page.evaluate(() => window.zorvakPage.readyAt !== null));
  const overlay = await overlayNow();
  if (!overlay.shown || overlay.text !== 'Press a key or tap to start') {
    fail(`the start overlay is not shown: ${JSON.stringify(overlay)}`);
  }
  ok('the start overlay');
  if (await page.evaluate(() => window.zorvakPage.running)) fail('the game ran before a key');
  await startBy();
  if (!(await waitUntil(5, () => showsPicture(page, 'splash.bmp')))) {
    fail('the first splash picture is not shown');
  }
  ok('the first splash picture after the start');
  await expectText(page, 15, 32, 98, 0, 'PRESS CTRL OR BUTTON 1');
  await button1();
  await expectText(page, 5, 56, 16, 2, 'ZORVAK 7731!');
  // The start was a gesture that lets the page play sound, and the title's music
  // (rendered from its module) is playing in a loop.
  const sound = () => page.evaluate(() => ({
    context: SDL.audioContext ? SDL.audioContext.state : 'none',
    music: !!SDL.music.audio && !SDL.music.audio.paused && SDL.music.audio.loop === true,
  }));
  if (!(await waitUntil(3, async () => {
    const now = await sound();
    return now.context === 'running' && now.music;
  }))) {
    fail(`no music on the title: ${JSON.stringify(await sound())}`);
  }
  ok("the sound runs and the title's music loops");
}

// A press as a player makes it, long enough for a frame to see the key held
// (the events of one display refresh are read together), well under the 15
// frames after an unpause in which button 2 is ignored.
async function tapKey(page, key) {
  await page.keyboard.down(key);
  await sleep(100);
  await page.keyboard.up(key);
}

const shipX = async (page) => {
  const at = await findSprite(page, 0, 64, 16, 16);
  return at === null ? null : at[0];
};

// Moves the ship and waits until it has gone 20 pixels the way asked (sign of
// x), and, when rising is asked for too, upwards as well.
async function expectShipMoves(page, move, stop, sign, how, { rising = false } = {}) {
  const start = await findSprite(page, 0, 64, 16, 16);
  if (start === null) fail('no ship on the playfield');
  await move();
  const moved = await waitUntil(10, async () => {
    const at = await findSprite(page, 0, 64, 16, 16);
    return at !== null && (at[0] - start[0]) * sign >= 20 && (!rising || at[1] < start[1]);
  });
  await stop();
  if (!moved) fail(`${how} did not move the ship from (${start})`);
  ok(`${how} moves the ship`);
}

async function expectShot(page, fire, how) {
  const seen = await waitUntil(15, async () => {
    await fire();
    return waitUntil(1, async () => (await findSprite(page, 0, 96, 8, 8)) !== null);
  });
  if (!seen) fail(`no shot seen after ${how}`);
  ok(`${how} fires a shot`);
}

// The tab's processor time on the title screen, for the record (not a goal).
async function reportTitleCpu(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const before = await busy();
  const start = Date.now();
  await sleep(5000);
  const share = ((await busy()) - before) / ((Date.now() - start) / 1000);
  console.log(`note: the tab's main thread on the title screen: ${(share * 100).toFixed(1)}% of one core`);
}

// Counts, in the page, the browser's decodes of sound files and the sources
// started, before any of the page's own scripts.
const SOUND_COUNTERS = () => {
  window.soundCounts = { decodes: 0, starts: 0 };
  const decode = AudioContext.prototype.decodeAudioData;
  AudioContext.prototype.decodeAudioData = function (...args) {
    ++window.soundCounts.decodes;
    return decode.apply(this, args);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    ++window.soundCounts.starts;
    return start.apply(this, args);
  };
};

async function session(url) {
  const page = await openPage(url, { setUp: SOUND_COUNTERS });
  await startToTitle(page, {
    startBy: () => tapKey(page, 'Enter'),
    button1: () => tapKey(page, 'Control'),
  });
  const times = await page.evaluate(() => window.zorvakPage);
  const firstFrame = times.firstFrameAt - times.loadAt;
  console.log(`note: first frame ${firstFrame.toFixed(0)} ms after the load event, ` +
    `${(times.firstFrameAt - times.startAt).toFixed(0)} ms after the start`);
  // A goal of speed, printed for the record: a busy machine must not fail the test.
  console.log(`note: goal of a first frame under ${FIRST_FRAME_GOAL_MS} ms after the load ` +
    `event: ${firstFrame < FIRST_FRAME_GOAL_MS ? 'met' : 'MISSED'}`);
  console.log(`note: the page loaded ${page.transferred} bytes`);
  if (!(page.transferred > 0 && page.transferred < TRANSFER_GOAL)) {
    fail(`the page loaded ${page.transferred} bytes`);
  }
  ok(`everything loaded is under ${TRANSFER_GOAL} bytes`);

  // The screen at the largest whole factor that fits (the game area of an 800 x
  // 600 page takes 2), centred; no touch controls without a touch screen.
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left, w: r.width, h: r.height, rendering: getComputedStyle(c).imageRendering };
  });
  if (box.w !== 640 || box.h !== 480 || box.x !== 80 || box.rendering !== 'pixelated') {
    fail(`the canvas is not shown at 2x, centred, with sharp pixels: ${JSON.stringify(box)}`);
  }
  ok('the screen at 2x, centred, with sharp pixels');
  if (await page.$eval('#stick', (e) => getComputedStyle(e).display !== 'none')) {
    fail('touch controls shown without a touch screen');
  }
  await expectText(page, 5, 24, 32, 0, 'PRESS CTRL TO START');
  await expectText(page, 5, 56, 48, 3, ' 100 POINTS PLUS BONUS');
  await expectText(page, 5, 40, 128, 0, '    ARE DANGEROUS');
  if (!(await showsSprite(page, 32, 64, 16, 16, 32, 48))) fail('no sweeper picture on the title');
  ok("the title's pictures");
  await reportTitleCpu(page);

  await tapKey(page, 'Control');
  await expectText(page, 10, 0, 0, 1, '1UP');
  await expectText(page, 5, 80, 0, 1, 'HIGH SCORE');
  if (!(await waitUntil(10, async () => (await shipX(page)) !== null))) fail('no ship');
  await expectShipMoves(page, () => page.keyboard.down('ArrowRight'),
    () => page.keyboard.up('ArrowRight'), 1, 'Right');
  await expectShipMoves(page, () => page.keyboard.down('ArrowLeft'),
    () => page.keyboard.up('ArrowLeft'), -1, 'Left');
  await expectShot(page, () => tapKey(page, 'Control'), 'Ctrl');
  // Each shot plays an effect, loaded anew: the browser's table of sounds must
  // not keep an entry for every one played.
  for (let i = 0; i < 24; ++i) await tapKey(page, 'Control');
  await sleep(1500);
  const sounds = await page.evaluate(() => SDL.audios.length);
  if (sounds > 10) fail(`the table of sounds holds ${sounds} entries after 24 shots`);
  ok(`the table of sounds holds ${sounds} entries after 24 shots`);
  // Each effect file is decoded once, and every shot is a play of its own.
  const counts = await page.evaluate(() => window.soundCounts);
  if (counts.decodes > 6 || counts.starts <= counts.decodes) {
    fail(`sound files decoded ${counts.decodes} times for ${counts.starts} plays after 25 shots`);
  }
  ok(`sound files decoded ${counts.decodes} times for ${counts.starts} plays`);

  await tapKey(page, 'Backspace');
  await expectText(page, 5, 56, 56, 2, 'GAME BELATED!');
  await sleep(1000); // a pause holds the buttons for 60 frames
  await tapKey(page, 'Backspace');
  if (!(await waitUntil(5, async () => !(await showsText(page, 56, 56, 2, 'GAME BELATED!'))))) {
    fail('Backspace did not resume the game');
  }
  ok('Backspace pauses and resumes');

  // Escape and Tab leave the full screen and do nothing to the game: it runs on.
  for (const key of ['Escape', 'Tab']) {
    await page.click('#full');
    if (!(await waitUntil(3, () => page.evaluate(() => document.fullscreenElement !== null)))) {
      fail('the button did not switch to the full screen');
    }
    await tapKey(page, key);
    if (!(await waitUntil(3, () => page.evaluate(() => document.fullscreenElement === null)))) {
      fail(`${key} did not leave the full screen`);
    }
  }
  ok('the button switches to the full screen; Escape and Tab leave it');
  const before = await shipX(page);
  await sleep(300);
  if (before === null || (await page.evaluate(() => window.zorvakPage.running)) !== true) {
    fail('Escape or Tab ended the game');
  }
  await expectShipMoves(page, () => page.keyboard.down('ArrowRight'),
    () => page.keyboard.up('ArrowRight'), 1, 'after Escape and Tab, Right');

  await sleep(1000); // past the cool-down after the unpause
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await expectText(page, 5, 56, 56, 2, 'GAME BELATED!');
  ok('a hidden page pauses the game');
  await expectSound(page, 'suspended', 'a hidden page');
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await expectSound(page, 'running', 'the page shown again');

  // A click beside a frame, another window: the page loses the focus.
  await sleep(1000); // a pause holds the buttons for 60 frames
  await tapKey(page, 'Backspace');
  if (!(await waitUntil(5, async () => !(await showsText(page, 56, 56, 2, 'GAME BELATED!'))))) {
    fail('Backspace did not resume the game');
  }
  await sleep(1000); // past the cool-down after the unpause
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await expectText(page, 5, 56, 56, 2, 'GAME BELATED!');
  ok('a page that loses the focus pauses the game');
  await expectSound(page, 'suspended', 'a page without the focus');
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await expectSound(page, 'running', 'the focus back');
  noProblems(page);
  ok('no console message and no failed request');
}

async function expectSound(page, state, when) {
  if (!(await waitUntil(3, () => page.evaluate((s) => SDL.audioContext.state === s, state)))) {
    fail(`the sound is not ${state} with ${when}`);
  }
  ok(`the sound is ${state} with ${when}`);
}

// Nothing plays on the splash until its sound at frame 600 (8.4 s), and nothing
// again after it until the title's music: meanwhile the sound is held, so that
// the browser renders no silence, and each sound sets it going again with no
// gesture of the player's.
async function silence(url) {
  const page = await openPage(url, { setUp: SOUND_COUNTERS });
  await tapKey(page, 'Enter');
  await waitUntil(5, () => page.evaluate(() => typeof SDL !== 'undefined' && !!SDL.audioContext));
  await expectSound(page, 'suspended', 'the splash silent');
  if (await page.evaluate(() => window.soundCounts.starts) !== 0) fail('a sound played before the splash\'s own');
  if (!(await waitUntil(12, () => page.evaluate(() => window.soundCounts.starts > 0)))) {
    fail("the splash's sound never played");
  }
  await expectSound(page, 'running', "the splash's sound");
  await expectText(page, 5, 32, 98, 0, 'PRESS CTRL OR BUTTON 1');
  if (!(await waitUntil(10, () => page.evaluate(() => !SDL.channels.some((c) => c.audio && !c.audio.paused))))) {
    fail("the splash's sound never ended");
  }
  await expectSound(page, 'suspended', "the splash silent again after its sound");
  await tapKey(page, 'Control');
  await expectText(page, 5, 56, 16, 2, 'ZORVAK 7731!');
  await expectSound(page, 'running', "the title's music");
  noProblems(page);
  ok('no console message and no failed request');
}

// A tab behind another is hidden and runs no frames: the game it was playing
// is paused when it is seen again, however briefly it was hidden.
async function hidden(url) {
  const page = await openPage(url);
  await startToTitle(page, {
    startBy: () => tapKey(page, 'Enter'),
    button1: () => tapKey(page, 'Control'),
  });
  await sleep(1000); // the title reads no buttons in its first 60 frames
  await tapKey(page, 'Control');
  await expectText(page, 10, 0, 0, 1, '1UP');
  const visibility = () => page.evaluate(() => document.visibilityState);
  const other = await browser.newPage();
  await other.bringToFront();
  if (!(await waitUntil(5, async () => (await visibility()) === 'hidden'))) fail('the tab behind is not hidden');
  await page.bringToFront();
  if (!(await waitUntil(5, async () => (await visibility()) === 'visible'))) fail('the tab is not seen again');
  await expectText(page, 5, 56, 56, 2, 'GAME BELATED!');
  ok('a game hidden behind another tab is paused when seen again');
  noProblems(page);
  ok('no console message and no failed request');
}

// Keys as the page dispatches them, to the document as a player's would reach
// it: the browser's keys must come through not default-prevented, the game's
// taken. A recorder that runs before any other listener keeps each event, whose
// final state shows once the dispatch is over.
const BROWSER_KEYS = [
  ['F5', 'F5'], ['F11', 'F11'], ['F12', 'F12'], ['r', 'KeyR', { ctrlKey: true }],
  ['+', 'Equal', { ctrlKey: true }], ['-', 'Minus', { ctrlKey: true }],
  ['0', 'Digit0', { ctrlKey: true }], ['f', 'KeyF', { ctrlKey: true }],
  ['p', 'KeyP', { ctrlKey: true }], ['ArrowLeft', 'ArrowLeft', { altKey: true }],
  ['Tab', 'Tab'], ['Escape', 'Escape'], ['a', 'KeyA'], ['Enter', 'Enter'],
];
const GAME_KEYS = [
  ['ArrowLeft', 'ArrowLeft'], ['ArrowUp', 'ArrowUp', { ctrlKey: true }], [' ', 'Space'],
  ['Control', 'ControlLeft', { ctrlKey: true }], ['Backspace', 'Backspace'], ['p', 'KeyP'],
  ['=', 'Equal'], ['-', 'Minus'],
];

async function keys(url) {
  const page = await openPage(url);
  await tapKey(page, 'Enter');
  await waitUntil(5, () => page.evaluate(() => typeof SDL !== 'undefined' && SDL.events !== undefined &&
    window.zorvakPage.running));
  const prevented = (list) => page.evaluate((keys) => keys.map(([key, code, mods]) => {
    const event = new KeyboardEvent('keydown', { key, code, ...mods, bubbles: true, cancelable: true });
    document.dispatchEvent(event);
    document.dispatchEvent(new KeyboardEvent('keyup', { key, code, ...mods, bubbles: true, cancelable: true }));
    return event.defaultPrevented;
  }), list);
  const name = ([key, code, mods = {}]) => `${Object.keys(mods).join('+')}${mods.ctrlKey || mods.altKey ? '+' : ''}${code}`;
  const browsers = await prevented(BROWSER_KEYS);
  const taken = BROWSER_KEYS.filter((_, i) => browsers[i]).map(name);
  if (taken.length) fail(`the page took the browser's keys ${taken.join(', ')}`);
  ok(`the browser's keys come through: ${BROWSER_KEYS.map(name).join(', ')}`);
  const games = await prevented(GAME_KEYS);
  const left = GAME_KEYS.filter((_, i) => !games[i]).map(name);
  if (left.length) fail(`the game's keys ${left.join(', ')} reach the browser`);
  ok(`the game's keys are taken: ${GAME_KEYS.map(name).join(', ')}`);
  // In full screen Escape and Tab are the page's: they leave it, and the
  // browser does nothing more with them.
  await page.click('#full');
  if (!(await waitUntil(3, () => page.evaluate(() => document.fullscreenElement !== null)))) {
    fail('the button did not switch to the full screen');
  }
  const inFull = await prevented([['Tab', 'Tab']]);
  if (!inFull[0]) fail('Tab in the full screen reached the browser');
  ok('Tab in the full screen is taken');
  noProblems(page);
}

// A pad of the standard mapping, made by the test: the page reads the list the
// browser would give.
const PAD_SETUP = () => {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
  window.testPad = { id: 'test pad', index: 0, connected: true, mapping: 'standard',
    buttons, axes: [0, 0, 0, 0], timestamp: 0 };
  window.testPads = [];
  navigator.getGamepads = () => window.testPads;
  window.plugTestPad = () => {
    window.testPads = [window.testPad];
    const event = new Event('gamepadconnected');
    event.gamepad = window.testPad;
    window.dispatchEvent(event);
  };
  window.holdPadButton = (i, down) => {
    window.testPad.buttons[i] = { pressed: down, value: down ? 1 : 0 };
  };
};

async function pad(url) {
  const played = await openPage(url, { setUp: PAD_SETUP });
  await startToTitle(played, {
    startBy: () => tapKey(played, 'Enter'),
    button1: () => tapKey(played, 'Control'),
  });
  await played.evaluate(() => window.plugTestPad());
  const padTap = async (i) => {
    await played.evaluate((b) => window.holdPadButton(b, true), i);
    await sleep(100);
    await played.evaluate((b) => window.holdPadButton(b, false), i);
  };
  await sleep(1000); // the title reads no buttons in its first 60 frames
  await padTap(0);
  await expectText(played, 10, 0, 0, 1, '1UP');
  ok("a pad plugged in on the title starts a game with button 0");
  if (!(await waitUntil(10, async () => (await shipX(played)) !== null))) fail('no ship');
  await expectShipMoves(played, () => played.evaluate(() => window.holdPadButton(15, true)),
    () => played.evaluate(() => window.holdPadButton(15, false)), 1, "the pad's d-pad right");
  await expectShipMoves(played, () => played.evaluate(() => { window.testPad.axes[0] = -1; }),
    () => played.evaluate(() => { window.testPad.axes[0] = 0; }), -1, "the pad's left stick");
  await expectShot(played, () => padTap(0), "the pad's button 0");
  await sleep(1000);
  await padTap(9);
  await expectText(played, 5, 56, 56, 2, 'GAME BELATED!');
  ok("the pad's Start pauses");
  noProblems(played);

  // A pad's press on the start overlay starts the game as a key does.
  const started = await openPage(url, { setUp: PAD_SETUP });
  await waitUntil(10, () => started.evaluate(() => window.zorvakPage.readyAt !== null));
  await started.evaluate(() => {
    window.plugTestPad();
    window.holdPadButton(0, true);
  });
  if (!(await waitUntil(5, () => started.evaluate(() => window.zorvakPage.running &&
      getComputedStyle(document.getElementById('start')).display === 'none')))) {
    fail("a pad's press did not take the start overlay away");
  }
  ok("a pad's press takes the start overlay away and starts the game");
}

// The whole-factor table: CSS size of the page's area, device pixels per CSS
// pixel, and the device pixels a game pixel must take (0: less than one, the
// whole picture shown all the same).
const SCALES = [
  [800, 600, 1, 2], [640, 480, 1, 2], [1280, 720, 1.25, 3], [1366, 768, 1.25, 4],
  [844, 390, 3, 4], [390, 844, 3, 3], [1920, 1080, 2, 9], [300, 200, 1, 0],
];

// Each viewport's screenshot, in device pixels, against the canvas's own pixels
// scaled up by the factor: every device pixel of the picture must be its game
// pixel's colour. A pattern of random colours fills the canvas before the game
// starts; the overlay and buttons are put aside.
async function scale(url) {
  let page = null;
  let cdp = null;
  let ratioNow = 1;
  for (const [width, height, ratio, factor] of SCALES) {
    if (page === null || ratio !== ratioNow) {
      if (page !== null) {
        noProblems(page);
        await browser.close();
        await openBrowser(ratio);
      }
      ratioNow = ratio;
      page = await openPage(url);
      await page.evaluate(fillWithPattern);
      cdp = await page.createCDPSession();
    }
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await sleep(200);
    const box = await page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const where = `${width} x ${height} at ratio ${ratio}`;
    if (box.x < 0 || box.y < 0 || box.x + box.w > width + 0.01 || box.y + box.h > height + 0.01) {
      fail(`${where}: the picture is not wholly shown: ${JSON.stringify(box)}`);
    }
    if (factor === 0) {
      if (Math.abs(box.w / box.h - 4 / 3) > 0.01) fail(`${where}: the picture is not 4:3`);
      ok(`${where}: the whole picture, smaller`);
      continue;
    }
    const shot = (await cdp.send('Page.captureScreenshot', { format: 'png' })).data;
    const wrong = await page.evaluate(comparePicture, shot, box, factor, ratio);
    if (wrong !== null) fail(`${where}: not ${factor} device pixels a game pixel: ${wrong}`);
    ok(`${where}: ${factor} device pixels a game pixel, pixel for pixel`);
  }
  noProblems(page);
}

// In the page before the start: random colours on the canvas, the overlay and
// buttons put aside.
function fillWithPattern() {
  const c = document.getElementById('canvas').getContext('2d');
  const image = c.createImageData(320, 240);
  let seed = 12345;
  for (let i = 0; i < image.data.length; i += 4) {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    image.data.set([seed & 255, (seed >> 8) & 255, (seed >> 16) & 255, 255], i);
  }
  c.putImageData(image, 0, 0);
  for (const id of ['start', 'full', 'help']) document.getElementById(id).style.visibility = 'hidden';
  document.body.classList.add('running');
}

// In the page: the screenshot's device pixels under the canvas against the
// canvas's own pixels scaled up k times. Null when all agree, else what differs.
async function comparePicture(png, b, k, r) {
  const picture = new Image();
  picture.src = `data:image/png;base64,${png}`;
  await picture.decode();
  const seen = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
  seen.drawImage(picture, 0, 0);
  if (Math.round(b.w * r) !== 320 * k || Math.round(b.h * r) !== 240 * k) {
    return `the picture is ${b.w * r} x ${b.h * r} device pixels`;
  }
  const shown = seen.getImageData(Math.round(b.x * r), Math.round(b.y * r), 320 * k, 240 * k).data;
  const own = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 320, 240).data;
  let bad = 0;
  for (let y = 0; y < 240 * k; ++y) {
    for (let x = 0; x < 320 * k; ++x) {
      const s = (y * 320 * k + x) * 4;
      const o = (Math.floor(y / k) * 320 + Math.floor(x / k)) * 4;
      if (shown[s] !== own[o] || shown[s + 1] !== own[o + 1] || shown[s + 2] !== own[o + 2]) ++bad;
    }
  }
  return bad === 0 ? null : `${bad} device pixels of the picture wrong`;
}

// No touch control lies over the picture, on a tablet and a small touch screen.
async function controlsBesidePicture(page, width, height) {
  await page.setViewport({ width, height, hasTouch: true });
  await sleep(200);
  const over = await page.evaluate(() => {
    const picture = document.getElementById('canvas').getBoundingClientRect();
    return ['stick', 'fire', 'pause'].filter((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.left < picture.right && r.right > picture.left && r.top < picture.bottom &&
        r.bottom > picture.top;
    });
  });
  if (over.length) fail(`${width} x ${height}: ${over.join(', ')} over the picture`);
  ok(`${width} x ${height}: the touch controls beside the picture`);
}

async function touch(url) {
  const page = await openPage(url, { touch: true });
  await controlsBesidePicture(page, 1024, 768);
  await controlsBesidePicture(page, 768, 1024);
  await controlsBesidePicture(page, 800, 600);
  const labels = await page.$$eval('.touch.button', (all) => all.map((e) => e.textContent));
  if (labels.join() !== 'fire,pause') fail(`the touch buttons say ${labels}`);
  if (!(await page.$eval('#stick', (e) => getComputedStyle(e).display !== 'none'))) {
    fail('no touch stick on a touch screen');
  }
  const centre = async (id) => page.$eval(id, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2, w: r.width };
  });
  const stick = await centre('#stick');
  const button1 = await centre('#fire');
  const tap = async (at) => {
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(100);
    await page.touchscreen.touchEnd();
  };
  await startToTitle(page, {
    startBy: () => tap({ x: 400, y: 200 }),
    button1: () => tap(button1),
  });
  await sleep(1000); // the title reads no buttons in its first 60 frames
  await tap(button1);
  await expectText(page, 10, 0, 0, 1, '1UP');
  if (!(await waitUntil(10, async () => (await shipX(page)) !== null))) fail('no ship');
  await expectShipMoves(page, async () => {
    await page.touchscreen.touchStart(stick.x, stick.y);
    await page.touchscreen.touchMove(stick.x - stick.w * 0.45, stick.y);
  }, () => page.touchscreen.touchEnd(), -1, 'the stick pushed left');
  // Up and to the right, a diagonal: the ship must go right.
  await expectShipMoves(page, async () => {
    await page.touchscreen.touchStart(stick.x, stick.y);
    await page.touchscreen.touchMove(stick.x + stick.w * 0.4, stick.y - stick.w * 0.4);
  }, () => page.touchscreen.touchEnd(), 1, 'the stick pushed up and right', { rising: true });
  await expectShot(page, () => tap(button1), 'button 1');
  noProblems(page);
  ok('no console message and no failed request');
}

// A table of 14 rows as the game stores it: initials, score, level, newest flag.
function storedTable() {
  const bytes = Buffer.alloc(224);
  for (let r = 0; r < 14; ++r) {
    bytes.write(r === 0 ? 'WEB' : 'ZZZ', r * 16, 'latin1');
    bytes.writeInt32LE(r === 0 ? 987654 : 1000 - r * 10, r * 16 + 4);
    bytes.writeInt32LE(r === 0 ? 42 : 1, r * 16 + 8);
    bytes.writeInt32LE(0, r * 16 + 12);
  }
  return bytes.toString('base64');
}

async function scores(url) {
  const page = await openPage(url);
  await page.evaluate(() => localStorage.setItem('zorvak7731.scores', 'not a table'));
  await page.reload({ waitUntil: 'load' });
  await tapKey(page, 'Enter');
  await waitUntil(5, () => page.evaluate(() => window.zorvakPage.running));
  const damaged = await page.evaluate(() => FS.analyzePath('/data/scores.lst').exists);
  if (damaged) fail('a damaged stored table reached the game');
  ok('a damaged stored table leaves the built-in one');

  const table = storedTable();
  await page.evaluate((t) => localStorage.setItem('zorvak7731.scores', t), table);
  await page.reload({ waitUntil: 'load' });
  await tapKey(page, 'Enter');
  await expectText(page, 15, 32, 98, 0, 'PRESS CTRL OR BUTTON 1');
  await tapKey(page, 'Control');
  // The attract cycle: the title, a demo game, then the table.
  await expectText(page, 60, 40, 8, 2, 'ALL TIME BEST PLAYERS');
  await expectText(page, 2, 48, 40, 0, 'WEB');
  await expectText(page, 2, 144, 40, 0, '987654');
  await expectText(page, 2, 114, 40, 0, '42');
  ok('the stored table came through the reload onto the table screen');
  // Only the game's own saves are stored: hiding the page stores nothing.
  await page.evaluate((key) => localStorage.removeItem(key), SCORES_KEY);
  await hidePage(page);
  await sleep(500);
  if ((await storedScores(page)) !== null) fail('hiding the page stored a table');
  ok('hiding the page stores nothing');
  noProblems(page);
  ok('no console message and no failed request');

  // The page's address may name the seed, read as ZORVAK_SEED on the desktop:
  // digits alone, leading zeros allowed. Anything else is said so in one line
  // that quotes the address's own text (%-escaped): letters whose low bytes are
  // digits play no seed, and a newline splits no line.
  const seeds = [
    { address: '00000000004294967295', said: null },
    { address: 'seven', said: 'seven' },
    { address: '%C4%B5%C4%B1', said: '%C4%B5%C4%B1' },
    { address: '5%0A', said: '5%0A' },
  ];
  for (const { address, said } of seeds) {
    const seeded = await openPage(`${url}?seed=${address}`);
    await tapKey(seeded, 'Enter');
    if (!(await waitUntil(5, () => seeded.evaluate(() => window.zorvakPage.running)))) {
      fail(`?seed=${address}: the game did not start`);
    }
    // Console lines arrive in order: past this one, the game's start has said all.
    await seeded.evaluate(() => console.log('seed checked'));
    await waitUntil(5, () => seeded.problems.some((p) => p.endsWith('seed checked')));
    const lines = seeded.problems.filter((p) => p.includes('ZORVAK_SEED'));
    const want = said === null ? [] :
      [`console warn: ZORVAK_SEED is '${said}', not a whole number from 0 to 4294967295: ` +
        'the clock seeds the game'];
    if (JSON.stringify(lines) !== JSON.stringify(want)) {
      fail(`?seed=${address}: the page said ${JSON.stringify(lines)}, not ${JSON.stringify(want)}`);
    }
    await seeded.close();
  }
  ok('the seed in the address reaches the game, read as on the desktop');
}

const SCORES_KEY = 'zorvak7731.scores';
const storedScores = (page) => page.evaluate((key) => localStorage.getItem(key), SCORES_KEY);

async function hidePage(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// A whole 24-bit BMP of one colour, as base64.
function solidBmp(w, h, [r, g, b]) {
  const row = (w * 3 + 3) & ~3;
  const bmp = Buffer.alloc(54 + row * h);
  bmp.write('BM', 0);
  bmp.writeUInt32LE(bmp.length, 2);
  bmp.writeUInt32LE(54, 10);
  bmp.writeUInt32LE(40, 14);
  bmp.writeInt32LE(w, 18);
  bmp.writeInt32LE(h, 22);
  bmp.writeUInt16LE(1, 26);
  bmp.writeUInt16LE(24, 28);
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) bmp.set([b, g, r], 54 + y * row + x * 3);
  }
  return bmp.toString('base64');
}

// A tab of the game whose second splash picture (frame 480) is red and 160 x
// 120, not the screen's size: the run ends in that frame, which is not shown.
async function openQuittingTab(url) {
  const page = await openPage(url);
  await waitUntil(10, () => page.evaluate(() => window.zorvakPage.readyAt !== null));
  await page.evaluate((b64) => {
    FS.unlink('/data/splash2.bmp'); // the package's files are read-only
    FS.writeFile('/data/splash2.bmp', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
  }, solidBmp(160, 120, [255, 0, 0]));
  return page;
}

// Such a tab's one word: the refused picture, named on the game's standard
// error, once, and nothing else.
function namedRefusedPicture(page) {
  const named = page.problems.filter((p) => p.includes('Cannot load data/splash2.bmp: 160x120'));
  if (named.length !== 1) fail(`the refused picture was named ${named.length} times`);
  page.problems = page.problems.filter((p) => !named.includes(p));
  noProblems(page);
}

const redPixels = (page) => page.evaluate(() => {
  const d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 320, 240).data;
  let red = 0;
  for (let i = 0; i < d.length; i += 4) red += d[i] > 200 && d[i + 1] < 50 && d[i + 2] < 50;
  return red;
});

// Two tabs of the page: what one tab keeps is never replaced by another tab's
// older table, whether that tab is hidden or saves; a canvas picture refused in
// play is never shown, and the end it brings saves the table; storage that
// refuses the table is said on the page.
async function tabs(url) {
  const first = await openPage(url);
  // No table stored: the second tab plays the built-in one, which is new to the
  // storage, so that its end has a table to save (an end with nothing new saves
  // nothing).
  await first.evaluate(() => localStorage.clear());
  const second = await openQuittingTab(url);
  await second.evaluate(() => { // what this tab stores, in order
    const setItem = Storage.prototype.setItem;
    window.storedTexts = [];
    Storage.prototype.setItem = function (key, value) {
      window.storedTexts.push(value);
      return setItem.call(this, key, value);
    };
  });
  await tapKey(second, 'Enter'); // it loads what is stored now: nothing
  await waitUntil(5, () => second.evaluate(() => window.zorvakPage.running));

  // The first tab keeps a table of its own, as its game's save would.
  const kept = Buffer.from(storedTable(), 'base64');
  kept.write('TAB', 16, 'latin1');
  kept.writeInt32LE(900000, 20);
  kept.writeInt32LE(1, 28);
  const keptText = kept.toString('base64');
  await first.evaluate((key, t) => localStorage.setItem(key, t), SCORES_KEY, keptText);
  await hidePage(second);
  await sleep(500);
  if ((await storedScores(first)) !== keptText) fail('a hidden tab replaced the table another tab kept');
  ok("a hidden tab leaves the table another tab kept");

  // The second tab's run ends in frame 480 and saves: its save takes the table
  // the first tab kept, as a desktop game takes the table another game saved.
  await second.bringToFront();
  const stores = () => second.evaluate(() => window.storedTexts);
  if (!(await waitUntil(20, async () => (await stores()).length > 0))) {
    fail('the end of the run stored no table');
  }
  await sleep(500);
  const stored = await stores();
  if (stored.length !== 1 || stored[0] !== keptText) {
    fail(`the tab stored ${stored.length} tables, not once the kept one`);
  }
  ok("the end of a run saves, and its save takes the table another tab kept");
  if ((await redPixels(second)) !== 0) fail('the refused picture was shown');
  ok('a canvas picture of another size is never shown');
  namedRefusedPicture(second);
  ok('the end of such a run names the picture, once');

  // Storage that refuses the table: one line on the page says so. Again none is
  // stored, so that the third tab's end saves the built-in one.
  await first.evaluate(() => localStorage.clear());
  const third = await openQuittingTab(url);
  await third.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('the quota is used up', 'QuotaExceededError');
    };
  });
  await tapKey(third, 'Enter');
  const note = () => third.$eval('#note', (e) => ({
    shown: getComputedStyle(e).display !== 'none', text: e.textContent,
  }));
  if (!(await waitUntil(20, async () => (await note()).shown))) fail('no word that the table was not kept');
  const said = (await note()).text;
  if (!/score table could not be kept/.test(said) || !said.includes('QuotaExceededError')) {
    fail(`the page said: ${said}`);
  }
  ok(`storage that refuses the table is said on the page: ${said}`);
  namedRefusedPicture(third);
  noProblems(first);
  ok('no console message and no failed request');
}

// The first visit shows the loading bar and the cover, registers the service
// worker and makes the page installable; a reload with no network then plays.
async function offline(url) {
  const page = await openPage(url);
  const before = await page.evaluate(() => ({
    loading: document.getElementById('loading') !== null,
    cover: document.getElementById('cover').naturalWidth,
    icon: document.querySelector('link[rel=icon]').href,
  }));
  if (!before.loading || before.cover !== 320 || !before.icon.endsWith('icon-32.png')) {
    fail(`no loading bar, cover or icon: ${JSON.stringify(before)}`);
  }
  await waitUntil(10, () => page.evaluate(() => window.zorvakPage.readyAt !== null));
  if (await page.$eval('#loading', (e) => getComputedStyle(e).display !== 'none')) {
    fail('the loading bar stays once the game is loaded');
  }
  ok('a loading bar until the game is loaded, the title screen as the cover, our icon');
  if (!(await waitUntil(20, () => page.evaluate(async () => {
    const worker = await navigator.serviceWorker.getRegistration();
    return !!worker && !!worker.active && !!navigator.serviceWorker.controller;
  })))) {
    await page.reload({ waitUntil: 'load' });
  }
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
  ok('Chromium finds the page installable');
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await tapKey(page, 'Enter');
  if (!(await waitUntil(10, () => showsPicture(page, 'splash.bmp')))) fail('no game after a reload offline');
  ok('with no network the page reloads and the game starts');
}

// The zip for game hosting sites, unpacked and served on one origin, in a
// frame of a page on another origin without allow="fullscreen": everything
// it loads comes from its own folder, and the game starts in the frame.
async function release() {
  const zips = fs.readdirSync(webDir).filter((f) => /^zorvak7731-.*-web\.zip$/.test(f));
  if (zips.length !== 1) fail(`not one zip in ${webDir}: ${zips}`);
  const unpacked = path.join(work, 'upload');
  const unzip = spawnSync('unzip', ['-q', path.join(webDir, zips[0]), '-d', unpacked]);
  if (unzip.status !== 0) fail('the zip does not unpack');
  if (!fs.existsSync(path.join(unpacked, 'index.html'))) fail('no index.html at the root of the zip');
  const html = fs.readFileSync(path.join(unpacked, 'index.html'), 'utf8');
  const absolute = [...html.matchAll(/(?:src|href)="([^"]*)"/g)].map((m) => m[1])
    .filter((u) => u.startsWith('/') || /^[a-z]+:/.test(u));
  if (absolute.length) fail(`index.html names ${absolute.join(', ')}`);
  ok(`${zips[0]}: index.html at its root, relative paths only`);
  const game = await startServer(unpacked);
  const host = await startServer(work);
  fs.writeFileSync(path.join(work, 'host.html'),
    `<!DOCTYPE html><link rel="icon" href="data:,"><body style="margin:0"><iframe src="${game}index.html" width="800" height="600"></iframe>`);
  const page = await openPage(`${host}host.html`);
  const requested = [];
  page.on('request', (r) => requested.push(r.url()));
  const frame = await waitFrame(page);
  await frame.waitForFunction(() => window.zorvakPage && window.zorvakPage.readyAt !== null);
  if (await frame.$eval('#full', (e) => getComputedStyle(e).display !== 'none')) {
    fail('a full screen button in a frame that may not have the full screen');
  }
  ok('no full screen button in a frame without allow="fullscreen"');
  await page.click('iframe');
  await tapKey(page, 'Enter');
  if (!(await waitUntil(10, () => frame.evaluate(() => window.zorvakPage.running)))) {
    fail('the game did not start in the frame');
  }
  const lit = await waitUntil(10, () => frame.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 320, 240).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 0) return true;
    return false;
  }));
  if (!lit) fail('the frame shows no picture');
  const elsewhere = requested.filter((u) => !u.startsWith(game) && !u.startsWith(host));
  if (elsewhere.length) fail(`requests elsewhere: ${elsewhere.join(', ')}`);
  noProblems(page);
  ok('the game plays in a frame of another origin, loading only its own files');
}

// What every visitor's browser, search engine and audit reads off the page: zoom
// allowed (the touch controls alone keep the browser's gestures), a description,
// "Loading…" until the game can start with a key pressed meanwhile kept as the
// start, the keys below or beside the picture where there is room, and no
// console message.
async function facts(url) {
  // The game's package held back, so that the page is still loading at the key.
  const held = [];
  let holding = true;
  const page = await openPage(url, {
    onRequest: (r) => (holding && r.url().endsWith('.data') ? held.push(r) : r.continue()),
  });
  const head = await page.evaluate(() => ({
    viewport: document.querySelector('meta[name=viewport]').content,
    description: (document.querySelector('meta[name=description]') || { content: '' }).content,
    touchAction: getComputedStyle(document.getElementById('fire')).touchAction,
    bodyTouchAction: getComputedStyle(document.body).touchAction,
  }));
  if (/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(head.viewport)) {
    fail(`the page may not be zoomed: ${head.viewport}`);
  }
  if (head.description.trim().length < 50) fail(`no description: ${JSON.stringify(head.description)}`);
  if (head.touchAction !== 'none' || head.bodyTouchAction === 'none') {
    fail(`touch-action: ${JSON.stringify(head)}`);
  }
  ok('zoom allowed, a description, touch-action only on the touch controls');

  // The cover, the page's largest paint, does not share the connection with the
  // game's files: they are asked for once it is painted.
  const gameAskedAt = () => page.evaluate(() => {
    const script = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/zorvak7731.js'));
    return script ? script.startTime : null;
  });
  if (!(await waitUntil(10, async () => (await gameAskedAt()) !== null))) fail("the game's script was never asked for");
  const coverPaintedAt = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const cover = list.getEntries().find((e) => e.element === document.getElementById('cover'));
      if (cover) resolve(cover.startTime);
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  }));
  const askedAt = await gameAskedAt();
  if (!(askedAt >= coverPaintedAt)) {
    fail(`the game's script was asked for at ${askedAt} ms, before the cover was painted at ${coverPaintedAt} ms`);
  }
  ok("the game's files asked for once the cover is painted");

  const keysBelow = await page.evaluate(() => {
    const keys = document.getElementById('keys').getBoundingClientRect();
    const picture = document.getElementById('cover').getBoundingClientRect();
    return { keysTop: keys.top, pictureBottom: picture.bottom };
  });
  if (keysBelow.keysTop < keysBelow.pictureBottom) fail(`the keys cover the picture: ${JSON.stringify(keysBelow)}`);
  ok('the keys below the picture');

  // Without room below: beside the picture's bottom where the right margin is
  // wide enough, else over the picture's bottom rows.
  const KEYS_PLACES = [
    { width: 1366, height: 768, place: 'beside' }, // 3x: 24 px below, 203 px on the right
    { width: 1100, height: 740, place: 'over' }, // 3x: 10 px below, 70 px on the right
  ];
  const keysPlace = () => page.evaluate(() => {
    const keys = document.getElementById('keys').getBoundingClientRect();
    const picture = document.getElementById('cover').getBoundingClientRect();
    const within = keys.right <= innerWidth + 0.5 && keys.bottom <= innerHeight + 0.5;
    if (keys.left >= picture.right - 0.5 && keys.top >= picture.top - 0.5 &&
        Math.abs(keys.bottom - picture.bottom) < 0.5 && within) return 'beside';
    if (keys.top < picture.bottom && keys.bottom > picture.top && within) return 'over';
    return JSON.stringify({ keys, picture });
  });
  for (const { width, height, place } of KEYS_PLACES) {
    await page.setViewport({ width, height });
    if (!(await waitUntil(5, async () => (await keysPlace()) === place))) {
      fail(`at ${width} x ${height} the keys are not ${place} the picture: ${await keysPlace()}`);
    }
    ok(`at ${width} x ${height} the keys are ${place} the picture`);
  }
  await page.setViewport({ width: 800, height: 600 });

  if (!(await waitUntil(10, () => held.length > 0))) fail("the game's package was never asked for");
  await tapKey(page, 'Enter');
  const during = await page.evaluate(() => ({
    text: document.getElementById('start').textContent.trim(),
    shown: getComputedStyle(document.getElementById('start')).display !== 'none',
    running: window.zorvakPage.running,
  }));
  if (during.text !== 'Loading…' || !during.shown || during.running) {
    fail(`while loading: ${JSON.stringify(during)}`);
  }
  ok('"Loading…" while the files load, the key kept');
  holding = false;
  for (const r of held) r.continue();
  if (!(await waitUntil(10, () => page.evaluate(() => window.zorvakPage.running)))) {
    fail('the key pressed while loading did not start the game');
  }
  if (!(await waitUntil(5, () => showsPicture(page, 'splash.bmp')))) fail('no splash after the start');
  ok('the key pressed while loading started the game once it could');
  noProblems(page);
  ok('no console message and no failed request');
}

async function waitFrame(page) {
  for (let i = 0; i < 100; ++i) {
    const frame = page.frames().find((f) => f !== page.mainFrame());
    if (frame) return frame;
    await sleep(100);
  }
  return fail('no frame');
}

const scenarios = { session, keys, pad, scale, touch, offline, release, scores, tabs, facts, silence, hidden };

(async () => {
  let status = 0;
  try {
    if (!scenarios[scenario]) fail(`unknown scenario ${scenario}`);
    const url = await startServer();
    await openBrowser();
    await scenarios[scenario](url);
  } catch (e) {
    console.log(`FAIL: ${e.message}`);
    status = 1;
  } finally {
    if (browser) await browser.close().catch(() => {});
    for (const server of servers) server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(status);
})();
