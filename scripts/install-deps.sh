#!/usr/bin/env bash
# Installs every Debian 12 package the build, the game and the tests need (run as root), and the
# packages named as arguments.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libstb-dev libfreetype-dev libpng-dev fonts-liberation glslang-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl1 libgles2
  xvfb xdotool x11-utils libx11-dev imagemagick time
  evilwm  # a small window manager: on X11 full screen is the window manager's to grant
  clang libclang-rt-14-dev
  emscripten nodejs
  "$@"  # a script's own extra packages
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
