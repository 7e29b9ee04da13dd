#!/usr/bin/env bash
# End-to-end cases of the game on a 1920 x 1080 screen: F11 takes the whole screen with the 4:3
# picture between black bars and gives the window back, F12 there saves the picture without
# the bars, Escape there ends the game. Usage: screen_e2e.sh CASE.
source "$(dirname "$0")/lib.sh"

export E2E_SCREEN=1920x1080
# The picture of a 1920 x 1080 screen: 1440 x 1080 from x 240; the bars beside it.
PICTURE=1440x1080+240+0
# Below the picture's top 6 % (the counter), above its bottom 6 % (the fading hint).
VIEW_OF_WINDOW=1024x632+0+68

# A still picture to compare: the game under a window manager (on X11 full screen is the window
# manager's to grant), the counter over the wallpaper, then the ants paused until two
# pictures in a row are the same.
start_paused() {
  start_xvfb
  start_window_manager
  start_game
  # The counter's text and the light wallpaper below it: a window still black before its first
  # frame has the one and not the other (the Windows game under Wine stays black a while).
  wait_for_counter
  xdotool key p
  grab "$E2E_TMP/still.ppm"
  until_shot "$E2E_TMP/window.ppm" \
    '[ "$(region_diff "$E2E_TMP/still.ppm" "$E2E_TMP/window.ppm" 1024x728+0+0)" -eq 0 ] ||
       { cp "$E2E_TMP/window.ppm" "$E2E_TMP/still.ppm"; false; }' \
    "the paused picture did not stand still"
}

# grab_screen FILE: the whole screen as a PPM.
grab_screen() {
  /usr/bin/import -window root "ppm:$1" || fail "no screenshot of the screen"
}

# brightness FILE GEOMETRY FIGURE: the region's brightest ("maxima") or mean brightness ("mean")
# of its pixels' brightest channels, 0 to 255.
brightness() {
  /usr/bin/convert "$1" -crop "$2" +repage -separate -evaluate-sequence max \
    -format "%[fx:round($3 * 255)]" info: || fail "could not measure $2 of $1"
}

# letterboxed FILE: both bars black, the picture's edges beside them drawn (not the bars' black).
letterboxed() {
  [ "$(brightness "$1" 240x1080+0+0 maxima)" -le 8 ] && [ "$(brightness "$1" 240x1080+1680+0 maxima)" -le 8 ] &&
    [ "$(brightness "$1" 40x1080+240+0 mean)" -ge 60 ] && [ "$(brightness "$1" 40x1080+1640+0 mean)" -ge 60 ]
}

# rms_difference A B GEOMETRY: the normalised root-mean-square difference of a region, 0 to 1.
rms_difference() {
  # compare's exit code says only whether the two differ at all
  { /usr/bin/compare -metric RMSE "$1" "$2" -crop "$3" +repage null: 2>&1 || true; } | sed -n 's/.*(\(.*\))/\1/p'
}

case_f11_letterboxes_full_screen_and_gives_back_the_window() {
  start_paused
  xdotool key F11
  until_size 1920 1080 "F11 did not take the whole screen"
  until_shot "$E2E_TMP/full.ppm" 'grab_screen "$E2E_TMP/full.ppm"; letterboxed "$E2E_TMP/full.ppm"' \
    "no black bars left and right of a drawn picture"
  # The same kitchen, sharp at 1440 x 1080: scaled down it is the window's picture.
  /usr/bin/convert "$E2E_TMP/full.ppm" -crop "$PICTURE" +repage -resize 1024x768\! "ppm:$E2E_TMP/scaled.ppm"
  local difference
  difference=$(rms_difference "$E2E_TMP/window.ppm" "$E2E_TMP/scaled.ppm" "$VIEW_OF_WINDOW")
  awk -v d="$difference" 'BEGIN { exit !(d < 0.06) }' ||
    fail "the full-screen picture scaled down differs from the window's by $difference (RMS)"
  # "You have 6 pizza" at (10, 10) of 1024 x 768 is at (254, 14) of the screen, 1.40625 times
  # larger; "Paused" below it, then the wallpaper.
  local text beyond
  text=$(count_pixels "$E2E_TMP/full.ppm" 267 42 254 14 "$DARK")
  beyond=$(count_pixels "$E2E_TMP/full.ppm" 267 42 254 118 "$DARK")
  [ "$text" -ge 300 ] && [ "$beyond" -le 20 ] ||
    fail "the counter text: $text dark pixels where it stands, $beyond below it"
  xdotool key F11
  until_size 1024 768 "F11 again did not give back the 1024 x 768 window"
  until_shot "$E2E_TMP/again.ppm" \
    '[ "$(region_diff "$E2E_TMP/window.ppm" "$E2E_TMP/again.ppm" 1024x728+0+0)" -eq 0 ]' \
    "the window's picture after F11 twice is not the one before"
  quit_with_escape
}

case_f12_in_full_screen_saves_the_picture_and_escape_quits() {
  export XDG_PICTURES_DIR=$E2E_TMP/pictures
  start_paused
  xdotool key F11
  until_size 1920 1080 "F11 did not take the whole screen"
  until_shot "$E2E_TMP/full.ppm" 'grab_screen "$E2E_TMP/full.ppm"; letterboxed "$E2E_TMP/full.ppm"' \
    "no black bars left and right of a drawn picture"
  xdotool key F12
  local line
  wait_for_line '^Screenshot ' || fail "F12 logged no \"Screenshot <path>\" line"
  line=$(grep -m1 '^Screenshot ' "$E2E_TMP/stdout")
  local path=${line#Screenshot }
  [ "$(/usr/bin/identify -format '%m %w %h' "$path")" = "PNG 1440 1080" ] ||
    fail "$path is $(/usr/bin/identify -format '%m %w %h' "$path")"
  # The paused picture as saved is the picture as shown, pixel for pixel, above the hint.
  /usr/bin/convert "$E2E_TMP/full.ppm" -crop "$PICTURE" +repage "ppm:$E2E_TMP/shown.ppm"
  local differ
  differ=$(region_diff "$E2E_TMP/shown.ppm" "$path" 1440x1000+0+0)
  [ "$differ" -eq 0 ] || fail "the saved picture differs from the screen's in $differ pixels"
  quit_with_escape
}

# Not a case of the test run: the README's picture of the full screen (docs/fullscreen.png), the
# scent map shown, the 1920 x 1080 screen at half size. Run from the project's root:
#   E2E_RUN_DIR=build/run E2E_XWINDOW=build/tests/e2e/xwindow tests/e2e/screen_e2e.sh readme_picture
case_readme_picture() {
  start_paused
  xdotool key F11
  until_size 1920 1080 "F11 did not take the whole screen"
  xdotool key F2 p  # the map, and the ants on their way again
  until_shot "$E2E_TMP/full.ppm" 'grab_screen "$E2E_TMP/full.ppm"; letterboxed "$E2E_TMP/full.ppm"' \
    "no black bars left and right of a drawn picture"
  /usr/bin/convert "$E2E_TMP/full.ppm" -resize 50% "$(dirname "$0")/../../docs/fullscreen.png"
  quit_with_escape
}

run_case "$@"
