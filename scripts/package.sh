#!/usr/bin/env bash
# Builds the Debian package build/tavrelle_<version>_<arch>.deb and checks it: its file list stays
# in the game's own folders, the data folder is read-only for players, and lintian,
# desktop-file-validate and appstreamcli find nothing wrong. Any failure ends with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play lintian desktop-file-utils appstream dpkg-dev fakeroot file

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target installed_files
rm -f build/tavrelle_*.deb
(cd build && cpack -G DEB)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb=build/tavrelle_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
check=$(mktemp -d /tmp/tavrelle-package.XXXXXX)
trap 'rm -rf "$check"' EXIT
failed=0
problem() { echo "PROBLEM: $*" >&2; failed=1; }

echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb" | tee "$check/contents"

# Every entry under one of the game's folders, or a folder on the way to one.
allowed='/usr/bin /usr/lib/tavrelle /usr/share/tavrelle /usr/share/applications /usr/share/icons /usr/share/metainfo /usr/share/doc/tavrelle'
while read -r mode owner _ _ _ path _; do
  path=${path#.}
  path=${path%/}
  [ -n "$path" ] || continue
  ok=0
  for root in $allowed; do
    case "$root/" in "$path"/*) [ "${mode:0:1}" = d ] && ok=1 ;; esac  # a parent of an allowed folder
    case "$path/" in "$root"/*) ok=1 ;; esac
  done
  [ $ok = 1 ] || problem "$path lies outside the game's folders"
  [ "$owner" = root/root ] || problem "$path belongs to $owner"
  # Players read the game's data and never write it.
  case "$path" in
    /usr/share/tavrelle*)
      case "$mode" in drwxr-xr-x | -rw-r--r--) ;; *) problem "$path has mode $mode" ;; esac ;;
  esac
done <"$check/contents"

dpkg-deb --extract "$deb" "$check/root"
desktop-file-validate "$check/root/usr/share/applications/tavrelle.desktop" || problem "desktop-file-validate"
appstreamcli validate --no-net "$check/root/usr/share/metainfo/tavrelle.metainfo.xml" || problem "appstreamcli validate"

# Warnings fail too, except one: a manual page would need /usr/share/man, outside the game's
# folders; the game's two options are told by `tavrelle --help`.
echo "== lintian"
lintian --fail-on error,warning --suppress-tags no-manual-page "$deb" || problem "lintian"

if [ $failed != 0 ]; then
  echo "The package $deb has problems (above)." >&2
  exit 1
fi
echo "The package $deb is clean."
