#!/usr/bin/env bash
# Three runs of the real program on a virtual X display (Xvfb), driven with
# xdotool, with a temporary HOME and XDG folders:
#
#  1. moves the window, steps the body style with the piano-icon button,
#     changes volume and tempo with the arrow keys, chooses the US keyboard
#     and another body style in the preferences window, chooses Letter
#     Extra landscape in the page setup, and quits from the application
#     menu; the preferences file must then hold these settings;
#  2. starts again: the window position, the body style and the page setup
#     must be back (screenshots of the window, the preferences window and
#     the page setup show them);
#  3. starts with a damaged preferences file: the window must open
#     completely (screenshot after 2.5 s: sliders, mode buttons and the
#     score list shown).
#
# Screenshots go to build/screenshots/prefs-run*.png beside the program.
#
#   bash scripts/prefs_runs.sh build/chordwell
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

bin=${1:-}
if [[ -z "$bin" || ! -x "$bin" ]]; then
  echo "prefs_runs: FAIL: no program to run (usage: prefs_runs.sh <path-to-chordwell>)" >&2
  exit 1
fi
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
shots=$(dirname "$bin")/screenshots
mkdir -p "$shots"
for tool in Xvfb xdotool import convert base64; do
  command -v "$tool" >/dev/null 2>&1 || { echo "prefs_runs: FAIL: '$tool' is not installed (run scripts/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/chordwell-prefs.XXXXXX)
xvfb_pid='' prog_pid=''
cleanup() {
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

failures=0
fail() { echo "prefs_runs: FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "prefs_runs: ok: $*"; }

start_virtual_display "$work" || { echo "prefs_runs: FAIL: Xvfb did not start" >&2; exit 1; }

home="$work/home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
prefs="$home/.config/Chordwell/Chordwell.json"

start() {  # start <log>
  (
    cd "$home" || exit 1
    exec env -u WAYLAND_DISPLAY -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS \
      HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
      XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$bin"
  ) >"$1" 2>&1 </dev/null &
  prog_pid=$!
  main=''
  for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^Chordwell$' 2>/dev/null | head -n 1)
    [[ -n "$main" ]] && break
    sleep 0.2
  done
  [[ -n "$main" ]] || { fail "no main window"; return 1; }
  sleep 0.5
  read -r wx wy < <(position_of "$main")
  read -r ww wh < <(xdotool getwindowgeometry "$main" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
  bar=$((wh - 670))  # the menu bar above the body
}
# A click at a point of the main window's body.
click_body() { xdotool mousemove $((wx + $1)) $((wy + bar + $2)) click 1; sleep "${3:-0.5}"; }
# A click at a point of the menu bar.
click_bar() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.7; }
shot() {  # shot <name> [<w>x<h>+<x>+<y>]
  import -window root "$work/full.png" && convert "$work/full.png" -crop "${2:-${ww}x${wh}+${wx}+${wy}}" +repage "$shots/$1.png"
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
position_of() { xdotool getwindowgeometry "$1" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'; }
geometry_of() { xdotool getwindowgeometry "$1" | awk '/Position/ {split($2, p, ","); x = p[1]; y = p[2]} /Geometry/ {print $2 "+" x "+" y}'; }
# The application menu's entries: 0 about, 1 preferences, 2 quit.
app_menu() { click_bar 38 8; xdotool mousemove $((wx + 60)) $((wy + 30 + 22 * $1)) click 1; sleep 1; }
quit_program() {
  app_menu 2
  for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$prog_pid" 2>/dev/null; then fail "the program did not quit"; else prog_pid=''; fi
}
member() { grep -oE "\"$1\":-?[0-9]+" "$prefs" | cut -d: -f2; }
page_setup() { grep -oE '"printerSetupStr":"[^"]*"' "$prefs" | cut -d'"' -f4 | sed 's/\\r\\n//g; s#\\/#/#g' | base64 -d; }

# ---- Run 1: choose the settings
start "$work/run1.log" || exit 1
echo "prefs_runs: run 1, window at $wx,$wy"
# Drag the window by its body 100 to the right and 50 down.
xdotool mousemove $((wx + 700)) $((wy + bar + 655)) mousedown 1 sleep 0.2 \
  mousemove $((wx + 750)) $((wy + bar + 680)) sleep 0.2 mousemove $((wx + 800)) $((wy + bar + 705)) sleep 0.2 mouseup 1
sleep 0.5
read -r wx wy < <(position_of "$main")
# The piano-icon button three times: body style 3.
for _ in 1 2 3; do click_body 1130 404 0.6; done
# Volume two steps up, tempo three steps down.
click_body 700 655
xdotool key Up Up Left Left Left
sleep 0.5
shot prefs-run1-window
# The preferences window: US keyboard, body style 8.
app_menu 1
pw=$(window_named '環境設定')
if [[ -z "$pw" ]]; then
  fail "the preferences window did not open"
else
  read -r px py < <(position_of "$pw")
  xdotool mousemove $((px + 175)) $((py + 80)) click 1 sleep 0.6 key Down Return
  sleep 0.5
  xdotool mousemove $((px + 175)) $((py + 133)) click 1 sleep 0.6 key Down Down Down Down Down Return
  sleep 0.6
  shot prefs-run1-prefs-window "$(geometry_of "$pw")"
  shot prefs-run1-with-prefs "1920x1080+0+0"
  xdotool mousemove $((px + 288)) $((py + 217)) click 1
  sleep 0.6
  [[ -z "$(window_named '環境設定')" ]] || fail "the preferences window did not close"
fi
# Page setup: Letter Extra, landscape.
click_bar 107 8
xdotool mousemove $((wx + 132)) $((wy + 75)) click 1
sleep 1.5
dlg=$(window_named 'Page Setup')
if [[ -z "$dlg" ]]; then
  fail "the page-setup dialog did not open"
else
  read -r dx dy < <(position_of "$dlg")
  xdotool mousemove $((dx + 29)) $((dy + 201)) click 1 sleep 0.4
  xdotool mousemove $((dx + 218)) $((dy + 78)) click 1 sleep 0.7 type --delay 80 "Letter"
  xdotool key Return
  sleep 0.5
  shot prefs-run1-page-setup "$(geometry_of "$dlg")"
  xdotool mousemove $((dx + 280)) $((dy + 506)) click 1
  sleep 0.6
fi
quit_program
if [[ ! -s "$prefs" ]]; then
  fail "no preferences file after the first run"
else
  echo "prefs_runs: file after run 1: $(cat "$prefs")"
  [[ "$(member MWLeft),$(member MWTop)" == "$wx,$wy" ]] && ok "window position $wx,$wy stored" ||
    fail "stored position $(member MWLeft),$(member MWTop), window was at $wx,$wy"
  [[ "$(member keyboardFlag)" == 1 ]] && ok "US keyboard stored" || fail "keyboardFlag $(member keyboardFlag)"
  [[ "$(member backFlag)" == 8 ]] && ok "body style 8 stored" || fail "backFlag $(member backFlag)"
  [[ "$(member Sl0Value)" == 7 ]] && ok "volume step 7 stored" || fail "Sl0Value $(member Sl0Value)"
  [[ "$(member Sl1Value)" == 4 ]] && ok "tempo step 4 stored" || fail "Sl1Value $(member Sl1Value)"
  setup=$(page_setup)
  grep -q 'orientation=landscape' <<<"$setup" && grep -q 'paper=53,' <<<"$setup" &&
    ok "page setup stored: $(tr '\n' ' ' <<<"$setup")" || fail "page setup: $setup"
fi
first="$(cat "$prefs" 2>/dev/null)"

# ---- Run 2: the settings are back
start "$work/run2.log" || exit 1
[[ "$wx,$wy" == "$(member MWLeft),$(member MWTop)" ]] && ok "window back at $wx,$wy" || fail "window at $wx,$wy"
sleep 2
shot prefs-run2-window
app_menu 1
pw=$(window_named '環境設定')
if [[ -n "$pw" ]]; then
  shot prefs-run2-prefs-window "$(geometry_of "$pw")"
  xdotool key Return  # the default button closes it
  sleep 0.6
  [[ -z "$(window_named '環境設定')" ]] || fail "Return did not close the preferences window"
else
  fail "the preferences window did not open in run 2"
fi
click_bar 107 8
xdotool mousemove $((wx + 132)) $((wy + 75)) click 1
sleep 1.5
dlg=$(window_named 'Page Setup')
if [[ -n "$dlg" ]]; then
  shot prefs-run2-page-setup "$(geometry_of "$dlg")"
  read -r dx dy < <(position_of "$dlg")
  xdotool mousemove $((dx + 370)) $((dy + 506)) click 1  # cancel
  sleep 0.6
else
  fail "the page-setup dialog did not open in run 2"
fi
quit_program
[[ "$(cat "$prefs")" == "$first" ]] && ok "run 2 wrote the same settings back" || fail "run 2 changed the file: $(cat "$prefs")"

# ---- Run 3: a damaged preferences file
printf '{"MWLeft":12,"backFlag": [oops' >"$prefs"
start "$work/run3.log" || exit 1
sleep 2.5
shot prefs-run3-damaged-file
grep -q 'not readable' "$work/run3.log" && ok "damaged file reported: $(grep 'not readable' "$work/run3.log")" ||
  fail "no report of the damaged file"
quit_program
grep -q '"backFlag":0' "$prefs" && ok "defaults written after the damaged file" || fail "file after run 3: $(cat "$prefs")"

echo "prefs_runs: screenshots in $shots"
if ((failures)); then
  echo "prefs_runs: $failures check(s) failed" >&2
  exit 1
fi
echo "prefs_runs: PASS"
