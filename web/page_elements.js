// The window's controls as elements of the page, for the C++ side: every function here makes or
// changes elements, by the names that the window description gives them, and what the reader does
// goes back to the C++ side by the same names. Texts come from C++ as pointers to UTF-8.

const PageElements = {
  $page__deps: ['malloc', 'free', '$measures'],
  $page: {
    elements: {},
    timer: 0,
    sheets: {},

    element: (name) => {
      const found = page.elements[name];
      if (!found) throw new Error('no control ' + name);
      return found;
    },

    // A text for the C++ side, in memory of its own that the receiver frees.
    copied: (text) => {
      const size = lengthBytesUTF8(text) + 1;
      const copy = _malloc(size);
      stringToUTF8(text, copy, size);
      return copy;
    },

    // A text for a function of the C++ side, which holds it for the call alone.
    send: (receiver, text) => {
      const copy = page.copied(text);
      receiver(copy);
      _free(copy);
    },

    // The language's sheet of pictures: the one drawing that the page carries, with the language's
    // words (page_start.js inflates them).
    sheetOf: (code) => {
      if (!page.sheets[code]) {
        const sheet = Module.pictures.drawing.replace('@WORDS@', Module.pictures.words[code]);
        page.sheets[code] = 'data:image/svg+xml,' + encodeURIComponent(sheet);
      }
      return page.sheets[code];
    },

    // The kind's element, without its text; an option's id sits on the label that holds its radio
    // button. A label that names a field is the field's label; the role says what else a control
    // is to the page: its heading, a live status, an image, the statement that a printout shows.
    make: (kind, role, labelsField) => {
      let element;
      switch (kind) {
        case 'Label':
          element = document.createElement(labelsField ? 'label' : role === 'heading' ? 'h1' : 'div');
          if (role === 'status') element.setAttribute('role', 'status');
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
        case 'OptionButton': {
          element = document.createElement('label');
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'kind';
          element.appendChild(radio);
          element.appendChild(document.createTextNode(''));
          break;
        }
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
          if (role === 'img') element.setAttribute('role', 'img');
          break;
      }
      element.className = kind;
      return element;
    },

    // A control's caption, where its kind shows it: a list's rows and a picture show none.
    setText: (element, caption) => {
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
      if (element.dataset.role === 'statement') document.getElementById('PrintedStatement').textContent = caption;
    },

    list: () => document.querySelector('#MainForm .ListBox'),
  },

  page_create_window__deps: ['$page', '$layout', '$tools'],
  page_create_window: function (width, height, background, families, fontPoints) {
    // A page saved with its built window ("Webpage, Complete") builds it again in place of the copy's.
    const saved = document.getElementById('MainForm');
    if (saved) saved.remove();
    document.getElementById('Language').replaceChildren();
    // The window is the page's main content.
    const form = document.createElement('main');
    form.id = 'MainForm';
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    form.style.background = measures.colour(background);
    // The page's text is in the window's font: the window, and the printed task statement.
    const faces = UTF8ToString(families).split(',').map((family) => `"${family}"`);
    document.body.style.font = `${fontPoints}pt ${faces.join(', ')}, serif`;
    document.body.style.background = measures.colour(background);
    document.getElementById('Screen').appendChild(form);
    page.elements.MainForm = form;
    tools.start();
    layout.start(width, height, fontPoints);
  },

  page_create_control__deps: ['$page', '$typing'],
  page_create_control: function (name, kind, role, container, caption, background, visible, typingLimit,
                                 accessibleName, labelFor) {
    name = UTF8ToString(name);
    kind = UTF8ToString(kind);
    role = UTF8ToString(role);
    const element = page.make(kind, role, HEAPU8[labelFor] !== 0);
    element.id = name;
    if (role) element.dataset.role = role;
    page.setText(element, UTF8ToString(caption));
    if (background >= 0) element.style.backgroundColor = measures.colour(background);
    element.hidden = !visible;
    if (typingLimit > 0) {
      typing.limit(element, typingLimit);
      typing.trackEditing(element);
    }
    if (HEAPU8[accessibleName]) element.setAttribute('aria-label', UTF8ToString(accessibleName));
    if (HEAPU8[labelFor]) element.htmlFor = UTF8ToString(labelFor);
    if (kind === 'OptionButton') {
      element.firstChild.addEventListener('change', () => page.send(_vornalit_option_chosen, name));
    } else if (kind === 'CommandButton') {
      element.addEventListener('click', () => page.send(_vornalit_button_pressed, name));
    }
    const parent = HEAPU8[container] ? page.element(UTF8ToString(container)) : page.element('MainForm');
    parent.appendChild(element);
    page.elements[name] = element;
  },

  page_place_control__deps: ['$page'],
  page_place_control: function (name, left, top, width, height) {
    const element = page.element(UTF8ToString(name));
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    // In the one column the controls follow each other as they stand from the window's top.
    element.style.order = top;
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    // A printout shows the window down to the statement's box, and the statement whole below it.
    if (element.dataset.role === 'statement') page.element('MainForm').style.setProperty('--above-statement', top + 'px');
  },

  page_set_text__deps: ['$page', '$layout'],
  page_set_text: function (name, caption, accessibleName) {
    const control = page.element(UTF8ToString(name));
    page.setText(control, UTF8ToString(caption));
    if (HEAPU8[accessibleName]) control.setAttribute('aria-label', UTF8ToString(accessibleName));
    if (/^(Label|OptionButton|CommandButton)$/.test(control.className)) layout.fitCaption(control);
    if (control.className === 'Frame') layout.fitCaption(control.firstChild);
  },

  page_set_picture_band__deps: ['$page'],
  // A picture is one band of the sheet of interval pictures that the page carries for the language.
  page_set_picture_band: function (name, code, top, width, height) {
    const picture = page.element(UTF8ToString(name)).firstChild;
    picture.src = page.sheetOf(UTF8ToString(code));
    picture.width = width;
    picture.height = height;
    picture.style.objectPosition = `0 ${-top}px`;
  },

  page_set_visible__deps: ['$page'],
  page_set_visible: function (name, visible) {
    page.element(UTF8ToString(name)).hidden = !visible;
  },

  page_focus__deps: ['$page'],
  page_focus: function (name) {
    const control = page.element(UTF8ToString(name));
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

  // The picture shows the very image that the hidden diagram holds. Its size is copied as the
  // attributes that were set: an image's width and height properties would lay the page out.
  page_show_picture_of__deps: ['$page'],
  page_show_picture_of: function (picture, diagram, description) {
    const shown = page.element(UTF8ToString(picture)), held = page.element(UTF8ToString(diagram)).firstChild;
    shown.firstChild.src = held.src;
    shown.firstChild.setAttribute('width', held.getAttribute('width'));
    shown.firstChild.setAttribute('height', held.getAttribute('height'));
    shown.firstChild.style.objectPosition = held.style.objectPosition;
    shown.setAttribute('aria-description', UTF8ToString(description));
  },

  page_set_drawing__deps: ['$page'],
  page_set_drawing: function (enabled, milliseconds) {
    if (enabled && !page.timer) {
      page.timer = setInterval(() => _vornalit_tick(), milliseconds);
    } else if (!enabled && page.timer) {
      clearInterval(page.timer);
      page.timer = 0;
    }
  },

  page_show_failure__deps: ['$page', '$layout', '$measures'],
  page_show_failure: function (name, message, colour) {
    const line = page.element(UTF8ToString(name));
    line.style.color = measures.colour(colour);
    line.textContent = UTF8ToString(message);
    layout.fitCaption(line);
    // The bound fields shown are what the line speaks of: marked wrong, and described by it.
    document.querySelectorAll('#MainForm .TextBox').forEach((field) => {
      if (line.textContent && !field.hidden) {
        field.setAttribute('aria-invalid', 'true');
        field.setAttribute('aria-describedby', line.id);
      } else {
        field.removeAttribute('aria-invalid');
        field.removeAttribute('aria-describedby');
      }
    });
  },

  page_set_bound_text__deps: ['$page', '$typing'],
  page_set_bound_text: function (field, text) {
    const control = page.element(UTF8ToString(field));
    control.value = UTF8ToString(text);
    typing.forgetEdits(control);
  },

  page_remove_first_row__deps: ['$page'],
  page_remove_first_row: function () {
    page.list().firstElementChild.remove();
  },

  page_append_row__deps: ['$page', '$layout'],
  // A row that does not fit is drawn smaller, as a caption is: a cut number would be another one.
  page_append_row: function (text) {
    const row = document.createElement('li');
    row.textContent = UTF8ToString(text);
    page.list().appendChild(row);
    if (row.textContent.trim()) layout.fitCaption(row);  // a blank row always fits
  },
};

mergeInto(LibraryManager.library, PageElements);
