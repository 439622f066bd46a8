// The bound fields as a pupil types into them: the typing limit, the window's cleaning of what an
// edit puts in, and the editing that holds the ticks' writing back. State of the page's own stays
// here, by field, not on the elements.

const PageTyping = {
  $typing__deps: ['$page', 'free'],
  $typing: {
    // A field's edits since the program last wrote it, and how many of them are undone; made at
    // the first use, as the library's values are written into the page as data.
    histories: null,

    // Refuses what a person types, pastes or drops when the text would pass the limit; deleting
    // is always allowed, so a longer text that the program wrote can still be shortened. An input
    // method's text cannot be refused as it comes, so maxlength holds it to the limit as it is
    // committed; maxlength never cuts a text that the program writes.
    //
    // Undo and redo go only through the person's own edits since the program last wrote the
    // field: the browser's history holds edits to the text before that writing too, and undoing
    // them would splice the old text into the new.
    limit: (field, limit) => {
      field.maxLength = limit;
      typing.forgetEdits(field);
      field.addEventListener('beforeinput', (event) => {
        const history = typing.histories.get(field);
        if (event.inputType === 'historyUndo') {
          if (history.undone >= history.edits) event.preventDefault();
          return;
        }
        if (event.inputType === 'historyRedo') {
          if (history.undone === 0) event.preventDefault();
          return;
        }
        if (!event.inputType.startsWith('insert') || event.isComposing) return;
        const inserted = event.data != null ? event.data
          : event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
        const cleaned = typing.cleaned(inserted);
        const kept = field.value.length - (field.selectionEnd - field.selectionStart);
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
      field.addEventListener('input', (event) => {
        const history = typing.histories.get(field);
        if (event.inputType === 'historyUndo') {
          ++history.undone;
        } else if (event.inputType === 'historyRedo') {
          --history.undone;
        } else {
          history.edits = history.edits - history.undone + 1;
          history.undone = 0;
        }
      });
    },

    // What a paste, a drop or a key puts into a bound, by the window's own rule.
    cleaned: (inserted) => {
      const copy = page.copied(inserted);
      const cleaned = UTF8ToString(_vornalit_cleaned_insert(copy));
      _free(copy);
      return cleaned;
    },

    // A pupil edits a field from the first change after it takes the focus until the focus leaves
    // it (the window's too) or Enter is pressed; meanwhile the ticks leave both fields as they are.
    trackEditing: (field) => {
      const done = () => _vornalit_editing_ended();
      field.addEventListener('focus', done);
      field.addEventListener('blur', done);
      window.addEventListener('blur', done);
      field.addEventListener('keydown', (event) => { if (event.key === 'Enter') done(); });
      field.addEventListener('input', () => {
        const name = page.copied(field.id), text = page.copied(field.value);
        _vornalit_bound_edited(name, text, document.activeElement === field);
        _free(name);
        _free(text);
      });
    },

    forgetEdits: (field) => {
      if (!typing.histories) typing.histories = new Map();
      typing.histories.set(field, {edits: 0, undone: 0});
    },
  },
};

mergeInto(LibraryManager.library, PageTyping);
