#!/usr/bin/env bash
# The page's frame rate beside the desktop game's, on the same renderer and in the same minutes:
# each round runs the desktop game unpaced under a private Xvfb (Mesa's llvmpipe), then the page
# in headless Firefox ESR (WebGL on llvmpipe), in headless Chromium with ANGLE on llvmpipe and in
# headless Chromium with SwiftShader (what the browser tests use), all at 1024 x 768 from the
# start camera (tests/web/page_rate.mjs). Printed: each engine's frames a second (min / median /
# max over the rounds) and the ratio of its median to the desktop's, beside the goals; and for
# each page the delay from an input to the picture that shows it drawn (median and 95th
# percentile of the rounds' medians and 95th percentiles). Firefox draws WebGL only with an X
# display: the pages run with the Xvfb's too.
# Settings (environment):
#   BENCH_RATE_ROUNDS  rounds (default 5)
#   BENCH_RATE_FRAMES  frames of each desktop run (default 600)
#   PAGE_RATE_SECONDS  seconds each page is counted (default 8)
#   BENCH_ANT_COUNT    ants in every run (TAVRELLE_ANT_COUNT; default the game's own)
#   BENCH_RATE_PAGE    the page's folder (default build-web)
#   BENCH_RATE_BEFORE  an earlier build's page folder: each round runs it too, in each engine,
#                      its rows named "<engine>-before"
#   BENCH_OUT          folder for the raw results (default build/bench-results)
# The page is build-web/ (scripts/web.sh --build-only), the desktop game build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
ROUNDS=${BENCH_RATE_ROUNDS:-5}
FRAMES=${BENCH_RATE_FRAMES:-600}
OUT=${BENCH_OUT:-$ROOT/build/bench-results}
ENGINES=(firefox chromium-llvmpipe chromium-swiftshader)

scripts/web.sh --deps-only
command -v firefox-esr >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -q --no-install-recommends firefox-esr; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j6 --target game_data tavrelle
PAGE=${BENCH_RATE_PAGE:-$ROOT/build-web}
[ "$PAGE" != "$ROOT/build-web" ] || [ -f build-web/index.html ] || scripts/web.sh --build-only
mkdir -p "$OUT"

source scripts/xvfb.sh
trap xvfb_stop EXIT
xvfb_start "$OUT" || exit 1

ants=()
if [ -n "${BENCH_ANT_COUNT:-}" ]; then
  ants=(TAVRELLE_ANT_COUNT="$BENCH_ANT_COUNT")
  export PAGE_RATE_QUERY="TAVRELLE_ANT_COUNT=$BENCH_ANT_COUNT"
fi
RATES=$OUT/rates.txt
: >"$RATES"
for round in $(seq "$ROUNDS"); do
  echo "== round $round of $ROUNDS (load $(cut -d' ' -f1 /proc/loadavg))"
  (cd build/run && env "${ants[@]}" TAVRELLE_UNPACED=1 XDG_CONFIG_HOME="$OUT/config" TAVRELLE_FRAME_LIMIT="$FRAMES" \
     TAVRELLE_FRAME_COUNT_FILE="$OUT/rate-desktop.count" timeout 600 ./tavrelle >"$OUT/rate-desktop.log" 2>&1)
  # The count file: frames, seconds from the first present to the last, start-up seconds.
  read -r frames seconds _ <"$OUT/rate-desktop.count"
  awk -v f="$frames" -v s="$seconds" 'BEGIN { printf "desktop fps %.2f frames %d seconds %.2f\n", (f - 1) / s, f, s }' | tee -a "$RATES"
  for engine in "${ENGINES[@]}"; do
    (cd tests/web && timeout 300 node page_rate.mjs "$engine" "$PAGE" --latency) | tee -a "$RATES"
    if [ -n "${BENCH_RATE_BEFORE:-}" ]; then
      (cd tests/web && timeout 300 node page_rate.mjs "$engine" "$BENCH_RATE_BEFORE" --latency) |
        sed 's/^[^ ]*/&-before/' | tee -a "$RATES"
    fi
  done
done

echo
echo "machine: $(nproc) cores, load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ants: ${BENCH_ANT_COUNT:-500 (the default)}"
echo "| engine | frames a second (min / median / max of $ROUNDS) | ms a frame (median) | ratio to the desktop | goal | input to picture drawn, ms (median / p95) |"
echo "|---|---|---|---|---|---|"
awk '
  { e = $1; k = ++n[e]; rate[e, k] = $3; if ($10 == "latency_ms") { mid[e, k] = $11; p95[e, k] = $12 } }
  function med(a, e,   i, j, t, c) { c = n[e]; for (i = 1; i <= c; i++) v[i] = a[e, i] + 0
    for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return c % 2 ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2 }
  END {
    kinds = split("desktop firefox firefox-before chromium-llvmpipe chromium-llvmpipe-before chromium-swiftshader chromium-swiftshader-before", order, " ")
    goal["firefox"] = 0.75; goal["chromium-llvmpipe"] = 0.6
    desktop = med(rate, "desktop")
    for (k = 1; k <= kinds; k++) {
      e = order[k]; if (!n[e]) continue
      m = med(rate, e); lo = v[1]; hi = v[n[e]]
      g = e in goal ? sprintf(">= %.2f (%s)", goal[e], m / desktop >= goal[e] ? "met" : "missed") : (e == "desktop" ? "" : "reported")
      l = (e, 1) in mid ? sprintf("%.1f / %.1f", med(mid, e), med(p95, e)) : ""
      printf "| %s | %.1f / %.1f / %.1f | %.1f | %.2f | %s | %s |\n", e, lo, m, hi, 1000 / m, m / desktop, g, l
    }
  }' "$RATES"
