#!/usr/bin/env bash
# End-to-end cases of the player's actions in the real game under Xvfb: moving, looking, the
# doors and the pizzas. Usage: play_e2e.sh CASE.
#
# The software renderer under Xvfb draws some 10 to 35 frames a second, depending on the load
# of the machine. Aiming is therefore done by short key taps with a look at the crosshair after
# each one (the keys move by the measured frame time, whatever the frame rate), not by counted
# mouse movements, whose turn depends on the time between the frames that report them.
source "$(dirname "$0")/lib.sh"

SKIP=77  # ctest's skip code for this script

BLUE='b > 230 && r < 25 && g < 25'

# crosshair FILE: the crosshair's colour as a word (its bounding box holds 60 and more pixels of
# it; red, then blue, then green). One look at the pixels for all three colours: the aiming loops
# ask after every tap.
crosshair() {
  region_pixels "$1" 36 36 494 366 |
    awk "{ r = \$1; g = \$2; b = \$3 } $RED { red++ } $BLUE { blue++ } $GREEN { green++ }
         END { print (red >= 60 ? \"red\" : blue >= 60 ? \"blue\" : green >= 60 ? \"green\" : \"other\") }"
}

# text_mask FILE: the black glyph cores of the counter's digit as a string of 0 and 1. Only the
# digit: the edges of every glyph, blended over the scene, change with the view, and over the
# whole text they add up to as many pixels as a changed digit.
text_mask() {
  region_pixels "$1" 20 26 113 11 |
    awk "{ r = \$1; g = \$2; b = \$3; printf \"%d\", (r < 10 && g < 10 && b < 10) ? 1 : 0 }"
}

# mask_distance MASK MASK: the number of pixels in which the two masks differ.
mask_distance() {
  awk -v a="$1" -v b="$2" 'BEGIN { n = 0; for (i = 1; i <= length(a); i++) if (substr(a, i, 1) != substr(b, i, 1)) n++; print n }'
}

# wait_lines PATTERN COUNT: until the log holds COUNT lines of the pattern (5 s at most).
wait_lines() {
  wait_for_line "$1" "$2" 5 || fail "expected $2 log lines matching '$1', found $(count_lines "$1")"
}

start() { start_and_wait_for_counter; }

tap() {  # KEY SECONDS
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  frames_pass  # a frame shows the result
}

# aim_until KEY COLOUR-TEST: taps KEY until the crosshair's colour passes the test (a shell
# condition on $colour) in two pictures in a row; at most 25 taps.
aim_until() {
  local key=$1 test=$2 colour
  for _ in $(seq 25); do
    grab "$E2E_TMP/aim.ppm"
    colour=$(crosshair "$E2E_TMP/aim.ppm")
    if eval "$test"; then
      # The frames after a key-up may still show the camera on its way: look again at one drawn
      # after the game took the key-up.
      frames_pass
      grab "$E2E_TMP/aim.ppm"
      colour=$(crosshair "$E2E_TMP/aim.ppm")
      eval "$test" && return 0
    fi
    tap "$key" 0.08
  done
  fail "tapping $key never brought the crosshair to [$test] (last: $colour)"
}

# The exact start camera, before anything has moved it.
case_l_logs_start_camera() {
  start
  log_camera
  local lines
  lines=$(grep '^Camera ' "$E2E_TMP/stdout")
  [ "$lines" = $'Camera pos -5.500000 6.000000 10.000000\nCamera angle horizontal -3.895575\nCamera angle vertical -0.500000' ] ||
    fail "key L logged: $lines"
  quit_with_escape
}

# W held for about a second: two units per second along the view, measured against the time
# the key was actually held (a frame more or less at the ends).
case_w_moves_two_units_a_second() {
  start
  log_camera
  local before after t0 t1
  before=$(logged_camera_pos)
  t0=$(date +%s.%N)
  xdotool keydown w
  sleep 1
  xdotool keyup w
  t1=$(date +%s.%N)
  log_camera
  after=$(logged_camera_pos)
  # The start view: horizontal -3.895575, vertical -0.5.
  awk -v b="$before" -v a="$after" -v t0="$t0" -v t1="$t1" 'BEGIN {
    split(b, p); split(a, q)
    h = -3.8955750465393066; v = -0.5
    e[1] = cos(v) * sin(h); e[2] = sin(v); e[3] = cos(v) * cos(h)
    along = 0; for (i = 1; i <= 3; i++) { d[i] = q[i] - p[i]; along += d[i] * e[i] }
    off = 0; for (i = 1; i <= 3; i++) { r = d[i] - along * e[i]; off += r * r }
    held = t1 - t0
    printf "moved %.3f along the view, %.4f across, key held %.3f s\n", along, sqrt(off), held
    exit !(along > 1.5 && along < 2.6 && sqrt(off) < 0.01 && along / 2 > held - 0.35 && along / 2 < held + 0.25)
  }' || fail "W held about a second moved the camera from ($before) to ($after)"
  quit_with_escape
}

# Mouse events further apart than 1/30 s never turn the camera; quick ones tilt it up to the
# clamp at 0.49 pi and down to its negative, and further movement leaves it there. The turn of
# one event is measured from the event before it, and the game reads its events once a frame,
# so quick movements turn the camera only while the frames come faster than 30 a second.
case_pitch_stops_at_the_clamp() {
  export TAVRELLE_FRAME_COUNT_FILE=$E2E_TMP/frames
  start
  log_camera
  local h0 v0 h1 v1
  read -r h0 v0 < <(logged_angles)
  for _ in $(seq 8); do
    xdotool mousemove_relative -- 30 -30
    sleep 0.12
  done
  log_camera
  read -r h1 v1 < <(logged_angles)
  [ "$h1 $v1" = "$h0 $v0" ] || fail "slow mouse movements turned the camera from ($h0 $v0) to ($h1 $v1)"

  local row dy limit reached steps
  for row in "-150 1.539380" "150 -1.539380"; do
    read -r dy limit <<<"$row"
    reached=""
    for _ in $(seq 12); do
      steps=()
      for _ in $(seq 25); do steps+=(mousemove_relative -- 0 "$dy" sleep 0.02); done
      xdotool "${steps[@]}"
      log_camera
      read -r h1 v1 < <(logged_angles)
      if [ "$v1" = "$limit" ]; then reached=1; break; fi
    done
    if [ -z "$reached" ]; then
      quit_with_escape
      local frames seconds
      read -r frames seconds _ <"$TAVRELLE_FRAME_COUNT_FILE"
      if awk -v f="$frames" -v s="$seconds" 'BEGIN { exit !(f / s < 30) }'; then
        echo "SKIP: the game drew $frames frames in $seconds s, too few for quick mouse movements to turn it"
        exit $SKIP
      fi
      fail "quick movements of $dy pixels left the vertical angle at $v1, not $limit ($frames frames in $seconds s)"
    fi
    # Further movement the same way keeps the clamp.
    xdotool mousemove_relative -- 0 "$dy" sleep 0.02 mousemove_relative -- 0 "$dy" sleep 0.02 mousemove_relative -- 0 "$dy"
    log_camera
    grep '^Camera angle vertical ' "$E2E_TMP/stdout" | tail -n 1 | grep -qx "Camera angle vertical $limit" ||
      fail "movement beyond the clamp changed the vertical angle: $(logged_angles)"
  done
  quit_with_escape
}

# Where the doors of the start view are: the open fridge door swings out over the wallpaper left
# of the fridge, the open oven door lies on the floor in front of the oven.
FRIDGE_SWING=70x170+305+175
OVEN_FRONT=120x30+465+395

# both_doors_changed BEFORE AFTER: half of each door's region differs between the two pictures.
both_doors_changed() {
  local region size
  for region in "$FRIDGE_SWING" "$OVEN_FRONT"; do
    size=${region%%+*}
    [ "$(region_diff "$1" "$2" "$region")" -ge $((${size%x*} * ${size#*x} / 2)) ] || return 1
  done
}

# T opens every door at once; a second T within 3 s is refused by every object with a
# "Cool down" line, the placed pizza included.
case_t_toggles_every_door() {
  start
  local objects
  objects=$(count_lines '^Object has ')
  click_to_place  # a pizza on the cupboard under the crosshair
  sleep 0.3
  grab "$E2E_TMP/closed.ppm"
  sleep 0.3
  grab "$E2E_TMP/closed2.ppm"
  xdotool key t
  until_shot "$E2E_TMP/open.ppm" 'both_doors_changed "$E2E_TMP/closed.ppm" "$E2E_TMP/open.ppm"' "T opened no door"
  [ "$(count_lines '^Cool down: ')" -eq 0 ] || fail "the first T was refused: $(grep -m1 '^Cool down' "$E2E_TMP/stdout")"
  xdotool key t
  wait_lines '^Cool down: ' 22
  log_camera  # every line of the second T is in by the time a later key is answered
  [ "$(count_lines '^Cool down: ')" -eq 22 ] ||
    fail "the second T logged $(count_lines '^Cool down: ') cool-down lines, expected 21 kitchen objects + 1 pizza"
  grep '^Cool down: ' "$E2E_TMP/stdout" | awk '{ if ($3 <= 0 || $3 >= 3) exit 1 }' ||
    fail "a cool-down line outside 0..3 s: $(grep '^Cool down: ' "$E2E_TMP/stdout" | sort -u)"
  grab "$E2E_TMP/refused.ppm"
  # The pictures are judged once the second T is in: it must come within the 3 s cool-down.
  local region control changed
  for region in "$FRIDGE_SWING" "$OVEN_FRONT"; do
    control=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/closed2.ppm" "$region")
    changed=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/open.ppm" "$region")
    local size=${region%%+*}
    local area=$((${size%x*} * ${size#*x}))
    echo "region $region: $changed of $area pixels changed by T, $control without it"
    [ "$changed" -ge $((area / 2)) ] && [ "$control" -le $((area / 20)) ] ||
      fail "T did not open the door in $region ($changed pixels changed, $control by themselves)"
  done
  changed=$(region_diff "$E2E_TMP/open.ppm" "$E2E_TMP/refused.ppm" "$FRIDGE_SWING")
  [ "$changed" -le 600 ] || fail "the refused T changed $changed pixels where the fridge door swings"
  quit_with_escape
}

# The right button acts on the door under the crosshair: open, refused within 3 s, closed after.
# Ants walk through the pictures, so each state is judged by which earlier picture it is nearer:
# at most half as far from the one than from the other (ants crowding the oven for a second
# change a third as many pixels as the door).
case_right_button_opens_and_closes_the_door() {
  start
  # From the start camera, moving right brings the crosshair onto the oven door.
  aim_until d '[ "$colour" = blue ]'
  sleep 0.3
  grab "$E2E_TMP/closed.ppm"
  sleep 0.3
  grab "$E2E_TMP/closed2.ppm"
  # The oven's front and the floor before it; the cupboard to its right, where ants crowd, is left out.
  local door=130x150+427+309 control changed t0
  control=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/closed2.ppm" "$door")
  t0=$(date +%s.%N)
  xdotool click 3
  until_shot "$E2E_TMP/open.ppm" '[ "$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/open.ppm" "$door")" -ge 3000 ]' \
    "the right click opened nothing"
  changed=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/open.ppm" "$door")
  echo "the right click changed $changed pixels of the oven's front ($control by themselves)"
  [ "$changed" -ge 3000 ] && [ "$changed" -ge $((3 * control)) ] || fail "the right click opened nothing ($changed pixels changed)"
  [ "$(crosshair "$E2E_TMP/open.ppm")" = blue ] || fail "the crosshair left the appliance when its door opened"

  xdotool click 3
  wait_lines '^Cool down: ' 1
  log_camera
  [ "$(count_lines '^Cool down: ')" -eq 1 ] || fail "one refused click logged $(count_lines '^Cool down: ') lines"
  grep '^Cool down: ' "$E2E_TMP/stdout" | awk '{ exit !($3 > 0 && $3 < 3) }' || fail "$(grep '^Cool down' "$E2E_TMP/stdout")"
  grab "$E2E_TMP/refused.ppm"
  local to_open to_closed
  to_open=$(region_diff "$E2E_TMP/open.ppm" "$E2E_TMP/refused.ppm" "$door")
  to_closed=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/refused.ppm" "$door")
  echo "after the refused click: $to_open pixels differ from the open picture, $to_closed from the closed one"
  [ $((2 * to_open)) -lt "$to_closed" ] || fail "the refused click changed the door"

  # Past the cool-down the same button closes it again.
  sleep "$(awk -v t0="$t0" -v now="$(date +%s.%N)" 'BEGIN { w = t0 + 3.5 - now; print (w > 0 ? w : 0) }')"
  xdotool click 3
  until_shot "$E2E_TMP/closed_again.ppm" \
    '[ $((2 * $(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/closed_again.ppm" "$door"))) -lt "$(region_diff "$E2E_TMP/open.ppm" "$E2E_TMP/closed_again.ppm" "$door")" ]' \
    "the click after 3 s did not close the door"
  [ "$(count_lines '^Cool down: ')" -eq 1 ] || fail "the click after 3 s was refused"
  to_open=$(region_diff "$E2E_TMP/open.ppm" "$E2E_TMP/closed_again.ppm" "$door")
  to_closed=$(region_diff "$E2E_TMP/closed.ppm" "$E2E_TMP/closed_again.ppm" "$door")
  echo "closed again: $to_closed pixels differ from the first closed picture, $to_open from the open one"
  [ $((2 * to_closed)) -lt "$to_open" ] || fail "the click after 3 s did not close the door"
  quit_with_escape
}

# Left clicks: place, take away, six at most, R takes all. Each placement logs the pizza's
# collider line; the counter text follows.
case_pizzas_placed_removed_and_cleared() {
  start
  local objects start_mask
  objects=$(count_lines '^Object has ')
  start_mask=$(text_mask "$E2E_TMP/first.ppm")

  # A click on the cupboard under the start crosshair places a pizza; a click on it takes it away.
  click_to_place
  until_shot "$E2E_TMP/one.ppm" \
    '[ "$(crosshair "$E2E_TMP/one.ppm")" = red ] && [ "$(mask_distance "$start_mask" "$(text_mask "$E2E_TMP/one.ppm")")" -ge 15 ]' \
    "after placing a pizza the crosshair is not red or the counter did not change"
  xdotool click 1
  until_shot "$E2E_TMP/none.ppm" \
    '[ "$(crosshair "$E2E_TMP/none.ppm")" != red ] && [ "$(mask_distance "$start_mask" "$(text_mask "$E2E_TMP/none.ppm")")" -le 4 ]' \
    "the second click did not take the pizza away (crosshair red or the counter not back to 6)"
  [ "$(count_lines '^Object has ')" -eq $((objects + 1)) ] || fail "the click on the pizza placed another"

  # Down to the floor in front of the cupboards, then six pizzas side by side.
  aim_until ctrl '[ "$colour" = other ]'
  local placed=0
  while [ "$placed" -lt 6 ]; do
    aim_until a '[ "$colour" != red ]'
    click_to_place
    placed=$((placed + 1))
  done
  until_shot "$E2E_TMP/six.ppm" '[ "$(crosshair "$E2E_TMP/six.ppm")" = red ]' "the sixth pizza is not under the crosshair"
  local six_mask
  six_mask=$(text_mask "$E2E_TMP/six.ppm")
  [ "$(mask_distance "$start_mask" "$six_mask")" -ge 15 ] || fail "with six pizzas the counter still reads 6"

  # A seventh click on a free surface does nothing.
  aim_until a '[ "$colour" != red ]'
  xdotool click 1
  log_camera  # the click has been handled (a placement would have logged its line by now)
  [ "$(count_lines '^Object has ')" -eq $((objects + 7)) ] || fail "a seventh pizza was placed"
  until_shot "$E2E_TMP/seventh.ppm" \
    '[ "$(mask_distance "$six_mask" "$(text_mask "$E2E_TMP/seventh.ppm")")" -le 4 ]' \
    'the counter changed at the seventh click ($(mask_distance "$six_mask" "$(text_mask "$E2E_TMP/seventh.ppm")") pixels, crosshair $(crosshair "$E2E_TMP/seventh.ppm"))'

  # R takes every pizza away: the counter reads 6 again, and the floor takes pizzas again.
  xdotool key r
  until_shot "$E2E_TMP/cleared.ppm" \
    '[ "$(mask_distance "$start_mask" "$(text_mask "$E2E_TMP/cleared.ppm")")" -le 4 ]' "after R the counter does not read 6 again"
  [ "$(crosshair "$E2E_TMP/cleared.ppm")" != red ] || fail "a pizza is still under the crosshair after R"
  click_to_place
  quit_with_escape
}

run_case "$@"
