#!/usr/bin/env bash
# Sets up the machine, builds, and starts chordwell. Arguments go to the
# program (for example score files to open).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display (DISPLAY is not set): start chordwell from a desktop session," >&2
  echo "     or see it under a virtual display with: bash scripts/smoke.sh build/chordwell" >&2
  exit 1
fi
exec "${BUILD_DIR:-$root/build}/chordwell" "$@"
