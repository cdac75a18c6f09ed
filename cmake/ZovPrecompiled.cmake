# Precompiled headers: most of a translation unit's compile time goes into the
# standard library (and GoogleTest in the tests), so those headers are parsed
# once per target. Only system headers go in: they do not depend on macros a
# source file defines first, so adding a source needs nothing from its author.
option(ZOV_PRECOMPILE_HEADERS "Precompile the standard and GoogleTest headers" ON)

set(ZOV_PCH_STD_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <cwchar> <functional> <limits> <map> <memory> <string> <type_traits> <utility>
  <vector>)

# zov_precompile_headers(TARGET [extra system headers...])
function(zov_precompile_headers target)
  if(NOT ZOV_PRECOMPILE_HEADERS)
    return()
  endif()
  set(headers ${ZOV_PCH_STD_HEADERS} ${ARGN})
  list(TRANSFORM headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
  list(TRANSFORM headers APPEND ">")
  target_precompile_headers(${target} PRIVATE ${headers})
  # clang stamps the header's build time into it, which ccache would take for a change.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# zov_reuse_precompiled_headers(TARGET FROM): TARGET uses FROM's precompiled
# header instead of building its own; both must compile with the same flags.
function(zov_reuse_precompiled_headers target from)
  if(NOT ZOV_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
