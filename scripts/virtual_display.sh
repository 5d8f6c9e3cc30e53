# Sourced by the scripts that run the real window on a private X server.
#
# start_virtual_display WORK: starts Xvfb on a free display (it picks the
# number itself and writes it once it accepts connections), sets xvfb_pid
# and exports DISPLAY. Returns 1, with the server's log on stderr, when it
# did not start. stop_virtual_display ends it (the scripts' cleanup).
start_virtual_display() {
  local work=$1 num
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
    return 1
  fi
  export DISPLAY=":$num"
}

stop_virtual_display() {
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  xvfb_pid=''
}
