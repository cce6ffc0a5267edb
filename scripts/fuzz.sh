#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz/ and runs each for
# the given time, all at once (their logs in build-fuzz/logs/).
#   scripts/fuzz.sh [SECONDS] [HARNESS...]   (default: 60 seconds, every harness)
# A run starts from the harness's seed corpus (fuzz/corpus/<harness>, left
# as it is) and from what earlier runs found (build-fuzz/corpus/<harness>).
# An input that crashes, leaks, takes over 10 seconds or breaks a promise the
# harness checks is kept in build-fuzz/findings/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

seconds=${1:-60}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(geometry_fuzz session_fuzz)

build_dir="$root/build-fuzz"
# Optimised lightly and with line tables only, which keeps the build short
# and the stacks of a finding readable; assertions stay on.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON \
  -DKORVANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" >/dev/null
cmake --build "$build_dir" --target "${harnesses[@]}"

mkdir -p "$build_dir/findings" "$build_dir/logs"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The harnesses run side by side, one process each, so that every one gets its
# full time within one period of the wall clock.
pids=()
for harness in "${harnesses[@]}"; do
  corpus="$build_dir/corpus/$harness"
  mkdir -p "$corpus"
  "$build_dir/bin/$harness" -max_total_time="$seconds" -timeout=10 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$build_dir/findings/$harness-" \
    "$corpus" "$root/fuzz/corpus/$harness" >"$build_dir/logs/$harness.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!harnesses[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  echo "== ${harnesses[$i]}: $seconds s, exit $status"
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -n 60 "$build_dir/logs/${harnesses[$i]}.log"
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)" \
      "$build_dir/logs/${harnesses[$i]}.log" || true
  fi
done
exit "$failed"
