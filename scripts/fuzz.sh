#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the saved-game reader, the press playing what it loads, and the
# text/number conversions with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [seconds]     (default 60, shared between the targets)
#
# Each target starts from a scratch copy of its committed seeds and kept
# regressions, so the committed corpus never grows. Exits non-zero and names
# the saved input when a target crashes, leaks, hangs or breaks a property.
set -eu
cd "$(dirname "$0")/.."

seconds="${1:-60}"
case "$seconds" in
    '' | *[!0-9]* | 0) echo "usage: scripts/fuzz.sh [seconds]  (a whole number above 0)" >&2; exit 2 ;;
esac

scripts/setup.sh
build="${BATTENLEY_FUZZ_BUILD:-build-fuzz}"
case "$build" in
    /*) ;;
    *) build="$PWD/$build" ;;
esac

echo "== Build the fuzz targets in $build =="
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBATTENLEY_FUZZ=ON \
    -DBATTENLEY_GAME=OFF -DBATTENLEY_TESTS=OFF -DBATTENLEY_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target saved_game_reader_fuzz press_fuzz conversions_fuzz

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT INT TERM

# target:longest input:length control:weight. The reader tries files of tens
# of KB from the start (length control 0); the press plays whole careers, so
# it is slower per input and gets the largest share of the time; texts grow
# from short as usual and are quick to try.
targets="saved_game_reader_fuzz:65536:0:2 press_fuzz:4096:0:3 conversions_fuzz:4096:100:1"
weights=0
for entry in $targets; do weights=$((weights + ${entry##*:})); done

failed=0
summary=""
for entry in $targets; do
    target="${entry%%:*}"
    limits="${entry#*:}"
    max_len="${limits%%:*}"
    limits="${limits#*:}"
    len_control="${limits%%:*}"
    share=$((seconds * ${entry##*:} / weights))
    if [ "$share" -lt 1 ]; then share=1; fi
    corpus="$scratch/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    rm -f "$findings"/*
    cp fuzz/corpus/"$target"/* "$corpus"/
    if [ -d fuzz/regressions/"$target" ]; then cp fuzz/regressions/"$target"/* "$corpus"/; fi

    echo "== Fuzz $target for $share s =="
    status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/$target" "$corpus" \
        -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
        -len_control="$len_control" -detect_leaks=1 -use_value_profile=1 -dict="fuzz/$target.dict" \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?

    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    coverage="$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[0-9a-zA-Z]*' "$log" | tail -n 1)"
    line="$target: ${runs:-?} inputs run, ${coverage:-no coverage reported}"
    if [ "$status" -ne 0 ]; then
        failed=1
        line="$line, FAILED (exit $status)"
        echo "-- $target failed; the end of $log:"
        tail -n 40 "$log"
        for input in "$findings"/*; do
            if [ -f "$input" ]; then echo "-- input that failed: $input"; fi
        done
        echo "-- replay it: $build/fuzz/$target <input>"
    fi
    echo "$line"
    summary="$summary$line
"
done

echo "== Fuzz summary ($seconds s) =="
printf '%s' "$summary"
exit "$failed"
