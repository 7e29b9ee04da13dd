#!/usr/bin/env bash
# The Windows game's own cases under Wine (tests/windows/windows.sh runs them and the desktop's
# cases on the .exe): the pictures folder, the options kept in %APPDATA%, the export table, the
# installer and its uninstaller, the replays' hashes. Usage: windows_e2e.sh CASE.
source "$(dirname "$0")/../e2e/lib.sh"

# The Windows path the game logs (C:/users/...), as a path here: drive C is the prefix's drive_c.
unix_path() {
  local p=${1//\\//}
  case $p in
    [Cc]:/*) echo "$WINEPREFIX/drive_c/${p:3}" ;;
    [Zz]:/*) echo "/${p:3}" ;;
    *) echo "$p" ;;
  esac
}

# F12 saves the frame into the Pictures folder (SHGetKnownFolderPath) under Tavrelle, named as on
# Linux; a second F12 of the same second gets a name of its own.
case_f12_saves_into_the_pictures_folder() {
  start_and_wait_for_counter
  xdotool key p
  frames_pass
  xdotool key F12
  wait_for_line '^Screenshot ' || fail "F12 logged no \"Screenshot <path>\" line"
  local line path file
  line=$(grep -m1 '^Screenshot ' "$E2E_TMP/stdout")
  path=${line#Screenshot }
  [[ "$path" =~ ^[Cc]:/users/[^/]+/Pictures/Tavrelle/tavrelle-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "saved as $path"
  file=$(unix_path "$path")
  [ "$(/usr/bin/identify -format '%m %w %h' "$file")" = "PNG 1024 768" ] ||
    fail "$file is $(/usr/bin/identify -format '%m %w %h' "$file" 2>&1)"
  xdotool key F12
  wait_for_line '^Screenshot ' 2 || fail "the second F12 logged no \"Screenshot <path>\" line"
  line=$(grep '^Screenshot ' "$E2E_TMP/stdout" | tail -n 1)
  [ "$(unix_path "${line#Screenshot }")" != "$file" ] && [ -f "$(unix_path "${line#Screenshot }")" ] ||
    fail "the second F12 saved $line"
  rm -f "$file" "$(unix_path "${line#Screenshot }")"
  quit_with_escape
}

# F11 there and back leaves the camera where it was: the window's move and resize under Wine
# must not reach the mouse look as a movement.
case_f11_keeps_the_camera() {
  export E2E_SCREEN=1920x1080
  start_and_wait_for_counter
  log_camera
  local before after
  before="$(logged_camera_pos) $(logged_angles)"
  xdotool key F11
  until_size 1920 1080 "F11 did not take the whole screen"
  frames_pass
  log_camera
  after="$(logged_camera_pos) $(logged_angles)"
  [ "$after" = "$before" ] || fail "full screen moved the camera from ($before) to ($after)"
  xdotool key F11
  until_size 1024 768 "F11 again did not give back the 1024 x 768 window"
  frames_pass
  log_camera
  after="$(logged_camera_pos) $(logged_angles)"
  [ "$after" = "$before" ] || fail "the window again moved the camera from ($before) to ($after)"
  quit_with_escape
}

# A driver without GL_ARB_ES3_compatibility gets the programs with "#version 330 core" in place
# of "#version 300 es" (src/platform/windows/gl_context.cpp); TAVRELLE_GL_VERSION_LINE=330 asks
# for that on any driver, and the kitchen is drawn the same.
case_programs_as_330_core_draw_the_kitchen() {
  export TAVRELLE_GL_VERSION_LINE=330
  start_and_wait_for_counter
  expect_start_picture "$E2E_TMP/first.ppm"
  [ "$(count_lines '^Programs as GLSL 3.30 core (TAVRELLE_GL_VERSION_LINE)$')" = 1 ] ||
    fail "the game did not say it rewrote the programs' version line"
  quit_with_escape
}

# Windows has no DISPLAY variable: the game opens its window all the same (Linux's test for an X
# server would send it offscreen). cmd takes the variable out of the game's Windows environment;
# Wine's own X11 driver still has it.
case_window_without_a_display_variable() {
  E2E_PROGRAM=$E2E_TMP/no-display.sh
  printf '#!/bin/sh\nexec wine cmd /c "set DISPLAY=&& set WAYLAND_DISPLAY=&& tavrelle.exe"\n' >"$E2E_PROGRAM"
  chmod +x "$E2E_PROGRAM"
  start_and_wait_for_counter
  expect_start_picture "$E2E_TMP/first.ppm"
  quit_with_escape
}

# The .exe's resources: the icon, the version of the project, the manifest.
case_resources_hold_the_icon_version_and_manifest() {
  local table
  table=$(x86_64-w64-mingw32-objdump -p "$E2E_RUN_DIR/tavrelle.exe" | sed -n '/The .rsrc Resource Directory/,/^$/p')
  for type in 0x000003 0x00000e 0x000010 0x000018; do  # icon, icon group, version, manifest
    grep -q "Entry: ID: $type," <<<"$table" || fail "no resource of type $type: $table"
  done
  strings -el "$E2E_RUN_DIR/tavrelle.exe" | grep -A1 -x ProductVersion | tail -n 1 | grep -qx "$E2E_VERSION" ||
    fail "the version resource does not say $E2E_VERSION"
  strings "$E2E_RUN_DIR/tavrelle.exe" | grep -q '<activeCodePage[^>]*>UTF-8</activeCodePage>' || fail "no manifest with UTF-8"
  echo "icon, version $E2E_VERSION and manifest in the resources"
}

# The export table holds both hybrid-graphics symbols, as the drivers look for them.
case_exports_hold_the_hybrid_graphics_symbols() {
  local table
  table=$(x86_64-w64-mingw32-objdump -p "$E2E_RUN_DIR/tavrelle.exe" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')
  for symbol in NvOptimusEnablement AmdPowerXpressRequestHighPerformance; do
    grep -qw "$symbol" <<<"$table" || fail "$symbol is not in the export table: $table"
  done
  echo "$table"
}

# The installer installs silently (/S) into Program Files, with a Start-menu entry and an entry
# in the list of programs; the installed game starts from another folder and shows the kitchen;
# the uninstaller (silent too) leaves none of it behind.
case_installer_installs_runs_and_uninstalls() {
  local setup folder lnk key
  setup=$(ls "$E2E_SETUP")
  folder="$WINEPREFIX/drive_c/Program Files/Tavrelle"
  lnk="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrelle.lnk"
  key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrelle'
  # The display first: Wine's services, started by the installer, keep the display they found.
  start_xvfb
  wine "$setup" /S >"$E2E_TMP/setup.log" 2>&1 || fail "the installer exited $?: $(tail -n 5 "$E2E_TMP/setup.log")"
  [ -f "$folder/tavrelle.exe" ] && [ -f "$folder/shader.vert" ] && [ -d "$folder/Data/Textures" ] &&
    [ -f "$folder/uninstall.exe" ] || fail "the installer left: $(ls "$folder" 2>&1)"
  diff -r "$E2E_RUN_DIR/Data" "$folder/Data" >/dev/null || fail "the installed data differ from the build's"
  [ -f "$lnk" ] || fail "no Start-menu entry: $(ls "$(dirname "$lnk")" 2>&1)"
  wine reg query "$key" /v DisplayName >"$E2E_TMP/reg.log" 2>&1; grep -q Tavrelle "$E2E_TMP/reg.log" ||
    fail "no entry in the list of programs: $(cat "$E2E_TMP/reg.log")"
  wine reg query "$key" /v UninstallString >"$E2E_TMP/reg.log" 2>&1
  grep -q 'uninstall.exe' "$E2E_TMP/reg.log" || fail "no uninstaller named: $(cat "$E2E_TMP/reg.log")"

  # From another folder, as the Start menu's link may: the game finds its files in its own.
  mkdir -p "$E2E_TMP/elsewhere"
  E2E_PROGRAM=$E2E_TMP/installed.sh
  printf '#!/bin/sh\nexec wine "C:\\\\Program Files\\\\Tavrelle\\\\tavrelle.exe" "$@"\n' >"$E2E_PROGRAM"
  chmod +x "$E2E_PROGRAM"
  start_game "$E2E_TMP/elsewhere" --
  wait_for_counter
  expect_start_picture "$E2E_TMP/first.ppm"
  quit_with_escape
  [ -z "$(ls -A "$E2E_TMP/elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$E2E_TMP/elsewhere")"

  # The uninstaller copies itself aside and returns at once: its work is waited for.
  wine "C:\\Program Files\\Tavrelle\\uninstall.exe" /S >"$E2E_TMP/uninstall.log" 2>&1 ||
    fail "the uninstaller exited $?: $(tail -n 5 "$E2E_TMP/uninstall.log")"
  for _ in $(seq 100); do
    [ ! -e "$folder" ] && [ ! -e "$lnk" ] && break
    sleep 0.2
  done
  [ ! -e "$folder" ] || fail "the uninstaller left: $(find "$folder" | head)"
  [ ! -e "$lnk" ] || fail "the uninstaller left the Start-menu entry"
  wine reg query "$key" >"$E2E_TMP/reg.log" 2>&1 && fail "the uninstaller left the list's entry: $(cat "$E2E_TMP/reg.log")"
  true
}

# Every saved input script played twice under Wine gives the same world hash both times; the
# Linux build's hashes beside them (E2E_LINUX_REPLAY), equal or not, are printed for the record.
case_replays_give_the_same_hash_twice() {
  local scripts=() s
  for s in "$E2E_SOURCE_DIR"/tests/replays/*.txt; do scripts+=("Z:$s"); done
  (cd "$E2E_RUN_DIR" && wine "$E2E_REPLAY" 600 "${scripts[@]}" >"$E2E_TMP/first.txt" 2>"$E2E_TMP/first.err") ||
    fail "the replay player failed: $(tail -n 3 "$E2E_TMP/first.err")"
  (cd "$E2E_RUN_DIR" && wine "$E2E_REPLAY" 600 "${scripts[@]}" >"$E2E_TMP/second.txt" 2>"$E2E_TMP/second.err") ||
    fail "the replay player failed: $(tail -n 3 "$E2E_TMP/second.err")"
  tr -d '\r' <"$E2E_TMP/first.txt" >"$E2E_TMP/a.txt"
  tr -d '\r' <"$E2E_TMP/second.txt" >"$E2E_TMP/b.txt"
  [ "$(wc -l <"$E2E_TMP/a.txt")" = "${#scripts[@]}" ] || fail "not one hash a script: $(cat "$E2E_TMP/a.txt")"
  cmp -s "$E2E_TMP/a.txt" "$E2E_TMP/b.txt" || fail "two runs gave other hashes: $(diff "$E2E_TMP/a.txt" "$E2E_TMP/b.txt")"
  echo "Windows hashes (twice the same):"
  awk '{ n = split($3, p, "/"); print "  " $1, $2, p[n] }' "$E2E_TMP/a.txt"
  if [ -n "${E2E_LINUX_REPLAY:-}" ] && [ -x "$E2E_LINUX_REPLAY" ]; then
    (cd "$E2E_LINUX_RUN_DIR" && "$E2E_LINUX_REPLAY" 600 "${scripts[@]#Z:}") >"$E2E_TMP/linux.txt"
    echo "Linux hashes:"
    awk '{ n = split($3, p, "/"); print "  " $1, $2, p[n] }' "$E2E_TMP/linux.txt"
    if [ "$(awk '{ print $1, $2 }' "$E2E_TMP/a.txt")" = "$(awk '{ print $1, $2 }' "$E2E_TMP/linux.txt")" ]; then
      echo "replays: the same hashes as Linux's"
    else
      echo "replays: other hashes than Linux's"
    fi
  fi
}

# The unpaced frame rate (TAVRELLE_UNPACED: no wait for the refresh) of the Windows game under
# Wine beside the Linux game's, in turns on the same display, for the record: the frames after
# the first over their time, 300 of them a run, three turns each.
case_unpaced_frame_rate_beside_linux() {
  start_xvfb
  local round side rate wine=() linux=()
  for round in 1 2 3; do
    for side in linux wine; do
      rm -f "$E2E_TMP/frames"
      if [ "$side" = linux ]; then
        E2E_PROGRAM=./tavrelle
        dir=$E2E_LINUX_RUN_DIR
      else
        E2E_PROGRAM=$E2E_SOURCE_DIR/tests/windows/wine_game.sh
        dir=$E2E_RUN_DIR
      fi
      TAVRELLE_UNPACED=1 TAVRELLE_FRAME_LIMIT=300 TAVRELLE_FRAME_COUNT_FILE=$E2E_TMP/frames start_game "$dir" --
      wait_exit 90
      expect_exit_code 0
      rate=$(awk '{ printf "%.1f", ($1 - 1) / $2 }' "$E2E_TMP/frames") || fail "no frame count from $side"
      if [ "$side" = linux ]; then linux+=("$rate"); else wine+=("$rate"); fi
    done
  done
  echo "unpaced frames a second, Linux: ${linux[*]}; Windows under Wine: ${wine[*]}"
  awk -v l="${linux[*]}" -v w="${wine[*]}" 'BEGIN { split(l, a); split(w, b)
    for (i = 1; i <= 3; i++) printf "turn %d: Wine against Linux %.2f\n", i, b[i] / a[i] }'
}

run_case "$@"
