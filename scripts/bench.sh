#!/usr/bin/env bash
# Builds what the benchmarks need, runs every one of them and prints one table of the figures
# beside their goals:
#  - in process, on the headless back-end (Google Benchmark, bench/*_bench.cpp): the CPU work of
#    one frame of the full game, with the statistics panel or the controls help beside all off,
#    the colony update from 500 to 100,000 ants, allocations;
#  - whole programs under a private Xvfb (Mesa's software renderer): the unpaced game from the
#    start camera (also with the statistics panel on) and from a camera looking down at the colony, beside a program that only
#    clears and presents; start-up beside window creation alone; the game's peak memory.
# Settings (environment):
#   BENCH_FRAMES         frames of each rendered run (default 600)
#   BENCH_MEMORY_FRAMES  frames of the memory run (default 10000)
#   BENCH_STARTS         start-ups measured of each program (default 5)
#   BENCH_OUT            folder for the raw results (default build/bench-results)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
FRAMES=${BENCH_FRAMES:-600}
MEMORY_FRAMES=${BENCH_MEMORY_FRAMES:-10000}
STARTS=${BENCH_STARTS:-5}
OUT=${BENCH_OUT:-$ROOT/build/bench-results}
COLONY_CAMERA="0 6 0.5 -3.9 -1.5"  # x y z, horizontal and vertical angle: straight down on the ants

scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELLE_TESTS=ON >/dev/null
cmake --build build -j2 --target game_data tavrelle tavrelle_bench bench_clear_present
mkdir -p "$OUT"
RUN=$ROOT/build/run
GAME=$ROOT/build/run/tavrelle
CLEAR=$ROOT/build/bench/bench_clear_present

echo "== in-process benchmarks (headless back-end)"
(cd "$RUN" && ../bench/tavrelle_bench --benchmark_out="$OUT/inprocess.json" --benchmark_out_format=json)

source scripts/xvfb.sh
trap xvfb_stop EXIT
xvfb_start "$OUT" || exit 1

# Every program runs unpaced: no wait for the refresh, what a frame costs (README, "Measuring").
export TAVRELLE_UNPACED=1
# And with the default settings, whatever the player's own file says: a folder with none.
export XDG_CONFIG_HOME=$OUT/config

# run NAME PROGRAM FRAMES [CAMERA]: the program from the run folder until it has presented
# FRAMES frames; leaves NAME.count (frames, seconds, start-up seconds) and NAME.times (ms).
run() {
  local name=$1 program=$2 frames=$3 camera=${4:-}
  rm -f "$OUT/$name.count" "$OUT/$name.times"
  (cd "$RUN" && TAVRELLE_FRAME_LIMIT=$frames TAVRELLE_FRAME_COUNT_FILE="$OUT/$name.count" \
     TAVRELLE_FRAME_TIMES_FILE="$OUT/$name.times" TAVRELLE_BENCH_CAMERA=$camera \
     timeout 3600 "$program" >"$OUT/$name.log" 2>&1)
}

echo "== start-up ($STARTS runs each)"
: >"$OUT/startup.game"
: >"$OUT/startup.window"
for i in $(seq "$STARTS"); do
  run start "$GAME" 1 && cut -d' ' -f3 "$OUT/start.count" >>"$OUT/startup.game"
  run window "$CLEAR" 1 && cut -d' ' -f3 "$OUT/window.count" >>"$OUT/startup.window"
done

echo "== rendered frames ($FRAMES frames each)"
run frame_start "$GAME" "$FRAMES"
TAVRELLE_BENCH_STATISTICS=1 run frame_start_statistics "$GAME" "$FRAMES"
run frame_colony "$GAME" "$FRAMES" "$COLONY_CAMERA"
run frame_clear "$CLEAR" "$FRAMES"

echo "== memory ($MEMORY_FRAMES frames)"
(cd "$RUN" && TAVRELLE_FRAME_LIMIT=$MEMORY_FRAMES TAVRELLE_FRAME_COUNT_FILE="$OUT/memory.count" \
   /usr/bin/time -f "%M" -o "$OUT/memory.kb" "$GAME" >"$OUT/memory.log" 2>&1)

{
  echo "nproc: $(nproc)"
  echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
  echo "mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown)"
  echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$OUT/machine.txt"

python3 bench/bench_table.py "$OUT"
