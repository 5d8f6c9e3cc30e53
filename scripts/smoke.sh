#!/usr/bin/env bash
# Smoke check of the real program: starts chordwell on a virtual X display
# (Xvfb) with a temporary HOME, waits for its window and for its start-up
# step (1.5 s after it opens), takes a screenshot and fails when the window
# is missing, smaller than 1580 x 670, or blank.
# The screenshot is kept as smoke.png beside the program (build/smoke.png).
#
#   bash scripts/smoke.sh build/chordwell
#
# SMOKE_TIMEOUT: seconds to wait for the window (default 20).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

bin=${1:-}
if [[ -z "$bin" || ! -x "$bin" ]]; then
  echo "smoke: FAIL: no program to run (usage: smoke.sh <path-to-chordwell>, got '${bin}')" >&2
  exit 1
fi
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
shot_out=$(dirname "$bin")/smoke.png
min_w=1580 min_h=670
timeout_s=${SMOKE_TIMEOUT:-20}

for tool in Xvfb xwininfo import convert fc-list; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "smoke: FAIL: '$tool' is not installed (run scripts/setup.sh)" >&2
    exit 1
  fi
done

work=$(mktemp -d /tmp/chordwell-smoke.XXXXXX)
xvfb_pid='' prog_pid=''
cleanup() {
  # Stop only the processes this script started.
  if [[ -n "$prog_pid" ]] && kill -0 "$prog_pid" 2>/dev/null; then
    kill "$prog_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$prog_pid" 2>/dev/null
  fi
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "smoke: FAIL: $*" >&2
  if [[ -s "$work/program.log" ]]; then
    echo "--- program output (last 40 lines) ---" >&2
    tail -n 40 "$work/program.log" >&2
    echo "---" >&2
  fi
  exit 1
}

if [[ -z "$(fc-list :lang=ja family)" ]]; then
  fail "no font for Japanese text is installed (fc-list :lang=ja is empty; install fonts-ipafont-gothic)"
fi

# A private X server on a free display.
start_virtual_display "$work" || fail "the virtual X server (Xvfb) did not start"

# The program runs with its own HOME and XDG folders, on X, with no sound
# server to find (it must stay silent, not fail).
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
printf 'autospawn = no\n' >"$work/pulse-client.conf"
(
  cd "$work/home" || exit 1
  exec env -u WAYLAND_DISPLAY -u SESSION_MANAGER \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_CLIENTCONFIG="$work/pulse-client.conf" \
    QT_QPA_PLATFORM=xcb "$bin"
) >"$work/program.log" 2>&1 </dev/null &
prog_pid=$!

# The largest viewable top-level window, as "W H X Y" (the display is ours:
# every window on it belongs to the program).
largest_window() {
  local best='' best_area=0 id info w h x y
  for id in $(xwininfo -root -children 2>/dev/null | grep -oE '^ +0x[0-9a-f]+' ); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    if (( w * h > best_area )); then best_area=$((w * h)); best="$w $h $x $y"; fi
  done
  echo "$best"
}

# Wait for a window of at least the minimum size.
geom='' deadline=$((SECONDS + timeout_s))
while (( SECONDS < deadline )); do
  kill -0 "$prog_pid" 2>/dev/null || { wait "$prog_pid"; fail "the program exited (status $?) before its window appeared"; }
  geom=$(largest_window)
  if [[ -n "$geom" ]]; then
    read -r w h _ _ <<<"$geom"
    (( w >= min_w && h >= min_h )) && break
  fi
  sleep 0.2
done
if [[ -z "$geom" ]]; then
  fail "no window appeared within ${timeout_s} s"
fi
read -r w h x y <<<"$geom"
if (( w < min_w || h < min_h )); then
  fail "the largest window is ${w}x${h}, expected at least ${min_w}x${min_h}"
fi
echo "smoke: window ${w}x${h} at +${x}+${y}"

# The start-up timer runs 1.5 s after the window opens: it fills the title
# placeholders and shows the palette, the chord page and the score list.
# The screenshot is taken after it, as a user sees the window.
sleep 2.5

# Screenshot; the window may need a moment to paint, so retry until the
# window's area shows an image or the time is up.
# Blank means one flat colour or nearly so: few colours, tiny deviation.
stats='' deadline=$((SECONDS + 10))
while :; do
  sleep 0.5
  kill -0 "$prog_pid" 2>/dev/null || { wait "$prog_pid"; fail "the program exited (status $?) after opening its window"; }
  if import -display "$DISPLAY" -window root "$work/shot.png" 2>"$work/import.log"; then
    stats=$(convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage \
      -format '%k %[fx:standard_deviation]' info: 2>/dev/null)
    read -r colours sd <<<"$stats"
    if [[ -n "${sd:-}" ]] && (( colours >= 16 )) && awk -v s="$sd" 'BEGIN {exit !(s > 0.01)}'; then
      break
    fi
  fi
  (( SECONDS < deadline )) || break
done
[[ -f "$work/shot.png" ]] && cp "$work/shot.png" "$shot_out"
if [[ -z "$stats" ]]; then
  cat "$work/import.log" >&2
  fail "could not take a screenshot"
fi
read -r colours sd <<<"$stats"
if ! (( colours >= 16 )) || ! awk -v s="$sd" 'BEGIN {exit !(s > 0.01)}'; then
  fail "the window looks blank (${colours} colours, standard deviation ${sd}); screenshot: $shot_out"
fi
kill -0 "$prog_pid" 2>/dev/null || fail "the program exited during the check"
echo "smoke: OK (${colours} colours, standard deviation ${sd}); screenshot: $shot_out"
