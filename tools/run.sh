#!/usr/bin/env bash
# Builds when needed and starts KORV Mensal 3.8.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/build.sh" >/dev/null
exec "${KORV_BUILD_DIR:-$root/build}/program/KORVMensal38" "$@"
