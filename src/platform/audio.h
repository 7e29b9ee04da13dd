#pragma once
// The audio output: 16-bit stereo at 44100 Hz, fed with silence. Never fatal.
namespace platform {

void audioInit();
void audioStart();
void audioUpdate();  // once per frame

}  // namespace platform
