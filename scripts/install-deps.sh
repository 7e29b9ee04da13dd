#!/usr/bin/env bash
# Installs the Debian 12 packages a job needs (run as root), without recommends, and the packages
# named after the job.
#   scripts/install-deps.sh play [package...]  build the game and its data, and run it (Xvfb and
#                                              xdotool for a machine without a display)
#   scripts/install-deps.sh web  [package...]  the same build's data tools, and the browser build
#                                              with Debian's Emscripten, served by Python
#   scripts/install-deps.sh test [package...]  everything: the tests, benchmarks, sanitizers and
#                                              the browser's test kit too (what CI runs)
set -euo pipefail
job=${1:-test}
[ $# -gt 0 ] && shift
# The game's build: the compiler, the window's and the graphics' headers, and what the data tools
# use (FreeType and the Liberation fonts, stb, libpng, glslang); Mesa runs it without a GPU.
build=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libx11-dev libstb-dev libfreetype-dev libpng-dev fonts-liberation glslang-tools
  libgl1-mesa-dri libegl1 libgles2
)
case "$job" in
  play) packages=("${build[@]}" xvfb xdotool) ;;
  web) packages=("${build[@]}" emscripten nodejs python3) ;;
  test)
    packages=(
      "${build[@]}" git
      libgtest-dev libgmock-dev libbenchmark-dev
      xvfb xdotool x11-utils imagemagick time
      evilwm  # a small window manager: on X11 full screen is the window manager's to grant
      clang libclang-rt-14-dev
      emscripten nodejs python3 chromium
    )
    # npm only where no npm came with Node.js: a Node.js from elsewhere may bring its own, beside
    # which Debian's cannot be installed.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *) echo "usage: $0 play|web|test [package...]" >&2; exit 2 ;;
esac
packages+=("$@")  # a script's own extra packages
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
