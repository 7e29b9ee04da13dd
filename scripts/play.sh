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
source ../../scripts/xvfb.sh
xvfb_folder=$(mktemp -d)
game=""
trap 'kill $game 2>/dev/null || true; xvfb_stop; rm -rf "$xvfb_folder"' EXIT
xvfb_start "$xvfb_folder" || exit 1
./tavrelle &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelle$' | head -n 1)
sleep "${TAVRELLE_PLAY_SECONDS:-6}"
# The game window's client area only, not the whole screen.
/usr/bin/import -window "$window" ../screenshot.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot of the game window: build/screenshot.png"
