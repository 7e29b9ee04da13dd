# A private X display for the game, its benchmarks and its end-to-end tests. Source this file,
# then:
#   xvfb_start FOLDER [WxH]
#                       starts Xvfb (its log in FOLDER/xvfb.log) with a screen of WxH pixels
#                       (default 1280x1024), exports DISPLAY and sets XVFB_PID; prints why on
#                       standard error and returns 1 when no display appears within 10 s
#   xvfb_stop           stops the Xvfb of xvfb_start, if it still runs
# Xvfb picks a free display number itself and tells it on a descriptor, so runs side by side
# never share a display.
XVFB_PID=""

xvfb_start() {
  local folder=$1 size=${2:-1280x1024}
  rm -f "$folder/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$folder/display" ]; then
      export DISPLAY=":$(head -n 1 "$folder/display")"
      return 0
    fi
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
      XVFB_PID=""
      return 1
    fi
    sleep 0.1
  done
  echo "Xvfb gave no display number within 10 s (log: $folder/xvfb.log)" >&2
  return 1
}

xvfb_stop() {
  [ -n "$XVFB_PID" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}
