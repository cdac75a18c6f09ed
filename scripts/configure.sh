#!/usr/bin/env bash
# Configures one of the project's build folders (quietly) and prints its path:
#   scripts/configure.sh normal    build/           the default compiler, RelWithDebInfo
#   scripts/configure.sh sanitize  build-sanitize/  clang, ASan+UBSan: the test suite and
#                                                   the fuzz targets (replay of their inputs)
#   scripts/configure.sh fuzz      build-fuzz/      the same plus libFuzzer coverage, for fuzzing
# Ninja is used for a new folder when it is installed. Sanitizer builds keep only
# line tables (all their reports read); under CI (CI=true) the normal build drops
# debug info and is made with clang. Sanitizer builds and CI builds are unity builds.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:?usage: scripts/configure.sh normal|sanitize|fuzz}
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
env_args=()
case "$kind" in
  normal)
    dir=build
    # Given every time, so a folder once configured under CI gets its debug info back.
    flags="-O2 -g -DNDEBUG"
    if [ "${CI:-}" = true ]; then
      flags="-O2 -DNDEBUG"
      # clang loads precompiled headers at a fraction of gcc's cost, which
      # halves a cold build; developers' builds keep the default compiler.
      env_args=(CC=clang CXX=clang++)
    fi
    args+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$flags" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$flags")
    # A cold CI build compiles groups of sources as one unit; developers keep
    # one unit per source, which rebuilds less after an edit.
    unity=OFF
    [ "${CI:-}" = true ] && unity=ON
    args+=(-DZOV_UNITY_BUILD=$unity)
    ;;
  sanitize | fuzz)
    dir=build-$kind
    env_args=(CC=clang CXX=clang++)
    args+=(-DZOV_SANITIZE=ON -DZOV_BUILD_FUZZ=ON -DZOV_BUILD_BENCH=OFF -DZOV_UNITY_BUILD=ON
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"
      "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG")
    if [ "$kind" = sanitize ]; then
      args+=(-DZOV_BUILD_TESTS=ON -DZOV_FUZZ_COVERAGE=OFF)
    else
      args+=(-DZOV_BUILD_TESTS=OFF -DZOV_FUZZ_COVERAGE=ON)
    fi
    ;;
  *)
    echo "scripts/configure.sh: unknown build '$kind' (normal, sanitize or fuzz)" >&2
    exit 2
    ;;
esac

# A folder configured for another compiler is made anew.
if [ -f "$dir/CMakeCache.txt" ]; then
  cached_clang=no
  grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$dir/CMakeCache.txt" && cached_clang=yes
  want_clang=no
  [ ${#env_args[@]} -gt 0 ] && want_clang=yes
  if [ "$cached_clang" != "$want_clang" ]; then
    echo "scripts/configure.sh: $dir was configured for another compiler; making it anew" >&2
    rm -rf "$dir"
  fi
fi
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  args+=(-G Ninja)
fi
env "${env_args[@]}" cmake -S . -B "$dir" "${args[@]}" >/dev/null
echo "$dir"
