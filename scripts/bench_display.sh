#!/usr/bin/env bash
# Runs a benchmark that builds the real window on a private virtual X
# server (Xvfb) instead of Qt's offscreen platform, so that what it measures
# includes the X server's share (window surfaces, masks, stacking):
#
#   bash scripts/bench_display.sh build/bench_big_score_bench 1000 2000 --ops=stacked
#
# The benchmark is given --on-x; its exit status is the script's.
set -uo pipefail

bin=${1:-}
if [[ -z "$bin" || ! -x "$bin" ]]; then
  echo "bench_display: no benchmark to run (usage: bench_display.sh <benchmark> [arguments])" >&2
  exit 2
fi
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "bench_display: Xvfb is not installed (run scripts/setup.sh)" >&2
  exit 2
fi

work=$(mktemp -d /tmp/chordwell-bench.XXXXXX)
xvfb_pid=''
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number and writes it once it accepts
# connections.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
num=$(tr -dc '0-9' <"$work/display")
if [[ -z "$num" ]]; then
  cat "$work/xvfb.log" >&2
  echo "bench_display: the virtual X server (Xvfb) did not start" >&2
  exit 2
fi
DISPLAY=":$num" "$bin" --on-x "$@"
