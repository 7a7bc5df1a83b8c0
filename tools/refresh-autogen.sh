#!/usr/bin/env bash
# Reruns the meta-object compiler's step of every target that gained or lost a file since that step
# last ran (its file list, written by CMake, is newer than its time stamp). Without this, a new header
# with Q_OBJECT in an existing build folder would go without its meta-object code.
set -euo pipefail
build=${1:?usage: refresh-autogen.sh BUILD_FOLDER}
find "$build" -name '*_files.txt' -print0 | while IFS= read -r -d '' list; do
    stamp="${list%_files.txt}_autogen/timestamp"
    if [[ -f "$stamp" && "$list" -nt "$stamp" ]]; then
        rm -f "$stamp"
    fi
done
