#pragma once
// The OpenGL ES 3.0 functions of the desktop build, loaded by libepoxy.
#include <epoxy/gl.h>
