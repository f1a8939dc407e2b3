// SPDX-License-Identifier: MIT
// What a page costs on the title screen: every process of headless Chromium
// together (browser, renderer, GPU and utility processes), over 20 s, with the
// picture at 3x as the desktop's window in the benchmark. Prints "TAB%", the
// share of one core.
//
//   node web_cpu.js SITE_DIR CASE
//
// CASE: game (the game's page, its title with music), game-silent (the same
// page in a browser with no Web Audio and whose media elements play nothing, so
// that the game runs without sound, as with no sound device: without Web Audio
// the browser's SDL would play the music through a media element), floor and
// floor-sound (tools/bench/floor.html, the floor any page pays for the same
// picture, with the title's music looping or without; SITE_DIR then holds
// floor.html and title.ogg), and floor-pads (the silent floor listening for
// pads, as the game's page does).
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../tests/web/node_modules/puppeteer-core'));

const SECONDS_MEASURED = 20;
const TICKS_PER_SECOND = 100; // the kernel's USER_HZ on Linux
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', dir], { stdio: ['ignore', 'pipe', 'ignore'] });
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
    server.on('exit', () => reject(new Error('the web server did not start')));
  });
}

// Processor ticks of a process and all its descendants.
function treeTicks(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch (e) {
      // gone meanwhile
    }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p) || 0) {
      if (p === root) {
        total += t;
        break;
      }
    }
  }
  return total;
}

(async () => {
  const [site, kind] = process.argv.slice(2);
  const { server, url } = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvak-web-cpu-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    // (no sandbox only as root, where Chromium will not start with one)
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    if (kind === 'game-silent') {
      await page.evaluateOnNewDocument(() => {
        delete window.AudioContext;
        delete window.webkitAudioContext;
        HTMLMediaElement.prototype.play = () => Promise.resolve();
      });
    }
    if (kind.startsWith('floor')) {
      const asked = { 'floor-sound': '?sound', 'floor-pads': '?pads' }[kind] || '';
      await page.goto(`${url}floor.html${asked}`, { waitUntil: 'load' });
      while (await page.evaluate(() => window.floor.frames < 100)) await sleep(50);
    } else {
      await page.goto(url, { waitUntil: 'load' });
      await page.keyboard.press('Enter');
      // From the first frame, as the desktop's measure counts from the window.
      while (await page.evaluate(() => window.zorvakPage.firstFrameAt === null)) await sleep(50);
      await sleep(10500); // the splash reads no buttons before frame 701 (9.8 s)
      // held over a frame or two, as a player presses it
      await page.keyboard.down('Control');
      await sleep(100);
      await page.keyboard.up('Control');
    }
    await sleep(1000);
    const root = browser.process().pid;
    const before = treeTicks(root);
    await sleep(SECONDS_MEASURED * 1000);
    const used = treeTicks(root) - before;
    console.log((100 * used / TICKS_PER_SECOND / SECONDS_MEASURED).toFixed(2));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(`web_cpu: ${e.message}`);
  process.exit(1);
});
