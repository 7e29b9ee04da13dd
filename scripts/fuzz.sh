#!/usr/bin/env bash
# Builds the fuzzers in the sanitizer build (clang: ASan + UBSan + libFuzzer, scripts/build-asan.sh)
# and runs each for N seconds, starting from its committed seed corpus:
#   scripts/fuzz.sh [seconds-per-fuzzer]      (the long run: scripts/fuzz.sh 600)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
mkdir -p build-asan
log=build-asan/fuzzers-build.log
# The build's output goes to its log; a failed build shows the log's end.
if ! scripts/build-asan.sh --target fuzzers >"$log" 2>&1; then
  echo "fuzz: the fuzzers did not build; the end of $log:" >&2
  tail -40 "$log" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One fuzzer a core at a time: each still runs its full time, the run takes half as long.
jobs=$(nproc)
run_fuzzer() {  # run_fuzzer <binary>: its result in $work/<name>.status
  local fuzzer=$1 name
  name=$(basename "$fuzzer")
  mkdir -p "$work/$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/$name/"
  local found=0
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" > "$work/$name.log" 2>&1 || found=1
  echo "$found" > "$work/$name.status"
}
fuzzers=(build-asan/fuzz/*_fuzz)
for fuzzer in "${fuzzers[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_fuzzer "$fuzzer" &
done
wait
status=0
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  if [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $name: $runs executions in ${seconds}s, no finding"
  else
    echo "fuzz $name: FINDING"
    tail -40 "$work/$name.log"
    status=1
  fi
done
exit $status
