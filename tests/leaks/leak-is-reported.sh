#!/usr/bin/env bash
# leak-is-reported.sh PROGRAM: the program leaks on purpose, so it must end in failure, with the leak check's report
# naming the function that lost the block.
set -uo pipefail
output=$("$1" 2>&1)
status=$?
if [ "$status" = 0 ] || ! grep -q 'LeakSanitizer: detected memory leaks' <<<"$output" ||
    ! grep -q 'loseABlockOnPurpose' <<<"$output"; then
    echo "The leak was not reported as it should be (status $status):" >&2
    printf '%s\n' "$output" >&2
    exit 1
fi
