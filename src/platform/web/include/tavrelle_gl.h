#pragma once
// The OpenGL ES 3.0 functions of the browser build: WebGL2 through Emscripten.
#include <GLES3/gl3.h>
