#!/bin/bash
# Builds every fuzzer in fuzz/ with clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all at once for the given number
# of seconds (120 by default), each with its dictionary when it has one and a
# corpus that stays in the build folder for the next run. Fails when any
# fuzzer finds a fault; its log ends with the input that shows it. Without
# clang there is nothing to build and nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null 2>&1 || exit 0

seconds=${1:-120}
jobs=${JOBS:-$(nproc)}
# Absolute paths: a fuzzer may change its working folder before it reads them.
build=$(pwd)/${FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTESSERA_FUZZ=ON -DTESSERA_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fuzzers=()
for source in fuzz/*.cpp; do fuzzers+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j "$jobs" --target "${fuzzers[@]}"

declare -A runs
mkdir -p "$build/artifacts"
for fuzzer in "${fuzzers[@]}"; do
  # A fuzzer that limits the size of the files it writes stands for a full
  # disk that way: the failed write is its business, not a fault. The runs
  # are short, and faults that need many frames or chunks need long inputs
  # from the start.
  options=(-max_total_time="$seconds" -timeout=25 -handle_xfsz=0 -len_control=0
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$fuzzer-")
  [ -f "fuzz/$fuzzer.dict" ] && options+=(-dict="$(pwd)/fuzz/$fuzzer.dict")
  mkdir -p "$build/corpus/$fuzzer"
  "$build/$fuzzer" "${options[@]}" "$build/corpus/$fuzzer" >"$build/$fuzzer.log" 2>&1 &
  runs[$fuzzer]=$!
done

failed=0
for fuzzer in "${fuzzers[@]}"; do
  if wait "${runs[$fuzzer]}"; then
    executions=$(sed -n 's/^stat::number_of_executed_units: //p' "$build/$fuzzer.log")
    echo "$fuzzer: ${executions:-?} inputs in ${seconds} s, no fault"
  else
    echo "$fuzzer found a fault:"
    tail -n 40 "$build/$fuzzer.log"
    failed=1
  fi
done
exit "$failed"
