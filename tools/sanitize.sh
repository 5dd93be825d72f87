#!/usr/bin/env bash
# Builds the suites that do not use Qt with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
build=${KORV_SANITIZE_DIR:-$root/build-asan}
[[ -f $build/build.ninja ]] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON
cmake --build "$build" --target qt_free_tests
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" -L qt-free --output-on-failure -j"$(nproc)"
