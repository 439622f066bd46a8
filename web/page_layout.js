// The window's size on the page: its own, or larger where the reader's browser sets a larger
// default font, which browser zoom enlarges, the page scrolling past the viewport. In full screen,
// the page's or the browser's own, and on a touch screen (a tablet, a board) it is as large as
// fits, centred, with the tools below it grown as much. Where the view is narrower than the window
// at that size (a phone upright, a high zoom), or the browser keeps the text larger than the
// window's, the same controls stand in one column that flows instead.

const PageLayout = {
  $layout__deps: ['$page', '$measures', '$tools'],
  $layout: {
    formSize: null,  // the window's own size, which the page need not lay out to know
    fitted: null,    // the scale of the last fit, and the viewport's width it was made for
    unfitted: [],    // the captions set since the last fit

    // A caption that does not fit its control on one line, in the face that this machine has, is
    // drawn smaller until it does. The captions that one doing of the reader's sets are fitted
    // together once it is done, before the page is drawn: measured one by one between the others'
    // changes, each would lay the page out again.
    fitCaption: (control) => {
      if (!layout.unfitted.length) queueMicrotask(layout.fitUnfitted);
      if (!layout.unfitted.includes(control)) layout.unfitted.push(control);
    },

    // Each step measures every caption that is still too wide, then shrinks them all.
    fitUnfitted: () => {
      let controls = layout.unfitted;
      layout.unfitted = [];
      for (const control of controls) control.style.fontSize = '';
      for (let step = 0; controls.length && step < measures.kMostShrinkSteps; ++step) {
        const wide = controls.map((control) => ({control, room: control.clientWidth, needed: control.scrollWidth}))
          .filter(({room, needed}) => needed > room);
        for (const caption of wide) caption.size = parseFloat(getComputedStyle(caption.control).fontSize);
        for (const caption of wide) {
          caption.control.style.fontSize = measures.shrunkFontSize(caption.size, caption.room, caption.needed) + 'px';
        }
        controls = wide.map((caption) => caption.control);
      }
    },

    fitCaptions: () => {
      document.querySelectorAll('#MainForm .Label, #MainForm .OptionButton, #MainForm .CommandButton, #MainForm .Frame > span')
        .forEach(layout.fitCaption);
    },

    // What the reader's browser asks of the text: its default size, as a share of the usual
    // 16 px, and the least size that it draws any text at.
    readerFonts: () => {
      const probe = document.createElement('span');
      probe.style.fontSize = '1px';
      document.body.appendChild(probe);
      const least = parseFloat(getComputedStyle(probe).fontSize);
      probe.remove();
      return {scale: parseFloat(getComputedStyle(document.documentElement).fontSize) / 16, least: least};
    },

    fit: () => {
      tools.showFullScreenButton();  // first, as its text takes its room
      const form = page.element('MainForm'), toolBar = document.getElementById('PageTools');
      const size = layout.formSize;
      const fonts = layout.readerFonts();
      const readable = Math.max(1, fonts.scale);
      const column = window.innerWidth < size.width * readable || fonts.least > size.textPixels;
      const filling = !column && (tools.fullScreen() || matchMedia('(pointer: coarse)').matches);
      // The tools' height with their gap above them, as they stand.
      const toolsHeight = () =>
        toolBar.hidden ? 0 : toolBar.getBoundingClientRect().height + parseFloat(getComputedStyle(toolBar).marginTop);
      const screenArea = form.parentNode;
      const scaleTo = (scale) => {
        form.style.transform = scale !== 1 ? `scale(${scale})` : '';
        // The tools grow with a window that grows to fill the screen.
        toolBar.style.setProperty('--tools-scale', String(filling ? scale / readable : 1));
        screenArea.style.width = size.width * scale + 'px';
        screenArea.style.height = size.height * scale + 'px';
      };
      const view = {width: window.innerWidth, height: window.innerHeight};
      let scale = readable;
      if (filling) {
        // Grown at the normal tools' height first, then at the height that the grown tools take,
        // since their borders do not grow with them.
        scaleTo(readable);
        for (let pass = 0; pass < 2; ++pass) {
          scale = measures.fillingScale(view, size, toolsHeight(), readable);
          scaleTo(scale);
        }
      }
      const typing = document.activeElement && document.activeElement.className === 'TextBox';
      scale = measures.keptScale(layout.fitted, view.width, scale, typing);
      layout.fitted = {width: view.width, scale: scale};
      const wasColumn = document.body.classList.contains('Column');
      document.body.classList.toggle('Column', column);
      if (column) {
        form.style.transform = screenArea.style.width = screenArea.style.height = '';
        form.style.fontSize = size.textPixels * readable + 'px';
        toolBar.style.removeProperty('--tools-scale');
      } else {
        form.style.fontSize = '';
        scaleTo(scale);
      }
      if (wasColumn !== column) layout.fitCaptions();
    },

    // The window of that size, fitted once its language's texts stand (page_set_language) and
    // whenever the view, full screen or the display mode changes. Its captions are fitted once it
    // is built, and again whenever the browser has loaded faces, as they are measured in the faces
    // they show: the event costs nothing at start, where asking for the faces' readiness would lay
    // out the empty window.
    start: (width, height, fontPoints) => {
      layout.formSize = {width: width, height: height, textPixels: fontPoints * 4 / 3};
      window.addEventListener('resize', layout.fit);
      document.addEventListener('fullscreenchange', layout.fit);
      document.addEventListener('webkitfullscreenchange', layout.fit);
      matchMedia('(display-mode: fullscreen)').addEventListener('change', layout.fit);
      queueMicrotask(layout.fitCaptions);
      document.fonts.addEventListener('loadingdone', layout.fitCaptions);
    },
  },
};

mergeInto(LibraryManager.library, PageLayout);
