#!/usr/bin/env bash
# Configures and builds chordwell, its tests and benchmarks into ./build
# (the program is build/chordwell with build/resources/ beside it).
# BUILD_TYPE overrides the build type (default RelWithDebInfo); BUILD_DIR the folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

args=(-S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
# A folder configured before keeps its generator; a new one uses Ninja when present.
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null 2>&1; then
  args+=(-G Ninja)
fi
cmake "${args[@]}"
cmake --build "$build" --parallel "$(nproc)"
