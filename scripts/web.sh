#!/usr/bin/env bash
# The game in a web browser. On a fresh Debian 12 machine (as root) this installs what it needs,
# builds the native data tools, the game's data (build/run/) and the page's icons, builds the
# browser build with Debian's Emscripten into build-web/ (index.html, tavrelle.js, tavrelle.wasm,
# tavrelle.data, and manifest.json, service-worker.js, icon-192.png, icon-512.png, which make it
# an installable app that plays offline: any static file server will do, from any folder), and
# serves it at http://127.0.0.1:8080/.
#   scripts/web.sh               build and serve
#   scripts/web.sh --build-only  build only (the browser tests' dependencies too)
#   scripts/web.sh --deps-only   only install what the build and the browser tests need
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
serve=1
[ "${1:-}" = "--build-only" ] && serve=0
[ "${1:-}" = "--deps-only" ] && serve=deps

# Debian's packages: Emscripten, Node.js (and npm only where no npm came with it), Chromium
# for the browser tests. A Node.js from elsewhere may bring its own npm, beside which Debian's
# npm cannot be installed.
scripts/install-deps.sh
missing=()
for p in emscripten nodejs chromium python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's Emscripten works offline with Debian's node modules. Its system libraries come
# prebuilt in the package's frozen cache (/usr/share/emscripten/cache): nothing is built or
# downloaded there on the first run, and the cache needs no write access.
export NODE_PATH=/usr/share/nodejs

# The browser tests' driver (puppeteer-core, which fetches no browser), as locked.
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

[ "$serve" = deps ] && exit 0

# The data generators run natively: the browser build packs the native build's run directory,
# and takes the icons the native icon tool draws.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target game_data tavrelle_headless web_icons

emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVRELLE_NATIVE_RUN_DIR="$root/build/run" -DTAVRELLE_WEB_DIR="$root/build-web" >/dev/null
# The page's output holds the files of the page (as the build lists them) and nothing else.
keep=()
while read -r name; do keep+=(! -name "$name"); done <build-wasm/page-files.txt
find build-web -mindepth 1 -maxdepth 1 "${keep[@]}" -exec rm -rf {} + 2>/dev/null || true
cmake --build build-wasm

du -cb build-web/* | sed 's/^/  /'
[ "$serve" = 1 ] || exit 0
echo "Tavrelle at http://127.0.0.1:8080/ (Ctrl+C stops the server)"
cd build-web
exec python3 -m http.server 8080 --bind 127.0.0.1
