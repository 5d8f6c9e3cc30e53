#!/usr/bin/env bash
# Real sound without a sound card: a private PulseAudio server (user mode,
# its own runtime folder, a null sink), the note player's audio output
# pointed at it through PULSE_SERVER, the sink's monitor recorded from the
# start, and the recording's peak compared with the dither floor.
#
#   scripts/soundcheck.sh [path/to/test_sound [other test binaries...]]
#
# Runs the disabled device test of test_sound once for each output (the
# default order, our own alsa output through ALSA's plugin for the server,
# FluidSynth's pulseaudio driver), then the disabled ProgramSound*.*
# tests of every binary given: those drive the real program and record the
# sink's monitor themselves (tests/device_sound.h), with the sink named in
# CHORDWELL_SOUNDCHECK_SINK. Exit 0 when every note was heard and every
# program check passed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
test_bin=${1:-$here/../build/test_sound}
program_bins=("${@:2}")
floor=0.001

for tool in pulseaudio pactl parec sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "soundcheck: $tool is missing (scripts/setup.sh installs pulseaudio, pulseaudio-utils and sox)" >&2
    exit 1
  fi
done
if [[ ! -x "$test_bin" ]]; then
  echo "soundcheck: no test binary at $test_bin" >&2
  exit 1
fi

work=$(mktemp -d)
pa_pid=""
rec_pid=""
cleanup() {
  [[ -n "$rec_pid" ]] && kill "$rec_pid" 2>/dev/null || true
  [[ -n "$pa_pid" ]] && kill "$pa_pid" 2>/dev/null || true
  [[ -n "$pa_pid" ]] && wait "$pa_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server and everything it reads or writes stay in the temporary folder.
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export PULSE_SERVER="unix:$work/run/native"
unset PULSE_SINK PULSE_COOKIE

pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
  --log-target=file:"$work/pulseaudio.log" \
  -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" \
  -L "module-null-sink sink_name=soundcheck rate=48000 channels=2" &
pa_pid=$!

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  if ! kill -0 "$pa_pid" 2>/dev/null; then
    echo "soundcheck: the PulseAudio server did not start:" >&2
    tail -5 "$work/pulseaudio.log" >&2 || true
    exit 1
  fi
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "soundcheck: the PulseAudio server did not answer" >&2
  exit 1
fi
pactl set-default-sink soundcheck

peak_of() {
  sox -t raw -r 48000 -e floating-point -b 32 -c 1 "$1" -n stat 2>&1 \
    | awk '/Maximum amplitude/ {print $3}'
}

failed=0
run_once() {
  local label=$1
  shift
  local rec="$work/$label.raw"
  # A new null sink delivers its first data late: the recorder runs from the
  # start, before the note player opens its stream.
  parec -d soundcheck.monitor --format=float32le --rate=48000 --channels=1 --latency-msec=20 "$rec" &
  rec_pid=$!
  # On a loaded machine that can take more than a second: wait for the
  # recording to grow (up to 15 s), not for a fixed time.
  for _ in $(seq 150); do
    [[ $(stat -c %s "$rec" 2>/dev/null || echo 0) -ge 8192 ]] && break
    sleep 0.1
  done
  sleep 0.3
  local out rc=0
  out=$(env "$@" "$test_bin" --gtest_also_run_disabled_tests \
          --gtest_filter='DeviceSound.*' 2>&1) || rc=$?
  sleep 0.3
  kill "$rec_pid" 2>/dev/null || true
  wait "$rec_pid" 2>/dev/null || true
  rec_pid=""
  local peak
  peak=$(peak_of "$rec")
  local used
  used=$(grep -o 'soundcheck: driver.*' <<<"$out" || echo "no driver")
  if [[ $rc -ne 0 ]]; then
    echo "soundcheck: $label: the device test failed" >&2
    echo "$out" | grep -vE '^\[ *(RUN|OK|=+|-+|PASSED) ' >&2 || true
    failed=1
  elif awk -v p="${peak:-0}" -v f="$floor" 'BEGIN { exit !(p > f) }'; then
    echo "soundcheck: $label: ${used#soundcheck: }: peak $peak (floor $floor): heard"
  else
    echo "soundcheck: $label: ${used#soundcheck: }: peak ${peak:-none} (floor $floor): SILENT" >&2
    failed=1
  fi
}

run_once default-drivers
run_once alsa CHORDWELL_AUDIO_DRIVER=alsa
run_once fluidsynth-pulseaudio CHORDWELL_AUDIO_DRIVER=fluidsynth:pulseaudio

# The program's own checks, each binary in turn (they share the one sink).
declare -A seen=()
for bin in "$test_bin" "${program_bins[@]}"; do
  [[ -x "$bin" && -z "${seen[$bin]:-}" ]] || continue
  seen[$bin]=1
  listed=$("$bin" --gtest_also_run_disabled_tests --gtest_filter='ProgramSound*.*' --gtest_list_tests 2>/dev/null \
             | grep -c '^  ' || true)
  [[ "$listed" -gt 0 ]] || continue
  out=""
  rc=0
  out=$(CHORDWELL_SOUNDCHECK_SINK=soundcheck "$bin" --gtest_also_run_disabled_tests \
          --gtest_filter='ProgramSound*.*' 2>&1) || rc=$?
  name=$(basename "$bin")
  if [[ $rc -ne 0 ]]; then
    echo "soundcheck: $name: program checks FAILED:" >&2
    echo "$out" | grep -vE '^\[ *(RUN|=+|-+) ' >&2 || true
    failed=1
  else
    echo "soundcheck: $name: $listed program check(s) passed"
    grep -E '^soundcheck: ' <<<"$out" || true
  fi
done

exit $failed
