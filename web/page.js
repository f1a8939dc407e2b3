// SPDX-License-Identifier: MIT
// The page around the game: the start on the first key, touch or pad press
// (browsers start sound only after one), only the game's own keys taken, the
// scaling by whole device pixels, full screen, the touch stick and buttons beside
// the picture, pads through the Gamepad API, the pause and silence while the page
// is unseen, and the score table kept in the browser's storage, shared by every
// tab of the page.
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

  // The file's node, looked up in its folder's own entries: this runs after
  // every display refresh, and a whole path lookup costs more than the frame.
  let dataFolder = null;
  function currentNode() {
    if (dataFolder === null) {
      try {
        dataFolder = FS.lookupPath(SCORES_PATH.slice(0, SCORES_PATH.lastIndexOf('/'))).node;
      } catch (e) {
        return null;
      }
    }
    const node = dataFolder.contents[SCORES_PATH.slice(SCORES_PATH.lastIndexOf('/') + 1)];
    return node === undefined ? null : node;
  }

  // Another tab of the page changed the storage since this tab last read it:
  // the browser says so by an event, so that no frame need ask the storage.
  let storageChanged = false;
  window.addEventListener('storage', (event) => {
    if (event.key === null || event.key === SCORES_KEY) storageChanged = true;
  });

  // The stored table into the game's file, as another game's save on the
  // desktop: read at the start, and before every frame after another tab
  // changed it, so that the game's next save merges its new entries into the
  // table another tab kept, by the desktop's rule. A damaged or missing table
  // leaves the file as it is.
  function readStoredScores() {
    storageChanged = false;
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

  // The touch controls take this much of a corner, in CSS pixels: the stick on
  // the left, the two buttons on the right.
  const CONTROLS_SIZE = 160;

  // The picture's size and place in the page's area, in CSS pixels: the largest
  // whole number of device pixels per game pixel that fits, with room for the
  // touch controls beside or below it when there are any. An area too small for
  // one device pixel a game pixel still shows the whole picture, smaller.
  function placePicture(width, height, ratio, touch) {
    const room = (w, h) => !touch || (width - w) / 2 >= CONTROLS_SIZE || height - h >= CONTROLS_SIZE;
    let scale = Math.floor(Math.min((width * ratio) / 320, (height * ratio) / 240));
    while (scale > 1 && !room((320 * scale) / ratio, (240 * scale) / ratio)) --scale;
    let w = (320 * Math.max(scale, 1)) / ratio;
    let h = (240 * Math.max(scale, 1)) / ratio;
    if (scale < 1) {
      const shrink = Math.min(width / 320, height / 240);
      w = 320 * shrink;
      h = 240 * shrink;
    }
    // Centred, or above the controls when they sit below it; on whole device
    // pixels, so that no game pixel is split.
    const besideRoom = (width - w) / 2 >= CONTROLS_SIZE;
    const top = touch && !besideRoom ? Math.max(0, (height - CONTROLS_SIZE - h) / 2) : (height - h) / 2;
    const snap = (v) => Math.max(0, Math.floor(v * ratio)) / ratio;
    return { scale, left: snap((width - w) / 2), top: snap(top), width: w, height: h };
  }

  function fit() {
    const area = document.getElementById('game');
    const touch = document.body.classList.contains('has-touch');
    const at = placePicture(area.clientWidth, area.clientHeight, window.devicePixelRatio || 1, touch);
    // Through the style sheet: the browser's SDL sets the canvas's own size when
    // the screen opens, and the page's choice must win over it.
    const root = document.documentElement.style;
    for (const name of ['left', 'top', 'width', 'height']) root.setProperty(`--${name}`, `${at[name]}px`);
    placeKeys(area.clientWidth, area.clientHeight, at);
    document.body.classList.add('placed');
  }

  // The keys' strip goes below the picture where the page has room for it there,
  // else beside the picture's bottom on the right where that margin is wide
  // enough, else over the picture's bottom rows. It is measured in each place,
  // since its height depends on its width.
  const KEYS_BESIDE_WIDTH = 160;
  function placeKeys(areaWidth, areaHeight, at) {
    const keys = document.getElementById('keys');
    const classes = document.body.classList;
    const root = document.documentElement.style;
    classes.remove('keys-below', 'keys-beside');
    if (keys.offsetHeight === 0) return; // not shown
    const below = at.top + at.height;
    if (areaHeight - below >= keys.offsetHeight) {
      root.setProperty('--keys-top', `${below}px`);
      classes.add('keys-below');
      return;
    }
    const right = at.left + at.width;
    if (areaWidth - right < KEYS_BESIDE_WIDTH) return;
    root.setProperty('--keys-left', `${right}px`);
    classes.add('keys-beside');
    const height = keys.offsetHeight;
    if (height > at.height) {
      classes.remove('keys-beside');
      return;
    }
    root.setProperty('--keys-top', `${below - height}px`);
  }

  function start() {
    if (!wanted || page.running || page.readyAt === null) return;
    document.getElementById('start').style.display = 'none';
    page.running = true;
    document.body.classList.add('running');
    page.startAt = performance.now();
    readStoredScores();
    scoresNode = currentNode();
    openSound();
    const status = Module.callMain([]);
    decodeEachFileOnce();
    fit();
    if (status === 0) requestAnimationFrame(refresh);
  }

  // Once a display refresh: the pads and another tab's table before the game's
  // frames, the game's save, its sounds and the focus owed after them. The page
  // asks for the refreshes itself, not through emscripten's main loop, whose
  // timing and bookkeeping around the call the game has no use for.
  function refresh() {
    if (storageChanged) readStoredScores();
    readPads();
    const running = Module._zorvak_page_frame();
    if (page.firstFrameAt === null) page.firstFrameAt = performance.now();
    storeScoresIfSaved();
    forgetFreedSounds();
    followSilence();
    if (focusOwed && seen()) {
      focusOwed = false;
      Module._zorvak_page_focus(1);
    }
    if (running) requestAnimationFrame(refresh);
  }

  // The sound's buffer about as long as the desktop's (512 samples at 22050 Hz),
  // opened here before the browser's SDL would open its own with the browser's
  // shortest: that wakes the audio threads several times as often, for a delay
  // no player of the desktop game has. A browser without the option gets the
  // SDL's own.
  const SOUND_LATENCY_SECONDS = 512 / 22050;
  function openSound() {
    if (typeof SDL === 'undefined' || SDL.audioContext || typeof AudioContext === 'undefined') return;
    try {
      SDL.audioContext = new AudioContext({ latencyHint: SOUND_LATENCY_SECONDS });
    } catch (e) {
      // the SDL's own then
    }
  }

  // The game reads an effect's file afresh for every play, as on the desktop,
  // and the browser's SDL would decode it afresh every time too: here each
  // file's sound is decoded once and kept, and every play is still a source of
  // its own, started from the start. A file is known by its bytes.
  function decodeEachFileOnce() {
    if (typeof SDL === 'undefined' || !SDL.audioContext) return;
    const context = SDL.audioContext;
    const decode = context.decodeAudioData.bind(context);
    const decoded = new Map();
    const keyOf = (buffer) => {
      const bytes = new Uint8Array(buffer);
      let hash = 2166136261;
      for (let i = 0; i < bytes.length; ++i) hash = Math.imul(hash ^ bytes[i], 16777619);
      return `${bytes.length}:${hash >>> 0}`;
    };
    context.decodeAudioData = (buffer, done, failed) => {
      const key = keyOf(buffer);
      if (!decoded.has(key)) {
        const sound = decode(buffer);
        decoded.set(key, sound);
        sound.catch(() => decoded.delete(key));
      }
      const sound = decoded.get(key);
      sound.then(done, failed);
      return sound;
    };
  }

  // A press while the files still load is kept: the game starts once it can.
  function wantStart() {
    if (wanted) return;
    wanted = true;
    loadGame();
    start();
  }

  // The game's files are asked for once the cover is on the screen: its 2 KB
  // would otherwise share the connection with the game's megabyte and show
  // late. The browser says when the cover is painted; where it cannot (no such
  // report, a page opened hidden, which paints nothing), or the cover will not
  // come, or a second passes without it, the game loads at once.
  let gameAsked = false;
  function loadGame() {
    if (gameAsked) return;
    gameAsked = true;
    const script = document.createElement('script');
    script.src = 'zorvak7731.js';
    document.body.appendChild(script);
  }
  function loadGameAfterCover() {
    const cover = document.getElementById('cover');
    const reported = typeof PerformanceObserver !== 'undefined' &&
      (PerformanceObserver.supportedEntryTypes || []).includes('largest-contentful-paint');
    if (!reported || document.visibilityState === 'hidden') {
      loadGame();
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (list.getEntries().some((entry) => entry.element === cover)) {
        observer.disconnect();
        loadGame();
      }
    }).observe({ type: 'largest-contentful-paint', buffered: true });
    cover.addEventListener('error', loadGame);
    document.addEventListener('visibilitychange', loadGame, { once: true });
    setTimeout(loadGame, 1000);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // The sounds are read from the package and decoded when the game loads them.
    noAudioDecoding: true,
    // ?seed=N in the page's address plays the game of that seed, as ZORVAK_SEED
    // does on the desktop; the game's environment is made before it loads. The
    // game reads the seed as on the desktop. It gets the text as the address
    // writes it (%-escaped), since the environment keeps one byte of each
    // character: digits pass unchanged, and no letter can turn into one.
    preRun: [() => {
      const seed = new URLSearchParams(location.search).get('seed');
      if (seed !== null) Module.ENV.ZORVAK_SEED = encodeURIComponent(seed);
    }],
    // The loader's word on the files: "Downloading data... (done/total)".
    setStatus: (text) => {
      const bar = document.getElementById('loading');
      const done = /\((\d+)\/(\d+)\)/.exec(text);
      if (done && Number(done[2]) > 0) bar.value = Number(done[1]) / Number(done[2]);
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: () => {
      page.readyAt = performance.now();
      document.getElementById('loading').style.display = 'none';
      document.getElementById('prompt').textContent = 'Press a key or tap to start';
      start();
    },
  };

  function leaveFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
  }

  // The game's own keys, by where they sit on the keyboard. Every other key, and
  // these with Alt or the system key, stays the browser's: reload, zoom, find,
  // developer tools, history. With Ctrl held (the fire key) the moving, firing
  // and pausing keys are still the game's, but not P, = and -, which are then
  // the browser's print and zoom.
  const GAME_KEYS = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'ControlLeft', 'ControlRight', 'Space', 'Backspace']);
  const GAME_KEYS_WITHOUT_CTRL = new Set(['KeyP', 'Equal', 'Minus', 'NumpadAdd', 'NumpadSubtract']);
  function gamesKey(event) {
    if (event.altKey || event.metaKey) return false;
    if (GAME_KEYS.has(event.code)) return true;
    return !event.ctrlKey && GAME_KEYS_WITHOUT_CTRL.has(event.code);
  }

  // Before the browser's SDL sees a key (it listens further in and takes every
  // key it hears): keys not the game's go on to the browser untouched. Escape
  // and Tab only leave full screen: a page has nothing to quit to; outside full
  // screen they are the browser's too.
  function sortKey(event) {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.stopImmediatePropagation();
      if (document.fullscreenElement) {
        event.preventDefault();
        if (event.type === 'keydown') leaveFullscreen();
      }
    } else if (!gamesKey(event) && event.type !== 'keyup') {
      event.stopImmediatePropagation();
    }
    if (event.type === 'keydown') wantStart();
  }
  for (const type of ['keydown', 'keyup', 'keypress']) window.addEventListener(type, sortKey, true);
  window.addEventListener('pointerdown', wantStart, true);
  window.addEventListener('touchstart', wantStart, true);

  // Not every first gesture lets a page start its sound (a touch only does when it
  // ends, a lone Shift never): the sound starts with the first one that does.
  // While the page is hidden or has lost the focus, all sound is held.
  // The focus is followed by its events: a page starts with it, and a player's
  // key or touch means it is back.
  let blurred = false;
  const seen = () => document.visibilityState !== 'hidden' && !blurred;
  function resumeSound() {
    if (typeof SDL === 'undefined' || !SDL.audioContext || heldForSilence) return;
    if (seen() && SDL.audioContext.state === 'suspended') SDL.audioContext.resume().catch(() => {});
  }

  // While nothing plays (no music, no effect, or all at volume 0) the sound is
  // held too, so that the browser renders no silence; it goes on again in the
  // frame that starts a sound. Only a context that ran is held so: going on
  // again then needs no gesture.
  let heldForSilence = false;
  const audible = (audio) => !!audio && !audio.paused && audio.volume > 0;
  function followSilence() {
    if (typeof SDL === 'undefined' || !SDL.audioContext || !seen()) return;
    const quiet = !audible(SDL.music.audio) && !SDL.channels.some((channel) => audible(channel.audio));
    if (quiet && !heldForSilence && SDL.audioContext.state === 'running') {
      heldForSilence = true;
      SDL.audioContext.suspend().catch(() => {});
    } else if (!quiet && heldForSilence) {
      heldForSilence = false;
      SDL.audioContext.resume().catch(() => {});
    }
  }
  for (const type of ['keydown', 'keyup', 'pointerup', 'touchend', 'click']) {
    window.addEventListener(type, resumeSound, true);
  }

  // Unseen (another tab, a minimised window, a click on the page around a
  // frame): a running game pauses as a desktop window losing the focus does,
  // and the sound is held until the player is back. The table is not stored
  // here: only the game's saves are, or this tab's old table would replace the
  // one another tab kept since.
  // A hidden page has no display refreshes, so the game runs no frame until it
  // is seen again: the focus given back then waits for the first frames, which
  // make the pause the loss asked for, as a frame in between would have.
  let focusOwed = false;
  function seenChanged() {
    if (page.running) {
      if (document.visibilityState === 'hidden') focusOwed = true;
      if (!seen()) Module._zorvak_page_focus(0);
      else if (!focusOwed) Module._zorvak_page_focus(1);
    }
    if (seen()) {
      resumeSound();
    } else if (typeof SDL !== 'undefined' && SDL.audioContext && SDL.audioContext.state === 'running') {
      SDL.audioContext.suspend().catch(() => {});
    }
  }
  window.addEventListener('blur', () => {
    blurred = true;
    seenChanged();
  });
  window.addEventListener('focus', () => {
    blurred = false;
    seenChanged();
  });
  for (const type of ['keydown', 'pointerdown']) {
    window.addEventListener(type, () => {
      blurred = false;
    }, true);
  }
  document.addEventListener('visibilitychange', seenChanged);

  // The browser's SDL keeps every sound it loaded in a table and only empties an
  // entry when the game frees the sound: entries freed at the table's end are
  // dropped, so that it does not grow by one for every effect played.
  function forgetFreedSounds() {
    const sounds = SDL.audios;
    while (sounds.length > 1 && sounds[sounds.length - 1] === null) sounds.pop();
  }

  // Pads: every pad the browser knows, plugged in at any time, read once per
  // display refresh. With the standard mapping the d-pad and the left stick
  // move, button 0 fires, button 1 and Start (9) pause; Back does nothing, since
  // a page has nothing to quit to. Only changes are handed on.
  const PAD_HAT = [[12, 1], [15, 2], [13, 4], [14, 8]]; // d-pad button, hat bit
  const padSent = { fire: false, pause: false, hat: 0, x: 0, y: 0 };
  const padNow = { fire: false, pause: false, hat: 0, x: 0, y: 0 };
  // Browsers name a pad only once a button of it was pressed, by this event:
  // until then, and again once the last pad has left, there is nothing to read.
  let padsSeen = false;
  const held = (pad, i) => !!pad.buttons[i] && pad.buttons[i].pressed;
  const axis = (pad, i) => Math.max(-32767, Math.min(32767, Math.round((pad.axes[i] || 0) * 32767)));
  function readPadState() {
    padNow.fire = padNow.pause = false;
    padNow.hat = padNow.x = padNow.y = 0;
    if (!padsSeen) return;
    const pads = navigator.getGamepads();
    for (let i = 0; i < pads.length; ++i) {
      const pad = pads[i];
      if (!pad || !pad.connected) continue;
      padNow.fire = padNow.fire || held(pad, 0);
      padNow.pause = padNow.pause || held(pad, 1) || held(pad, 9);
      for (let d = 0; d < PAD_HAT.length; ++d) if (held(pad, PAD_HAT[d][0])) padNow.hat |= PAD_HAT[d][1];
      if (padNow.x === 0) padNow.x = axis(pad, 0);
      if (padNow.y === 0) padNow.y = axis(pad, 1);
    }
  }
  function readPads() {
    readPadState();
    if (padNow.fire !== padSent.fire) Module._zorvak_pad_button(0, padNow.fire ? 1 : 0);
    if (padNow.pause !== padSent.pause) Module._zorvak_pad_button(1, padNow.pause ? 1 : 0);
    if (padNow.hat !== padSent.hat) Module._zorvak_pad_hat(padNow.hat);
    if (padNow.x !== padSent.x) Module._zorvak_pad_axis(0, padNow.x);
    if (padNow.y !== padSent.y) Module._zorvak_pad_axis(1, padNow.y);
    Object.assign(padSent, padNow);
  }
  // Before the start a pad's button starts the game as a key does; the pad then
  // counts as held, so that the starting press is not a press in the game too.
  function watchPadsForStart() {
    if (page.running || !padsSeen) return;
    readPadState();
    if (padNow.fire || padNow.pause) {
      Object.assign(padSent, padNow);
      wantStart();
    }
    requestAnimationFrame(watchPadsForStart);
  }
  window.addEventListener('gamepadconnected', () => {
    if (!padsSeen && !page.running) requestAnimationFrame(watchPadsForStart);
    padsSeen = true;
  });
  window.addEventListener('gamepaddisconnected', () => {
    padsSeen = Array.from(navigator.getGamepads()).some((pad) => pad && pad.connected);
  });

  document.getElementById('full').addEventListener('click', (event) => {
    event.currentTarget.blur();
    if (document.fullscreenElement) leaveFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  // The keys' help over the picture, shown until the start and on demand.
  document.getElementById('help').addEventListener('click', (event) => {
    event.currentTarget.blur();
    document.body.classList.toggle('help');
    fit();
  });
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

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
    for (const [id, entry] of [['fire', BUTTON_A], ['pause', BUTTON_START]]) {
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
  // A frame without allow="fullscreen" cannot have the full screen: no button.
  if (!document.fullscreenEnabled) document.getElementById('full').style.display = 'none';
  // After one visit the page and the game load with no network.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  // A new devicePixelRatio (browser zoom, another screen) changes the fit too.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      fit();
      watchRatio();
    }, { once: true });
  };
  watchRatio();
  window.addEventListener('load', () => {
    page.loadAt = performance.now();
  });
  fit();
  loadGameAfterCover();
})();
