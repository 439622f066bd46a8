// The page's start, around emscripten's glue: the module is handed its bytes, so that the glue
// never tries to fetch them. The glue compiles them as it runs; a browser that has no WebAssembly,
// or cannot compile this module, stops it there, and the page says so instead. Where not even an
// empty module compiles, the site's policy forbids WebAssembly, and the page says that.
document.documentElement.classList.add('Started');
var Module = {wasmBinary: ((text) => {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
})(atob('@WASM@'))};
try {
@GLUE@
} catch (error) {
  if (typeof WebAssembly === 'object' && !(error instanceof WebAssembly.CompileError)) throw error;
  try {
    if (typeof WebAssembly === 'object') new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    document.getElementById('Unsupported').hidden = false;
  } catch (refused) {
    document.documentElement.classList.remove('Started');
  }
}
