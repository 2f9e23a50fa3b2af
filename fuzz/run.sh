#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a bounded time each:
#   fuzz/run.sh BUILD-DIRECTORY SECONDS [TARGET...]
# New inputs go to BUILD-DIRECTORY/corpus/TARGET, crashes to
# BUILD-DIRECTORY/artifacts/TARGET/; the seeds in fuzz/corpus are read only.
set -uo pipefail
build=$1 seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(compare search fold index_line index_check loose)
here=$(cd "$(dirname "$0")" && pwd)
status=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target artifacts=$build/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    log=$build/fuzz-$target.log
    "$build/fuzz/fuzz_$target" "$corpus" "$here/corpus/$target" -max_total_time="$seconds" \
        -max_len=4096 -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1
    result=$?
    done_line=$(grep -E '^#[0-9]+.*DONE' "$log" | tail -n 1)
    executions=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "fuzz_$target: ${seconds}s, ${executions:-?} executions; ${done_line:-no final line} (exit $result)"
    if [ $result -ne 0 ]; then
        status=1
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5
    fi
done
exit $status
