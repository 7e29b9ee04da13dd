#!/usr/bin/env bash
# Builds everything and runs every test: unit tests on the headless back-end and end-to-end
# tests of the real binary under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j2
