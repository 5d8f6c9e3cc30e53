#!/usr/bin/env bash
# Real sound without a sound card: a private PulseAudio server (user mode,
# its own runtime folder, a null sink), the note player's audio output
# pointed at it through PULSE_SERVER, the sink's monitor recorded from the
# start, and the recording's peak compared with the dither floor.
#
# With CHORDWELL_SOUNDCHECK_SERVER=pipewire the server is PipeWire instead,
# as a Debian desktop runs it (pipewire, wireplumber on a private session
# bus, pipewire-pulse; the null sink loaded through pipewire-pulse), found
# through PULSE_SERVER and PIPEWIRE_REMOTE; the note player's own PipeWire
# output is checked besides.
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
#
#   scripts/soundcheck.sh --server stop|start
#
# Inside a sound check (the checks find this script in
# CHORDWELL_SOUNDCHECK_SERVER_CTL): kills the private server, or starts it
# again on the same socket with the same sink, and returns once it answers.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
control=""
if [[ ${1:-} == --server ]]; then
  control=${2:-}
  if [[ $control != stop && $control != start ]] || [[ -z ${CHORDWELL_SOUNDCHECK_WORK:-} ]]; then
    echo "soundcheck: --server stop|start, inside a sound check" >&2
    exit 1
  fi
fi
test_bin=${1:-$here/../build/test_sound}
program_bins=("${@:2}")
floor=0.001

server=${CHORDWELL_SOUNDCHECK_SERVER:-pulseaudio}
case $server in
  pulseaudio) tools=(pulseaudio pactl parec sox) ;;
  pipewire) tools=(pipewire wireplumber pipewire-pulse dbus-daemon pactl parec sox) ;;
  *) echo "soundcheck: CHORDWELL_SOUNDCHECK_SERVER is pulseaudio or pipewire, not $server" >&2; exit 1 ;;
esac
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "soundcheck: $tool is missing (scripts/setup.sh installs pulseaudio, pulseaudio-utils and sox;" \
         "PipeWire's check needs pipewire, pipewire-pulse, wireplumber and dbus-daemon)" >&2
    exit 1
  fi
done
# The server's processes, one pid a line in the order they started.
pids_file() { echo "$work/server.pids"; }

# Starts a process of the server in the background, its output in
# $work/NAME.log; waits (up to 10 s) for path to appear.
launch() {
  local path=$1 name pid
  shift
  name=$(basename "$1")
  "$@" >>"$work/$name.log" 2>&1 &
  pid=$!
  # Its end (a check may kill it) is no job of this shell's to report.
  disown "$pid"
  echo "$pid" >>"$(pids_file)"
  for _ in $(seq 100); do
    [[ -e "$path" ]] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "soundcheck: $name did not start:" >&2
  tail -5 "$work/$name.log" >&2 || true
  exit 1
}

# Ends the server's processes, the last started first (with SIGKILL when
# asked: a server that dies), and waits until they are gone.
stop_server() {
  local signal=${1:-TERM} pid
  [[ -f "$(pids_file)" ]] || return 0
  for pid in $(tac "$(pids_file)"); do
    kill -s "$signal" "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    wait "$pid" 2>/dev/null || true
  done
  rm -f "$(pids_file)"
}

# Starts the server with the null sink "soundcheck" as its default sink
# (the environment is set up once, below).
start_server() {
  if [[ $server == pulseaudio ]]; then
    launch "$work/run/native" pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
      --log-target=stderr \
      -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" \
      -L "module-null-sink sink_name=soundcheck rate=48000 channels=2"
  else
    [[ -n $control ]] || launch "$work/run/bus" dbus-daemon --session --nofork --nopidfile \
      --address="$DBUS_SESSION_BUS_ADDRESS"
    launch "$work/run/pipewire-0" pipewire
    launch "$work/run/pipewire-0" wireplumber
    launch "$work/run/pulse/native" pipewire-pulse
  fi
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1; then
    echo "soundcheck: the $server server did not answer" >&2
    exit 1
  fi
  if [[ $server == pipewire ]]; then
    pactl load-module module-null-sink sink_name=soundcheck rate=48000 channels=2 >/dev/null
  fi
  for _ in $(seq 50); do
    pactl set-default-sink soundcheck 2>/dev/null && [[ $(pactl get-default-sink) == soundcheck ]] && break
    sleep 0.1
  done
}

if [[ -n $control ]]; then
  # The environment is the sound check's own, passed on by the checks.
  work=$CHORDWELL_SOUNDCHECK_WORK
  if [[ $control == stop ]]; then
    if [[ $server == pulseaudio ]]; then
      stop_server KILL
    else
      # The session bus stays; PipeWire's processes die.
      tail -n +2 "$(pids_file)" >"$work/bus.pid.tmp"
      head -n 1 "$(pids_file)" >"$work/bus.pid"
      mv "$work/bus.pid.tmp" "$(pids_file)"
      stop_server KILL
      mv "$work/bus.pid" "$(pids_file)"
    fi
  else
    start_server
  fi
  exit 0
fi

if [[ ! -x "$test_bin" ]]; then
  echo "soundcheck: no test binary at $test_bin" >&2
  exit 1
fi

work=$(mktemp -d)
rec_pid=""
cleanup() {
  [[ -n "$rec_pid" ]] && kill "$rec_pid" 2>/dev/null || true
  stop_server
  rm -rf "$work"
}
trap cleanup EXIT

# The server and everything it reads or writes stay in the temporary folder.
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
unset PULSE_SINK PULSE_COOKIE PIPEWIRE_REMOTE

if [[ $server == pulseaudio ]]; then
  export PULSE_SERVER="unix:$work/run/native"
else
  export XDG_STATE_HOME="$work/home/.local/state" XDG_DATA_HOME="$work/home/.local/share"
  export PULSE_RUNTIME_PATH="$work/run/pulse" PIPEWIRE_RUNTIME_DIR="$work/run"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/bus"
  export PULSE_SERVER="unix:$work/run/pulse/native"
  mkdir -p "$XDG_STATE_HOME" "$XDG_DATA_HOME"
fi
start_server
if [[ $server == pipewire ]]; then
  # The test programs run in runtime folders of their own: PipeWire's
  # socket goes by its full path.
  export PIPEWIRE_REMOTE="$work/run/pipewire-0" CHORDWELL_SOUNDCHECK_PIPEWIRE=1
fi
# The checks that restart the server.
export CHORDWELL_SOUNDCHECK_WORK="$work" CHORDWELL_SOUNDCHECK_SERVER="$server"
export CHORDWELL_SOUNDCHECK_SERVER_CTL="$here/soundcheck.sh"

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
[[ $server == pipewire ]] && run_once pulse CHORDWELL_AUDIO_DRIVER=pulse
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
