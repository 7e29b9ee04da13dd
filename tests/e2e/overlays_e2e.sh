#!/usr/bin/env bash
# End-to-end cases of the player's overlays in the real game under Xvfb: the controls help
# (F1), the frame statistics (F3), pause (P) and screenshots (F12). Usage: overlays_e2e.sh CASE.
source "$(dirname "$0")/lib.sh"

# The translucent panels darken what lies beneath them.
PANEL='r < 75 && g < 75 && b < 80'
# Inside the help panel, right of its longest line; inside the statistics panel, left of its
# graph; the graph itself; below the counter, where "Paused" is written.
HELP_BACK="40 480 745 150"
STATS_BACK="12 60 741 78"
STATS_GRAPH="240 64 756 77"
PAUSED_LINE="100 26 10 46"
# The 3D view and the HUD above the notices and the hint in the bottom-left corner (the hint
# fades after 10 s, a notice 3 s after what it tells of).
ABOVE_HINT=1024x690+0+0
# The left of a notice's line ("W H X Y"), above the hint.
NOTICE_AREA="296 24 4 700"

start() { start_and_wait_for_counter; }

# share FILE "W H X Y" CONDITION: the percentage of the region's pixels that meet the condition.
share() {
  local w h x y
  read -r w h x y <<<"$2"
  echo $(($(count_pixels "$1" "$w" "$h" "$x" "$y" "$3") * 100 / (w * h)))
}

# until_share FILE REGION CONDITION MIN MAX MESSAGE: screenshots until the share lies within
# MIN..MAX percent (the key's frame can come a few hundred milliseconds later when loaded).
until_share() {
  local file=$1 region=$2 condition=$3 min=$4 max=$5 message=$6 got=""
  until_shot "$file" 'got=$(share "$file" "$region" "$condition"); [ "$got" -ge "$min" ] && [ "$got" -le "$max" ]' \
    '$message ($got % of the region)'
}

case_f1_shows_and_hides_the_controls() {
  start
  local before
  before=$(share "$E2E_TMP/first.ppm" "$HELP_BACK" "$PANEL")
  [ "$before" -le 40 ] || fail "the help panel's place is dark before F1 ($before %)"
  xdotool key F1
  until_share "$E2E_TMP/help.ppm" "$HELP_BACK" "$PANEL" 95 100 "F1 showed no panel in the centre"
  # Its title and first lines: bright text on the dark panel.
  local text dark
  text=$(count_pixels "$E2E_TMP/help.ppm" 200 120 260 125 'r > 200 && g > 200')
  dark=$(count_pixels "$E2E_TMP/help.ppm" 200 120 260 125 "$PANEL")
  [ "$text" -ge 600 ] && [ "$dark" -ge 15000 ] ||
    fail "the help panel's title and first lines: $text bright pixels on $dark dark ones"
  xdotool key F1
  until_share "$E2E_TMP/hidden.ppm" "$HELP_BACK" "$PANEL" 0 40 "F1 again did not hide the panel"
  quit_with_escape
}

case_f3_shows_the_statistics() {
  start
  local before
  before=$(share "$E2E_TMP/first.ppm" "$STATS_BACK" "$PANEL")
  [ "$before" -le 10 ] || fail "the statistics panel's place is dark before F3 ($before %)"
  xdotool key F3
  until_share "$E2E_TMP/stats.ppm" "$STATS_BACK" "$PANEL" 95 100 "F3 showed no panel in the top-right corner"
  local w h x y bars
  read -r w h x y <<<"$STATS_GRAPH"
  bars=$(count_pixels "$E2E_TMP/stats.ppm" "$w" "$h" "$x" "$y" 'r > 150 || g > 150')
  [ "$bars" -ge 400 ] || fail "the frame-time graph shows only $bars bright pixels"
  xdotool key F3
  until_share "$E2E_TMP/hidden.ppm" "$STATS_BACK" "$PANEL" 0 10 "F3 again did not hide the panel"
  quit_with_escape
}

# changed_in_a_second NAME: pixels of the view above the hint that change in one second.
changed_in_a_second() {
  grab "$E2E_TMP/$1-a.ppm"
  sleep 1
  grab "$E2E_TMP/$1-b.ppm"
  region_diff "$E2E_TMP/$1-a.ppm" "$E2E_TMP/$1-b.ppm" "$ABOVE_HINT"
}

# The ants walk between two pictures a second apart; paused, the two are the same, and "Paused"
# stands under the counter. P again lets them walk on.
case_p_stops_the_ants() {
  start
  local moved still
  moved=$(changed_in_a_second walk)
  [ "$moved" -ge 100 ] || fail "the ants did not move before P ($moved pixels changed)"
  xdotool key p
  until_share "$E2E_TMP/paused.ppm" "$PAUSED_LINE" "$DARK" 8 100 "no \"Paused\" under the counter"
  still=$(changed_in_a_second still)
  [ "$still" -eq 0 ] || fail "$still pixels changed in a second while paused"
  xdotool key p
  until_share "$E2E_TMP/resumed.ppm" "$PAUSED_LINE" "$DARK" 0 2 "\"Paused\" stayed after P again"
  moved=$(changed_in_a_second resumed)
  [ "$moved" -ge 100 ] || fail "the ants did not walk on after P again ($moved pixels changed)"
  quit_with_escape
}

# F12 in a paused, still frame: the PNG it writes is the window as `import` sees it.
case_f12_saves_the_frame_as_shown() {
  export XDG_PICTURES_DIR=$E2E_TMP/pictures
  start
  xdotool key p
  until_share "$E2E_TMP/paused.ppm" "$PAUSED_LINE" "$DARK" 8 100 "no \"Paused\" under the counter"
  grab "$E2E_TMP/shown.ppm"
  xdotool key F12
  wait_for_line '^Screenshot ' || fail "F12 logged no \"Screenshot <path>\" line"
  local line
  line=$(grep -m1 '^Screenshot ' "$E2E_TMP/stdout")
  local path=${line#Screenshot }
  [[ "$path" =~ ^$XDG_PICTURES_DIR/Tavrelle/tavrelle-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "saved as $path"
  [ "$(/usr/bin/identify -format '%m %w %h' "$path")" = "PNG 1024 768" ] ||
    fail "$path is $(/usr/bin/identify -format '%m %w %h' "$path")"
  grab "$E2E_TMP/after.ppm"
  local still differ
  still=$(region_diff "$E2E_TMP/shown.ppm" "$E2E_TMP/after.ppm" "$ABOVE_HINT")
  [ "$still" -eq 0 ] || fail "the paused frame changed by itself ($still pixels)"
  differ=$(region_diff "$E2E_TMP/shown.ppm" "$path" "$ABOVE_HINT")
  [ "$differ" -eq 0 ] || fail "the saved picture differs from the window in $differ pixels"
  # A second F12 in the same second gets a name of its own.
  xdotool key F12
  wait_for_line '^Screenshot ' 2 || fail "the second F12 logged no \"Screenshot <path>\" line"
  [ "$(ls "$XDG_PICTURES_DIR/Tavrelle" | wc -l)" = 2 ] || fail "two F12 left $(ls "$XDG_PICTURES_DIR/Tavrelle")"
  quit_with_escape
}

# Without XDG_PICTURES_DIR in the environment, the pictures folder of the user's user-dirs file
# (as xdg-user-dir PICTURES names it) takes the screenshots, and the picture says so: a notice on
# a dark panel above the hint, light text on it, where the floor showed before.
case_f12_saves_into_the_user_dirs_pictures_folder() {
  unset XDG_PICTURES_DIR
  export HOME=$E2E_TMP/home
  mkdir -p "$HOME" "$XDG_CONFIG_HOME"
  printf '# written by xdg-user-dirs-update\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
  start
  grab "$E2E_TMP/before.ppm"
  [ "$(count_pixels "$E2E_TMP/before.ppm" $NOTICE_AREA "$PANEL")" -lt 500 ] || fail "the notice's place is dark before F12"
  xdotool key F12
  wait_for_line '^Screenshot ' || fail "F12 logged no \"Screenshot <path>\" line"
  until_shot "$E2E_TMP/notice.ppm" '[ "$(count_pixels "$E2E_TMP/notice.ppm" $NOTICE_AREA "$PANEL")" -gt 3000 ]' \
    "no notice's panel above the hint after F12"
  [ "$(count_pixels "$E2E_TMP/notice.ppm" $NOTICE_AREA 'r > 200 && g > 200 && b > 200')" -gt 150 ] ||
    fail "no text on the notice's panel"
  local line path
  line=$(grep -m1 '^Screenshot ' "$E2E_TMP/stdout")
  path=${line#Screenshot }
  [[ "$path" =~ ^$HOME/Bilder/Tavrelle/tavrelle-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "saved as $path"
  [ "$(/usr/bin/identify -format '%m %w %h' "$path")" = "PNG 1024 768" ] || fail "no picture at $path"
  [ ! -e "$HOME/Pictures" ] || fail "~/Pictures was made as well"
  quit_with_escape
}

# A pictures folder that cannot be made: the log says so and the game goes on.
case_f12_into_an_unwritable_folder_goes_on() {
  export XDG_PICTURES_DIR=$E2E_TMP/in-the-way
  echo "a file, not a folder" >"$XDG_PICTURES_DIR"
  start
  xdotool key F12
  wait_for_line '^Could not save screenshot ' || true
  local line
  line=$(grep -m1 '^Could not save screenshot ' "$E2E_TMP/stdout" || true)
  [[ "$line" =~ ^Could\ not\ save\ screenshot\ $XDG_PICTURES_DIR/Tavrelle/tavrelle-[0-9-]+\.png\.$ ]] ||
    fail "F12 into an unwritable folder logged '$line'"
  # It still handles input after the failure: a key answered with its log line.
  log_camera
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after a failed screenshot"
  quit_with_escape
}

run_case "$@"
