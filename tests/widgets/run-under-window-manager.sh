#!/usr/bin/env bash
# Runs the window bases' tests that need a window manager: under a virtual X server with openbox.
# Without these programs the tests run all the same and skip, saying why.
#   run-under-window-manager.sh TEST_PROGRAM [GTEST ARGUMENTS...]
set -euo pipefail
program=$1
shift
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
    exec "$program" "$@"
fi
export COOLLOAD_WINDOW_MANAGER=openbox QT_QPA_PLATFORM=xcb
# Under the leak checker: the system's D-Bus library that the X platform loads keeps its buffers.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/x11-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# A virtual X server and its window manager now and then come up too slowly on a fresh machine; such a
# start is tried once more (and said), a failure of the tests themselves fails both times.
run() {
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    # On a busy machine openbox may take seconds to take the screen: a window shown before that gets
    # no frame. Wait until it says on the root window that it manages the screen (at most 20 s).
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    "$@"
    status=$?
    kill $manager 2>/dev/null || true
    exit $status' run-under-window-manager "$program" "$@"
}
if run "$@"; then
    exit 0
fi
echo "run-under-window-manager: the run failed; trying once more" >&2
run "$@"
