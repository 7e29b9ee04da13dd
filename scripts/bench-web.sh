#!/usr/bin/env bash
# The colony update natively and as wasm in node, side by side: nanoseconds per ant at 500 and
# 100,000 ants, both built from bench/programs/colony_timing.cpp, and the ratio wasm / native
# (goal: at most 1.5). The two programs take turns BENCH_WEB_ROUNDS times (default 3) so that
# both meet the same load of the shared machine; each figure is the lowest median of its rounds.
# The raw lines stay in build/bench-results/colony-{native,wasm}.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
ROUNDS=${BENCH_WEB_ROUNDS:-3}
OUT=${BENCH_OUT:-$ROOT/build/bench-results}
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds its JavaScript modules there

scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELLE_TESTS=ON >/dev/null
cmake --build build --target game_data colony_timing
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELLE_TESTS=ON \
  -DTAVRELLE_NATIVE_RUN_DIR="$ROOT/build/run" >/dev/null
cmake --build build-wasm --target colony_timing

mkdir -p "$OUT"
: >"$OUT/colony-native.txt"
: >"$OUT/colony-wasm.txt"
for round in $(seq "$ROUNDS"); do
  echo "== round $round of $ROUNDS"
  (cd build/run && ../bench/colony_timing) | sed 's/^/native /' | tee -a "$OUT/colony-native.txt"
  (cd build/run && node "$ROOT/build-wasm/colony_timing.js") | sed 's/^/wasm   /' | tee -a "$OUT/colony-wasm.txt"
done

echo
echo "| ants | native ns/ant | wasm in node ns/ant | wasm / native | goal |"
echo "|---|---|---|---|---|"
# Lines: <build> ants <n> frames <f> runs <r> ns_per_ant <median> min <fastest>
cat "$OUT/colony-native.txt" "$OUT/colony-wasm.txt" | awk '
  { key = $1 " " $3; if (!(key in best) || $9 < best[key]) best[key] = $9; ants[$3] = 1 }
  END {
    n = 0; for (a in ants) list[++n] = a + 0
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
    for (i = 1; i <= n; i++) {
      a = list[i]; native = best["native " a]; wasm = best["wasm " a]; ratio = wasm / native
      printf "| %d | %.1f | %.1f | %.2f | <= 1.5 (%s) |\n", a, native, wasm, ratio, ratio <= 1.5 ? "met" : "missed"
    }
  }'
