#!/usr/bin/env bash
# corvane under Xvfb and openbox, as a user starts it the first time: only the bar shows,
# where the settings' defaults put it, above other windows, with the direction English
# into German; corvane.ini is written; a second start leaves one program; the session's
# end ends it, its main window shown.
#   startup_test.sh CORVANE CORVANE_CLI
corvane=$1
cli=$2
source "$(dirname "$0")/x11_session.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)

export CORVANE_HOME=$WORK/home CORVANE_CONFIG_DIR=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$CORVANE_HOME" "$CORVANE_CONFIG_DIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$cli" import --lang ger --tsv "$root/data/sample/eng-ger.tsv" >/dev/null

start_bg "$corvane"
corvane_pid=${started_pids[-1]}
wait_for 150 bar_of "$corvane_pid" || fail "the bar did not appear"
sleep 0.3

# Only the bar is on screen, 63 x 24 pixels at 7000, 10 twips (15 twips to the pixel).
visible=$(xdotool search --onlyvisible --pid "$corvane_pid")
[[ $(wc -l <<<"$visible") -eq 1 ]] || fail "more than one window shown: $visible"
bar=$visible
eval "$(xdotool getwindowgeometry --shell "$bar")"
[[ $X -eq 467 && $Y -eq 1 ]] || fail "bar at $X,$Y, not 467,1"
[[ $WIDTH -eq 63 && $HEIGHT -eq 24 ]] || fail "bar is $WIDTH x $HEIGHT, not 63 x 24"
[[ "$(xdotool getwindowname "$bar")" == "Corvane Translator" ]] || fail "bar title"

# Above other windows, also when another application is active, and not focused itself.
xprop -id "$bar" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "bar is not kept above"
start_bg mousepad --disable-server "$WORK/notes.txt"
wait_for 150 xdotool search --onlyvisible --class mousepad || fail "mousepad did not start"
editor=$(xdotool search --onlyvisible --class mousepad | tail -1)
activate "$editor" || true
xdotool windowmove "$editor" 300 0
sleep 0.5
active=$(xdotool getactivewindow)
[[ $active -ne $bar ]] || fail "the bar took the focus"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}')
[[ $((stacking)) -eq $bar ]] || fail "the bar is not on top of the stack: $stacking"

# The caption is the picture of English into German: the right flag's stripes are black,
# red and gold; the left one has the blue canton of the United States.
import -window "$bar" "$WORK/bar.png"
pixel() { convert "$WORK/bar.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
near() {  # near R,G,B R,G,B
  IFS=, read -r r1 g1 b1 <<<"$1"
  IFS=, read -r r2 g2 b2 <<<"$2"
  (((r1 - r2) ** 2 + (g1 - g2) ** 2 + (b1 - b2) ** 2 < 3000))
}
near "$(pixel 50 8)" 0,0,0 || fail "no black stripe: $(pixel 50 8)"
near "$(pixel 50 13)" 221,0,0 || fail "no red stripe: $(pixel 50 13)"
near "$(pixel 50 18)" 255,206,0 || fail "no gold stripe: $(pixel 50 18)"
near "$(pixel 4 8)" 60,59,110 || fail "no blue canton: $(pixel 4 8)"

# The settings written at start-up.
ini=$CORVANE_CONFIG_DIR/corvane.ini
[[ -f $ini ]] || fail "no corvane.ini"
grep -qx 'OK= 1' "$ini" || fail '"OK" is not 1'
grep -qx 'Interface= 1' "$ini" || fail '"Interface" is not 1'
[[ $(grep -c '^lang[0-9]*=' "$ini") -eq 36 && $(grep -c '^charset[0-9]*=' "$ini") -eq 36 ]] ||
  fail "not all 72 font keys"

# A second start shows nothing and ends; the first stays, alone, its bar in front.
activate "$editor" || true
second_output=$("$corvane" 2>&1) || fail "the second start ended with an error: $second_output"
[[ -z $second_output ]] || fail "the second start said: $second_output"
kill -0 "$corvane_pid" || fail "the first program ended"
[[ $(xdotool search --onlyvisible --name '^Corvane Translator$' | wc -l) -eq 1 ]] ||
  fail "a second bar appeared"
sleep 0.3
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}')
[[ $((stacking)) -eq $bar ]] || fail "the first bar is not in front after the second start"

# The session's end (SIGTERM) ends the program also while the main window is shown, whose
# closing only hides it; the settings are saved first.
eval "$(xdotool getwindowgeometry --shell "$bar")"
xdotool mousemove $((X + 30)) $((Y + 14)) click 1
wait_for 100 xdotool search --onlyvisible --name '^Translator$' || fail "no main window"
rm -f "$ini"
kill -TERM "$corvane_pid"
wait_for 50 sh -c "! kill -0 $corvane_pid" || fail "the program did not end on SIGTERM"
[[ -f $ini ]] || fail "corvane.ini was not saved at the session's end"

echo "1 passed, 0 failed"
