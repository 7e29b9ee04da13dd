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
# Xvfb picks a free display number and writes it to descriptor 3.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$display_file")"
./tavrelle &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelle$' | head -n 1)
sleep "${TAVRELLE_PLAY_SECONDS:-6}"
# The game window's client area only, not the whole screen.
/usr/bin/import -window "$window" ../screenshot.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot of the game window: build/screenshot.png"
