#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh            normal build in build/
#   scripts/test.sh --sanitize AddressSanitizer + UBSan build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."

# openarena-data: the Quake 3 maps and models of the mesh tests (large, tests only).
bash scripts/install-deps.sh openarena-data

build_dir=build
cmake_args=()
ctest_args=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  # Not ours, so left to the normal suite: LeakSanitizer's exit-time tracer crashes on
  # llvmpipe's render threads in the first, and the X11 window run leaks inside libdbus.
  ctest_args+=(-E "GLRenderTarget.WhatIsDrawnIntoATargetShowsUprightOnTheScreen|quillmoth_window_under_xvfb")
  cmake_args+=(-DZOV_SANITIZE=ON -DZOV_BUILD_BENCH=OFF)
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
# Tests need no display: GL runs on Mesa's surfaceless platform, sound on OpenAL's null driver.
export ALSOFT_DRIVERS=null
ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 300 "${ctest_args[@]}"
