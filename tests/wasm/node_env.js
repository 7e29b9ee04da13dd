// Node hands the program its own environment (GTEST_SHARD_INDEX, TAVRELLE_SOAK_FRAMES, ...):
// without this a wasm program sees only Emscripten's few default variables (ENV exists only in
// a program that reads its environment).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'object' && typeof ENV === 'object') Object.assign(ENV, process.env);
});
