#!/usr/bin/env bash
# The installed game: `cmake --install` of this build into a private DESTDIR, started through its
# launcher from elsewhere, under Xvfb. Usage: install_e2e.sh CASE. Needs E2E_BUILD_DIR too.
source "$(dirname "$0")/lib.sh"

# A prefix with a space in it: the launcher must quote every path it builds.
PREFIX="/opt/tavrelle game"

# install_game: the build installed under $E2E_TMP/root; sets ROOT to the installed prefix.
install_game() {
  DESTDIR="$E2E_TMP/root" cmake --install "$E2E_BUILD_DIR" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"
  ROOT="$E2E_TMP/root$PREFIX"
}

# see_kitchen_through LAUNCHER: started from a working directory of no relevance, the installed
# game shows the kitchen, logs its loading and ends with Escape.
see_kitchen_through() {
  mkdir -p "$E2E_TMP/elsewhere"
  E2E_PROGRAM=$1 start_game "$E2E_TMP/elsewhere"
  wait_window
  until_textured "$E2E_TMP/shot.ppm"
  expect_start_picture "$E2E_TMP/shot.ppm"
  quit_with_escape
  grep -q '^Load fridge$' "$E2E_TMP/stdout" || fail "no 'Load fridge' line on standard output"
}

case_installed_launcher_shows_the_kitchen() {
  install_game
  start_xvfb
  see_kitchen_through "$ROOT/bin/tavrelle"
}

# A link in a folder of its own, as a player might put one in ~/bin.
case_installed_launcher_through_a_symbolic_link() {
  install_game
  start_xvfb
  mkdir -p "$E2E_TMP/links"
  ln -s "$ROOT/bin/tavrelle" "$E2E_TMP/links/tavrelle"
  see_kitchen_through "$E2E_TMP/links/tavrelle"
}

# A data file missing from the installed tree ends the game as it does in the run directory.
case_installed_missing_data_file_is_fatal() {
  install_game
  start_xvfb
  rm "$ROOT/share/tavrelle/Data/Meshes/fridge_body.obj"
  mkdir -p "$E2E_TMP/elsewhere"
  E2E_PROGRAM=$ROOT/bin/tavrelle start_game "$E2E_TMP/elsewhere"
  wait_exit 20
  expect_exit_code 1
  [ "$(game_stderr)" = "Could not open file Data/Meshes/fridge_body.obj." ] ||
    fail "standard error is '$(game_stderr)'"
}

# The installed launcher answers --version with the build's version and --help with the installed
# README's place, from anywhere and without a display.
case_installed_launcher_tells_its_version_and_readme() {
  install_game
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$E2E_BUILD_DIR/CMakeCache.txt")
  mkdir -p "$E2E_TMP/elsewhere"
  (cd "$E2E_TMP/elsewhere" && env -u DISPLAY "$ROOT/bin/tavrelle" --version >"$E2E_TMP/stdout") || fail "--version exited $?"
  [ "$(game_stdout)" = "Tavrelle $version" ] || fail "--version printed '$(game_stdout)'"
  (cd "$E2E_TMP/elsewhere" && env -u DISPLAY "$ROOT/bin/tavrelle" --help >"$E2E_TMP/stdout") || fail "--help exited $?"
  local readme
  readme=$(sed -n 's/^In the game, F1 shows the controls. More in the README: //p' "$E2E_TMP/stdout")
  [ "$readme" = "$(readlink -f "$ROOT/share/doc/tavrelle/README.md")" ] || fail "--help names the README '$readme'"
  cmp -s "$readme" "$(dirname "$0")/../../README.md" || fail "the installed README is not the sources' one"
}

# The installed files are the run directory's data (its top-level files and Data/, less the
# executable) beside the game's own desktop files, and nothing else: no test, tool or build file.
case_installed_files_are_the_game_only() {
  install_game
  local expected=$E2E_TMP/expected actual=$E2E_TMP/actual
  {
    (cd "$E2E_RUN_DIR" && find . -maxdepth 1 -type f ! -name tavrelle && find Data -type f) |
      sed -e 's|^\./||' -e 's|^|share/tavrelle/|'
    printf '%s\n' bin/tavrelle lib/tavrelle/tavrelle share/applications/tavrelle.desktop \
      share/metainfo/tavrelle.metainfo.xml share/doc/tavrelle/copyright share/doc/tavrelle/changelog.gz share/doc/tavrelle/README.md \
      share/icons/hicolor/{48x48,128x128,256x256}/apps/tavrelle.png
  } | sort >"$expected"
  (cd "$ROOT" && find . ! -type d | sed 's|^\./||' | sort) >"$actual"
  diff "$expected" "$actual" >"$E2E_TMP/diff" || fail "installed files differ from the run directory's (< missing, > extra):
$(cat "$E2E_TMP/diff")"
  # Read-only for everyone but the owner; only the launcher and the game are executable.
  local wrong
  wrong=$(cd "$ROOT" && find . \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -path ./bin/tavrelle ! -path ./lib/tavrelle/tavrelle \) -o \( -type f -perm /022 \))
  [ -z "$wrong" ] || fail "wrong permissions: $wrong"
  [ -x "$ROOT/bin/tavrelle" ] && [ -x "$ROOT/lib/tavrelle/tavrelle" ] || fail "launcher or game not executable"
}

run_case "$@"
