// The page's start, around emscripten's glue. The module stands in the file gzip-compressed; the
// browser inflates it and compiles it while the page loads, and the glue then runs the window.
// A browser that has no WebAssembly or no DecompressionStream, or cannot compile this module,
// stops there, and the page says so instead; where not even an empty module compiles, the site's
// policy forbids WebAssembly, and the page says that.
document.documentElement.classList.add('Started');
function cannotRun() {
  try {
    if (typeof WebAssembly === 'object') new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    document.getElementById('Unsupported').hidden = false;
  } catch (refused) {
    document.documentElement.classList.remove('Started');
  }
}
var Module = {instantiateWasm: (imports, receive) => {
  const packed = atob('@WASM@'), bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
    .then((module) => WebAssembly.instantiate(module, imports))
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
