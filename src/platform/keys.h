#pragma once
// The framework's key codes, as the game receives them.
namespace platform::key {

constexpr int Space = 32;
constexpr int A = 65;
constexpr int D = 68;
constexpr int L = 76;
constexpr int O = 79;
constexpr int P = 80;
constexpr int R = 82;
constexpr int S = 83;
constexpr int T = 84;
constexpr int W = 87;
constexpr int Escape = 256;
constexpr int Left = 274;
constexpr int Up = 275;
constexpr int Right = 276;
constexpr int Down = 277;
constexpr int Control = 289;
// The function keys, F1 to F12, follow in order.
constexpr int F1 = 290;
constexpr int F2 = 291;
constexpr int F3 = 292;
constexpr int F11 = 300;
constexpr int F12 = 301;
// Keys without a character of their own: this base plus the key's USB usage number, as SDL's
// scancodes and the page's key codes both give it.
constexpr int kOtherKeyBase = 0x1000;
constexpr int Enter = kOtherKeyBase + 40;
constexpr int Backspace = kOtherKeyBase + 42;
constexpr int Tab = kOtherKeyBase + 43;
constexpr int Home = kOtherKeyBase + 74;
constexpr int PageUp = kOtherKeyBase + 75;
constexpr int PageDown = kOtherKeyBase + 78;

}  // namespace platform::key
