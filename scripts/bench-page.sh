#!/usr/bin/env bash
# The outside judges of the browser build: Lighthouse 12 (pinned in bench/web/package-lock.json)
# on a desktop and on an emulated phone, in Debian's Chromium (CHROME_PATH, by default
# /usr/bin/chromium), against the page in build-web/ (scripts/web.sh --build-only builds it).
# The scores and the figures behind performance are printed; bench/RESULTS.md keeps them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --deps-only
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
if ! cmp -s bench/web/package-lock.json bench/web/node_modules/.tavrelle-lock 2>/dev/null; then
  (cd bench/web && timeout 600 npm ci --no-audit --no-fund)
  cp bench/web/package-lock.json bench/web/node_modules/.tavrelle-lock
fi
[ -f build-web/index.html ] || scripts/web.sh --build-only
node bench/web/lighthouse.mjs "${1:-build-web}"
