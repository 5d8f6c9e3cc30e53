#!/usr/bin/env bash
# Installs chordwell for the current user: builds it (unless CHORDWELL_NO_BUILD
# is 1), installs it into ~/.local (the program in ~/.local/lib/chordwell,
# its name in ~/.local/bin), and registers score files with the desktop: the
# MIME type application/x-chordwell-note for "*.note" and the desktop entry
# that opens them, made the default for that type. Afterwards a score
# double-clicked in a file manager opens in the program.
#
# PREFIX overrides ~/.local; BUILD_DIR the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
prefix=${PREFIX:-$HOME/.local}

if [[ "${CHORDWELL_NO_BUILD:-0}" != 1 ]]; then
  bash "$root/scripts/setup.sh"
  BUILD_DIR="$build" bash "$root/scripts/build.sh"
fi
cmake --install "$build" --prefix "$prefix"

data="$prefix/share"
update-mime-database "$data/mime"
update-desktop-database "$data/applications"
# The default application of the type, in the user's mimeapps.list.
XDG_DATA_HOME="$data" xdg-mime default chordwell.desktop application/x-chordwell-note
echo "install-user: chordwell is installed in $prefix; score files (*.note) open with it"
