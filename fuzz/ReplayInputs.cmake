# Runs a fuzz target once on each committed input of its folder (corpus/ and
# regressions/); fails when any input crashes, leaks, trips a sanitizer or
# takes longer than the timeout.
#   cmake -DTARGET=<target executable> -DINPUTS=<fuzz/name> -P ReplayInputs.cmake
file(GLOB_RECURSE inputs LIST_DIRECTORIES false ${INPUTS}/corpus/* ${INPUTS}/regressions/*)
list(FILTER inputs EXCLUDE REGEX "/(README[^/]*|\\.gitkeep)$")
list(LENGTH inputs count)
if(count EQUAL 0)
  message(STATUS "no committed inputs in ${INPUTS}")
  return()
endif()
execute_process(COMMAND ${TARGET} -timeout=20 -rss_limit_mb=2048 ${inputs}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed on a committed input (exit ${result}):\n${out}")
endif()
message(STATUS "replayed ${count} inputs through ${TARGET}")
