#!/usr/bin/env bash
# The game for 64-bit Windows, built on Debian 12 (as root) from nothing: installs what it needs,
# builds the native data tools and the game's data (build/run/, as the browser build does),
# cross-builds SDL2 and libepoxy once from Debian's own source packages (kept in build-windows/),
# then the game (cmake/mingw-w64-x86_64.cmake), and writes into build-windows/:
#   tavrelle-<version>-windows-x64.zip        the game's folder: runs from wherever it is unpacked
#   tavrelle-<version>-windows-x64-setup.exe  the NSIS installer (silent with /S)
#   scripts/windows.sh              all of it
#   scripts/windows.sh --deps-only  only install the packages (the test run's Windows phase too)
#   scripts/windows.sh --no-native  the native data is built already (build/run)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
deps=$out/deps
mode=${1:-}

# Debian's packages: mingw-w64 (the -posix compilers), meson for libepoxy, NSIS, zip, and Wine,
# openbox and Xvfb for the tests of the Windows game (tests/windows/).
scripts/install-deps.sh play imagemagick x11-utils g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  meson python3 nsis zip unzip dpkg-dev wine64 wine openbox
[ "$mode" = --deps-only ] && exit 0

jobs=${TAVRELLE_WINDOWS_JOBS:-$(nproc)}  # the build's parallel jobs
mkdir -p "$out"

# ---- SDL2 and libepoxy from Debian's source packages ----
# apt-get source through a list of the script's own (the machine's Debian archive as deb-src),
# with lists and cache of its own: the machine's apt configuration and state stay untouched, and
# apt checks the downloaded files' sums against the signed lists.
fetch_sources() {
  local apt=$out/apt
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/src"
  : >"$apt/sources.list"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -q debian-archive-keyring "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]].*/debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >>"$apt/sources.list" || true
  fi
  APT_OPTS=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
            -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  apt-get "${APT_OPTS[@]}" update -q >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
  (cd "$apt/src" && apt-get "${APT_OPTS[@]}" source --download-only -q libsdl2)
  # libepoxy's Debian packaging may be gone from the archive while its signed .dsc and upstream
  # tarball are there: only the tarball is built, checked here against the .dsc's sum.
  (cd "$apt/src" && apt-get "${APT_OPTS[@]}" source --download-only -q libepoxy) || true
  local dsc tarball want
  dsc=$(ls "$apt"/src/libepoxy_*.dsc | head -n 1)
  tarball=$(ls "$apt"/src/libepoxy_*.orig.tar.* | head -n 1)
  want=$(awk -v f="$(basename "$tarball")" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 }
                                          on && $3 == f { print $1 }' "$dsc")
  [ -n "$want" ] && [ "$(sha256sum <"$tarball" | cut -d' ' -f1)" = "$want" ] ||
    { echo "libepoxy's tarball does not match its .dsc" >&2; exit 1; }
}

toolchain=$root/cmake/mingw-w64-x86_64.cmake
build_sdl2() {
  local src
  src=$(find "$out/apt/src" -maxdepth 1 -type d -name 'libsdl2-2*' | head -n 1)
  if [ -z "$src" ]; then
    (cd "$out/apt/src" && dpkg-source -x --no-check libsdl2_*.dsc >/dev/null)
    src=$(find "$out/apt/src" -maxdepth 1 -type d -name 'libsdl2-2*' | head -n 1)
  fi
  # Static, so that the game is one .exe needing only Windows' own DLLs.
  cmake -S "$src" -B "$out/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$deps" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    >"$out/sdl2-configure.log"
  cmake --build "$out/sdl2-build" -j "$jobs" >"$out/sdl2-build.log"
  cmake --install "$out/sdl2-build" >/dev/null
}

build_epoxy() {
  local tarball src
  tarball=$(ls "$out"/apt/src/libepoxy_*.orig.tar.* | head -n 1)
  rm -rf "$out/epoxy-src" "$out/epoxy-build"
  mkdir -p "$out/epoxy-src"
  tar -xf "$tarball" -C "$out/epoxy-src" --strip-components=1
  cat >"$out/mingw-w64.cross" <<'EOF'
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
pkg-config = 'false'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF
  meson setup "$out/epoxy-build" "$out/epoxy-src" --cross-file "$out/mingw-w64.cross" --prefix="$deps" \
    --libdir=lib --buildtype=release -Ddefault_library=static -Degl=no -Dglx=no -Dx11=false -Dtests=false \
    -Ddocs=false >"$out/epoxy-configure.log"
  ninja -C "$out/epoxy-build" >"$out/epoxy-build.log"
  ninja -C "$out/epoxy-build" install >/dev/null
}

if [ ! -f "$deps/lib/libSDL2.a" ] || [ ! -f "$deps/lib/libepoxy.a" ]; then
  echo "== SDL2 and libepoxy from Debian's sources"
  fetch_sources
  [ -f "$deps/lib/libSDL2.a" ] || build_sdl2
  [ -f "$deps/lib/libepoxy.a" ] || build_epoxy
fi

# ---- the data, by the native tools ----
if [ "$mode" != --no-native ]; then
  echo "== the game's data (native tools)"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target game_data icon_files tavrelle_replay
fi

# ---- the game for Windows ----
echo "== the Windows game"
cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DTAVRELLE_NATIVE_RUN_DIR="$root/build/run" -DTAVRELLE_NATIVE_ICONS="$root/build/icons" \
  -DTAVRELLE_WINDOWS_OUT="$out" >/dev/null
cmake --build "$out/game" -j "$jobs"
cmake --build "$out/game" --target windows_downloads
ls -l "$out"/tavrelle-*-windows-x64.zip "$out"/tavrelle-*-windows-x64-setup.exe | sed 's/^/  /'
