// The page's start, around emscripten's glue: the module is handed its bytes, so that the glue
// never tries to fetch them. The glue compiles them as it runs; a browser that has no WebAssembly,
// or cannot compile this module, stops it there, and the page says so instead.
var Module = {wasmBinary: ((text) => {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
})(atob('@WASM@'))};
try {
@GLUE@
} catch (error) {
  if (typeof WebAssembly === 'object' && !(error instanceof WebAssembly.CompileError)) throw error;
  document.getElementById('Unsupported').hidden = false;
}
