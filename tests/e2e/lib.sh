# Shared steps of the end-to-end tests: a private Xvfb, the real game from a run directory,
# screenshots and pixel checks. Everything started here is stopped on exit, whatever happens.
# Needs E2E_RUN_DIR (the game's run directory) and E2E_XWINDOW (the X11 helper).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

E2E_TMP=$(mktemp -d /tmp/tavrelle-e2e.XXXXXX)
# The game's settings live in the case's own folder: none at first, whatever the machine's user chose.
export XDG_CONFIG_HOME=$E2E_TMP/config
# The settings file as the case sees it; a program that keeps it elsewhere (the Windows game, in
# %APPDATA%) names it in E2E_SETTINGS_FILE, and the case starts without one there too.
if [ -n "${E2E_SETTINGS_FILE:-}" ]; then
  rm -f "$E2E_SETTINGS_FILE"
else
  E2E_SETTINGS_FILE=$XDG_CONFIG_HOME/tavrelle/settings.ini
fi
E2E_DEADLINE=${E2E_DEADLINE:-75}  # seconds; below the test's own timeout, so cleanup still runs
GAME_PID=""
WM_PID=""
WATCHDOG_PID=""
WINDOW=""
GAME_RC=""

fail() {
  echo "FAIL: $*" >&2
  for stream in stdout stderr; do
    if [ -s "$E2E_TMP/$stream" ]; then
      echo "--- game $stream:" >&2
      tail -n 20 "$E2E_TMP/$stream" >&2
    fi
  done
  # E2E_KEEP_DIR: where a failing case leaves its screenshots and logs for a look afterwards.
  if [ -n "${E2E_KEEP_DIR:-}" ]; then
    mkdir -p "$E2E_KEEP_DIR" && cp -r "$E2E_TMP" "$E2E_KEEP_DIR/" && echo "kept in $E2E_KEEP_DIR" >&2
  fi
  exit 1
}

stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
  stop_process "$GAME_PID"
  stop_process "$WM_PID"
  stop_process "$XVFB_PID"
  [ -z "$WATCHDOG_PID" ] || kill "$WATCHDOG_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT
trap 'fail "no result within ${E2E_DEADLINE} s"' USR1

( sleep "$E2E_DEADLINE" && kill -USR1 $$ ) >/dev/null 2>&1 &
WATCHDOG_PID=$!

# pass CASE: the case's end; the deadline can no longer turn it into a failure.
pass() {
  trap '' USR1
  echo "PASS: $1"
}

# A display of our own, stopped by cleanup; E2E_SCREEN=WxH gives it another size than 1280x1024.
# E2E_ALWAYS_WM=1 puts a window manager on every display (the Windows game under Wine, where
# every window's destruction waits 2 s for one).
start_xvfb() {
  xvfb_start "$E2E_TMP" "${E2E_SCREEN:-}" || fail "no private X display"
  [ -z "${E2E_ALWAYS_WM:-}" ] || start_window_manager
}

# A window manager on that display, for the cases that need one (on X11 full screen is the
# window manager's to grant); the other cases run without, as the game needs none.
# E2E_WINDOW_MANAGER names another than evilwm (Wine's cases take openbox).
start_window_manager() {
  [ -z "$WM_PID" ] || return 0
  local wm=${E2E_WINDOW_MANAGER:-evilwm -fn fixed}
  command -v "${wm%% *}" >/dev/null || fail "no window manager (${wm%% *}; scripts/install-deps.sh installs evilwm, scripts/windows.sh openbox)"
  $wm >"$E2E_TMP/wm.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WM_PID" 2>/dev/null || fail "the window manager did not start: $(cat "$E2E_TMP/wm.log")"
    sleep 0.1
  done
  fail "the window manager did not take the display within 5 s"
}

# start_game [run directory] -- [arguments...]: the game in the background, its output kept.
# E2E_PROGRAM runs another program than the game there.
start_game() {
  local dir=$E2E_RUN_DIR program=${E2E_PROGRAM:-./tavrelle}
  if [ $# -gt 0 ] && [ "$1" != "--" ]; then dir=$1; shift; fi
  [ $# -gt 0 ] && [ "$1" = "--" ] && shift
  (cd "$dir" && exec "$program" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
  GAME_PID=$!
}

# wait_window [TITLE]: waits until the window is mapped; sets WINDOW.
wait_window() {
  local title=${1:-Tavrelle}
  WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
  [ -n "$WINDOW" ] || fail "no window titled $title appeared"
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
}

# wait_exit SECONDS: the game must end within that time; sets GAME_RC.
wait_exit() {
  local tenths=$(($1 * 10))
  for _ in $(seq "$tenths"); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      GAME_RC=0
      wait "$GAME_PID" || GAME_RC=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the game still runs after $1 s"
}

expect_exit_code() {
  [ "$GAME_RC" = "$1" ] || fail "exit code $GAME_RC, expected $1"
}

game_stdout() { cat "$E2E_TMP/stdout"; }

game_stderr() { cat "$E2E_TMP/stderr"; }

# screenshot FILE: the client area of the game window only.
screenshot() {
  /usr/bin/import -window "$WINDOW" "$1" || fail "no screenshot of window $WINDOW"
}

# grab FILE: the window as a PPM (the PNG encoder of `import` takes seconds per picture).
grab() {
  /usr/bin/import -window "$WINDOW" "ppm:$1" || fail "no screenshot of window $WINDOW"
}

# count_lines PATTERN: the lines of the game's standard output so far that match the pattern.
count_lines() {
  grep -c -- "$1" "$E2E_TMP/stdout" || true
}

# wait_for_line PATTERN [COUNT [SECONDS]]: until the game's standard output holds COUNT lines
# matching the pattern (1 by default); returns 1 when they are not there within SECONDS (10).
wait_for_line() {
  local pattern=$1 count=${2:-1} seconds=${3:-10} _
  for _ in $(seq $((seconds * 10))); do
    [ "$(count_lines "$pattern")" -ge "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# until_shot FILE CONDITION MESSAGE [TRIES]: screenshots into FILE until the shell condition
# holds (the frame that shows an action can come a few hundred milliseconds later on a loaded
# machine), 25 of them at most. The message is expanded at the failure, so it can describe the
# last picture.
until_shot() {
  local _
  for _ in $(seq "${4:-25}"); do
    grab "$1"
    eval "$2" && return 0
    sleep 0.2
  done
  fail "$(eval "echo \"$3\"")"
}

# start_and_wait_for_counter [-- ARGUMENTS...]: Xvfb, the game and its window, then screenshots
# until the first frames after the loading show the counter text and nothing dark below it (an
# empty window is dark all over). The picture stays in $E2E_TMP/first.ppm.
start_and_wait_for_counter() {
  start_xvfb
  start_game "$@"
  wait_for_counter
}

# wait_for_counter: the same for a game started already.
wait_for_counter() {
  wait_window
  for _ in $(seq 50); do
    grab "$E2E_TMP/first.ppm"
    [ "$(count_pixels "$E2E_TMP/first.ppm" 190 30 10 10 "$DARK")" -ge 150 ] &&
      [ "$(count_pixels "$E2E_TMP/first.ppm" 190 30 10 50 "$DARK")" -le 10 ] && return 0
    sleep 0.2
  done
  fail "the first frame never showed the counter text"
}

# region_diff A B GEOMETRY: how many pixels of the region differ by more than 5 % in a channel.
region_diff() {
  /usr/bin/convert "$1" "$2" -crop "$3" +repage -compose difference -composite -separate \
    -evaluate-sequence max -threshold 5% -format '%[fx:round(mean*w*h)]\n' info: ||
    fail "could not compare $1 and $2"
}

# region_pixels FILE W H X Y [PERCENT]: prints "R G B" (0-255) for every pixel of the region, row
# by row; with PERCENT, for a sample of that share of the pixels in each direction (the text dump
# of a whole large region takes seconds on a loaded machine).
region_pixels() {
  /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage ${6:+-sample "$6%"} -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p'
}

# pixel FILE X Y: prints "R G B" (0-255).
pixel() { region_pixels "$1" 1 1 "$2" "$3"; }

# count_pixels FILE W H X Y AWK-CONDITION [PERCENT]: how many pixels of the region (or of its
# sample) satisfy the condition on r, g, b (0-255).
count_pixels() {
  region_pixels "$1" "$2" "$3" "$4" "$5" "${7:-}" |
    awk "{ r = \$1; g = \$2; b = \$3; if ($6) n++ } END { print n + 0 }"
}
RED='r > 230 && g < 25 && b < 25'
GREEN='g > 230 && r < 25 && b < 25'
DARK='r < 40 && g < 40 && b < 40'

# crosshair_pixels FILE CONDITION: count_pixels over the crosshair's bounding box (stroke 1
# around the outlines).
crosshair_pixels() { count_pixels "$1" 36 36 494 366 "$2"; }

logged_angles() {  # "H V" as last logged
  local h v
  h=$(grep '^Camera angle horizontal ' "$E2E_TMP/stdout" | tail -n 1 | cut -d' ' -f4)
  v=$(grep '^Camera angle vertical ' "$E2E_TMP/stdout" | tail -n 1 | cut -d' ' -f4)
  echo "$h $v"
}

quit_with_escape() {
  xdotool key Escape
  wait_exit 5
  expect_exit_code 0
}

# first_wrong_pixel FILE "X,Y=R,G,B" ...: prints the first sampled pixel that is not within 8 of
# its colour per channel, as "pixel X,Y is (R G B), expected (R G B)"; nothing when all are.
first_wrong_pixel() {
  local file=$1 entry at want x y r g b got gr gg gb pair d
  shift
  for entry in "$@"; do
    at=${entry%%=*} want=${entry#*=}
    x=${at%,*} y=${at#*,}
    IFS=, read -r r g b <<<"$want"
    got=$(pixel "$file" "$x" "$y")
    [ -n "$got" ] || { echo "no pixel at $x,$y of $file"; return; }
    read -r gr gg gb <<<"$got"
    for pair in "$r:$gr" "$g:$gg" "$b:$gb"; do
      d=$(( ${pair%:*} - ${pair#*:} ))
      [ "${d#-}" -le 8 ] || { echo "pixel $x,$y is ($got), expected ($r $g $b)"; return; }
    done
  done
}

# expect_pixels FILE "X,Y=R,G,B" ...: each sampled pixel within 8 of its colour per channel.
expect_pixels() {
  local wrong
  wrong=$(first_wrong_pixel "$@")
  [ -z "$wrong" ] || fail "$wrong"
}

# expect_textured_scene FILE: the frame is the kitchen, not the clear colour: none of a grid of
# sampled pixels is the clear blue, and the picture holds thousands of colours (textures).
expect_textured_scene() {
  local file=$1 x y got colours
  for y in 40 200 380 560 740; do
    for x in 30 260 512 760 990; do
      got=$(pixel "$file" "$x" "$y")
      [ "$got" != "0 0 255" ] || fail "pixel $x,$y shows the clear colour: nothing was drawn there"
    done
  done
  colours=$(colour_count "$file")
  [ "$colours" -gt 2000 ] || fail "only $colours colours: no textured kitchen"
}

# colour_count FILE: how many colours the picture holds (thousands once textures are drawn).
colour_count() {
  /usr/bin/convert "$1" -format '%k' info: || fail "could not read $1"
}

# until_textured FILE: screenshots until the window shows more than its first blank frame (the
# loading of two game starts in a row can take seconds on a loaded machine).
until_textured() {
  until_shot "$1" '[ "$(colour_count "$1")" -gt 2000 ]' "the window never showed a textured picture" 50
}

# expect_start_picture FILE: the kitchen from the start camera, the cream wallpaper at the top left.
expect_start_picture() {
  expect_textured_scene "$1"
  local r g b
  read -r r g b <<<"$(pixel "$1" 60 120)"
  [ "$r" -gt 130 ] && [ "$g" -gt 120 ] && [ "$b" -gt 90 ] && [ "$r" -ge "$b" ] && [ $((r - b)) -lt 60 ] ||
    fail "top left is ($r $g $b), not the cream wallpaper"
}

# The last camera position the game logged for key L, as "X Y Z".
logged_camera_pos() {
  grep '^Camera pos ' "$E2E_TMP/stdout" | tail -n 1 | cut -d' ' -f3-5
}

# log_camera: asks the game to log its camera and waits for the line to arrive. The game handles
# its input in order, so by then every key, click and movement sent before has been handled.
log_camera() {
  local before
  before=$(count_lines '^Camera pos ')
  xdotool key l
  wait_for_line '^Camera pos ' $((before + 1)) 5 || fail "key L logged no camera line"
}

# size_is W H: the game window's size as the X server has it.
size_is() {
  [ "$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')" = "$1x$2" ]
}

# until_size W H MESSAGE: waits until the window has that size.
until_size() {
  for _ in $(seq 50); do
    size_is "$1" "$2" && return 0
    sleep 0.2
  done
  fail "$3 (the window is $(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p'))"
}

# frames_pass: the camera logged twice: the game acts on the second L in a frame after the one
# that acted on the first was shown, so by then a frame of everything sent before is on screen.
frames_pass() {
  log_camera
  log_camera
}

# click_to_place: a left click that must place a pizza: its collider line appears (reading the
# pizza's files can take seconds on a loaded machine).
click_to_place() {
  local before
  before=$(count_lines '^Object has ')
  xdotool click 1
  wait_for_line '^Object has ' $((before + 1)) 10 || fail "a left click placed no pizza within 10 s"
}

# The end of every case script: runs the case its one argument names, then says it passed.
run_case() {
  [ $# -eq 1 ] && declare -F "case_$1" >/dev/null || { echo "usage: $0 CASE" >&2; exit 2; }
  "case_$1"
  pass "$1"
}
