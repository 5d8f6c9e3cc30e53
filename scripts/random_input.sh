#!/usr/bin/env bash
# The random-input run with seeds of your choice and as many events as you
# like (CI runs one fixed seed; see tests/random_input/).
#
#   scripts/random_input.sh [-n EVENTS] [-b BUILD_DIR] [-k] [-v] [-g] [SEED...]
#
#   -n EVENTS   events per seed (default 50000)
#   -b DIR      the build folder that holds test_random_input (default build)
#   -k          keep going after a fault and report every one
#   -v          print every event as it is sent
#   -g          run under gdb, which prints every thread's stack on a crash
#   SEED...     the seeds to run; without one, a random seed is drawn
#
# Each seed's output goes to DIR/random_input/seed-SEED.log as well. A run
# that fails prints its seed and its last events; the stack of a crash or a
# hang is turned into function names and source lines with addr2line. The
# exit status is 0 when every seed passed.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
events=50000
build="$here/../build"
keep=0
verbose=0
gdb=0
while getopts "n:b:kvgh" opt; do
  case "$opt" in
    n) events=$OPTARG ;;
    b) build=$OPTARG ;;
    k) keep=1 ;;
    v) verbose=1 ;;
    g) gdb=1 ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seeds=("$@")
if [[ ${#seeds[@]} -eq 0 ]]; then
  seeds=($(( $(od -An -N4 -tu4 /dev/urandom) )))
fi
if ! [[ "$events" =~ ^[0-9]+$ ]] || (( events < 1 )); then
  echo "random_input: -n takes a positive number of events" >&2
  exit 2
fi
bin="$build/test_random_input"
if [[ ! -x "$bin" ]]; then
  echo "random_input: no test binary at $bin (build it: cmake --build $build --target test_random_input)" >&2
  exit 2
fi
if (( gdb )) && ! command -v gdb >/dev/null; then
  echo "random_input: -g needs gdb (apt-get install gdb)" >&2
  exit 2
fi
logs="$build/random_input"
mkdir -p "$logs"

# Stack lines "  #3  /path/file+0x1d3148 symbol" become function and line.
symbolize() {
  local line file off
  while IFS= read -r line; do
    printf '%s\n' "$line"
    if [[ "$line" =~ ^\ \ \#[0-9]+\ +([^ ]+)\+0x([0-9a-f]+) ]] && command -v addr2line >/dev/null; then
      file=${BASH_REMATCH[1]}
      off=$(printf '0x%x' $(( 0x${BASH_REMATCH[2]} - 1 )))
      [[ -f "$file" ]] && addr2line -f -C -i -p -e "$file" "$off" 2>/dev/null | sed 's/^/        /'
    fi
  done
}

failed=()
for seed in "${seeds[@]}"; do
  if ! [[ "$seed" =~ ^[0-9]+$ ]]; then
    echo "random_input: the seed \"$seed\" is not a number" >&2
    exit 2
  fi
  log="$logs/seed-$seed.log"
  echo "== seed $seed, $events events (log: $log)"
  cmd=("$bin" --gtest_filter=RandomInput.SeededRun)
  if (( gdb )); then
    cmd=(gdb -q -batch -ex run -ex "thread apply all bt" -return-child-result --args "${cmd[@]}")
  fi
  CHORDWELL_RANDOM_SEED=$seed CHORDWELL_RANDOM_EVENTS=$events CHORDWELL_RANDOM_KEEP_GOING=$keep \
    CHORDWELL_RANDOM_VERBOSE=$verbose "${cmd[@]}" 2>&1 | symbolize | tee "$log" |
    grep -v -e '^This plugin does not support' -e '^\['
  status=${PIPESTATUS[0]}
  if (( status != 0 )); then
    failed+=("$seed")
    echo "== seed $seed FAILED (exit status $status)"
  else
    echo "== seed $seed passed"
  fi
done

if (( ${#failed[@]} > 0 )); then
  echo "random_input: failed seeds: ${failed[*]}"
  exit 1
fi
echo "random_input: every seed passed (${seeds[*]})"
