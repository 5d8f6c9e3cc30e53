#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test (the unit and GUI tests of
# tests/ and the smoke check of the real window). Exits non-zero when one fails.
# Arguments go to ctest (for example -R staff).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure \
  --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
