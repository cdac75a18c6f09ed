#!/usr/bin/env bash
# Times CI as a new machine sees it: a fresh clone of HEAD, an empty compiler
# cache, `.ci/run` pinned to the given cores (default 0,1: a 2-core machine).
# Prints each stage's time, the costliest build steps and targets of each
# build, the 30 slowest tests of each suite and ctest's time per label.
#   scripts/ci-time.sh [cores] [folder]
# The clone and the whole log stay in the folder (default a new one in /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${1:-0,1}
work=${2:-$(mktemp -d /tmp/ci-time.XXXXXX)}
mkdir -p "$work"
rm -rf "$work/clone" "$work/ccache"
git clone -q --no-local "$PWD" "$work/clone"
git -C "$work/clone" checkout -q "$(git rev-parse HEAD)"
log=$work/ci.log
echo "clone of $(git rev-parse --short HEAD) in $work/clone, cores $cores, log $log"

start=$SECONDS
status=0
(cd "$work/clone" && CCACHE_DIR="$work/ccache" taskset -c "$cores" .ci/run) >"$log" 2>&1 || status=$?
echo "=== .ci/run: $((SECONDS - start)) s, exit status $status"
# head closes the pipes below early; that is no failure here.
set +o pipefail

echo "--- stages"
grep -E '^(===|---) ' "$log" || true

for dir in build build-sanitize; do
  ninja_log=$work/clone/$dir/.ninja_log
  [ -f "$ninja_log" ] || continue
  echo "--- $dir: the 20 costliest build steps (s)"
  awk 'NR > 1 { printf "%7.1f %s\n", ($2 - $1) / 1000, $4 }' "$ninja_log" | sort -rn | head -20
  echo "--- $dir: build time by target (s, steps)"
  awk 'NR > 1 {
      t = $4
      if (match(t, /CMakeFiles\/[^\/]+\.dir/)) t = substr(t, RSTART + 11, RLENGTH - 15)
      else if (t ~ /\/data\//) t = "data"
      s[t] += ($2 - $1) / 1000; n[t]++
    }
    END { for (t in s) printf "%7.1f %5d %s\n", s[t], n[t], t }' "$ninja_log" | sort -rn | head -25
done

# Each suite's ctest output lies between its stage's start and end lines.
for suite in "test suite" "sanitizer suite"; do
  echo "--- $suite: the 30 slowest tests (s)"
  awk -v s="=== $suite" '$0 == s { on = 1; next } on && /^=== / { on = 0 }
    on && /Test +#[0-9]+: / { print $(NF - 1), $4 }' "$log" | sort -rn | head -30
done
echo "--- time per label (ctest's sec*proc)"
awk '/^Label Time Summary:/ { on = 1; print "" } on && NF == 0 { on = 0 } on' "$log"
exit "$status"
