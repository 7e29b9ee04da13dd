#pragma once
// The OpenGL ES 3.0 device beneath graphics.h, shared by every windowed back-end (the web one
// too): it only needs a current context. The window back-end creates that context, calls
// initDevice, and presents the frames itself, calling endFrame before each swap.
namespace platform::gles {

void initDevice(int width, int height);
void endFrame();  // fatal when a graphics call of the frame failed

}  // namespace platform::gles
