#!/usr/bin/env bash
# Builds the fuzz targets under fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then
#   scripts/fuzz.sh [seconds] [name...]  fuzzes each target (or the named ones) for
#                                        that long (default 60) on its corpus and
#                                        prints executions, coverage and findings
#   FUZZ_PARALLEL=N scripts/fuzz.sh ...  runs N targets at once
#   scripts/fuzz.sh --replay             runs every committed corpus and regression
#                                        input once through its target (no fuzzing),
#                                        in the sanitizer suite's build-sanitize/
# New inputs go to build-fuzz/corpus/<name>/, crashes to build-fuzz/findings/<name>/;
# a crash worth keeping is copied to fuzz/<name>/regressions/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
export ALSOFT_DRIVERS=null

export CCACHE_BASEDIR="$PWD"

targets=()
for dir in fuzz/*/; do
  name=$(basename "$dir")
  [ -f "$dir/${name}_fuzz.cpp" ] && targets+=("$name")
done

if [ "${1:-}" = "--replay" ]; then
  build_dir=$(bash scripts/configure.sh sanitize)
  cmake --build "$build_dir" -j "$jobs" --target $(printf '%s_fuzz ' "${targets[@]}")
  ctest --test-dir "$build_dir" -L fuzz -j "$jobs" --output-on-failure --timeout 300
  exit 0
fi

build_dir=$(bash scripts/configure.sh fuzz)

seconds=${1:-60}
shift || true
[ $# -gt 0 ] && targets=("$@")
cmake --build "$build_dir" -j "$jobs" --target $(printf '%s_fuzz ' "${targets[@]}")

# Targets run FUZZ_PARALLEL at a time (default 1), each on one core.
parallel=${FUZZ_PARALLEL:-1}

fuzz_one() {
  local name=$1
  local work="$build_dir/corpus/$name"
  local findings="$build_dir/findings/$name"
  mkdir -p "$work" "$findings"
  local log="$build_dir/findings/$name.log"
  local seeds=() d
  for d in corpus regressions; do
    [ -d "fuzz/$name/$d" ] && seeds+=("fuzz/$name/$d")
  done
  # The first folder receives new inputs; the committed ones are only read.
  "$build_dir/fuzz/${name}_fuzz" "$work" "${seeds[@]}" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    >"$log" 2>&1
}

# A log without stats (a crash before the first report) must not stop the others.
report_one() {
  local name=$1 log="$build_dir/findings/$1.log" runs cov ft found
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1 || true)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}' || true)
  ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | awk '{print $2}' || true)
  found=$(find "$build_dir/findings/$name" -maxdepth 1 -type f | wc -l)
  printf '%-18s %12s %8s %8s %9s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$found"
}

status=0
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || status=1
  done
  fuzz_one "$name" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
  wait -n || status=1
done

printf '%-18s %12s %8s %8s %9s\n' target executions cov ft findings
for name in "${targets[@]}"; do
  report_one "$name"
  [ -n "$(find "$build_dir/findings/$name" -maxdepth 1 -type f)" ] && status=1
done
exit $status
