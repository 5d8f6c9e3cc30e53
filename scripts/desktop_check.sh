#!/usr/bin/env bash
# Checks of score files with the real program on a virtual X display
# (Xvfb), each with a temporary HOME and XDG folders:
#
#   reopen   a score built and saved through the save dialog (by the test
#            NextRun of test_files_window) is given on the command line of
#            a new run of the program; the run's window is photographed,
#            and the score is saved again from the real window (Ctrl+S, the
#            real save dialog, typed by xdotool): the file written must be
#            the file given, byte for byte, so the staff, the header, the
#            instrument, the tempo, the key and the temperament are back.
#   desktop  the per-user installation (scripts/install-user.sh) into the
#            temporary HOME: the desktop entry is valid, `xdg-mime query
#            filetype` of a score gives application/x-chordwell-note, the
#            type opens with chordwell.desktop, and `xdg-open` of a score
#            runs the entry's command, whose window holds the score (saved
#            again byte for byte as above).
#
#   bash scripts/desktop_check.sh reopen|desktop <build dir>
#
# Pictures go to <build dir>/screenshots/: reopen-before.png (the window
# that saved the score), reopen-after.png, desktop-open.png.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

mode=${1:-}
build=${2:-}
if [[ "$mode" != reopen && "$mode" != desktop ]] || [[ ! -x "$build/chordwell" ]]; then
  echo "desktop_check: FAIL: usage: desktop_check.sh reopen|desktop <build dir>" >&2
  exit 1
fi
build=$(cd "$build" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shots="$build/screenshots"
mkdir -p "$shots"

for tool in Xvfb xwininfo xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "desktop_check: FAIL: '$tool' is not installed (run scripts/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/chordwell-desktop.XXXXXX)
xvfb_pid='' launcher_pid='' prog_pid=''
stop_program() {
  # Only the processes this script started, by their ids.
  for pid in $prog_pid $launcher_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null
    fi
  done
  prog_pid='' launcher_pid=''
}
cleanup() {
  stop_program
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "desktop_check: FAIL: $*" >&2
  [[ -s "$work/program.log" ]] && { echo "--- program output ---" >&2; tail -n 30 "$work/program.log" >&2; }
  exit 1
}

# The temporary user: HOME and the XDG folders, no sound server, no session.
home="$work/home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
printf 'autospawn = no\n' >"$work/pulse-client.conf"
user_env=(env -u WAYLAND_DISPLAY -u SESSION_MANAGER -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION
  -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION -u KDE_SESSION_VERSION -u MATE_DESKTOP_SESSION_ID -u BROWSER
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_DIRS=/usr/local/share:/usr/share
  XDG_CONFIG_DIRS=/etc/xdg PULSE_CLIENTCONFIG="$work/pulse-client.conf" QT_QPA_PLATFORM=xcb)

start_xvfb() { start_virtual_display "$work" || fail "the virtual X server did not start"; }

# The viewable top-level windows as "id W H X Y", largest first.
windows() {
  local id info
  for id in $(xwininfo -root -children 2>/dev/null | grep -oE '^ +0x[0-9a-f]+'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    awk -v id="$id" '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} /Absolute upper-left X:/ {x=$4}
      /Absolute upper-left Y:/ {y=$4} END {print id, w, h, x, y, w * h}' <<<"$info"
  done | sort -k6 -n -r | cut -d' ' -f1-5
}

# Waits for the main window (at least 1580 x 670); sets main_id and geometry.
wait_for_main_window() {
  local deadline=$((SECONDS + 30)) line
  while (( SECONDS < deadline )); do
    [[ -n "$prog_pid" ]] && ! kill -0 "$prog_pid" 2>/dev/null && fail "the program exited before its window appeared"
    line=$(windows | head -n 1)
    if [[ -n "$line" ]]; then
      read -r main_id main_w main_h main_x main_y <<<"$line"
      (( main_w >= 1580 && main_h >= 670 )) && return 0
    fi
    sleep 0.2
  done
  fail "no main window appeared within 30 s"
}

photograph() {
  # The window needs a moment after its start-up timer to show everything.
  sleep 2.5
  import -display "$DISPLAY" -window root "$work/shot.png" 2>/dev/null || fail "could not take a screenshot"
  convert "$work/shot.png" -crop "${main_w}x${main_h}+${main_x}+${main_y}" +repage "$1" || fail "could not crop the screenshot"
  echo "desktop_check: picture $1"
}

# Saves the score of the running program from its window: Ctrl+S, then the
# path typed into the save dialog; the written file must equal $1.
save_again_and_compare() {
  local original=$1 out="$work/saved-again.note" before after deadline
  rm -f "$out"
  before=$(windows | wc -l)
  xdotool windowfocus --sync "$main_id" 2>/dev/null || xdotool windowfocus "$main_id"
  sleep 0.3
  # Right Control: in perform mode the left one belongs to the computer-keyboard piano.
  xdotool key --clearmodifiers Control_R+s
  deadline=$((SECONDS + 15))
  while (( SECONDS < deadline )); do
    after=$(windows | wc -l)
    (( after > before )) && break
    sleep 0.2
  done
  (( after > before )) || fail "Ctrl+S opened no save dialog"
  sleep 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$out"
  xdotool key --clearmodifiers Return
  deadline=$((SECONDS + 15))
  while (( SECONDS < deadline )) && [[ ! -s "$out" ]]; do sleep 0.2; done
  [[ -s "$out" ]] || fail "the save dialog wrote no file"
  sleep 0.5
  if ! cmp -s "$original" "$out"; then
    echo "--- given ---" >&2; cat "$original" >&2; echo >&2
    echo "--- saved again ---" >&2; cat "$out" >&2; echo >&2
    fail "the score saved again differs from the score given"
  fi
  echo "desktop_check: the score saved again is the score given ($(wc -c <"$out") bytes)"
}

start_xvfb

case "$mode" in
  reopen)
    # The score and the picture of the window that saved it.
    CHORDWELL_REOPEN_DIR="$work/score" "$build/test_files_window" --gtest_filter='NextRun.*' \
      >"$work/gtest.log" 2>&1 || { cat "$work/gtest.log" >&2; fail "the test that saves the score failed"; }
    score="$work/score/再演奏.note"
    [[ -s "$score" ]] || fail "no score was saved"
    cp "$work/score/before.png" "$shots/reopen-before.png"
    ( cd "$home" && exec "${user_env[@]}" "$build/chordwell" "$score" ) >"$work/program.log" 2>&1 </dev/null &
    prog_pid=$!
    wait_for_main_window
    photograph "$shots/reopen-after.png"
    save_again_and_compare "$score"
    ;;
  desktop)
    score="$work/score.note"
    cp "$root/scorebox/Score03/家路.note" "$score"
    type_before=$("${user_env[@]}" xdg-mime query filetype "$score" 2>/dev/null)
    [[ "$type_before" != application/x-chordwell-note ]] || fail "the type is known before the installation"
    "${user_env[@]}" CHORDWELL_NO_BUILD=1 BUILD_DIR="$build" bash "$root/scripts/install-user.sh" \
      >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "the per-user installation failed"; }
    entry="$home/.local/share/applications/chordwell.desktop"
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    type_after=$("${user_env[@]}" xdg-mime query filetype "$score")
    [[ "$type_after" == application/x-chordwell-note ]] || fail "xdg-mime gives '$type_after' for a score"
    echo "desktop_check: xdg-mime query filetype: $type_before before the installation, $type_after after"
    default=$("${user_env[@]}" xdg-mime query default application/x-chordwell-note)
    [[ "$default" == chordwell.desktop ]] || fail "scores open with '$default'"
    grep -q "^Exec=$home/.local/lib/chordwell/chordwell %F$" "$entry" || fail "the entry's command is not the installed program"
    # A score opened as a file manager opens it.
    ( cd "$home" && exec "${user_env[@]}" xdg-open "$score" ) >"$work/program.log" 2>&1 </dev/null &
    launcher_pid=$!
    deadline=$((SECONDS + 20))
    while (( SECONDS < deadline )) && [[ -z "$prog_pid" ]]; do
      for pid in $(pgrep -P "$launcher_pid" 2>/dev/null) $launcher_pid; do
        if [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$home/.local/lib/chordwell/chordwell" ]]; then prog_pid=$pid; fi
        for child in $(pgrep -P "$pid" 2>/dev/null); do
          [[ "$(readlink "/proc/$child/exe" 2>/dev/null)" == "$home/.local/lib/chordwell/chordwell" ]] && prog_pid=$child
        done
      done
      sleep 0.2
    done
    [[ -n "$prog_pid" ]] || fail "xdg-open did not start the installed program"
    echo "desktop_check: xdg-open ran $(tr '\0' ' ' <"/proc/$prog_pid/cmdline")"
    wait_for_main_window
    photograph "$shots/desktop-open.png"
    save_again_and_compare "$score"
    ;;
esac
echo "desktop_check: OK ($mode)"
