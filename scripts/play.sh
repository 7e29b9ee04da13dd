#!/usr/bin/env bash
# Builds the game and starts it from its run directory. Without a display it runs the game
# under Xvfb for a few seconds and saves what it drew to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
cd build/run
if [ -n "${DISPLAY:-}" ]; then
  exec ./tavrelle
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display ./tavrelle &
game=$!
sleep "${TAVRELLE_PLAY_SECONDS:-6}"
DISPLAY=$display /usr/bin/import -window root ../screenshot.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot of the running game: build/screenshot.png"
