#pragma once
// The frame callback that setFrameCallback keeps, for each back-end's loop to call.
namespace platform::frame_callback {

void run();  // the callback, if one is set

}  // namespace platform::frame_callback
