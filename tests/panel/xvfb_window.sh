# Sourced by the window tests: a virtual X server of their own and q58panel's window on it.
#   start_display OUT            an Xvfb on a free display number; exports DISPLAY
#   open_window LOG ARGS...      q58panel ARGS... with its output in LOG; sets panel_pid, wid
# Both are stopped when the test ends. The test defines fail() and sets $panel.
xvfb_pid= panel_pid= wid=
stop_window() {
  [ -n "$panel_pid" ] && kill "$panel_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap stop_window EXIT

start_display() {
  exec 3> "$1/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || fail "Xvfb did not start (see $1/xvfb.log)"
  export DISPLAY=":$(head -n1 "$1/display")"
}

open_window() {
  local log=$1
  shift
  "$panel" "$@" > "$log" 2>&1 &
  panel_pid=$!
  for _ in $(seq 200); do
    wid=$(xdotool search --name "^Q-58 panel" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended early: $(cat "$log")"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the window did not appear"
  sleep 0.5
}
