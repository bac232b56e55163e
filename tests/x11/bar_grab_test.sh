#!/usr/bin/env bash
# The way in through the bar, as a user takes it under Xvfb and openbox: select a text in
# mousepad, click the bar, translate in the main window, Choose; the translation replaces
# the selection in mousepad, through the primary selection that Shift+Insert pastes.
#   bar_grab_test.sh CORVANE CORVANE_CLI
corvane=$1
cli=$2
CORVANE_TEST_ACCESSIBILITY=1
source "$(dirname "$0")/x11_session.sh"

export CORVANE_HOME=$WORK/home CORVANE_CONFIG_DIR=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$CORVANE_HOME" "$CORVANE_CONFIG_DIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'good\tgut\nwater\tWasser\nhouse\tHaus\n' >"$WORK/pair.tsv"
"$cli" import --lang ger --tsv "$WORK/pair.tsv" >/dev/null

printf 'Good water' >"$WORK/letter.txt"
start_bg mousepad --disable-server "$WORK/letter.txt"
wait_for 150 xdotool search --onlyvisible --name letter.txt || fail "mousepad did not start"
editor=$(xdotool search --onlyvisible --name letter.txt | tail -1)
xdotool windowmove "$editor" 40 300
activate "$editor" || fail "mousepad could not be activated"
sleep 0.5
xdotool key --clearmodifiers ctrl+a

start_bg "$corvane"
corvane_pid=${started_pids[-1]}
wait_for 150 bar_of "$corvane_pid" || fail "the bar did not appear"
bar=$(bar_of "$corvane_pid")
activate "$editor" || fail "mousepad could not be activated"
sleep 0.3

# One click on the caption: after the double-click time the selection is grabbed.
eval "$(xdotool getwindowgeometry --shell "$bar")"
xdotool mousemove $((X + 30)) $((Y + 14)) click 1
wait_for 100 xdotool search --onlyvisible --name '^Translator$' || fail "no main window"
main=$(xdotool search --onlyvisible --name '^Translator$' | head -1)
sleep 1
activate "$main" || fail "the main window could not be activated"
press() { "$(dirname "$0")/press_button.py" corvane "$1" || fail "could not press $1"; }
press "Corvane Translation"
sleep 0.5
press "Paste"   # the button "C&hoose" of the layout, captioned from the string table
sleep 1
xdotool search --onlyvisible --name '^Translator$' >/dev/null &&
  fail "the main window stayed open after the paste-back"

activate "$editor" || fail "mousepad could not be activated"
xdotool key --clearmodifiers ctrl+s
sleep 1
got=$(cat "$WORK/letter.txt")
[[ $got == "Gut wasser"* ]] || fail "mousepad holds «$got», not the translation"
[[ $(xclip -o -selection clipboard) == "Gut wasser"* ]] || fail "the clipboard lacks it"
[[ $(xclip -o -selection primary) == "Gut wasser"* ]] || fail "the primary selection lacks it"

# Exit, asked and answered, ends the program also while the font dialog (which no close
# ends) is open.
eval "$(xdotool getwindowgeometry --shell "$bar")"
xdotool mousemove $((X + 30)) $((Y + 14)) click 1
wait_for 100 xdotool search --onlyvisible --name '^Translator$' || fail "no main window again"
"$(dirname "$0")/press_button.py" corvane "Change Font" "menu item" || fail "no Change Font"
wait_for 50 xdotool search --onlyvisible --name '^Select Font$' || fail "no font dialog"
press "Exit"
sleep 0.5
press "Yes"
wait_for 50 sh -c "! kill -0 $corvane_pid" || fail "Exit did not end the program"
echo "1 passed, 0 failed"
