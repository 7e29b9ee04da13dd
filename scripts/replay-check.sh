#!/usr/bin/env bash
# Replays every saved input script in two builds and fails when their world hashes differ.
#   scripts/replay-check.sh <build-dir-a> <build-dir-b> [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
a=$1 b=$2 frames=${3:-600}
scripts=("$PWD"/tests/replays/*.txt)
hashes() { (cd "$1/run" && "../tools/replay/tavrelle_replay" "$frames" "${scripts[@]}"); }
ha=$(hashes "$a")
hb=$(hashes "$b")
echo "$ha"
if [ "$ha" != "$hb" ]; then
  echo "world hashes differ between $a and $b:"
  diff <(echo "$ha") <(echo "$hb") || true
  exit 1
fi
echo "replay: ${#scripts[@]} scripts, same world hashes in $a and $b"
