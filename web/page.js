// SPDX-License-Identifier: MIT
// The page around the game: the start on the first key or touch (browsers start
// sound only after one), the whole-factor scaling, full screen, the touch stick
// and buttons, the pause when the page is hidden, and the score table kept in
// the browser's storage, shared by every tab of the page.
'use strict';

// All but Module stays inside: the game's script declares names of its own.
(() => {

  const SCORES_KEY = 'zorvak7731.scores';
  const SCORES_PATH = '/data/scores.lst';
  const SCORES_BYTES = 224;
  // The handheld's button entries that the touch controls press.
  const BUTTON_A = 12;
  const BUTTON_START = 8;
  // The stick's eight directions, counter-clockwise from right, as entries.
  const STICK_ENTRIES = [6, 7, 0, 1, 2, 3, 4, 5];

  const page = { loadAt: null, readyAt: null, startAt: null, firstFrameAt: null, running: false };
  window.zorvakPage = page;
  let wanted = false;
  let scoresNode = null;

  // The storage's text this tab last read or wrote: another tab's save shows as
  // a change of it.
  let storedText = null;

  function tableOf(text) {
    if (text === null) return null;
    try {
      const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      return bytes.length === SCORES_BYTES ? bytes : null;
    } catch (e) {
      return null; // not base64
    }
  }

  function currentNode() {
    try {
      return FS.lookupPath(SCORES_PATH).node;
    } catch (e) {
      return null;
    }
  }

  // The stored table into the game's file, as another game's save on the
  // desktop: read at the start, and before every frame, so that the game's next
  // save merges its new entries into the table another tab kept, by the
  // desktop's rule. A damaged or missing table leaves the file as it is.
  function readStoredScores() {
    let text = null;
    try {
      text = localStorage.getItem(SCORES_KEY);
    } catch (e) {
      return; // no storage
    }
    if (text === storedText) return;
    storedText = text;
    const bytes = tableOf(text);
    if (bytes === null) return;
    FS.writeFile(SCORES_PATH, bytes);
    scoresNode = currentNode();
  }

  function sayNotKept(why) {
    const note = document.getElementById('note');
    note.textContent = `The score table could not be kept in this browser (${why}).`;
    note.style.display = 'block';
  }

  // After the game's own save, and only then: its table as the game wrote it.
  function storeScores() {
    let bytes;
    try {
      bytes = FS.readFile(SCORES_PATH);
    } catch (e) {
      return;
    }
    if (bytes.length !== SCORES_BYTES) return;
    const text = btoa(String.fromCharCode.apply(null, bytes));
    try {
      localStorage.setItem(SCORES_KEY, text);
      storedText = text;
    } catch (e) {
      sayNotKept(e.name || 'no storage');
    }
  }

  // The game replaces the file as a whole when it saves: a new file behind the
  // name is a new table. Nothing changes storage between the frame's start,
  // which read it, and this, both in one task of this tab.
  function storeScoresIfSaved() {
    const node = currentNode();
    if (node !== null && node !== scoresNode) {
      scoresNode = node;
      storeScores();
    }
  }

  function fit() {
    const area = document.getElementById('game');
    const k = Math.max(1, Math.floor(Math.min(area.clientWidth / 320, area.clientHeight / 240)));
    document.documentElement.style.setProperty('--k', k);
  }

  function start() {
    if (!wanted || page.running || page.readyAt === null) return;
    page.running = true;
    page.startAt = performance.now();
    readStoredScores();
    scoresNode = currentNode();
    Module.callMain([]);
    fit();
  }

  function wantStart() {
    if (wanted) return;
    wanted = true;
    document.getElementById('start').style.display = 'none';
    start();
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // The sounds are read from the package and decoded when the game loads them.
    noAudioDecoding: true,
    // ?seed=N in the page's address plays the game of that seed, as ZORVAK_SEED
    // does on the desktop; the game's environment is made before it loads.
    preRun: [() => {
      const seed = new URLSearchParams(location.search).get('seed');
      if (seed !== null) Module.ENV.ZORVAK_SEED = seed;
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: () => {
      page.readyAt = performance.now();
      start();
    },
    preMainLoop: () => {
      readStoredScores();
    },
    postMainLoop: () => {
      if (page.firstFrameAt === null) page.firstFrameAt = performance.now();
      storeScoresIfSaved();
    },
  };

  function leaveFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
  }

  // Escape and Tab only leave full screen: a page has nothing to quit to.
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      event.stopImmediatePropagation();
      leaveFullscreen();
      return;
    }
    wantStart();
  }, true);
  window.addEventListener('keyup', (event) => {
    if (event.key === 'Escape' || event.key === 'Tab') event.stopImmediatePropagation();
  }, true);
  window.addEventListener('pointerdown', wantStart, true);
  window.addEventListener('touchstart', wantStart, true);

  // Not every first gesture lets a page start its sound (a touch only does when it
  // ends, a lone Shift never): the sound starts with the first one that does.
  function resumeSound() {
    if (typeof SDL !== 'undefined' && SDL.audioContext && SDL.audioContext.state === 'suspended') {
      SDL.audioContext.resume().catch(() => {});
    }
  }
  for (const type of ['keydown', 'keyup', 'pointerup', 'touchend', 'click']) {
    window.addEventListener(type, resumeSound, true);
  }

  document.getElementById('full').addEventListener('click', (event) => {
    event.currentTarget.blur();
    if (document.fullscreenElement) leaveFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  // Hidden like a desktop window losing the focus: a running game pauses. The
  // table is not stored here: only the game's saves are, or this tab's old table
  // would replace the one another tab kept since.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden') return;
    if (page.running) Module._zorvak_page_hidden();
  });

  function press(entry, down) {
    if (page.running) Module._zorvak_touch_button(entry, down ? 1 : 0);
  }

  // Touch: the stick presses one of eight directions, diagonals included; each
  // button holds its entry while a finger is on it.
  function setUpTouch() {
    document.body.classList.add('has-touch');
    const stick = document.getElementById('stick');
    const knob = document.getElementById('knob');
    let held = -1;
    const hold = (entry) => {
      if (entry === held) return;
      if (held >= 0) press(held, false);
      held = entry;
      if (held >= 0) press(held, true);
    };
    const follow = (event) => {
      event.preventDefault();
      const touch = event.targetTouches[0];
      if (!touch) {
        hold(-1);
        knob.style.transform = '';
        return;
      }
      const box = stick.getBoundingClientRect();
      const radius = box.width / 2;
      const dx = touch.clientX - (box.left + radius);
      const dy = touch.clientY - (box.top + radius);
      const distance = Math.hypot(dx, dy) / radius;
      const shown = distance > 1 ? 0.5 / distance : 0.5;
      knob.style.transform = `translate(${dx * shown}px, ${dy * shown}px)`;
      if (distance < 0.3) {
        hold(-1);
        return;
      }
      const sector = Math.round(Math.atan2(-dy, dx) / (Math.PI / 4));
      hold(STICK_ENTRIES[(sector + 8) % 8]);
    };
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
      stick.addEventListener(type, follow, { passive: false });
    }
    for (const [id, entry] of [['button1', BUTTON_A], ['button2', BUTTON_START]]) {
      const button = document.getElementById(id);
      const set = (down) => (event) => {
        event.preventDefault();
        press(entry, down && event.targetTouches.length > 0);
      };
      button.addEventListener('touchstart', set(true), { passive: false });
      button.addEventListener('touchend', set(false), { passive: false });
      button.addEventListener('touchcancel', set(false), { passive: false });
    }
  }

  if ('ontouchstart' in window || navigator.maxTouchPoints > 0) setUpTouch();
  window.addEventListener('load', () => {
    page.loadAt = performance.now();
  });
  fit();
})();
