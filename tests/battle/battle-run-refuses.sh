#!/usr/bin/env bash
# battle-run BINARY RECORD: each spoilt copy of the good record must end in one line on stderr, nothing on stdout and
# exit status 1.
set -uo pipefail
run=$1
good=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

spoil() {
    sed "$1" "$good" >"$dir/$2.json"
}
printf '{' >"$dir/truncated.json"
printf '[]' >"$dir/list.json"
printf '{"inputs": [], "initialState": {}}' >"$dir/no-libs.json"
spoil 's/"inputs":\[/"inputs":[{"action":42},/' unknown-command
spoil 's/"inputs":\[/"inputs":[{"action":3,"localId":0,"id":999999,"timeStamp":0,"pid":"nobody","x":5,"y":5,"cardId":117},/' unknown-sender
spoil 's/"inputs":\[/"inputs":[{"action":7,"localId":0,"id":999999,"timeStamp":0,"pid":"p824","abilityState":null,"targetPlayer":null},/' ability-without-state
spoil 's/"fieldId":1,/"fieldId":77,/' unknown-field

expect_refusal() {
    local name=$1
    shift
    "$run" "$@" >"$dir/out" 2>"$dir/err"
    local status=$?
    if [ "$status" != 1 ] || [ "$(wc -l <"$dir/err")" != 1 ] || ! grep -q '^battle-run: ' "$dir/err" || [ -s "$dir/out" ]; then
        echo "$name: status $status, stderr:" >&2
        cat "$dir/err" >&2
        failed=1
    fi
}
for name in truncated list no-libs unknown-command unknown-sender ability-without-state unknown-field; do
    expect_refusal "$name" "$dir/$name.json" --at 60000
done
expect_refusal missing-file "$dir/none.json" --at 0
expect_refusal bad-stamp "$good" --at 1000,soon

"$run" "$good" --at 1000 >"$dir/out" || failed=1
[ "$(head -c 1 "$dir/out")" = "[" ] || { echo "the good record printed no states" >&2; failed=1; }
exit $failed
