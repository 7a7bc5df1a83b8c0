#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of a build folder's
# compile_commands.json (those below the folders given, else all of ours) and prints what it finds.
# Exits 1 when it finds anything.
#     tools/run-tidy.sh BUILD_DIR JOBS [FOLDER...]      e.g. tools/run-tidy.sh build 2 src/shading
set -euo pipefail
build=${1:?build folder}
jobs=${2:-2}
shift 2 || shift $#
root=$(cd "$(dirname "$0")/.." && pwd)
folders="app|bench|platform|src|tests|tools"
(($# > 0)) && folders=$(IFS='|' && echo "$*")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The build passes warning options of g++ that clang does not know.
run-clang-tidy-16 -quiet -p "$build" -j "$jobs" -extra-arg=-Wno-unknown-warning-option \
    "^$root/($folders)/" >"$log" 2>&1 || status=$?
grep -v -E '^(clang-tidy-16 |[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing)' \
    "$log" || true
exit $((status == 0 ? 0 : 1))
