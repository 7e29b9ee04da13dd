#pragma once
// The OpenGL ES 3.0 device beneath graphics.h, shared by every windowed back-end (the web one
// too): it only needs a current context. The window back-end creates that context, calls
// initDevice, and presents the frames itself, calling endFrame before each swap.
#include "platform/image.h"

namespace platform::gles {

void initDevice(int width, int height);
void endFrame();  // fatal when a graphics call of the frame failed

// A screenshot's read: started just before a present, collected a frame later (top row first,
// opaque). False when there is nothing to collect or the buffer cannot be mapped.
bool startFrameRead();
bool finishFrameRead(Image& image);

}  // namespace platform::gles
