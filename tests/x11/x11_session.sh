# Shared by the tests under a real X server: a private Xvfb with openbox, stopped with
# everything started here when the test ends. Source it; it sets DISPLAY and WORK.
set -euo pipefail

WORK=$(mktemp -d /tmp/corvane-x11.XXXXXX)
chmod 700 "$WORK"
started_pids=()

# A display number whose lock is free.
for display_number in $(seq 70 140); do
  [[ -e /tmp/.X$display_number-lock || -e /tmp/.X11-unix/X$display_number ]] || break
done
export DISPLAY=:$display_number

cleanup() {
  local status=$?
  # The programs first, the X server last, each ended before the next.
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    kill "${started_pids[i]}" 2>/dev/null || true
    wait "${started_pids[i]}" 2>/dev/null || true
  done
  if ((status != 0)) && [[ -s $WORK/programs.log ]]; then
    echo "--- what the programs said:" >&2
    grep -v dconf "$WORK/programs.log" >&2 || true
  fi
  rm -rf "$WORK"
  exit $status
}
trap cleanup EXIT

# Starts a program in the background, its output in programs.log, and remembers it for
# the clean-up.
start_bg() {
  "$@" >>"$WORK/programs.log" 2>&1 &
  started_pids+=($!)
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

start_bg Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp
wait_for 100 xdpyinfo || fail "Xvfb did not start on $DISPLAY"
if [[ ${CORVANE_TEST_NO_WM:-0} != 1 ]]; then
  start_bg openbox --sm-disable
  wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"
fi
