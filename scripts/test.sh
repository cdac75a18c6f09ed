#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh            normal build in build/
#   scripts/test.sh --sanitize AddressSanitizer + UBSan build in build-sanitize/
# The build's and the tests' times are printed apart.
set -euo pipefail
cd "$(dirname "$0")/.."

# openarena-data: the Quake 3 maps and models of the mesh tests (large, tests only).
bash scripts/install-deps.sh openarena-data

kind=normal
ctest_args=()
if [ "${1:-}" = "--sanitize" ]; then
  kind=sanitize
  # Not ours, so left to the normal suite: LeakSanitizer's exit-time tracer crashes on
  # llvmpipe's render threads in the first, and the X11 window run leaks inside libdbus.
  ctest_args+=(-E "GLRenderTarget.WhatIsDrawnIntoATargetShowsUprightOnTheScreen|quillmoth_window_under_xvfb")
fi

jobs=$(nproc)
build_dir=$(bash scripts/configure.sh "$kind")
start=$SECONDS
cmake --build "$build_dir" -j "$jobs"
echo "--- build ($build_dir): $((SECONDS - start)) s"
# Tests need no display: GL runs on Mesa's surfaceless platform, sound on OpenAL's null driver.
export ALSOFT_DRIVERS=null
start=$SECONDS
ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 300 "${ctest_args[@]}"
echo "--- tests ($build_dir): $((SECONDS - start)) s"
