#!/usr/bin/env bash
# End-to-end cases of the HUD in the real game under Xvfb. Usage: hud_e2e.sh CASE.
source "$(dirname "$0")/lib.sh"

# "You have 6 pizza" in black at (10, 10), the crosshair at the centre, green over the cupboard
# the camera looks at when the game starts; the gap between box and arms stays clear.
case_hud_counter_and_crosshair() {
  start_and_wait_for_counter
  local shot=$E2E_TMP/first.ppm text beyond green gap
  text=$(count_pixels "$shot" 190 30 10 10 "$DARK")
  beyond=$(count_pixels "$shot" 190 30 10 50 "$DARK")
  [ "$text" -ge 150 ] || fail "only $text dark pixels where the counter text should be"
  [ "$beyond" -le 10 ] || fail "$beyond dark pixels below the counter text"
  green=$(crosshair_pixels "$shot" "$GREEN")
  [ "$green" -ge 60 ] || fail "only $green green crosshair pixels at the centre"
  gap=$(count_pixels "$shot" 4 4 515 382 "$GREEN")
  [ "$gap" -eq 0 ] || fail "$gap green pixels between the centre box and the right arm"
  quit_with_escape
}

# A left click places a pizza under the crosshair: it turns red and the counter's digit changes.
case_hud_follows_a_placed_pizza() {
  start_and_wait_for_counter
  click_to_place
  until_shot "$E2E_TMP/after.ppm" '[ "$(crosshair_pixels "$E2E_TMP/after.ppm" "$RED")" -ge 60 ]' \
    'only $(crosshair_pixels "$E2E_TMP/after.ppm" "$RED") red crosshair pixels over the placed pizza'
  # The digit of "You have N pizza" sits at x 114..134.
  local digit_before digit_after
  digit_before=$(/usr/bin/convert "$E2E_TMP/first.ppm" -crop 20x30+114+10 +repage -depth 8 rgb:- | md5sum)
  digit_after=$(/usr/bin/convert "$E2E_TMP/after.ppm" -crop 20x30+114+10 +repage -depth 8 rgb:- | md5sum)
  [ "$digit_before" != "$digit_after" ] || fail "the counter's digit did not change after placing a pizza"
  quit_with_escape
}

run_case "$@"
