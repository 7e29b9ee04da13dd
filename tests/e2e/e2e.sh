#!/usr/bin/env bash
# End-to-end cases of the real game under Xvfb. Usage: e2e.sh CASE (one of the case_* below).
source "$(dirname "$0")/lib.sh"

BLUE=0,0,255

# The probe's picture (described in draw_probe.cpp): sampled pixels and their colours.
PROBE_PICTURE=(
  "128,480=255,0,0" "384,480=0,255,0" "128,288=255,255,0" "384,288=255,255,255"
  "576,480=0,0,0" "576,160=$BLUE" "700,300=$BLUE"
  "716,672=128,128,255" "600,672=$BLUE"
  "640,96=255,0,0" "768,96=0,255,0" "896,96=255,255,0" "704,96=$BLUE"
  "102,710=255,255,255" "204,710=$BLUE" "307,710=255,255,255")

# until_probe_picture: screenshots until the probe's window shows its whole picture (it draws
# the same one every frame).
until_probe_picture() {
  until_shot "$E2E_TMP/shot.ppm" '[ -z "$(first_wrong_pixel "$E2E_TMP/shot.ppm" "${PROBE_PICTURE[@]}")" ]' \
    '$(first_wrong_pixel "$E2E_TMP/shot.ppm" "${PROBE_PICTURE[@]}")'
}

# Start-up values of the camera angles; the movement checks derive their directions from them.
START_H=-3.8955750465393066
START_V=-0.5

start() {
  start_xvfb
  start_game "$@"
  wait_window
}

case_window_title_and_size() {
  start
  [ "$(xdotool getwindowname "$WINDOW")" = "Tavrelle" ] || fail "title is '$(xdotool getwindowname "$WINDOW")'"
  # Without a window manager there is no frame: the client area sits at the frame's place. Under
  # one (E2E_ALWAYS_WM) the frame is at 100, 0 and the client inside its left and top borders;
  # E2E_FRAME_BORDERS="LEFT TOP" gives them where the program frames itself (Windows under Wine).
  local geometry left=0 top=0 extents
  if [ -n "${E2E_FRAME_BORDERS:-}" ]; then
    read -r left top <<<"$E2E_FRAME_BORDERS"
  elif [ -n "$WM_PID" ]; then
    for _ in $(seq 50); do
      extents=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
      [ -n "$extents" ] && break
      sleep 0.1
    done
    IFS=', ' read -r left _ top _ <<<"$extents"
  fi
  geometry=$("$E2E_XWINDOW" geometry "$WINDOW")
  [ "$geometry" = "$((100 + left)) $top 1024 768" ] ||
    fail "client area at x y w h = $geometry, expected $((100 + left)) $top 1024 768 (frame borders left $left, top $top)"
  local hints
  hints=$("$E2E_XWINDOW" sizehints "$WINDOW")
  [ "$hints" = "min 1024x768 max 1024x768" ] || fail "the window can be resized: $hints"
  quit_with_escape
}

# From the start camera the room fills the whole window: floor below, wallpaper above.
case_first_picture_shows_the_kitchen() {
  start_and_wait_for_counter
  expect_start_picture "$E2E_TMP/first.ppm"
  quit_with_escape
}

case_escape_quits() {
  start_and_wait_for_counter
  quit_with_escape
}

case_close_button_quits() {
  start_and_wait_for_counter
  "$E2E_XWINDOW" close "$WINDOW" || fail "could not send WM_DELETE_WINDOW"
  wait_exit 5
  expect_exit_code 0
}

case_missing_shader_is_fatal() {
  start_xvfb
  cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
  rm "$E2E_TMP/run/shader.vert"
  start_game "$E2E_TMP/run"
  wait_exit 20
  expect_exit_code 1
  game_stderr | grep -qx 'Could not open file shader.vert\.' || fail "no 'Could not open file shader.vert.' on standard error"
}

# A program the driver rejects ends the game with the compiler's own words.
case_rejected_shader_is_fatal() {
  start_xvfb
  cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
  echo "this line is not GLSL" >>"$E2E_TMP/run/shader2.frag"
  start_game "$E2E_TMP/run"
  wait_exit 20
  expect_exit_code 1
  game_stderr | grep -q '^Error: .*error' || fail "no 'Error: ' line with the compiler's log on standard error"
}

# Where a field of a file format lies, from the format's own constants: see format_offsets.cpp.
format_offset() {
  "$E2E_FORMAT_OFFSETS" "$@" || fail "no offset for: $*"
}

# Bytes written over a file of a run directory: put_bytes FILE OFFSET 'printf format'.
put_bytes() {
  # shellcheck disable=SC2059
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# Broken data through the real device: the game either runs as usual or ends with exit code 1
# and a one-line report, never with a signal.
case_hostile_font_glyphs_draw() {
  start_xvfb
  cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
  # Every glyph of the HUD's font far outside its atlas, with NaN offsets and an infinite advance.
  local record='\xff\x7f\x00\x80\x00\x80\xff\x7f\x00\x00\xc0\x7f\x00\x00\xc0\x7f\x00\x00\x80\x7f' i
  local glyphs count bytes
  glyphs=$(format_offset font glyphs)
  count=$(format_offset font glyph-count)
  bytes=$(format_offset font glyph-bytes)
  [ "$(printf "$record" | wc -c)" = "$bytes" ] || fail "the record written is not one glyph record long"
  for i in $(seq "$count"); do printf "$record"; done >"$E2E_TMP/glyphs"
  dd if="$E2E_TMP/glyphs" of="$E2E_TMP/run/Data/Fonts/arial24.font" bs=1 seek="$glyphs" conv=notrunc status=none
  start_game "$E2E_TMP/run"
  wait_window
  # The counter's own glyphs are what is broken: the kitchen's textures tell the first frame.
  until_textured "$E2E_TMP/shot.ppm"
  expect_textured_scene "$E2E_TMP/shot.ppm"
  quit_with_escape
}

case_font_atlas_of_2_to_31_pixels_is_fatal() {
  start_xvfb
  cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
  local at
  at=$(format_offset font atlas-size)
  put_bytes "$E2E_TMP/run/Data/Fonts/arial24.font" "$at" '\x00\x00\x01\x00\x00\x80\x00\x00'  # 65536 x 32768
  start_game "$E2E_TMP/run"
  wait_exit 20
  expect_exit_code 1
  [ "$(game_stderr)" = "Could not open file Data/Fonts/arial24.font." ] || fail "standard error is '$(game_stderr)'"
}

# A picture in place of a program: its bytes read as name tables, or the driver refuses them.
case_garbage_shader_container_is_fatal() {
  start_xvfb
  cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
  cp "$E2E_RUN_DIR/Data/Textures/lampTexture.png" "$E2E_TMP/run/shader.frag"
  start_game "$E2E_TMP/run"
  wait_exit 20
  expect_exit_code 1
  [ "$(game_stderr | wc -l)" = 1 ] || fail "not one line on standard error: '$(game_stderr)'"
  game_stderr | grep -qx 'Could not open file shader\.frag\.\|Error: .*' || fail "standard error is '$(game_stderr)'"
}

# Attribute location 255 and texture unit 255: the reader takes any byte, the device refuses
# what it does not have.
case_container_indices_past_the_device_are_fatal() {
  start_xvfb
  local entry file at
  for entry in "shader.vert attribute pos" "painter-text.frag texture tex"; do
    file=${entry%% *}
    at=$(format_offset container "$E2E_RUN_DIR/$file" ${entry#* })
    rm -rf "$E2E_TMP/run"
    cp -r "$E2E_RUN_DIR" "$E2E_TMP/run"
    put_bytes "$E2E_TMP/run/$file" "$at" '\xff'
    start_game "$E2E_TMP/run"
    wait_exit 20
    expect_exit_code 1
    [ "$(game_stderr)" = "Error: GL_INVALID_VALUE" ] || fail "$file: standard error is '$(game_stderr)'"
  done
}

case_command_line_is_ignored() {
  start_and_wait_for_counter -- -x 42 "two words" shader.vert '' -version help
  expect_textured_scene "$E2E_TMP/first.ppm"
  quit_with_escape
}

# The window carries the game's icon (_NET_WM_ICON: width, height, then ARGB pixels row by row),
# the run directory's own picture: a few of its pixels compared.
case_window_shows_the_game_icon() {
  start
  local icon=$E2E_RUN_DIR/Data/Icons/tavrelle.png property
  property=$(xprop -id "$WINDOW" -notype 32c _NET_WM_ICON) || fail "xprop failed"
  read -r -a cardinals <<<"$(echo "${property#*=}" | tr -d ',')"
  local width=${cardinals[0]:-0} height=${cardinals[1]:-0}
  [ "$width" = 48 ] && [ "$height" = 48 ] || fail "_NET_WM_ICON is ${width}x${height}: '${property:0:80}'"
  [ "${#cardinals[@]}" = $((2 + width * height)) ] || fail "_NET_WM_ICON holds ${#cardinals[@]} values"
  local x y argb a r g b want
  for at in 24,24 10,30 36,12 0,0; do
    x=${at%,*} y=${at#*,}
    argb=${cardinals[$((2 + y * width + x))]}
    a=$((argb >> 24 & 255)) r=$((argb >> 16 & 255)) g=$((argb >> 8 & 255)) b=$((argb & 255))
    want=$(/usr/bin/convert "$icon" -crop "1x1+$x+$y" -depth 8 txt:- |
      sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
    # Fully transparent pixels may carry any colour.
    [ "$a" = 0 ] && [ "${want##* }" = 0 ] && continue
    [ "$r $g $b $a" = "$want" ] || fail "icon pixel $x,$y is ($r $g $b $a), the file's ($want)"
  done
  quit_with_escape
}

# --version and --help answer on the standard output and exit at once, with no display to open a
# window on; the version is the build's own.
case_version_and_help_answer_without_a_window() {
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$E2E_BUILD_DIR/CMakeCache.txt")
  [ -n "$version" ] || fail "no version in the build's cache"
  (cd "$E2E_RUN_DIR" && env -u DISPLAY ./tavrelle --version x >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") ||
    fail "--version exited $?"
  [ "$(game_stdout)" = "Tavrelle $version" ] || fail "--version printed '$(game_stdout)'"
  (cd "$E2E_RUN_DIR" && env -u DISPLAY ./tavrelle -x --help --version >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") ||
    fail "--help exited $?"
  game_stdout | head -n 1 | grep -qx 'Usage: tavrelle \[--version | --help\]' || fail "--help printed '$(game_stdout)'"
  grep -q -- "--version  print the version" "$E2E_TMP/stdout" || fail "--help tells nothing of --version"
  grep -q "Tavrelle $version" "$E2E_TMP/stdout" || fail "--help does not say the version"
  [ ! -s "$E2E_TMP/stderr" ] || fail "standard error: $(game_stderr)"
}

# The game writes its presented frames and their time span to TAVRELLE_FRAME_COUNT_FILE at exit.
# The probe draws almost nothing, so only the pacing holds it near the refresh; the kitchen
# itself may take longer than a refresh on a software renderer, never less. The three seconds
# are the span measured, from a frame on the screen (a loaded machine can take seconds to load).
case_frames_paced_to_refresh() {
  export TAVRELLE_FRAME_COUNT_FILE=$E2E_TMP/frames
  start_and_wait_for_counter
  sleep 3
  quit_with_escape
  local frames seconds
  read -r frames seconds _ <"$TAVRELLE_FRAME_COUNT_FILE"
  echo "the game presented $frames frames in $seconds s"
  awk -v f="$frames" -v s="$seconds" 'BEGIN { exit !(s > 2 && f / s < 70) }' ||
    fail "$frames frames in $seconds s: faster than the refresh"

  rm -f "$TAVRELLE_FRAME_COUNT_FILE"
  E2E_PROGRAM=$E2E_DRAW_PROBE start_game
  wait_window "Tavrelle draw probe"
  until_probe_picture
  sleep 3
  quit_with_escape
  [ -s "$TAVRELLE_FRAME_COUNT_FILE" ] || fail "no frame count written"
  local frames seconds
  read -r frames seconds _ <"$TAVRELLE_FRAME_COUNT_FILE"
  echo "presented $frames frames in $seconds s"
  awk -v f="$frames" -v s="$seconds" 'BEGIN { r = f / s; exit !(s > 2 && r > 45 && r < 70) }' ||
    fail "$frames frames in $seconds s: not paced near 60 per second"
}

# move_check BEFORE AFTER "DX DY DZ" SIGN: the camera moved along SIGN x direction, and only
# along it.
move_check() {
  awk -v b="$1" -v a="$2" -v dir="$3" -v sign="$4" 'BEGIN {
    split(b, p); split(a, q); split(dir, e)
    along = 0
    for (i = 1; i <= 3; i++) { d[i] = q[i] - p[i]; along += d[i] * e[i] * sign }
    off = 0
    for (i = 1; i <= 3; i++) { r = d[i] - along * e[i] * sign; off += r * r }
    exit !(along > 0.2 && sqrt(off) < 0.05 + 0.1 * along)
  }'
}

directions() {  # prints look, side and up vectors of the angles h v, one per line
  awk -v h="$1" -v v="$2" 'BEGIN {
    lx = cos(v) * sin(h); ly = sin(v); lz = cos(v) * cos(h)
    a = h - 1.5707963705062866; sx = sin(a); sz = cos(a)
    printf "%.7f %.7f %.7f\n%.7f 0 %.7f\n%.7f %.7f %.7f\n", lx, ly, lz, sx, sz, -sz * ly, sz * lx - sx * lz, sx * ly
  }'
}

case_keys_move_camera() {
  start
  local look side up
  { read -r look; read -r side; read -r up; } < <(directions "$START_H" "$START_V")
  local table=(
    "w look 1" "Up look 1" "s look -1" "Down look -1"
    "a side 1" "Left side 1" "d side -1" "Right side -1"
    "space up 1" "ctrl up -1"
  )
  log_camera
  for row in "${table[@]}"; do
    read -r key vector sign <<<"$row"
    local before after
    before=$(logged_camera_pos)
    xdotool keydown "$key"
    sleep 0.3
    xdotool keyup "$key"
    log_camera
    after=$(logged_camera_pos)
    move_check "$before" "$after" "${!vector}" "$sign" ||
      fail "key $key moved the camera from ($before) to ($after), expected along $sign x $vector"
  done
  quit_with_escape
}

# wait_for_setting LINE: the game's settings file holds the line within 10 s (it is written
# when a setting changes).
wait_for_setting() {
  local settings=$E2E_SETTINGS_FILE _
  for _ in $(seq 100); do
    grep -qxF "$1" "$settings" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the settings file never held '$1': $(cat "$settings" 2>&1)"
}

# The options opened with O, the forward key rebound to I with the keyboard (Tab to the keys'
# page, Enter on its first row, "Move forward", then I), the options closed and the game quit;
# started again with the same settings folder, I moves the camera forward and W no longer does.
case_options_rebind_a_key_kept_after_a_restart() {
  start
  xdotool key o Tab Tab Tab Return i
  wait_for_setting 'keys.move_forward = I, Up'
  xdotool key Escape  # closes the options
  quit_with_escape

  start_game
  wait_window
  local look before
  look=$(directions "$START_H" "$START_V" | head -n 1)
  log_camera
  before=$(logged_camera_pos)
  xdotool keydown i
  sleep 0.3
  xdotool keyup i
  log_camera
  move_check "$before" "$(logged_camera_pos)" "$look" 1 ||
    fail "key I moved the camera from ($before) to ($(logged_camera_pos)), not forward"
  before=$(logged_camera_pos)
  xdotool keydown w
  sleep 0.3
  xdotool keyup w
  log_camera
  [ "$(logged_camera_pos)" = "$before" ] || fail "key W still moved the camera, from ($before) to ($(logged_camera_pos))"
  quit_with_escape
}

# Two games at once on one settings folder, each changing a different setting on its options
# screen (the first the mouse sensitivity, the second the inversion): both changes are in the file
# afterwards, neither save wrote the other's old value back.
case_two_games_keep_both_changes() {
  start
  local first=$WINDOW second="" second_pid
  (cd "$E2E_RUN_DIR" && exec ./tavrelle >"$E2E_TMP/stdout2" 2>"$E2E_TMP/stderr2") &
  second_pid=$!
  for _ in $(seq 200); do
    second=$(xdotool search --onlyvisible --name '^Tavrelle$' 2>/dev/null | grep -vx "$first" | head -n 1) || true
    [ -n "$second" ] && break
    sleep 0.1
  done
  [ -n "$second" ] || { kill "$second_pid"; fail "the second game's window never appeared"; }
  xdotool windowfocus --sync "$first"
  xdotool key o Right
  wait_for_setting 'mouse_sensitivity = 1.1'
  xdotool key Escape  # closes the options
  xdotool windowfocus --sync "$second"
  xdotool key o Down Right
  wait_for_setting 'invert_mouse = on'
  grep -qxF 'mouse_sensitivity = 1.1' "$XDG_CONFIG_HOME/tavrelle/settings.ini" ||
    { kill "$second_pid"; fail "the second game's save lost the first one's change: $(cat "$XDG_CONFIG_HOME/tavrelle/settings.ini")"; }
  xdotool key Escape Escape  # the options, then the game
  local rc=0
  for _ in $(seq 50); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$second_pid" || rc=$?
  [ "$rc" = 0 ] || fail "the second game ended with $rc: $(cat "$E2E_TMP/stderr2")"
  xdotool windowfocus --sync "$first"
  quit_with_escape
}

# The middle button bound to move forward (in the settings file, as the options write it): held,
# it moves the camera forward; let go, the camera stays where it is.
case_middle_button_held_moves_and_let_go_stops() {
  mkdir -p "$XDG_CONFIG_HOME/tavrelle"
  echo 'keys.move_forward = Mouse middle' >"$XDG_CONFIG_HOME/tavrelle/settings.ini"
  start
  local look before after
  look=$(directions "$START_H" "$START_V" | head -n 1)
  log_camera
  before=$(logged_camera_pos)
  xdotool mousedown 2
  sleep 0.3  # held that long
  xdotool mouseup 2
  log_camera
  after=$(logged_camera_pos)
  move_check "$before" "$after" "$look" 1 ||
    fail "the held middle button moved the camera from ($before) to ($after), not forward"
  frames_pass  # frames drawn after the release
  log_camera
  [ "$(logged_camera_pos)" = "$after" ] ||
    fail "the camera moved on after the button was let go, from ($after) to ($(logged_camera_pos))"
  quit_with_escape
}

case_mouse_and_wheel() {
  export TAVRELLE_FRAME_COUNT_FILE=$E2E_TMP/frames
  start
  local look before after
  look=$(directions "$START_H" "$START_V" | head -n 1)
  # The wheel turned away from the user pushes the camera one unit forward, toward it one back.
  for row in "4 1" "5 -1"; do
    read -r button sign <<<"$row"
    log_camera
    before=$(logged_camera_pos)
    xdotool click "$button"
    log_camera
    after=$(logged_camera_pos)
    move_check "$before" "$after" "$look" "$sign" || fail "wheel button $button moved ($before) to ($after)"
    awk -v b="$before" -v a="$after" 'BEGIN { split(b, p); split(a, q); d = 0
      for (i = 1; i <= 3; i++) d += (q[i] - p[i]) ^ 2; exit !(sqrt(d) > 0.999 && sqrt(d) < 1.001) }' ||
      fail "one wheel notch moved ($before) to ($after), not one unit"
  done
  # Right turns right (horizontal angle grows), up tilts up (vertical angle grows).
  for row in "12 0 h" "0 -12 v"; do
    read -r dx dy grows <<<"$row"
    local h0 v0 h1 v1
    read -r h0 v0 < <(logged_angles)
    # One xdotool for all ten moves: starting a process per move can take longer than 1/30 s.
    local steps=()
    for _ in $(seq 10); do steps+=(mousemove_relative -- "$dx" "$dy" sleep 0.01); done
    xdotool "${steps[@]}"
    log_camera
    read -r h1 v1 < <(logged_angles)
    local turned=1
    if [ "$grows" = h ]; then
      awk -v a="$h0" -v b="$h1" -v c="$v0" -v d="$v1" 'BEGIN { exit !(b > a && c == d) }' || turned=""
    else
      awk -v a="$h0" -v b="$h1" -v c="$v0" -v d="$v1" 'BEGIN { exit !(a == b && d > c) }' || turned=""
    fi
    [ -n "$turned" ] || skip_if_too_slow_for_mouse_look "moving ($dx $dy) turned the camera from ($h0 $v0) to ($h1 $v1)"
  done
  quit_with_escape
}

# Quick mouse moves turn the view on a slow machine too: the look measures the time between the
# movements themselves, not between the frames that read them. The game is held to 20 frames a
# second, so every frame reads a burst of about four movements 12 ms apart.
case_quick_mouse_moves_turn_at_20_frames_a_second() {
  export TAVRELLE_FRAME_RATE=20
  start
  local h0 v0 h1 v1
  log_camera
  read -r h0 v0 < <(logged_angles)
  local steps=()
  for _ in $(seq 20); do steps+=(mousemove_relative -- 40 0 sleep 0.012); done
  xdotool "${steps[@]}"
  log_camera
  read -r h1 v1 < <(logged_angles)
  # 19 intervals of 12 ms at 40 pixels: 19 x 0.4 x 0.012 x 7 = 0.64 radians; half of it at least,
  # for a loaded machine stretches the intervals only where they stay below 1/30 s.
  awk -v a="$h0" -v b="$h1" 'BEGIN { exit !(b - a > 0.3) }' ||
    fail "twenty quick moves of 40 pixels turned the camera from $h0 to $h1 at 20 frames a second"
  [ "$v0" = "$v1" ] || fail "a horizontal movement tilted the view from $v0 to $v1"
  quit_with_escape
}

# Mouse look only turns for events less than 1/30 s apart, and the game reads its events once
# a frame: below 30 frames a second (a loaded machine) no movement can turn it. Then the case
# is skipped (77) instead of failed; at a proper rate the failure stands.
skip_if_too_slow_for_mouse_look() {
  quit_with_escape
  local frames seconds
  read -r frames seconds _ <"$TAVRELLE_FRAME_COUNT_FILE"
  if awk -v f="$frames" -v s="$seconds" 'BEGIN { exit !(s > 0 && f / s < 30) }'; then
    echo "SKIP: the game drew $frames frames in $seconds s, too few for mouse look"
    exit 77
  fi
  fail "$1"
}

# pad COMMAND: one command to the game's virtual pad (gamepad_driver.cpp); returns once the game
# has handled what it did.
pad() {
  local before answer
  before=$(count_lines '^pad: ')
  echo "$*" >>"$E2E_TMP/pad"
  wait_for_line '^pad: ' $((before + 1)) 10 || fail "the pad did not carry out '$*' within 10 s"
  answer=$(grep '^pad: ' "$E2E_TMP/stdout" | tail -n 1)
  [ "$answer" = "pad: $*" ] || fail "$answer"
}

# until_camera CONDITION MESSAGE: camera logs until the shell condition holds (a held stick moves
# the camera a little each frame), 40 of them at most; the message is expanded at the failure.
until_camera() {
  local _
  for _ in $(seq 40); do
    log_camera
    eval "$1" && return 0
  done
  fail "$(eval "echo \"$2\"")"
}

# far_from "X Y Z" DISTANCE: the last logged position is more than that far from the point.
far_from() {
  awk -v b="$1" -v a="$(logged_camera_pos)" -v far="$2" 'BEGIN { split(b, p); split(a, q); d = 0
    for (i = 1; i <= 3; i++) d += (q[i] - p[i]) ^ 2; exit !(sqrt(d) > far) }'
}

# turned_from H ANGLE: the last logged horizontal angle is more than ANGLE above H.
turned_from() {
  local h _
  read -r h _ < <(logged_angles)
  awk -v a="$1" -v b="$h" -v by="$2" 'BEGIN { exit !(b - a > by) }'
}

# A game controller of SDL's virtual making plugged into the running game: the right trigger
# places a pizza at the crosshair, the left stick forward moves the camera along its view, the
# right stick to the right turns it right and nothing else, and pulling the pad out while its
# stick is held stops the camera.
case_gamepad_moves_looks_and_places() {
  : >"$E2E_TMP/pad"
  E2E_PROGRAM=$E2E_GAMEPAD_DRIVER start_and_wait_for_counter -- "$E2E_TMP/pad"
  log_camera  # keys arrive: the window has the focus, without which SDL holds a pad's moves back
  pad attach

  local pizzas
  pizzas=$(count_lines '^Object has ')
  pad axis righttrigger 32767
  wait_for_line '^Object has ' $((pizzas + 1)) 10 || fail "the right trigger placed no pizza within 10 s"
  pad axis righttrigger -32768

  local look from h0 v0 h1 v1
  look=$(directions "$START_H" "$START_V" | head -n 1)
  from=$(logged_camera_pos)
  pad axis lefty -32768
  until_camera 'far_from "$from" 0.5' 'the left stick forward left the camera at ($(logged_camera_pos)), from ($from)'
  pad axis lefty 0
  log_camera
  move_check "$from" "$(logged_camera_pos)" "$look" 1 ||
    fail "the left stick forward moved the camera from ($from) to ($(logged_camera_pos)), not along its view"

  from=$(logged_camera_pos)
  read -r h0 v0 < <(logged_angles)
  pad axis rightx 32767
  until_camera 'turned_from "$h0" 0.3' 'the right stick to the right turned the camera from $h0 to $(logged_angles)'
  pad axis rightx 0
  log_camera
  read -r h1 v1 < <(logged_angles)
  [ "$v1" = "$v0" ] && [ "$(logged_camera_pos)" = "$from" ] ||
    fail "the right stick to the right also tilted the camera ($v0 to $v1) or moved it ($from to $(logged_camera_pos))"

  pad axis lefty -32768
  until_camera 'far_from "$from" 0.3' 'the left stick forward left the camera at ($(logged_camera_pos)) after the turn'
  pad detach
  log_camera
  from=$(logged_camera_pos)
  pad frames 30
  log_camera
  [ "$(logged_camera_pos)" = "$from" ] ||
    fail "the camera went on from ($from) to ($(logged_camera_pos)) after the pad held forward was pulled out"
  quit_with_escape
}

# The device on its own: meshes with a model matrix and a point-sampled texture, the depth
# test, blending, instanced draws with per-instance matrices and tints, and a one-channel
# texture. The picture is described in draw_probe.cpp.
case_device_draws_probe_picture() {
  start_xvfb
  E2E_PROGRAM=$E2E_DRAW_PROBE start_game
  wait_window "Tavrelle draw probe"
  until_probe_picture
  quit_with_escape
}


# press_pad BUTTON: one press of a button of the virtual pad.
press_pad() {
  pad button "$1" 1
  pad button "$1" 0
}

# The panel's left margin, beside its rows, and how much of it the panel darkens.
OPTIONS_MARGIN="20 160 196 300"
options_margin_dark() { count_pixels "$1" $OPTIONS_MARGIN 'r < 75 && g < 75 && b < 80'; }

# The options screen played by a game controller of SDL's virtual making: its Guide button opens
# it over the picture, the right shoulder turns to the page of the view, the d-pad's right
# raises the field of view (saved at once), B closes it and the keys act again.
case_options_by_a_virtual_pad() {
  : >"$E2E_TMP/pad"
  E2E_PROGRAM=$E2E_GAMEPAD_DRIVER start_and_wait_for_counter -- "$E2E_TMP/pad"
  log_camera  # keys arrive: the window has the focus, without which SDL holds a pad's moves back
  pad attach
  grab "$E2E_TMP/closed.ppm"
  [ "$(options_margin_dark "$E2E_TMP/closed.ppm")" -lt 1600 ] || fail "the picture is dark where the options will be"
  press_pad guide
  until_shot "$E2E_TMP/open.ppm" '[ "$(options_margin_dark "$1")" -ge 3000 ]' \
    'the Guide button showed no options panel ($(options_margin_dark "$1") of 3200 pixels dark)'

  press_pad rightshoulder
  press_pad dpright
  wait_for_setting 'field_of_view = 59'
  press_pad b
  log_camera  # L is the game's again
  until_shot "$E2E_TMP/closed.ppm" '[ "$(options_margin_dark "$1")" -lt 1600 ]' 'B left the options panel shown'
  quit_with_escape
}

run_case "$@"
