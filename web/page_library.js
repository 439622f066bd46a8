// The page's controls, for the C++ side of the page: every function here makes or changes
// elements of the page, and the events of the controls go back to the exported handlers.
// Texts come from C++ as pointers to UTF-8.

var PageLibrary = {
  $page: {
    elements: {},
    timer: 0,
    formSize: null,  // the window's own size, which the page need not lay out to know

    element: function (name) {
      var found = page.elements[name];
      if (!found) throw new Error('no control ' + name);
      return found;
    },

    colour: function (packed) {
      return 'rgb(' + (packed >> 16 & 255) + ',' + (packed >> 8 & 255) + ',' + (packed & 255) + ')';
    },

    // The kind's element; an option's id sits on the label that holds its radio button. Of the
    // labels, those that name a field are the fields' labels, the title heads the page, and the
    // failure line is a live status.
    make: function (name, kind, caption, labelsField) {
      var element;
      switch (kind) {
        case 'Label':
          element = document.createElement(labelsField ? 'label' : name === 'Label1(0)' ? 'h1' : 'div');
          if (name === 'FailureLine') element.setAttribute('role', 'status');
          element.textContent = caption;
          break;
        case 'TextBox':
          element = document.createElement('input');
          element.type = 'text';
          element.inputMode = 'decimal';  // a phone shows its number keys
          element.autocomplete = 'off';
          element.spellcheck = false;
          element.value = caption;
          break;
        case 'LockedText':
          element = document.createElement('textarea');
          element.readOnly = true;
          element.value = caption.replace(/\r\n/g, '\n');
          break;
        case 'Frame':
          element = document.createElement('div');
          element.setAttribute('role', 'radiogroup');
          element.setAttribute('aria-label', caption);
          element.appendChild(document.createElement('span')).textContent = caption;
          break;
        case 'OptionButton':
          element = document.createElement('label');
          var radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'kind';
          element.appendChild(radio);
          element.appendChild(document.createTextNode(caption));
          break;
        case 'CommandButton':
          element = document.createElement('button');
          element.type = 'button';
          element.textContent = caption;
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
        var kept = field.value.length - (field.selectionEnd - field.selectionStart);
        if (kept + inserted.length > limit) event.preventDefault();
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

    // The window at its own size, which browser zoom enlarges, the page scrolling past the
    // viewport; only a screen smaller than the window (a phone's) gets it fitted, at the top. In
    // full screen, the page's or the browser's own, it is as large as fits, centred.
    fullScreen: function () {
      return !!document.fullscreenElement || matchMedia('(display-mode: fullscreen)').matches;
    },

    fit: function () {
      var form = page.element('MainForm');
      var width = page.formSize.width, height = page.formSize.height;
      var fitted = Math.min(window.innerWidth / width, window.innerHeight / height);
      var smallScreen = screen.width < width || screen.height < height;
      var scale = page.fullScreen() ? fitted : smallScreen ? Math.min(1, fitted) : 1;
      form.style.transform = scale !== 1 ? 'scale(' + scale + ')' : '';
      document.body.classList.toggle('Narrow', smallScreen && window.innerWidth < width);
      document.body.classList.toggle('FullScreen', page.fullScreen());
      var screenArea = form.parentNode;
      screenArea.style.width = width * scale + 'px';
      screenArea.style.height = height * scale + 'px';
    },
  },
  page_create_window__deps: ['$page'],
  page_create_window: function (caption, width, height, background, families, fontPoints) {
    document.title = UTF8ToString(caption);
    // The window is the page's main content.
    var form = document.createElement('main');
    form.id = 'MainForm';
    form.setAttribute('aria-label', document.title);
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    page.formSize = {width: width, height: height};
    form.style.background = page.colour(background);
    // The page's text is in the window's font: the window, and the printed task statement.
    document.body.style.font = fontPoints + 'pt ' + UTF8ToString(families).split(',').map(function (family) {
      return '"' + family + '"';
    }).join(', ') + ', serif';
    document.body.style.background = page.colour(background);
    document.getElementById('Screen').appendChild(form);
    page.elements.MainForm = form;
    page.fit();
    window.addEventListener('resize', page.fit);
    document.addEventListener('fullscreenchange', page.fit);
    matchMedia('(display-mode: fullscreen)').addEventListener('change', page.fit);
    document.getElementById('FullScreen').addEventListener('click', function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        document.documentElement.requestFullscreen();
      }
    });
    // Once the window is built (the promise answers after the script that builds it) and its
    // faces are loaded: captions are measured in the faces they show.
    document.fonts.ready.then(page.fitCaptions);
  },

  page_create_control__deps: ['$page'],
  page_create_control: function (name, kind, container, left, top, width, height, caption, background, visible,
                                 typingLimit, accessibleName, labelFor) {
    name = UTF8ToString(name);
    kind = UTF8ToString(kind);
    var element = page.make(name, kind, UTF8ToString(caption), HEAPU8[labelFor] !== 0);
    element.id = name;
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (background >= 0) element.style.background = page.colour(background);
    element.hidden = !visible;
    if (typingLimit > 0) page.limitTyping(element, typingLimit);
    if (HEAPU8[accessibleName]) element.setAttribute('aria-label', UTF8ToString(accessibleName));
    if (HEAPU8[labelFor]) element.htmlFor = UTF8ToString(labelFor);
    // An element of a control array passes its index, the digit of its name, to its handler.
    var index = Number((/\((\d)\)$/.exec(name) || [])[1]);
    if (kind === 'OptionButton') {
      element.firstChild.addEventListener('change', function () { _vornalit_option_click(index); });
    } else if (kind === 'CommandButton') {
      element.addEventListener('click', function () { _vornalit_command_click(index); });
    } else if (kind === 'PictureBox' && name === 'Picture1') {
      element.setAttribute('role', 'img');
    }
    var parent = HEAPU8[container] ? page.element(UTF8ToString(container)) : page.element('MainForm');
    parent.appendChild(element);
    page.elements[name] = element;
    // A printout shows the task statement whole, below the window, where its box would cut it.
    if (name === 'Text1(0)') document.getElementById('PrintedStatement').textContent = element.value;
  },

  page_set_picture_band__deps: ['$page'],
  // A picture is one band of the sheet of interval pictures that the page carries.
  page_set_picture_band: function (name, top, width, height) {
    var picture = page.element(UTF8ToString(name)).firstChild;
    picture.src = document.getElementById('Screen').dataset.intervalDiagrams;
    picture.width = width;
    picture.height = height;
    picture.style.objectPosition = '0 ' + -top + 'px';
  },

  page_set_caption__deps: ['$page'],
  page_set_caption: function (name, caption) {
    var control = page.element(UTF8ToString(name));
    control.textContent = UTF8ToString(caption);
    page.fitCaption(control);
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
    control.focus();
    control.scrollTop = 0;
  },

  page_select_option__deps: ['$page'],
  page_select_option: function (index) {
    page.element('Option1(' + index + ')').firstChild.checked = true;
  },

  // Picture1 shows the very image that the hidden Picture2(index) holds.
  page_show_picture_of__deps: ['$page'],
  page_show_picture_of: function (index, description) {
    var shown = page.element('Picture1'), held = page.element('Picture2(' + index + ')').firstChild;
    shown.firstChild.src = held.src;
    shown.firstChild.width = held.width;
    shown.firstChild.height = held.height;
    shown.firstChild.style.objectPosition = held.style.objectPosition;
    shown.setAttribute('aria-description', UTF8ToString(description));
  },

  page_set_drawing__deps: ['$page'],
  page_set_drawing: function (enabled, milliseconds) {
    if (enabled && !page.timer) {
      page.timer = setInterval(function () { _vornalit_timer_tick(); }, milliseconds);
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
  },

  page_bound_text__deps: ['$page', 'malloc'],
  page_bound_text: function (field) {
    var text = page.element('Text2(' + field + ')').value;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  page_set_bound_text__deps: ['$page'],
  page_set_bound_text: function (field, text) {
    var control = page.element('Text2(' + field + ')');
    control.value = UTF8ToString(text);
    page.forgetEdits(control);
  },

  page_remove_first_row__deps: ['$page'],
  page_remove_first_row: function () {
    var first = page.element('List1').firstElementChild;
    if (!first) return false;
    first.remove();
    return true;
  },

  page_append_row__deps: ['$page'],
  page_append_row: function (text) {
    var row = document.createElement('li');
    row.textContent = UTF8ToString(text);
    page.element('List1').appendChild(row);
  },
};

mergeInto(LibraryManager.library, PageLibrary);
