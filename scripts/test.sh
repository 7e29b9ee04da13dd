#!/usr/bin/env bash
# Builds everything and runs every test:
#  1. Release build: unit tests on the headless back-end and end-to-end tests of the real
#     binary under Xvfb; the browser build and its cases in headless Chromium;
#     the same unit tests compiled to wasm32 with Emscripten and run in node;
#  2. the unit tests again in an AddressSanitizer + UndefinedBehaviorSanitizer build (clang, -O1),
#     which builds the fuzzers from the same objects;
#  3. the saved input scripts replayed in both builds must give the same world hashes;
#  4. every fuzzer for a short while (TAVRELLE_FUZZ_SECONDS, default 30), and beside them
#  5. the Debian package, checked;
#  6. the Windows game (scripts/windows.sh) under Wine (tests/windows/windows.sh): its unit tests,
#     the real .exe in Xvfb, the zip and the installer. Where there are cores for it (4 or more)
#     it runs in the background beside the phases from the Release unit tests to the browser
#     cases, and its output is printed after them; elsewhere as a phase of its own.
# Each phase prints its wall time as it ends, and the run ends with the table of them all.
#   scripts/test.sh           all of it (CI)
#   scripts/test.sh --quick   the Release build, its unit tests and the end-to-end cases of the
#                             player's game (ctest label quick): the loop while changing the game
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
[ "${1:-}" = "--quick" ] && quick=1

# ---- phase times ----
microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }
run_started=$(microseconds)
phase_name="" phase_started=0 phase_lines=()
since() {  # m:ss.s since a microseconds stamp
  local tenths=$((($(microseconds) - $1) / 100000))
  printf '%d:%02d.%d' $((tenths / 600)) $((tenths / 10 % 60)) $((tenths % 10))
}
phase_end() {
  [ -n "$phase_name" ] || return 0
  phase_lines+=("$(printf '%-30s %8s' "$phase_name" "$(since "$phase_started")")")
  echo "== ${phase_lines[-1]}"
  phase_name=""
}
phase() {  # phase <name>: the phase before it ends here
  phase_end
  phase_name=$1 phase_started=$(microseconds)
  echo "== $phase_name ..."
}
flaky_cases=""
finish() {
  local status=$?
  [ "$status" = 0 ] || [ -z "$phase_name" ] || phase_name="$phase_name (failed)"
  phase_end
  echo "Phase times (wall clock):"
  printf '  %s\n' "${phase_lines[@]}"
  printf '  %-30s %8s\n' total "$(since "$run_started")"
  if [ -n "${flaky_cases//$'\n'/}" ]; then
    echo "End-to-end and browser cases that passed only on their second run (flaky):"
    echo "$flaky_cases" | sed '/^$/d; s/^/  /'
  fi
}
# The Windows phase in the background (windows_start), and its output once it is done
# (windows_collect): a run that ends early waits for it, so nothing of it is left running.
windows_pid="" windows_log=""
windows_start() {
  windows_log=$(mktemp /tmp/tavrelle-windows-log.XXXXXX)
  (
    started=$(microseconds)
    status=0
    # Half the cores for its build: the other phases go on beside it.
    { TAVRELLE_WINDOWS_JOBS=$(($(nproc) / 2)) scripts/windows.sh --no-native && tests/windows/windows.sh; } ||
      status=$?
    echo "$(since "$started")" >"$windows_log.time"
    exit "$status"
  ) >"$windows_log" 2>&1 &
  windows_pid=$!
}
windows_collect() {
  local status=0
  [ -n "$windows_pid" ] || return 0
  wait "$windows_pid" || status=$?
  windows_pid=""
  cat "$windows_log"
  phase_lines+=("$(printf '%-30s %8s' "Windows (in the background)" "$(cat "$windows_log.time" 2>/dev/null)")")
  echo "== ${phase_lines[-1]}"
  rm -f "$windows_log" "$windows_log.time"
  return "$status"
}
# The last words of the run, whatever ends it (finish reads the run's exit status).
trap 'status=$?; set +e; windows_collect; (exit "$status"); finish' EXIT

# A cache of compiled objects where one is installed, for every build folder configured from
# here on; nothing rests on it (CI starts without one).
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi

# The end-to-end cases of a build folder (the desktop's, or the browser's in build-wasm), two at
# a time, each on a display or in a browser of its own; those that hold the game to real time or
# to its frame rate run alone (RUN_SERIAL in tests/e2e/CMakeLists.txt, cmake/web.cmake). A case
# that fails is run once more (a stall of a shared machine can starve the software renderer for
# seconds); a real fault fails both times. The cases that passed only on their second run are
# named at the end, so a flaky case is seen.
#   end_to_end <build folder> <ctest options>...
end_to_end() {
  local dir=$1 status=0
  shift
  ctest --test-dir "$dir" --output-on-failure -j2 "$@" --repeat until-pass:2 || status=$?
  # ctest's log holds every run of a case: "<n>/<total> Test: <name>", later "Test Passed." or not.
  flaky_cases+=$'\n'$(awk '/^[0-9]+\/[0-9]+ Test: / { name = $3; runs[name]++ }
                      /^Test Passed\./ && runs[name] > 1 { print name }' "$dir/Testing/Temporary/LastTest.log")
  return "$status"
}

phase installs
scripts/install-deps.sh test
[ "$quick" = 1 ] || scripts/windows.sh --deps-only

phase "Release build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELLE_TESTS=ON >/dev/null
if [ "$quick" = 1 ]; then
  # What its tests run, and no more: no benchmarks, no package files.
  cmake --build build --target tavrelle_tests web_input_mapping_test xwindow
else
  cmake --build build
fi

# The Windows game builds on the Release build's data and tools, and its phase needs the cores
# that the unit tests and the end-to-end and browser cases leave (two cases at a time).
windows_beside=0
[ "$quick" = 1 ] || [ "$(nproc)" -lt 4 ] || { windows_beside=1; windows_start; }

phase "Release unit tests"
ctest --test-dir build --output-on-failure -j2 -L unit

# The cases through the code a change to the game usually touches (label quick, in
# tests/e2e/CMakeLists.txt); the rest (data faults, pacing, the install, the browser, the
# sanitizers) waits for the whole run.
if [ "$quick" = 1 ]; then
  phase "end-to-end cases (quick)"
  end_to_end build -L quick
  exit 0
fi

phase "desktop end-to-end cases"
end_to_end build -L e2e

phase "browser installs"
scripts/web.sh --deps-only
# The headless unit tests again as wasm32 in node (32-bit size_t and long, wasm alignment), on
# the data of the native build. scripts/web.sh builds both in build-wasm/, the page into build-web/.
phase "wasm builds"
scripts/web.sh --build-only
phase "wasm unit tests"
ctest --test-dir build-wasm --output-on-failure -j2 -L wasm
# The browser build's cases in Debian's headless Chromium.
phase "browser cases"
end_to_end build-wasm -L web

if [ "$windows_beside" = 1 ]; then
  phase "Windows (its output)"
  windows_collect
else
  phase Windows
  scripts/windows.sh --no-native
  tests/windows/windows.sh
fi

phase "sanitizer build and fuzzers"
scripts/build-asan.sh
phase "sanitizer unit tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2 -L unit

phase replays
scripts/replay-check.sh build build-asan

# Every fuzzer for its time, one a core, and the Debian package beside them: built from the
# Release build, its files listed and checked by lintian, desktop-file-validate and appstreamcli.
# The fuzzers run in rounds, the last with a core to spare, so the package costs the run next to
# nothing; its output is shown once the fuzzers' is.
phase "fuzzers and package"
package_log=$(mktemp /tmp/tavrelle-package-log.XXXXXX)
scripts/package.sh >"$package_log" 2>&1 &
package_pid=$!
fuzz_status=0 package_status=0
scripts/fuzz.sh "${TAVRELLE_FUZZ_SECONDS:-30}" || fuzz_status=$?
wait "$package_pid" || package_status=$?
cat "$package_log"
rm -f "$package_log"
[ "$package_status" = 0 ] || echo "The package's check failed (above)." >&2
[ "$fuzz_status" = 0 ] && [ "$package_status" = 0 ]
