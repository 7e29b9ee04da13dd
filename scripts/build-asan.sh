#!/usr/bin/env bash
# The sanitizer build in build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# at -O1. It serves the unit tests, the replay check against the Release build and the fuzzers
# (scripts/fuzz.sh), so each source compiles once for all three.
#   scripts/build-asan.sh [cmake --build arguments, e.g. --target fuzzers]
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRELLE_SANITIZE=ON -DTAVRELLE_TESTS=ON >/dev/null
cmake --build build-asan "$@"
