#!/usr/bin/env bash
# Builds what the benchmarks need, runs every one of them and prints one table of the figures
# beside their goals:
#  - in process, on the headless back-end (Google Benchmark, bench/*_bench.cpp): the CPU work of
#    one frame of the full game, the colony update from 500 to 100,000 ants, allocations;
#  - whole programs under a private Xvfb (Mesa's software renderer): the unpaced game from the
#    start camera and from a camera looking down at the colony, beside a program that only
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

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target game_data tavrelle_bench tavrelle_unpaced bench_clear_present
mkdir -p "$OUT"
RUN=$ROOT/build/run
GAME=$ROOT/build/bench/tavrelle_unpaced
CLEAR=$ROOT/build/bench/bench_clear_present

echo "== in-process benchmarks (headless back-end)"
(cd "$RUN" && ../bench/tavrelle_bench --benchmark_out="$OUT/inprocess.json" --benchmark_out_format=json)

XVFB_PID=""
cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT
rm -f "$OUT/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$OUT/display" ] && break; sleep 0.1; done
[ -s "$OUT/display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$OUT/display")"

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

python3 - "$OUT" "$MEMORY_FRAMES" <<'EOF'
import json, statistics, sys
out, memory_frames = sys.argv[1], int(sys.argv[2])

def median_of(path, skip=0):
    values = [float(v) for v in open(path).read().split()][skip:]
    return statistics.median(values) if values else float("nan")

bench = {b["name"]: b for b in json.load(open(f"{out}/inprocess.json"))["benchmarks"] if b.get("run_type") != "aggregate"}
frame = bench["BM_Frame/iterations:1"]
def per_ant(ants, scan=0):
    b = bench[f"BM_ColonyUpdate/{ants}/1/{scan}"]
    return b["cpu_time"] * {"us": 1e3, "ms": 1e6, "ns": 1.0}[b["time_unit"]] / ants

start, colony, clear = (median_of(f"{out}/frame_{n}.times", skip=30) for n in ("start", "colony", "clear"))
startup, window = median_of(f"{out}/startup.game"), median_of(f"{out}/startup.window")
peak_mb = float(open(f"{out}/memory.kb").read().split()[-1]) / 1024
memory_ran = int(open(f"{out}/memory.count").read().split()[0])
scaling = {n: per_ant(n) for n in (500, 5000, 50000, 100000)}

def verdict(ok): return "yes" if ok else "no"
rows = [
    ("CPU work of one frame (headless, 10,000 frames)",
     f"median {frame['median_ms']:.3f} ms, p99 {frame['p99_ms']:.3f} ms", "median <= 0.25 ms", verdict(frame["median_ms"] <= 0.25)),
    ("rendered frame, start camera", f"median {start:.1f} ms (clear and present only: {clear:.1f} ms)",
     "<= 16.7 ms", verdict(start <= 16.7)),
    ("rendered frame, colony from above", f"median {colony:.1f} ms (clear and present only: {clear:.1f} ms)",
     "<= 16.7 ms", verdict(colony <= 16.7)),
    ("start-up to first present", f"{startup:.3f} s (window only: {window:.3f} s)", "<= 0.5 s", verdict(startup <= 0.5)),
    ("colony update per ant", ", ".join(f"{n:,}: {v:.0f} ns" for n, v in scaling.items()) +
     f" (scan of every box: 500: {per_ant(500, 1):.0f} ns, 100,000: {per_ant(100000, 1):.0f} ns)",
     "<= 150 ns at 100,000, linear", verdict(scaling[100000] <= 150)),
    ("peak resident memory", f"{peak_mb:.0f} MB after {memory_ran:,} frames", "<= 150 MB", verdict(peak_mb <= 150)),
    ("allocations per steady frame", f"{frame['allocs_per_frame']:g}", "0", verdict(frame["allocs_per_frame"] == 0)),
]
lines = ["| figure | measured | goal | met |", "|---|---|---|---|"] + [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in rows]
table = "\n".join(lines)
open(f"{out}/table.md", "w").write(table + "\n")
print()
print(table)
print()
print(open(f"{out}/machine.txt").read(), end="")
EOF
