#!/usr/bin/env bash
# Builds everything and runs every test:
#  1. Release build: unit tests on the headless back-end and end-to-end tests of the real
#     binary under Xvfb; the browser build and its cases in headless Chromium;
#     the same unit tests compiled to wasm32 with Emscripten and run in node;
#  2. the unit tests again in an AddressSanitizer + UndefinedBehaviorSanitizer debug build;
#  3. the saved input scripts replayed in both builds must give the same world hashes;
#  4. every fuzzer for a short while (TAVRELLE_FUZZ_SECONDS, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j2 -LE e2e
# The end-to-end cases one at a time on a quiet machine: they drive a real window in real time.
# A case that fails is run once more (a stall of a shared machine can starve the software
# renderer for seconds); a real fault fails both times.
# The cases that passed only on their second run are named at the end, so a flaky case is seen.
e2e_status=0
ctest --test-dir build --output-on-failure -L e2e --repeat until-pass:2 || e2e_status=$?
# ctest's log holds every run of a case: "<n>/<total> Test: <name>", later "Test Passed." or not.
passed_on_second_try=$(awk '/^[0-9]+\/[0-9]+ Test: / { name = $3; runs[name]++ }
                            /^Test Passed\./ && runs[name] > 1 { print name }' build/Testing/Temporary/LastTest.log)
report_flaky() {
  [ -n "$passed_on_second_try" ] || return 0
  echo "End-to-end cases that passed only on their second run (flaky):"
  echo "$passed_on_second_try" | sed 's/^/  /'
}
trap report_flaky EXIT  # last words of the run, whatever ends it
[ "$e2e_status" = 0 ] || exit "$e2e_status"

# The headless unit tests again as wasm32 in node (32-bit size_t and long, wasm alignment), on
# the data of the native build. Debian's emcc finds its JavaScript modules in /usr/share/nodejs.
# scripts/web.sh builds both in build-wasm/, the page into build-web/.
scripts/web.sh --build-only
ctest --test-dir build-wasm --output-on-failure -j2 -L wasm
# The browser build's cases in Debian's headless Chromium.
ctest --test-dir build-wasm --output-on-failure -L web --repeat until-pass:2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRELLE_SANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2 -LE e2e

scripts/replay-check.sh build build-asan

scripts/fuzz.sh "${TAVRELLE_FUZZ_SECONDS:-30}"

# The Debian package: built from the Release build, its files listed and checked by lintian,
# desktop-file-validate and appstreamcli.
scripts/package.sh
