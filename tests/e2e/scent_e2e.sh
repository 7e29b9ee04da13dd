#!/usr/bin/env bash
# End-to-end cases of the scent view (F2) in the real game under Xvfb. Usage: scent_e2e.sh CASE.
source "$(dirname "$0")/lib.sh"

# The far side of the room on the map (the top-left of its square), away from the pizza and the
# ants: the start noise's blue fills it. The kitchen has no such blue. 256 pixels sampled.
map_blue() { count_pixels "$1" 64 64 760 40 'b > 200 && r < 60 && g < 120' 25; }
# Left of the counter in the 3D view, in front of the wallpaper, where the block of the pizza
# placed from the start camera reaches and the ants do not go: 1,850 pixels sampled.
cloud_red() { count_pixels "$1" 200 150 100 150 'r > 150 && g < 80 && b < 80' 25; }

# A pizza under the start crosshair raises a block of red scent; F2 turns the map on, then the
# cloud instead, then nothing, and the picture is as before.
case_f2_cycles_map_cloud_off() {
  start_and_wait_for_counter
  click_to_place
  until_shot "$E2E_TMP/off.ppm" '[ "$(crosshair_pixels "$E2E_TMP/off.ppm" "$RED")" -ge 60 ]' \
    "the placed pizza never showed under the crosshair"
  local red_off blue_off
  red_off=$(cloud_red "$E2E_TMP/off.ppm")
  blue_off=$(map_blue "$E2E_TMP/off.ppm")
  [ "$blue_off" -lt 10 ] || fail "$blue_off map-blue pixels in the corner before F2"

  xdotool key F2
  until_shot "$E2E_TMP/map.ppm" '[ "$(map_blue "$E2E_TMP/map.ppm")" -ge 150 ]' \
    "the map's corner shows only \$(map_blue \$E2E_TMP/map.ppm) blue pixels after F2"
  # The panel's border, left of the map, and its translucent dark background.
  local edge
  edge=$(count_pixels "$E2E_TMP/map.ppm" 1 200 736 60 'r > 130 && r < 170 && g > 130 && g < 170 && b > 150 && b < 190')
  [ "$edge" -ge 150 ] || fail "only $edge pixels of the panel's left border"
  [ "$(cloud_red "$E2E_TMP/map.ppm")" -le $((red_off + 20)) ] || fail "the map changed the 3D view"

  # The block's red shrinks as the ants arrive (a trail wears a pizza cell down to 1), so the
  # count asks for a clear change, not a full block.
  xdotool key F2
  until_shot "$E2E_TMP/cloud.ppm" '[ "$(cloud_red "$E2E_TMP/cloud.ppm")" -ge $((red_off + 300)) ]' \
    "the cloud added only \$((\$(cloud_red \$E2E_TMP/cloud.ppm) - red_off)) red pixels to the 3D view"
  [ "$(map_blue "$E2E_TMP/cloud.ppm")" -lt 10 ] || fail "the map still shows with the cloud"

  xdotool key F2
  until_shot "$E2E_TMP/back.ppm" '[ "$(cloud_red "$E2E_TMP/back.ppm")" -le $((red_off + 20)) ]' \
    "the cloud stayed after the third F2"
  [ "$(map_blue "$E2E_TMP/back.ppm")" -lt 10 ] || fail "the map shows after the third F2"
  # The same picture as before F2, up to what moved: the left of the view has no ants.
  local changed
  changed=$(region_diff "$E2E_TMP/off.ppm" "$E2E_TMP/back.ppm" 500x600+0+100)
  [ "$changed" -le 3000 ] || fail "$changed pixels of the left view differ from the picture before F2"
  quit_with_escape
}

run_case "$@"
