// The page's arithmetic under node's own test runner, loaded as emscripten takes the library.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

function library(file) {
  const merged = {};
  const context = {mergeInto: (into, added) => Object.assign(merged, added), LibraryManager: {library: {}}};
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '..', '..', 'web', file), 'utf8'), context);
  // A library's functions name its objects as the page's globals.
  context.measures = merged.$measures;
  return merged;
}

const measures = library('page_measures.js').$measures;

test('a packed colour is written as CSS takes it', () => {
  assert.strictEqual(measures.colour(0xc0c0ff), 'rgb(192,192,255)');
  assert.strictEqual(measures.colour(0), 'rgb(0,0,0)');
});

test('a caption shrinks to just under its room', () => {
  const size = measures.shrunkFontSize(16, 100, 200);
  assert.ok(size < 8 && size > 7.5, String(size));
});

test('a window fills the view below the tools, never below the readable scale', () => {
  const form = {width: 481, height: 424};
  const cases = [
    [{width: 1920, height: 1080}, 40, 1, (1080 - 40) / 424],
    [{width: 1080, height: 1920}, 40, 1, 1080 / 481],
    [{width: 400, height: 300}, 40, 1, 1],
    [{width: 1920, height: 1080}, 40, 3, 3],
  ];
  for (const [view, tools, readable, expected] of cases) {
    assert.strictEqual(measures.fillingScale(view, form, tools, readable), expected, JSON.stringify(view));
  }
});

test('an on-screen keyboard leaves the window at the scale it had', () => {
  const last = {width: 1024, scale: 2};
  assert.strictEqual(measures.keptScale(last, 1024, 1.2, true), 2);
  assert.strictEqual(measures.keptScale(last, 1024, 1.2, false), 1.2, 'not while no field is typed in');
  assert.strictEqual(measures.keptScale(last, 800, 1.2, true), 1.2, 'a view of another width fits anew');
  assert.strictEqual(measures.keptScale(null, 1024, 1.2, true), 1.2);
  assert.strictEqual(measures.keptScale(last, 1024, 2.5, true), 2.5, 'a larger scale is taken');
});

test('the language kept on the page comes before the browser\'s', () => {
  assert.strictEqual(measures.wantedLanguages('de', ['en-GB', 'en']), 'de,en-GB,en');
  assert.strictEqual(measures.wantedLanguages(null, ['en-GB']), 'en-GB');
  assert.strictEqual(measures.wantedLanguages(null, []), '');
});
