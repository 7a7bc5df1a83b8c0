#!/usr/bin/env bash
# The calculation's tests and a calculation of 1,000 rooms on 8 threads, built with ThreadSanitizer in
# the folder given (build/tsan). Fails on the first report.
set -euo pipefail
build=$(cd "${1:-build/tsan}" && pwd)
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
# The sanitizer needs the fixed layout of memory that some kernels randomise too widely for it.
run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    run=(setarch "$(uname -m)" -R)
fi
for tests in kernel:test_kernel data:test_data platform/host:test_host; do
    (cd "$build/tests/${tests%%:*}" && "${run[@]}" "$build/bin/${tests#*:}" --gtest_brief=1)
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/bin/make-building" 1000 "$scratch/building.clproj"
status=0
"${run[@]}" "$build/bin/coolload" --threads 8 --data-dir "$scratch/data" calc "$scratch/building.clproj" \
    >"$scratch/calc.txt" || status=$?
if ((status > 1)); then
    echo "the calculation of 1,000 rooms under ThreadSanitizer ended with $status" >&2
    exit 1
fi
echo "ThreadSanitizer: the calculation's tests and 1,000 rooms on 8 threads gave no report"
