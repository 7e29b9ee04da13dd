#!/bin/sh
# Starts the installed game inside its data folder, which it reads by relative path.
# The prefix is found from this script's own place, so any prefix and any symbolic link work.
set -e
self=$(readlink -f -- "$0")
prefix=$(dirname -- "$(dirname -- "$self")")
cd -- "$prefix/share/tavrelle"
exec "$prefix/lib/tavrelle/tavrelle" "$@"
