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
  page_set_language: function (code, rightToLeft, caption, title, fullScreen, leaveFullScreen, chooser) {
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
    document.getElementById('Language').value = language;
    layout.fit();  // the first fit, and again as the tools' texts take their room below a window that fills the screen
  },
};

mergeInto(LibraryManager.library, PageTools);
