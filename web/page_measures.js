// The page's arithmetic, apart from the elements it measures: what node's test runner checks.

const PageMeasures = {
  $measures: {
    // A shrink lands this much under the room it aims at, as a text's width is not quite in
    // proportion to its font's size.
    kShrinkMargin: 0.98,
    // How many times a caption is shrunk at the most, each step measured anew.
    kMostShrinkSteps: 20,

    colour: (packed) => `rgb(${packed >> 16 & 255},${packed >> 8 & 255},${packed & 255})`,

    // The font size, in pixels, in which a text that needs more than its room fits it.
    shrunkFontSize: (size, room, needed) => size * room / needed * measures.kShrinkMargin,

    // The scale at which a window fills a view with the tools' height below it: never below the
    // readable one.
    fillingScale: (view, form, toolsHeight, readable) =>
      Math.max(readable, Math.min(view.width / form.width, (view.height - toolsHeight) / form.height)),

    // An on-screen keyboard that takes the view's height while a field is typed in leaves the
    // window as it was, at the scale of the last fit for the same width.
    keptScale: (last, viewWidth, scale, typing) =>
      typing && last && last.width === viewWidth && scale < last.scale ? last.scale : scale,

    // The languages that a reader wants, in order, separated by commas: the one last chosen on the
    // page, then the browser's.
    wantedLanguages: (kept, browser) => (kept !== null ? [kept] : []).concat(browser).join(','),
  },
};

mergeInto(LibraryManager.library, PageMeasures);
