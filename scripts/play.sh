#!/usr/bin/env bash
# Installs what the game's build and run need (scripts/install-deps.sh play: no test or browser
# kit), builds the game and its data only, and starts it from its run directory. Without a display it runs the game
# under Xvfb for a few seconds and saves what it drew to build/screenshot.png, taken by the
# game itself (F12).
#   TAVRELLE_PLAY_SECONDS  how long the game runs before the picture (default 6)
#   TAVRELLE_PLAY_KEYS     keys pressed a second before it, as xdotool names them (e.g. "F2 F3")
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target tavrelle game_data
cd build/run
if [ -n "${DISPLAY:-}" ]; then
  exec ./tavrelle
fi
source ../../scripts/xvfb.sh
xvfb_folder=$(mktemp -d)
game=""
trap 'kill $game 2>/dev/null || true; xvfb_stop; rm -rf "$xvfb_folder"' EXIT
xvfb_start "$xvfb_folder" || exit 1
XDG_PICTURES_DIR=$xvfb_folder/pictures ./tavrelle >"$xvfb_folder/log" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelle$' >/dev/null
seconds=${TAVRELLE_PLAY_SECONDS:-6}
sleep "$(awk -v s="$seconds" 'BEGIN { print (s > 1 ? s - 1 : 0) }')"
for key in ${TAVRELLE_PLAY_KEYS:-}; do xdotool key "$key"; done
sleep 1
xdotool key F12
for _ in $(seq 300); do grep -q '^Screenshot ' "$xvfb_folder/log" && break; sleep 0.1; done
picture=$(sed -n 's/^Screenshot //p' "$xvfb_folder/log" | head -n 1)
[ -n "$picture" ] || { echo "the game saved no screenshot" >&2; exit 1; }
cp "$picture" ../screenshot.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Screenshot of the game window: build/screenshot.png"
