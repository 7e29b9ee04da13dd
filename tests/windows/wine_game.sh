#!/usr/bin/env bash
# The Windows game of the folder it is started in, under Wine: what start_game (tests/e2e/lib.sh)
# runs as E2E_PROGRAM for the Windows phase. Wine's process is the game's: its exit code is the
# game's.
exec wine ./tavrelle.exe "$@"
