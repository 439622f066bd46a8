// The page's controls, for the C++ side of the page: every function here makes or changes
// elements of the page, and the events of the controls go back to the exported handlers.
// Texts come from C++ as pointers to UTF-8.

var PageLibrary = {
  $page__deps: ['malloc', 'free'],
  $page: {
    elements: {},
    timer: 0,
    addressTimer: 0,
    wantedAddress: '',
    formSize: null,  // the window's own size, which the page need not lay out to know

    element: function (name) {
      var found = page.elements[name];
      if (!found) throw new Error('no control ' + name);
      return found;
    },

    // A text for the C++ side, in memory of its own that the receiver frees.
    copied: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var copy = _malloc(size);
      stringToUTF8(text, copy, size);
      return copy;
    },

    // The language last chosen on the page, which the browser keeps where it lets the page keep
    // anything: it may refuse the storage (a private window, file pages, a setting) by throwing.
    keptLanguage: function () {
      try {
        return localStorage.getItem('vornalit-language');
      } catch (refused) {
        return null;
      }
    },

    keepLanguage: function (code) {
      try {
        localStorage.setItem('vornalit-language', code);
      } catch (refused) {
        // the address still names it
      }
    },

    // The language's sheet of pictures: the one drawing that the page carries, with the language's words.
    sheets: {},
    sheetOf: function (code) {
      if (!page.sheets[code]) {
        var screen = document.getElementById('Screen');
        var sheet = screen.getAttribute('data-drawing').replace('@WORDS@', screen.getAttribute('data-words-' + code));
        page.sheets[code] = 'data:image/svg+xml,' + encodeURIComponent(sheet);
      }
      return page.sheets[code];
    },

    colour: function (packed) {
      return 'rgb(' + (packed >> 16 & 255) + ',' + (packed >> 8 & 255) + ',' + (packed & 255) + ')';
    },

    // The kind's element, without its text; an option's id sits on the label that holds its radio
    // button. Of the labels, those that name a field are the fields' labels, the title heads the
    // page, and the failure line is a live status.
    make: function (name, kind, labelsField) {
      var element;
      switch (kind) {
        case 'Label':
          element = document.createElement(labelsField ? 'label' : name === 'Title' ? 'h1' : 'div');
          if (name === 'FailureLine') element.setAttribute('role', 'status');
          break;
        case 'TextBox':
          element = document.createElement('input');
          element.type = 'text';
          element.inputMode = 'decimal';  // a phone shows its number keys
          element.autocomplete = 'off';
          element.spellcheck = false;
          break;
        case 'LockedText':
          element = document.createElement('textarea');
          element.readOnly = true;
          break;
        case 'Frame':
          element = document.createElement('div');
          element.setAttribute('role', 'radiogroup');
          element.appendChild(document.createElement('span'));
          break;
        case 'OptionButton':
          element = document.createElement('label');
          var radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'kind';
          element.appendChild(radio);
          element.appendChild(document.createTextNode(''));
          break;
        case 'CommandButton':
          element = document.createElement('button');
          element.type = 'button';
          break;
        case 'ListBox':
          element = document.createElement('ul');
          element.tabIndex = 0;
          break;
        case 'PictureBox':
          element = document.createElement('div');
          element.appendChild(document.createElement('img')).alt = '';
          break;
      }
      element.className = kind;
      return element;
    },

    // A control's caption, where its kind shows it: a list's rows and a picture show none.
    setText: function (element, caption) {
      switch (element.className) {
        case 'TextBox':
        case 'LockedText':
          element.value = caption;
          break;
        case 'Frame':
          element.setAttribute('aria-label', caption);
          element.firstChild.textContent = caption;
          break;
        case 'OptionButton':
          element.lastChild.textContent = caption;
          break;
        case 'Label':
        case 'CommandButton':
          element.textContent = caption;
          break;
      }
      // A printout shows the task statement whole, below the window, where its box would cut it.
      if (element.id === 'TaskStatement') document.getElementById('PrintedStatement').textContent = caption;
    },

    // Refuses what a person types, pastes or drops when the text would pass the limit; deleting
    // is always allowed, so a longer text that the program wrote can still be shortened. An input
    // method's text cannot be refused as it comes, so maxlength holds it to the limit as it is
    // committed; maxlength never cuts a text that the program writes.
    //
    // Undo and redo go only through the person's own edits since the program last wrote the
    // field: the browser's history holds edits to the text before that writing too, and undoing
    // them would splice the old text into the new.
    limitTyping: function (field, limit) {
      field.maxLength = limit;
      page.forgetEdits(field);
      field.addEventListener('beforeinput', function (event) {
        if (event.inputType === 'historyUndo') {
          if (field.undone >= field.edits) event.preventDefault();
          return;
        }
        if (event.inputType === 'historyRedo') {
          if (field.undone === 0) event.preventDefault();
          return;
        }
        if (!event.inputType.startsWith('insert') || event.isComposing) return;
        var inserted = event.data != null ? event.data
          : event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
        var cleaned = page.cleanedInsert(inserted);
        var kept = field.value.length - (field.selectionEnd - field.selectionStart);
        if (cleaned !== inserted || kept + cleaned.length > limit) event.preventDefault();
        // The cleaned text goes in as typing would, into the history that undo follows.
        if (cleaned !== inserted && kept + cleaned.length <= limit) {
          if (cleaned) {
            document.execCommand('insertText', false, cleaned);
          } else if (field.selectionEnd > field.selectionStart) {
            document.execCommand('delete');
          }
        }
      });
      field.addEventListener('input', function (event) {
        if (event.inputType === 'historyUndo') {
          ++field.undone;
        } else if (event.inputType === 'historyRedo') {
          --field.undone;
        } else {
          field.edits = field.edits - field.undone + 1;
          field.undone = 0;
        }
      });
    },

    // What a paste, a drop or a key puts into a bound, by the window's own rule.
    cleanedInsert: function (inserted) {
      var copy = page.copied(inserted);
      var cleaned = UTF8ToString(_vornalit_cleaned_insert(copy));
      _free(copy);
      return cleaned;
    },

    // A pupil edits a field from the first change after it takes the focus until the focus leaves
    // it (the window's too) or Enter is pressed; meanwhile the ticks leave both fields as they are.
    // A text for a function of the C++ side, which gets it for the call's length.
    send: function (receiver, text) {
      var copy = page.copied(text);
      receiver(copy);
      _free(copy);
    },

    trackEditing: function (field) {
      var done = function () { _vornalit_editing_ended(); };
      field.addEventListener('focus', done);
      field.addEventListener('blur', done);
      window.addEventListener('blur', done);
      field.addEventListener('keydown', function (event) { if (event.key === 'Enter') done(); });
      field.addEventListener('input', function () {
        var name = page.copied(field.id), text = page.copied(field.value);
        _vornalit_bound_edited(name, text, document.activeElement === field);
        _free(name);
        _free(text);
      });
    },

    forgetEdits: function (field) {
      field.edits = 0;
      field.undone = 0;
    },

    // A caption that does not fit its control on one line, in the face that this machine has, is
    // drawn smaller until it does.
    fitCaption: function (control) {
      control.style.fontSize = '';
      var room = control.clientWidth, needed = control.scrollWidth;
      for (var step = 0; needed > room && step < 20; ++step) {
        control.style.fontSize = parseFloat(getComputedStyle(control).fontSize) * room / needed * 0.98 + 'px';
        needed = control.scrollWidth;
      }
    },

    fitCaptions: function () {
      document.querySelectorAll('#MainForm .Label, #MainForm .OptionButton, #MainForm .CommandButton, #MainForm .Frame > span')
        .forEach(page.fitCaption);
    },

    // The window at its own size, or larger where the reader's browser sets a larger default
    // font, which browser zoom enlarges, the page scrolling past the viewport. In full screen, the
    // page's or the browser's own, and on a touch screen (a tablet, a board) it is as large as
    // fits, centred, with the tools below it grown as much. Where the view is narrower than the
    // window at that size (a phone upright, a high zoom), or the browser keeps the text larger than
    // the window's, the same controls stand in one column that flows instead.
    fullScreen: function () {
      return !!page.fullScreenElement() || matchMedia('(display-mode: fullscreen)').matches;
    },

    // The page's own full screen, through the standard interface or, where a browser has only
    // that (Safari before 16.4), the prefixed one.
    fullScreenElement: function () {
      return document.fullscreenElement || document.webkitFullscreenElement || null;
    },

    canFillScreen: function () {
      var root = document.documentElement;
      return !!(root.requestFullscreen || root.webkitRequestFullscreen);
    },

    toggleFullScreen: function () {
      var root = document.documentElement;
      if (page.fullScreenElement()) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
      }
    },

    // The button says what it does: enter full screen, or leave the page's own.
    showFullScreenButton: function () {
      var button = document.getElementById('FullScreen');
      var filling = !!page.fullScreenElement();
      button.textContent = filling ? button.dataset.leave : button.dataset.enter;
      button.setAttribute('aria-pressed', String(filling));
    },

    fitted: null,  // the scale of the last fit, and the viewport's width it was made for

    // What the reader's browser asks of the text: its default size, as a share of the usual
    // 16 px, and the least size that it draws any text at.
    readerFonts: function () {
      var probe = document.createElement('span');
      probe.style.fontSize = '1px';
      document.body.appendChild(probe);
      var least = parseFloat(getComputedStyle(probe).fontSize);
      probe.remove();
      return {scale: parseFloat(getComputedStyle(document.documentElement).fontSize) / 16, least: least};
    },

    fit: function () {
      page.showFullScreenButton();  // first, as its text takes its room
      var form = page.element('MainForm'), tools = document.getElementById('PageTools');
      var width = page.formSize.width, height = page.formSize.height;
      var fonts = page.readerFonts();
      var readable = Math.max(1, fonts.scale);
      var column = window.innerWidth < width * readable || fonts.least > page.formSize.textPixels;
      var filling = !column && (page.fullScreen() || matchMedia('(pointer: coarse)').matches);
      // The tools' height with their gap above them, as they stand.
      var toolsHeight = function () {
        return tools.hidden ? 0 : tools.getBoundingClientRect().height + parseFloat(getComputedStyle(tools).marginTop);
      };
      var screenArea = form.parentNode;
      var scaleTo = function (scale) {
        form.style.transform = scale !== 1 ? 'scale(' + scale + ')' : '';
        // The tools grow with a window that grows to fill the screen.
        tools.style.setProperty('--tools-scale', String(filling ? scale / readable : 1));
        screenArea.style.width = width * scale + 'px';
        screenArea.style.height = height * scale + 'px';
      };
      var scale = readable;
      if (filling) {
        // Grown at the normal tools' height first, then at the height that the grown tools take,
        // since their borders do not grow with them.
        scaleTo(readable);
        for (var pass = 0; pass < 2; ++pass) {
          scale = Math.max(readable, Math.min(window.innerWidth / width, (window.innerHeight - toolsHeight()) / height));
          scaleTo(scale);
        }
      }
      // An on-screen keyboard that takes the page's height while a field is typed in leaves the
      // window as it was: only the page scrolls.
      var typing = document.activeElement && document.activeElement.className === 'TextBox';
      if (typing && page.fitted && page.fitted.width === window.innerWidth && scale < page.fitted.scale) {
        scale = page.fitted.scale;
      }
      page.fitted = {width: window.innerWidth, scale: scale};
      var wasColumn = document.body.classList.contains('Column');
      document.body.classList.toggle('Column', column);
      if (column) {
        form.style.transform = screenArea.style.width = screenArea.style.height = '';
        form.style.fontSize = page.formSize.textPixels * readable + 'px';
        tools.style.removeProperty('--tools-scale');
      } else {
        form.style.fontSize = '';
        scaleTo(scale);
      }
      if (wasColumn !== column) page.fitCaptions();
    },
  },
  page_create_window__deps: ['$page', 'free'],
  page_create_window: function (width, height, background, families, fontPoints) {
    // The window is the page's main content.
    var form = document.createElement('main');
    form.id = 'MainForm';
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    page.formSize = {width: width, height: height, textPixels: fontPoints * 4 / 3};
    form.style.background = page.colour(background);
    // The page's text is in the window's font: the window, and the printed task statement.
    document.body.style.font = fontPoints + 'pt ' + UTF8ToString(families).split(',').map(function (family) {
      return '"' + family + '"';
    }).join(', ') + ', serif';
    document.body.style.background = page.colour(background);
    document.getElementById('Screen').appendChild(form);
    page.elements.MainForm = form;
    document.getElementById('PageTools').hidden = false;
    page.fit();
    window.addEventListener('resize', page.fit);
    document.addEventListener('fullscreenchange', page.fit);
    document.addEventListener('webkitfullscreenchange', page.fit);
    matchMedia('(display-mode: fullscreen)').addEventListener('change', page.fit);
    var chooser = document.getElementById('Language');
    chooser.addEventListener('change', function () {
      var chosen = page.copied(chooser.value);
      _vornalit_choose_language(chosen);
      _free(chosen);
      page.keepLanguage(chooser.value);
    });
    // Where a browser has no full screen for a page (iPhone Safari), the button is not there.
    var fullScreenButton = document.getElementById('FullScreen');
    fullScreenButton.hidden = !page.canFillScreen();
    fullScreenButton.addEventListener('click', page.toggleFullScreen);
    // Once the window is built (the promise answers after the script that builds it) and its
    // faces are loaded: captions are measured in the faces they show.
    document.fonts.ready.then(page.fitCaptions);
  },

  page_create_control__deps: ['$page'],
  page_create_control: function (name, kind, container, left, top, width, height, caption, background, visible,
                                 typingLimit, accessibleName, labelFor) {
    name = UTF8ToString(name);
    kind = UTF8ToString(kind);
    var element = page.make(name, kind, HEAPU8[labelFor] !== 0);
    element.id = name;
    page.setText(element, UTF8ToString(caption));
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    // In the one column the controls follow each other as they stand from the window's top.
    element.style.order = top;
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (background >= 0) element.style.backgroundColor = page.colour(background);
    element.hidden = !visible;
    // A printout shows the window down to the statement's box, and the statement whole below it.
    if (name === 'TaskStatement') page.element('MainForm').style.setProperty('--above-statement', top + 'px');
    if (typingLimit > 0) {
      page.limitTyping(element, typingLimit);
      page.trackEditing(element);
    }
    if (HEAPU8[accessibleName]) element.setAttribute('aria-label', UTF8ToString(accessibleName));
    if (HEAPU8[labelFor]) element.htmlFor = UTF8ToString(labelFor);
    if (kind === 'OptionButton') {
      element.firstChild.addEventListener('change', function () { page.send(_vornalit_option_chosen, name); });
    } else if (kind === 'CommandButton') {
      element.addEventListener('click', function () { page.send(_vornalit_button_pressed, name); });
    } else if (kind === 'PictureBox' && name === 'Picture') {
      element.setAttribute('role', 'img');
    }
    var parent = HEAPU8[container] ? page.element(UTF8ToString(container)) : page.element('MainForm');
    parent.appendChild(element);
    page.elements[name] = element;
  },

  // The languages that the reader wants, in order, separated by commas: the one last chosen on
  // the page, then the browser's. One that the address names (?lang=en) comes before them, as a preset.
  page_wanted_languages__deps: ['$page'],
  page_wanted_languages: function () {
    var kept = page.keptLanguage();
    return page.copied((kept !== null ? [kept] : []).concat(navigator.languages || [navigator.language || '']).join(','));
  },

  page_address_query__deps: ['$page'],
  page_address_query: function () {
    return page.copied(location.search);
  },

  // The set-up as the address's query, its fragment kept: a copy of it or a reload sets up the same.
  // The address changes at most four times a second, the last set-up winning: browsers stop a page
  // that rewrites its address faster, as ticks and quick clicks could.
  page_replace_address__deps: ['$page'],
  page_replace_address: function (query) {
    page.wantedAddress = UTF8ToString(query);
    if (page.addressTimer) return;
    page.addressTimer = setTimeout(function () {
      page.addressTimer = 0;
      history.replaceState(history.state, '', page.wantedAddress + location.hash);
    }, 250);
  },

  page_warn: function (message) {
    console.warn('Vornalit: ' + UTF8ToString(message));
  },

  // One language of the chooser, named in itself and marked as being in it.
  page_add_language: function (code, ownName) {
    var choice = document.createElement('option');
    choice.value = UTF8ToString(code);
    choice.lang = choice.value;
    choice.textContent = UTF8ToString(ownName);
    // The original first, as it comes, then the translations by their own names, for the eye to scan.
    var chooser = document.getElementById('Language');
    var later = Array.prototype.slice.call(chooser.options, 1).find(function (option) {
      return option.textContent.localeCompare(choice.textContent) > 0;
    });
    chooser.insertBefore(choice, later || null);
  },

  // The page's language, which assistive technology reads it in, and its texts outside the window.
  page_set_language__deps: ['$page'],
  page_set_language: function (code, caption, title, fullScreen, leaveFullScreen, chooser) {
    document.documentElement.lang = UTF8ToString(code);
    document.title = UTF8ToString(caption);
    // The window's region is named by its title alone: the address is no name to listen to.
    page.element('MainForm').setAttribute('aria-label', UTF8ToString(title));
    var button = document.getElementById('FullScreen');
    button.dataset.enter = UTF8ToString(fullScreen);
    button.dataset.leave = UTF8ToString(leaveFullScreen);
    document.getElementById('LanguageLabel').textContent = UTF8ToString(chooser);
    document.getElementById('Language').value = UTF8ToString(code);
    page.fit();  // the tools' texts take their room below a window that fills the screen
  },

  page_set_text__deps: ['$page'],
  page_set_text: function (name, caption, accessibleName) {
    var control = page.element(UTF8ToString(name));
    page.setText(control, UTF8ToString(caption));
    if (HEAPU8[accessibleName]) control.setAttribute('aria-label', UTF8ToString(accessibleName));
    if (/^(Label|OptionButton|CommandButton)$/.test(control.className)) page.fitCaption(control);
    if (control.className === 'Frame') page.fitCaption(control.firstChild);
  },

  page_set_picture_band__deps: ['$page'],
  // A picture is one band of the sheet of interval pictures that the page carries for the language.
  page_set_picture_band: function (name, code, top, width, height) {
    var picture = page.element(UTF8ToString(name)).firstChild;
    picture.src = page.sheetOf(UTF8ToString(code));
    picture.width = width;
    picture.height = height;
    picture.style.objectPosition = '0 ' + -top + 'px';
  },

  page_set_visible__deps: ['$page'],
  page_set_visible: function (name, visible) {
    page.element(UTF8ToString(name)).hidden = !visible;
  },

  page_focus__deps: ['$page'],
  page_focus: function (name) {
    var control = page.element(UTF8ToString(name));
    // A text box takes the focus with the caret at its start, showing its first lines.
    if (control.setSelectionRange) control.setSelectionRange(0, 0);
    // The page stays where it opens, its top, at any zoom, wherever the box is.
    control.focus({preventScroll: true});
    control.scrollTop = 0;
  },

  page_select_option__deps: ['$page'],
  page_select_option: function (name) {
    page.element(UTF8ToString(name)).firstChild.checked = true;
  },

  // The picture shows the very image that the hidden diagram holds.
  page_show_picture_of__deps: ['$page'],
  page_show_picture_of: function (diagram, description) {
    var shown = page.element('Picture'), held = page.element(UTF8ToString(diagram)).firstChild;
    shown.firstChild.src = held.src;
    shown.firstChild.width = held.width;
    shown.firstChild.height = held.height;
    shown.firstChild.style.objectPosition = held.style.objectPosition;
    shown.setAttribute('aria-description', UTF8ToString(description));
  },

  page_set_drawing__deps: ['$page'],
  page_set_drawing: function (enabled, milliseconds) {
    if (enabled && !page.timer) {
      page.timer = setInterval(function () { _vornalit_tick(); }, milliseconds);
    } else if (!enabled && page.timer) {
      clearInterval(page.timer);
      page.timer = 0;
    }
  },

  page_show_failure__deps: ['$page'],
  page_show_failure: function (message, colour) {
    var line = page.element('FailureLine');
    line.style.color = page.colour(colour);
    line.textContent = UTF8ToString(message);
    page.fitCaption(line);
    // The bound fields shown are what the line speaks of: marked wrong, and described by it.
    ['LowerBound', 'UpperBound'].forEach(function (name) {
      var field = page.element(name);
      if (line.textContent && !field.hidden) {
        field.setAttribute('aria-invalid', 'true');
        field.setAttribute('aria-describedby', 'FailureLine');
      } else {
        field.removeAttribute('aria-invalid');
        field.removeAttribute('aria-describedby');
      }
    });
  },

  page_set_bound_text__deps: ['$page'],
  page_set_bound_text: function (field, text) {
    var control = page.element(UTF8ToString(field));
    control.value = UTF8ToString(text);
    page.forgetEdits(control);
  },

  page_remove_first_row__deps: ['$page'],
  page_remove_first_row: function () {
    page.element('NumbersList').firstElementChild.remove();
  },

  page_append_row__deps: ['$page'],
  // A row that does not fit is drawn smaller, as a caption is: a cut number would be another one.
  page_append_row: function (text) {
    var row = document.createElement('li');
    row.textContent = UTF8ToString(text);
    page.element('NumbersList').appendChild(row);
    page.fitCaption(row);
  },
};

mergeInto(LibraryManager.library, PageLibrary);
