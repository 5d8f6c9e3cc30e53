#!/usr/bin/env bash
# Runs a libFuzzer target for a bounded time on a copy of its seed corpus
# (the seeds in the repository stay as they are). Fails when the target
# finds a crash, a leak, a timeout or a failed check; the input that did it
# is kept beside the target under artifacts/.
#
#   bash scripts/fuzz.sh build/fuzz/score_reader_fuzz tests/fuzz_corpus/score_reader
#
# FUZZ_SECONDS: how long to run (default 40).
set -euo pipefail

target=${1:-}
seeds=${2:-}
if [[ -z "$target" || ! -x "$target" || -z "$seeds" || ! -d "$seeds" ]]; then
  echo "fuzz: FAIL: usage: fuzz.sh <fuzz target> <seed corpus folder>" >&2
  exit 1
fi
seconds=${FUZZ_SECONDS:-40}
work=$(mktemp -d /tmp/chordwell-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
artifacts=$(cd "$(dirname "$target")" && pwd)/artifacts
mkdir -p "$artifacts"

if "$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1; then
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/log" | grep -oE '[0-9]+$' || echo '?')
  echo "fuzz: OK: $(basename "$target") ran ${seconds} s, ${runs} inputs, corpus of $(ls "$work/corpus" | wc -l) files"
  exit 0
fi
tail -n 40 "$work/log" >&2
echo "fuzz: FAIL: $(basename "$target") found a problem; the input is in $artifacts" >&2
exit 1
