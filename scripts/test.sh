#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh            normal build in build/
#   scripts/test.sh --sanitize clang AddressSanitizer + UBSan build in build-sanitize/
#                              (it also builds the fuzz targets, whose inputs
#                              scripts/fuzz.sh --replay runs in the same folder)
# The build's and the tests' times are printed apart.
set -euo pipefail
cd "$(dirname "$0")/.."

# openarena-data: the Quake 3 maps and models of the mesh tests (large, tests only).
bash scripts/install-deps.sh openarena-data

kind=normal
ctest_args=()
if [ "${1:-}" = "--sanitize" ]; then
  kind=sanitize
  # The fuzz replay is scripts/fuzz.sh --replay's part; the long plays
  # (label long_play) are the normal suite's: they replay code the
  # sanitizers already see through one route of each world and the actors'
  # own tests.
  ctest_args+=(-LE 'fuzz|long_play')
  # Leaks inside system libraries (libdbus under X11) are not ours.
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  # Left to the normal suite: under X11 two blocks hang off libdbus's suppressed one
  # from a library unloaded by exit, so no suppression can name them.
  ctest_args+=(-E quillmoth_window_under_xvfb)
  # The level play-throughs run several times slower under the sanitizers.
  test_timeout=600
  # A case failing twice is a failure. The second run is there for
  # LeakSanitizer's exit-time tracer, which now and then dies of a signal on a
  # loaded machine after every check passed. The normal suite runs on the
  # fixed step: a second run there could only hide nondeterminism.
  ctest_args+=(--repeat until-pass:2)
fi

jobs=$(nproc)
build_dir=$(bash scripts/configure.sh "$kind")
start=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "--- build ($build_dir): $((SECONDS - start)) s"
# Tests need no display: GL runs on Mesa's surfaceless platform, sound on OpenAL's null driver.
export ALSOFT_DRIVERS=null
# Every core already runs a test: llvmpipe's own rasterizer threads would only
# contend with them (and start anew for each test's GL context).
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Each test process compiles llvmpipe's shaders anew, mostly for a frame or
# two: LLVM's optimizing passes cost more than they save there, and the
# pictures come out the same.
export GALLIVM_PERF=${GALLIVM_PERF:-nopt}
start=$SECONDS
# One more test than cores: many wait on files or the GL rasterizer a part of the time.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --test-dir "$build_dir" -j "$((jobs + 1))" --output-on-failure --timeout "${test_timeout:-300}" \
  "${ctest_args[@]}" 2>&1 | tee "$log" || status=$?
echo "--- tests ($build_dir): $((SECONDS - start)) s"
if [ "$kind" = sanitize ]; then
  # A case passing only on its second run is listed with its first run's
  # output, so that a failure seen on another machine only can be read from a
  # short log. Skipped cases are no failures.
  awk '/Test +#[0-9]+: .*\*\*\*(Failed|Exception|Timeout)/ { shown = 60; print "--- failed once:"; }
       shown > 0 && /^ *Start +[0-9]+:/ { shown = 0 }
       shown > 0 { print; shown-- }' "$log"
fi
exit "$status"
