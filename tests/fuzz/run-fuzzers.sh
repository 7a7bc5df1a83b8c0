#!/usr/bin/env bash
# Runs each fuzz target in turn for a while on its seeds: the project's own files and the few
# written for it. The corpora grow in BUILD/corpus/TARGET, findings land in BUILD/findings/TARGET.
# A finding is mended where the fault lives and kept as a small case in that folder's own tests
# (a layer stack too thick for its rows, say, in tests/kernel/conduction).
#
#     tests/fuzz/run-fuzzers.sh BUILD SECONDS [TARGET...]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
((${#targets[@]} > 0)) || targets=(project attributes weather catalogues layouts metafiles pasted_rows)

# The seed files of each target (the node and pasted-row seeds are written by fuzz_seeds).
seeds() {
    case $1 in
    project) ls "$source"/examples/minimal.clproj "$source"/examples/vdi6007/*.clproj "$source"/tests/fuzz/seeds/project/* ;;
    weather) ls "$source"/tests/fuzz/seeds/weather/* ;;
    catalogues) ls "$source"/resources/catalogues/*.cld ;;
    layouts) ls "$source"/resources/layouts/PrintLayouts/*.prx ;;
    metafiles) ls "$source"/resources/pictures/*.emf ;;
    esac
}

rm -rf "$build/seeds"
"$build/bin/fuzz_seeds" "$build/seeds" "$source"/examples/*.clproj
for target in "${targets[@]}"; do
    mkdir -p "$build/seeds/$target"
    seeds "$target" | xargs -r cp -t "$build/seeds/$target"
done
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$source/tests/fuzz/lsan.supp}
export QT_QPA_PLATFORM=offscreen
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build/bin/fuzz_$target" "$corpus" "$build/seeds/$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=65536 -artifact_prefix="$findings/" \
        -print_final_stats=1 2>"$build/fuzz_$target.log"; then
        failed+=("$target")
        tail -40 "$build/fuzz_$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$build/fuzz_$target.log" || true
done
if ((${#failed[@]} > 0)); then
    echo "findings in: ${failed[*]} (see $build/findings)"
    exit 1
fi
