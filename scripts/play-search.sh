#!/usr/bin/env bash
# The careless players' search on this machine's cores: every ready level of
# the table (or the levels named) on every difficulty, each played by the
# careless players of the seeds asked; each failing seed is printed as a row
# for the fixed table of tests/Classes/route/PlaySearchTest.cpp.
#
#   scripts/play-search.sh [-j JOBS] [SEEDS | FROM-TO] [LEVEL...]
#
# SEEDS: that many seeds from 1000 (default 20); FROM-TO: those seeds. JOBS:
# plays at once (default: the machine's cores). Needs the normal build's
# build/tests/test_classes_route; the plays' output is kept in a folder named
# at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/play-search.sh [-j JOBS] [SEEDS | FROM-TO] [LEVEL...]" >&2
  exit 2
}

jobs=$(nproc)
while getopts j: opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $jobs =~ ^[1-9][0-9]*$ ]] || usage

seeds=${1:-20}
[ $# -gt 0 ] && shift
if [[ $seeds =~ ^([0-9]+)-([0-9]+)$ ]]; then
  from=${BASH_REMATCH[1]}
  to=${BASH_REMATCH[2]}
elif [[ $seeds =~ ^[0-9]+$ ]] && [ "$seeds" -gt 0 ]; then
  from=1000
  to=$((from + seeds - 1))
else
  usage
fi
[ "$from" -le "$to" ] || usage

exe=$PWD/build/tests/test_classes_route
if [ ! -x "$exe" ]; then
  echo "play-search.sh: $exe is not built (cmake --build build --target test_classes_route)" >&2
  exit 2
fi

# Every level and difficulty of the search, or those of the levels named.
mapfile -t cases < <(ALSOFT_DRIVERS=null "$exe" --gtest_list_tests --gtest_filter='Search/*' |
  awk '/^[^ ]/ { suite = $1; next } { print suite $1 }')
if [ $# -gt 0 ]; then
  wanted=()
  for c in "${cases[@]}"; do
    name=${c##*/}
    level=${name%_*}
    for l in "$@"; do
      [ "$level" = "$l" ] && wanted+=("$c")
    done
  done
  cases=("${wanted[@]}")
fi
if [ ${#cases[@]} -eq 0 ]; then
  echo "play-search.sh: no level of the search matches: $*" >&2
  exit 2
fi

out=$(mktemp -d /tmp/play-search.XXXXXX)
# Ten seeds a run: a run loads the level once per seed anyway.
tasks=$out/tasks
: >"$tasks"
for c in "${cases[@]}"; do
  for ((s = from; s <= to; s += 10)); do
    e=$((s + 9 > to ? to : s + 9))
    echo "$c $s-$e" >>"$tasks"
  done
done

echo "play-search.sh: ${#cases[@]} levels and difficulties, seeds $from-$to, $jobs at once; output in $out"
export exe out
start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c '
  log=$out/$(echo "$0.$1" | tr "/" "_").log
  ALSOFT_DRIVERS=null GALLIVM_PERF=nopt QM_PLAY_SEARCH_SEEDS=$1 \
    "$exe" --gtest_filter="$0" >"$log" 2>&1 || true' <"$tasks"

plays=$(cat "$out"/*.log | grep -c ', seed [0-9]*: ' || true)
rows=$(cat "$out"/*.log | grep '^SEARCH ROW ' | sed 's/^SEARCH ROW /    /' | sort || true)
crashed=$(grep -L '\[  PASSED  \]\|\[  FAILED  \]' "$out"/*.log || true)
echo "play-search.sh: $plays plays in $(($(date +%s) - start)) s"
if [ -n "$crashed" ]; then
  echo "play-search.sh: runs that did not finish (see their logs):"
  echo "$crashed"
fi
if [ -z "$rows" ]; then
  echo "play-search.sh: no seed broke anything"
  [ -z "$crashed" ]
  exit
fi
echo "play-search.sh: $(echo "$rows" | wc -l) failing seeds, as rows:"
echo "$rows"
exit 1
