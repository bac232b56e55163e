#!/usr/bin/env bash
# Runs a program in a private X session (Xvfb and openbox; without the window manager
# when CORVANE_TEST_NO_WM is 1) and ends the session after it.
#   run_in_x11_session.sh PROGRAM [ARGUMENT ...]
source "$(dirname "$0")/x11_session.sh"
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export CORVANE_TEST_WORK=$WORK
"$@"
