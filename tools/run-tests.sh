#!/usr/bin/env bash
# Runs the tests of a build: tools/run-tests.sh BUILD-FOLDER PRESET JOBS.
# The tests on real weather files read the folder that COOLLOAD_WEATHER_DIR names, else
# ../shared/weather beside the source tree where it is there. ctest lists a skipped test without
# its reason; each skipped test is listed here with the reason it gave.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1 preset=$2 jobs=$3
if [[ -z "${COOLLOAD_WEATHER_DIR:-}" && -d ../shared/weather ]]; then
    COOLLOAD_WEATHER_DIR=$(cd ../shared/weather && pwd)
    export COOLLOAD_WEATHER_DIR
fi
ctest --preset "$preset" -j "$jobs"
status=$?
log="$build/Testing/Temporary/LastTest.log"
if [[ -f "$log" ]]; then
    # A test's block starts with "n/N Test: NAME"; GoogleTest writes "FILE:LINE: Skipped" and then the
    # reason on the next line.
    awk '/^[0-9]+\/[0-9]+ Test: / { test = $3 }
         reason { print "skipped: " test ": " $0; reason = 0; next }
         /: Skipped$/ { reason = 1 }' "$log"
fi
exit $status
