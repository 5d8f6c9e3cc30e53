#!/usr/bin/env bash
# Runs a benchmark that builds the real window on a private virtual X
# server (Xvfb) instead of Qt's offscreen platform, so that what it measures
# includes the X server's share (window surfaces, masks, stacking):
#
#   bash scripts/bench_display.sh build/bench_big_score_bench 1000 2000 --ops=stacked
#
# The benchmark is given --on-x; its exit status is the script's.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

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
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! start_virtual_display "$work"; then
  echo "bench_display: the virtual X server (Xvfb) did not start" >&2
  exit 2
fi
"$bin" --on-x "$@"
