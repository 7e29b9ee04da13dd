#pragma once
// The OpenGL ES 3.0 device beneath graphics.h, shared by every windowed back-end (the web one
// too): it only needs a current context. The window back-end creates that context, calls
// initDevice, and presents the frames itself, calling endFrame before each swap.
#include "platform/image.h"

namespace platform::gles {

void initDevice();
// After a lost context came back (the browser's): every object made again on the new context from
// what the device kept (programs' sources, buffers' CPU copies, textures' pixels), the state cache
// forgotten. The game's objects keep their handles.
void restoreDevice();
// Every program's "#version" line replaced by this one from now on ("#version 330 core" for a
// desktop core context that does not take ES programs); null leaves them as written.
void setShaderVersionLine(const char* line);
// The context compiles programs in the background (KHR_parallel_shader_compile turned on):
// pipelines are asked whether they are done rather than waited for.
void compileInParallel();
void endFrame();  // fatal when a graphics call of the frame failed
// Fatal when a graphics call since the last check failed: for a back-end whose frames do not
// check, since a check waits for the GPU (the browser's).
void checkSinceLastCheck();

// For a back-end whose present does not wait for the drawing: a fence at the frame's end, and
// whether the GPU has drawn the frame before the last fenced one (a frame may begin: at most
// one is in flight then), or every fenced frame; asked without waiting.
void fenceFrame();
bool frameMayBegin();
bool allFramesDrawn();

// Provided by the window back-end: the size in pixels of what the context draws into now (the
// drawable of a window, the canvas's drawing buffer). Asked at every clear; must be cheap.
void drawingSurfaceSize(int& width, int& height);
// The viewport follows the surface: the picture's rectangle of its size (picture_rect.h).
// Called at every clear; does nothing while the size stays.
void fitSurface();
// After the frame's clear: the bars beside the picture black. Nothing without bars.
void clearBars();

// A screenshot's read: started just before a present, collected a frame later (top row first,
// opaque). False when there is nothing to collect or the buffer cannot be mapped.
bool startFrameRead();
bool finishFrameRead(Image& image);

}  // namespace platform::gles
