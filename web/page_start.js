// The page's start, around emscripten's glue. The module and the pictures stand in the file
// gzip-compressed, in base 85 (tools/make_page.py); the browser inflates them while the page loads,
// and the glue then runs the window. A browser that has no WebAssembly or no DecompressionStream,
// or cannot compile this module, stops there, and the page says so instead; where not even an
// empty module compiles, the site's policy forbids WebAssembly, and the page says that.
document.documentElement.classList.add('Started');
function cannotRun() {
  try {
    if (typeof WebAssembly === 'object') new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    document.getElementById('Unsupported').hidden = false;
  } catch (refused) {
    document.documentElement.classList.remove('Started');
  }
}
// Five digits a group of four bytes, the first the highest; a last group of n + 1 digits holds n bytes.
// A group is below 2^32, so its bytes are shifted out of it as an unsigned whole number: this runs
// on every open, before the module can start, and shifts are what a cold script does fastest.
function inflated(text) {
  const digits = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-;.=>?@^_`{|}~';
  const value = new Uint8Array(128);
  for (let i = 0; i < digits.length; ++i) value[digits.charCodeAt(i)] = i;
  const bytes = new Uint8Array(Math.floor(text.length / 5) * 4 + Math.max(text.length % 5 - 1, 0));
  for (let at = 0, to = 0; at < text.length; at += 5) {
    let group = 0;
    for (let i = at; i < at + 5; ++i) group = group * 85 + (i < text.length ? value[text.charCodeAt(i)] : 84);
    for (let shift = 24; shift >= 0 && to < bytes.length; shift -= 8) bytes[to++] = group >>> shift;
  }
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')));
}
var Module = {instantiateWasm: (imports, receive) => {
  Promise.all([inflated('@WASM@').arrayBuffer(), inflated('@PICTURES@').json()])
    .then(([module, pictures]) => {
      Module.pictures = pictures;
      return WebAssembly.instantiate(module, imports);
    })
    .then((compiled) => receive(compiled.instance), (error) => {
      if (!(error instanceof WebAssembly.CompileError)) throw error;
      cannotRun();
    });
  return {};
}};
try {
  if (typeof DecompressionStream !== 'function') throw new ReferenceError('DecompressionStream');
@GLUE@
} catch (error) {
  if (typeof WebAssembly === 'object' && typeof DecompressionStream === 'function' &&
      !(error instanceof WebAssembly.CompileError)) throw error;
  cannotRun();
}
