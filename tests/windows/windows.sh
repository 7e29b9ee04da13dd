#!/usr/bin/env bash
# The Windows phase of the test run (scripts/test.sh): the Windows game of build-windows/ under
# Wine, in a Wine prefix of its own made here and removed afterwards.
#  - the unit tests, cross-built, on the headless back-end (ctest -L windows);
#  - the real .exe in Xvfb under openbox, through the desktop's own end-to-end cases
#    (tests/e2e/, with E2E_PROGRAM running the .exe under Wine): title and size, the first
#    picture, W and the other keys, the mouse, a pizza, a door, F11, an option kept in %APPDATA%
#    over a restart, Escape, the close button, a missing shader.vert;
#  - the Windows game's own cases (windows_e2e.sh): F12 into the Pictures folder, the export
#    table, the installer, the uninstaller, the replays' hashes.
# A case that fails runs once more (a stall of a shared machine can starve the software
# renderer); ends with "N passed, N failed".
#   tests/windows/windows.sh [CASE...]   the named cases only (e.g. e2e.sh:escape_quits)
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
game=$root/build-windows/game
[ -x "$game/run/tavrelle.exe" ] || { echo "no Windows game in $game: scripts/windows.sh builds it" >&2; exit 1; }

export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/tavrelle-wine.XXXXXX)
# err+all: a missing DLL is said (-all alone hides it). mscoree and mshtml off: a new prefix
# would otherwise ask for Mono and Gecko.
export WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

# Wine's background services keep its pipes open: every Wine command's output goes to a file.
started=$(date +%s)
wineboot -i >"$WINEPREFIX.boot.log" 2>&1
# A crash must end the program, not open Wine's "Program Error" window, which waits for ever.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$WINEPREFIX.boot.log" 2>&1
# No sound device: the game takes SDL's dummy driver, as on a Linux machine without one.
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >>"$WINEPREFIX.boot.log" 2>&1
rm -f "$WINEPREFIX.boot.log"
# The services started here have no display: they end before the first game brings its own.
wineserver -w
echo "a Wine prefix in $(($(date +%s) - started)) s"

passed=0 failed=0 failures=()
# result NAME STATUS: counts and names the case's outcome (77: skipped, as ctest's cases).
result() {
  case $2 in
    0) passed=$((passed + 1)) ;;
    77) echo "SKIPPED: $1" ;;
    *) failed=$((failed + 1)) failures+=("$1") ;;
  esac
}

# ---- the unit tests ----
unit_started=$(date +%s)
if ctest --test-dir "$game" -L windows -j "$(nproc)" --output-on-failure >"$WINEPREFIX.unit.log" 2>&1; then
  result "unit tests" 0
else
  cat "$WINEPREFIX.unit.log"
  result "unit tests" 1
fi
grep -E 'tests passed|tests failed' "$WINEPREFIX.unit.log"
# Every case starts Wine's services anew, on its own display: they keep the display they found.
wineserver -k >/dev/null 2>&1 || true
rm -f "$WINEPREFIX.unit.log"
echo "unit tests under Wine: $(($(date +%s) - unit_started)) s"

# ---- the real game ----
user=$(id -un)
export E2E_RUN_DIR=$game/run E2E_PROGRAM=$root/tests/windows/wine_game.sh
# A failing case leaves its screenshots and logs here for a look afterwards.
export E2E_KEEP_DIR=${E2E_KEEP_DIR:-$root/build-windows/failed-cases}
export E2E_ALWAYS_WM=1 E2E_WINDOW_MANAGER="openbox --sm-disable"
# The window's frame is Windows' own: the game places it at 100, 0 by Windows' metrics
# (AdjustWindowRectEx: under Wine a fixed frame of 3 pixels and a caption of 19), inside the
# window manager's decoration.
export E2E_FRAME_BORDERS="3 22"
export E2E_SETTINGS_FILE="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Tavrelle/settings.ini"
export E2E_XWINDOW=$root/build/tests/e2e/xwindow E2E_FORMAT_OFFSETS=$root/build/tests/e2e/format_offsets
export E2E_SOURCE_DIR=$root E2E_REPLAY=$game/tools/replay/tavrelle_replay.exe
export E2E_LINUX_REPLAY=$root/build/tools/replay/tavrelle_replay E2E_LINUX_RUN_DIR=$root/build/run
E2E_VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$game/CMakeCache.txt")
export E2E_VERSION
E2E_SETUP=$root/build-windows/tavrelle-$E2E_VERSION-windows-x64-setup.exe
export E2E_SETUP
[ -x "$E2E_XWINDOW" ] || { echo "no $E2E_XWINDOW: the native build's test helpers are needed" >&2; exit 1; }

cases=(
  e2e.sh:window_title_and_size e2e.sh:first_picture_shows_the_kitchen e2e.sh:keys_move_camera
  e2e.sh:mouse_and_wheel play_e2e.sh:pizzas_placed_removed_and_cleared
  play_e2e.sh:right_button_opens_and_closes_the_door
  screen_e2e.sh:f11_letterboxes_full_screen_and_gives_back_the_window
  windows_e2e.sh:f12_saves_into_the_pictures_folder e2e.sh:options_rebind_a_key_kept_after_a_restart
  e2e.sh:escape_quits e2e.sh:close_button_quits e2e.sh:missing_shader_is_fatal
  windows_e2e.sh:f11_keeps_the_camera windows_e2e.sh:programs_as_330_core_draw_the_kitchen
  windows_e2e.sh:window_without_a_display_variable
  windows_e2e.sh:exports_hold_the_hybrid_graphics_symbols
  windows_e2e.sh:resources_hold_the_icon_version_and_manifest windows_e2e.sh:installer_installs_runs_and_uninstalls
  windows_e2e.sh:replays_give_the_same_hash_twice windows_e2e.sh:unpaced_frame_rate_beside_linux
)
[ $# -gt 0 ] && cases=("$@")
for entry in "${cases[@]}"; do
  script=${entry%%:*} name=${entry#*:} dir=tests/e2e
  [ "$script" = windows_e2e.sh ] && dir=tests/windows
  case_started=${EPOCHREALTIME/[.,]/}
  status=0
  # Seconds a case may take; the frame rate's six runs of the game take longer on a busy machine.
  deadline=100
  [ "$name" = unpaced_frame_rate_beside_linux ] && deadline=240
  E2E_DEADLINE=$deadline bash "$dir/$script" "$name" >"$WINEPREFIX.case.log" 2>&1 || status=$?
  wineserver -k >/dev/null 2>&1 || true
  if [ "$status" != 0 ] && [ "$status" != 77 ]; then
    echo "--- $name failed ($status), once more; its output:"
    sed 's/^/    /' "$WINEPREFIX.case.log"
    status=0
    E2E_DEADLINE=$deadline bash "$dir/$script" "$name" >"$WINEPREFIX.case.log" 2>&1 || status=$?
    wineserver -k >/dev/null 2>&1 || true
  fi
  # What the case said: a failure's output, and what the Windows game's own cases report.
  if [ "$status" != 0 ] || [ "$script" = windows_e2e.sh ]; then
    grep -v '^[0-9a-f]\{4\}:err:\|^ALSA lib\|^PASS: ' "$WINEPREFIX.case.log" | grep -v '^$' | sed 's/^/    /' | tail -n 30
  fi
  tenths=$(((${EPOCHREALTIME/[.,]/} - case_started) / 100000))
  printf '%-5s %-60s %4d.%d s\n' "$([ "$status" = 0 ] && echo PASS || { [ "$status" = 77 ] && echo SKIP || echo FAIL; })" \
    "$name" $((tenths / 10)) $((tenths % 10))
  result "$name" "$status"
done
rm -f "$WINEPREFIX.case.log"

[ ${#failures[@]} -eq 0 ] || printf 'failed: %s\n' "${failures[@]}"
echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
