#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then the suites that do not
# use Qt again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KORV_BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)"
bash "$root/tools/sanitize.sh"
