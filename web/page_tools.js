// The page's tools below the window, and what the page asks of the browser itself: full screen,
// the language chooser and the storage that keeps its choice, the address, the console.

const PageTools = {
  $tools__deps: ['$page', '$measures', 'free'],
  $tools: {
    addressTimer: 0,
    wantedAddress: '',

    // The language last chosen on the page, which the browser keeps where it lets the page keep
    // anything: it may refuse the storage (a private window, file pages, a setting) by throwing.
    keptLanguage: () => {
      try {
        return localStorage.getItem('vornalit-language');
      } catch (refused) {
        return null;
      }
    },

    keepLanguage: (code) => {
      try {
        localStorage.setItem('vornalit-language', code);
      } catch (refused) {
        // the address still names it
      }
    },

    fullScreen: () => !!tools.fullScreenElement() || matchMedia('(display-mode: fullscreen)').matches,

    // The page's own full screen, through the standard interface or, where a browser has only
    // that (Safari before 16.4), the prefixed one.
    fullScreenElement: () => document.fullscreenElement || document.webkitFullscreenElement || null,

    // Where the browser has full screen for a page and lets this one have it: a frame that its
    // host does not allow it (a learning platform's) has none.
    canFillScreen: () => {
      const root = document.documentElement;
      const allowed = document.fullscreenEnabled || document.webkitFullscreenEnabled;
      return !!((root.requestFullscreen || root.webkitRequestFullscreen) && allowed);
    },

    // A refusal (the browser's, or a permission's) leaves the page as it is.
    toggleFullScreen: () => {
      const root = document.documentElement;
      const asked = tools.fullScreenElement() ? (document.exitFullscreen || document.webkitExitFullscreen).call(document)
        : (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
      if (asked) asked.catch(() => {});
    },

    // The button says what it does: enter full screen, or leave the page's own.
    showFullScreenButton: () => {
      const button = document.getElementById('FullScreen');
      const filling = !!tools.fullScreenElement();
      button.textContent = filling ? button.dataset.leave : button.dataset.enter;
      button.setAttribute('aria-pressed', String(filling));
    },

    // The tools show once the window is there: the chooser passes a choice on to the window and
    // keeps it; where a browser has no full screen for a page (iPhone Safari), the button is not there.
    start: () => {
      document.getElementById('PageTools').hidden = false;
      const chooser = document.getElementById('Language');
      chooser.addEventListener('change', () => {
        page.send(_vornalit_choose_language, chooser.value);
        tools.keepLanguage(chooser.value);
      });
      const fullScreenButton = document.getElementById('FullScreen');
      fullScreenButton.hidden = !tools.canFillScreen();
      fullScreenButton.addEventListener('click', tools.toggleFullScreen);
      document.getElementById('Share').addEventListener('click', () => _vornalit_share());
      const sharing = document.getElementById('ShareTool');
      // A click beside the tool falls on the dialog itself, on its backdrop.
      sharing.addEventListener('click', (event) => { if (event.target === sharing) sharing.close(); });
      // The focus goes round inside the tool, where a browser would let it leave for its own bars.
      sharing.addEventListener('keydown', (event) => {
        const stops = [...sharing.querySelectorAll('button:not([hidden])')];
        const edge = event.shiftKey ? stops[0] : stops[stops.length - 1];
        if (event.key === 'Tab' && document.activeElement === edge) {
          event.preventDefault();
          (event.shiftKey ? stops[stops.length - 1] : stops[0]).focus();
        }
      });
      document.getElementById('ShareClose').addEventListener('click', () => sharing.close());
      document.getElementById('ShareCopy').addEventListener('click', () => {
        navigator.clipboard.writeText(document.getElementById('ShareAddress').textContent).catch(() => {});
      });
    },

    // The code as an SVG path, one square a dark module, with its quiet zone: its modules stand
    // row by row in the module's memory, 1 for dark.
    drawCode: (modules, side, quietZone) => {
      let squares = '';
      for (let y = 0; y < side; y++) {
        for (let x = 0; x < side; x++) {
          if (HEAPU8[modules + y * side + x]) squares += `M${x + quietZone},${y + quietZone}h1v1h-1z`;
        }
      }
      const picture = document.getElementById('ShareCode');
      const width = side + 2 * quietZone;
      picture.setAttribute('viewBox', `0 0 ${width} ${width}`);
      picture.setAttribute('shape-rendering', 'crispEdges');
      const path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
      path.setAttribute('d', squares);
      picture.replaceChildren(path);
    },
  },

  page_wanted_languages__deps: ['$tools', '$measures'],
  page_wanted_languages: function () {
    return page.copied(measures.wantedLanguages(tools.keptLanguage(), navigator.languages || [navigator.language || '']));
  },

  page_address_query__deps: ['$page'],
  page_address_query: function () {
    return page.copied(location.search);
  },

  // The address's new query, its fragment kept: a copy of it or a reload sets up the same.
  // The address changes at most four times a second, the last set-up winning: browsers stop a page
  // that rewrites its address faster, as ticks and quick clicks could.
  page_replace_address__deps: ['$tools'],
  page_replace_address: function (query) {
    tools.wantedAddress = UTF8ToString(query);
    if (tools.addressTimer) return;
    tools.addressTimer = setTimeout(() => {
      tools.addressTimer = 0;
      history.replaceState(history.state, '', tools.wantedAddress + location.hash);
    }, 250);
  },

  // A seed from the browser's own source of randomness, where the desktop takes the system's entropy.
  page_fresh_seed: function () {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  },

  page_address__deps: ['$page'],
  page_address: function () {
    return page.copied(location.href);
  },

  // The share tool over the window, as tall as the window shows: the code where the address is one
  // that a phone can open, else the sentence that says why not; the address as text either way.
  page_show_share__deps: ['$page', '$tools'],
  page_show_share: function (address, fromFile, title, codeName, copy, close, modules, side, quietZone) {
    address = UTF8ToString(address);
    const sentence = UTF8ToString(fromFile);
    const picture = document.getElementById('ShareCode');
    picture.toggleAttribute('hidden', !!sentence);  // an SVG element has no hidden property
    document.getElementById('ShareCopy').hidden = !!sentence;
    if (!sentence) tools.drawCode(modules, side, quietZone);
    picture.setAttribute('aria-label', UTF8ToString(codeName));
    document.getElementById('ShareTitle').textContent = UTF8ToString(title);
    document.getElementById('ShareAddress').textContent = address;
    document.getElementById('ShareFromFile').textContent = sentence;
    document.getElementById('ShareCopy').textContent = UTF8ToString(copy);
    document.getElementById('ShareClose').textContent = UTF8ToString(close);
    const sharing = document.getElementById('ShareTool');
    const window = page.element('MainForm').getBoundingClientRect();
    sharing.style.setProperty('--window-height', window.height + 'px');
    if (!sharing.open) sharing.showModal();
  },

  page_warn: function (message) {
    console.warn('Vornalit: ' + UTF8ToString(message));
  },

  // One language of the chooser, named in itself and marked as being in it.
  page_add_language: function (code, ownName) {
    const choice = document.createElement('option');
    choice.value = UTF8ToString(code);
    choice.lang = choice.value;
    choice.textContent = UTF8ToString(ownName);
    // The original first, as it comes, then the translations by their own names, for the eye to scan;
    // in the order of their characters, which needs no collator at start.
    const chooser = document.getElementById('Language');
    const later = Array.from(chooser.options).slice(1).find((option) => option.textContent > choice.textContent);
    chooser.insertBefore(choice, later || null);
  },

  // The page's language, which assistive technology reads it in, and its texts outside the window.
  page_set_language__deps: ['$page', '$layout'],
  page_set_language: function (code, rightToLeft, caption, title, fullScreen, leaveFullScreen, chooser, share) {
    const language = UTF8ToString(code);
    document.documentElement.lang = language;
    document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
    // A copy saved as one file says why it does not run in the language it was saved in.
    document.querySelectorAll('#SavedCopy p').forEach((message) => { message.hidden = message.lang !== language; });
    document.title = UTF8ToString(caption);
    // The window's region is named by its title alone: the address is no name to listen to.
    page.element('MainForm').setAttribute('aria-label', UTF8ToString(title));
    const button = document.getElementById('FullScreen');
    button.dataset.enter = UTF8ToString(fullScreen);
    button.dataset.leave = UTF8ToString(leaveFullScreen);
    document.getElementById('LanguageLabel').textContent = UTF8ToString(chooser);
    document.getElementById('Share').textContent = UTF8ToString(share);
    document.getElementById('Language').value = language;
    layout.fit();  // the first fit, and again as the tools' texts take their room below a window that fills the screen
  },
};

mergeInto(LibraryManager.library, PageTools);
