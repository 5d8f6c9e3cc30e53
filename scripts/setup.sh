#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing chordwell
# need, and only those that are missing. Safe to run again: when everything is
# installed it does nothing. Runs apt-get through sudo when not root and never
# asks a question.
set -euo pipefail

# Every package the project needs, in one place.
PACKAGES=(
  # build
  build-essential g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev
  libfluidsynth-dev libpulse-dev libpipewire-0.3-dev libasound2-dev
  # run: General MIDI soundfonts (the GS set adds the variation banks) and
  # fonts (Japanese text; musical symbols for the pictures)
  fluid-soundfont-gm fluid-soundfont-gs
  fonts-ipafont-gothic fonts-symbola fontconfig
  # Qt's own dialogs (files, page setup, printing) in Japanese
  qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # end-to-end benchmarks: input through X's test extension, the window's
  # drawing through the damage extension
  libxtst-dev libxdamage-dev
  # smoke check of the real window: X server, window inspection, screenshots
  xvfb xauth x11-utils imagemagick
  # real-sound check: a private sound server, its recorder, peak measurement
  pulseaudio pulseaudio-utils sox
  # fuzz target of the score reader: clang with libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # desktop integration of score files and its check: the MIME database, the
  # desktop-entry tools, xdg-mime / xdg-open and the MIME lookup they use,
  # and key presses into the real window
  shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl
  # printed pages turned into pictures; a private session bus for the
  # desktop-picture checks; driving the real window in the preferences runs
  poppler-utils dbus-daemon xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages (${missing[*]}) and no sudo to install them; run as root" >&2
    exit 1
  fi
  as_root=(sudo)
  # Without a terminal (CI) sudo must fail rather than wait for a password.
  if [[ "${CI:-}" == true || ! -t 0 ]]; then as_root=(sudo -n); fi
fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get
     -o DPkg::Lock::Timeout=600)

# apt-get update takes the package lists lock, which DPkg::Lock::Timeout does
# not cover on every apt: retry while another apt holds it (up to 10 minutes).
deadline=$((SECONDS + 600))
while :; do
  log=$(mktemp)
  if "${apt[@]}" update 2>&1 | tee "$log"; then
    rm -f "$log"
    break
  fi
  if grep -qiE 'could not get lock|unable to lock|is another process using it' "$log" \
      && (( SECONDS < deadline )); then
    rm -f "$log"
    echo "setup: waiting for another package manager to finish..."
    sleep 5
    continue
  fi
  rm -f "$log"
  echo "setup: apt-get update failed" >&2
  exit 1
done

"${apt[@]}" install -y -o Dpkg::Options::=--force-confdef \
  -o Dpkg::Options::=--force-confold "${missing[@]}"

still=()
for p in "${missing[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == installed ]] || still+=("$p")
done
if [[ ${#still[@]} -ne 0 ]]; then
  echo "setup: still missing after install: ${still[*]}" >&2
  exit 1
fi
echo "setup: all packages installed"
