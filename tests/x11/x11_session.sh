# Shared by the tests under a real X server: a private Xvfb with openbox, stopped with
# everything started here when the test ends. Source it; it sets DISPLAY and WORK.
set -euo pipefail

WORK=$(mktemp -d /tmp/corvane-x11.XXXXXX)
chmod 700 "$WORK"
started_pids=()

# The programs started here keep their settings, caches and unsaved-work copies in this
# folder, so that no earlier run (a killed editor asking to restore its session) and no
# user setting changes what they do.
export XDG_CONFIG_HOME=$WORK/xdg/config XDG_DATA_HOME=$WORK/xdg/data
export XDG_CACHE_HOME=$WORK/xdg/cache XDG_STATE_HOME=$WORK/xdg/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1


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

# Says what failed and keeps a picture of the screen then.
fail() {
  echo "FAILED: $*" >&2
  if [[ -n ${DISPLAY:-} ]]; then
    local shot
    shot=${TMPDIR:-/tmp}/$(basename "$0" .sh)-failure.png
    import -window root "$shot" 2>/dev/null && echo "the screen then: $shot" >&2
  fi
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

# A display of its own: a number drawn at random, taken when the X server that starts on
# it holds its lock, so that sessions started at the same time never meet.
for attempt in $(seq 1 20); do
  display_number=$((200 + RANDOM % 700))
  [[ -e /tmp/.X$display_number-lock ]] && continue
  start_bg Xvfb ":$display_number" -screen 0 1280x800x24 -nolisten tcp
  xvfb_pid=${started_pids[-1]}
  wait_for 50 sh -c "[ -e /tmp/.X$display_number-lock ] || ! kill -0 $xvfb_pid"
  if kill -0 "$xvfb_pid" 2>/dev/null &&
     [[ $(tr -dc 0-9 </tmp/.X$display_number-lock 2>/dev/null) == "$xvfb_pid" ]]; then
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  unset 'started_pids[-1]'
  display_number=
done
[[ -n $display_number ]] || fail "no X display could be started"
export DISPLAY=:$display_number
wait_for 100 xdpyinfo || fail "Xvfb did not answer on $DISPLAY"
# A session bus with the accessibility bus, through which a test reaches controls by their
# names; Qt programs join it when CORVANE_TEST_ACCESSIBILITY is 1.
if [[ ${CORVANE_TEST_ACCESSIBILITY:-0} == 1 ]]; then
  eval "$(dbus-launch --sh-syntax)"
  started_pids+=("$DBUS_SESSION_BUS_PID")
  start_bg /usr/libexec/at-spi-bus-launcher --launch-immediately
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sleep 0.5
fi

# openbox may take long to take the screen on a loaded machine: up to 30 s.
if [[ ${CORVANE_TEST_NO_WM:-0} != 1 ]]; then
  start_bg openbox --sm-disable
  wait_for 300 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"
fi

# The floating bar of the corvane of process $1, once start-up is over (the splash gone):
# its one visible window. Prints its id.
bar_of() {
  local windows
  windows=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null) || return 1
  [[ $(wc -l <<<"$windows") -eq 1 ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$windows" 2>/dev/null)" || return 1
  ((WIDTH < 200)) || return 1
  echo "$windows"
}

# Activates window $1 and waits up to 3 s until it is the active one.
activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_for 30 sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]"
}
