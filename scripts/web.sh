#!/usr/bin/env bash
# The game in a web browser. On a fresh Debian 12 machine (as root) this installs what it needs,
# builds the native data tools, the game's data (build/run/) and the page's icons, builds the
# browser build with Debian's Emscripten into build-web/ (index.html, tavrelle.js, tavrelle.wasm,
# tavrelle.data, and manifest.json, service-worker.js, icon-192.png, icon-512.png, which make it
# an installable app that plays offline: any static file server will do, from any folder), and
# serves it at http://127.0.0.1:8080/.
#   scripts/web.sh [--port N]    build the page and serve it (on port N; default 8080): installs
#                                the build's packages only (scripts/install-deps.sh web)
#   scripts/web.sh --build-only  build the page and what the browser tests need besides (the wasm
#                                unit tests, the page without a texture, the tests' driver)
#   scripts/web.sh --deps-only   only install what the build and the browser tests need
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=serve port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) mode=build ;;
    --deps-only) mode=deps ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --port=*) port=${1#--port=} ;;
    *) echo "usage: $0 [--port N | --build-only | --deps-only]" >&2; exit 2 ;;
  esac
  shift
done
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
  { echo "--port takes a port number (1 to 65535), not '$port'" >&2; exit 2; }

# Debian's Emscripten works offline with Debian's node modules. Its system libraries come
# prebuilt in the package's frozen cache (/usr/share/emscripten/cache): nothing is built or
# downloaded there on the first run, and the cache needs no write access.
export NODE_PATH=/usr/share/nodejs

if [ "$mode" = serve ]; then
  scripts/install-deps.sh web
  tests=()
else
  # The tests' packages (GoogleTest for the wasm unit tests, Chromium, npm), and their driver
  # (puppeteer-core, which fetches no browser), as locked.
  scripts/install-deps.sh test
  tests=(-DTAVRELLE_TESTS=ON)
  if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.tavrelle-lock 2>/dev/null; then
    # A registry download can hang without an error (seen once for half an hour): each try gets
    # five minutes, and a hung or failed one is tried again from scratch.
    for try in 1 2 3; do
      if (cd tests/web && timeout 300 npm ci --no-audit --no-fund); then
        cp tests/web/package-lock.json tests/web/node_modules/.tavrelle-lock
        break
      fi
      [ "$try" = 3 ] && { echo "npm ci failed three times" >&2; exit 1; }
      echo "npm ci failed or hung (try $try of 3); trying again" >&2
    done
  fi
fi
[ "$mode" = deps ] && exit 0

# The data generators run natively: the browser build packs the native build's run directory,
# and takes the icons the native icon tool draws. The browser tests compare the page's start-up
# with the native headless game's.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${tests[@]}"
native_targets=(game_data web_icons)
[ "$mode" = build ] && native_targets+=(tavrelle_headless)
cmake --build build --target "${native_targets[@]}"

emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release "${tests[@]}" \
  -DTAVRELLE_NATIVE_RUN_DIR="$root/build/run" -DTAVRELLE_WEB_DIR="$root/build-web" >/dev/null
# The page's output holds the files of the page (as the build lists them) and nothing else.
keep=()
while read -r name; do keep+=(! -name "$name"); done <build-wasm/page-files.txt
find build-web -mindepth 1 -maxdepth 1 "${keep[@]}" -exec rm -rf {} + 2>/dev/null || true
if [ "$mode" = serve ]; then
  cmake --build build-wasm --target tavrelle_offline  # the page and its worker, nothing else
else
  cmake --build build-wasm
fi

du -cb build-web/* | sed 's/^/  /'
[ "$mode" = serve ] || exit 0
echo "Tavrelle at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
cd build-web
exec python3 -m http.server "$port" --bind 127.0.0.1
