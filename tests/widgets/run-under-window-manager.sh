#!/usr/bin/env bash
# Runs the window bases' tests that need a window manager: under a virtual X server with openbox.
# Without these programs the tests run all the same and skip, saying why.
#   run-under-window-manager.sh TEST_PROGRAM [GTEST ARGUMENTS...]
set -euo pipefail
program=$1
shift
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null; then
    exec "$program" "$@"
fi
export COOLLOAD_WINDOW_MANAGER=openbox QT_QPA_PLATFORM=xcb
# Under the leak checker: the system's D-Bus library that the X platform loads keeps its buffers.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/x11-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ready=$(mktemp -u)
trap 'rm -f "$ready"' EXIT
# -noreset: by default the server starts afresh whenever its last client leaves, and a client that
# connects at that moment (openbox after a quick look at the screen) is turned away.
xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash -c '
    ready=$1
    shift
    # openbox runs the start-up command once it manages the screen; a window shown before that gets
    # no frame. Nothing else connects to the server until then.
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 300); do
        [[ -e $ready ]] && break
        if ! kill -0 $manager 2>/dev/null; then
            echo "run-under-window-manager: openbox ended before it managed the screen" >&2
            exit 1
        fi
        sleep 0.1
    done
    if [[ ! -e $ready ]]; then
        echo "run-under-window-manager: openbox did not manage the screen within 30 s" >&2
        exit 1
    fi
    "$@"
    status=$?
    kill $manager 2>/dev/null || true
    exit $status' run-under-window-manager "$ready" "$program" "$@"
