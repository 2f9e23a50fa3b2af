#!/usr/bin/env bash
# Runs every benchmark of a bench build: bench/run.sh BUILD-DIRECTORY
# The build must have been configured with RUVALIS_BENCH=ON over the made-up
# index (make bench does both). Each figure is printed as a ratio against a
# baseline measured in the same run.
set -uo pipefail
build=$1
index=$build/full-size-index.tsv
status=0

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "== Index: $(grep -vc '^#' "$index") made-up records"
echo
echo "== 1. Search walk (community filter and matching)"
"$build/bench/bench_search" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    sed -n '/^Search walk/,$p' || status=1
echo
echo "== 2. The window's full listing, diagnostic lines to a pipe and to /dev/null"
"$build/bench/bench_window" 2>&1 >/dev/null | cat -u || status=1
{ "$build/bench/bench_window" | cat >/dev/null; } 2>&1 || status=1
echo
echo "== 3. From the Return key to the pixels"
"$build/bench/bench_key_to_paint" 2>&1 >/dev/null | cat -u || status=1
echo
echo "== 4-6. Start-up, peak memory, ruvalis-lookup against grep"
"$build/bench/bench_processes" "$build/bench/probe_ruvalis" "$build/bench/probe_layout" \
    "$build/bench/probe_bare" "$build/lookup/ruvalis-lookup" "$index" ma || status=1
echo
echo "== 7. The search provider through D-Bus, beside the same loose search in-process"
# A session bus of its own; its daemon's word on the fd limit is no result.
dbus-run-session -- "$build/bench/bench_search_provider" \
    "$build/search-provider/ruvalis-search-provider" 2> >(grep -v 'fd limit' >&2) || status=1
echo
echo "== 8. ruvalis-index check over the whole index, beside wc -l reading the same file"
"$build/bench/bench_processes" --index-check "$build/index-check/ruvalis-index" "$index" ||
    status=1
exit $status
