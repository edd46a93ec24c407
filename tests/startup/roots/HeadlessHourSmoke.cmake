# Plays an hour of game time headless on a fresh data directory, then a second hour on what the
# first left: neither run may log an error or an exception, and each must exit 0.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -P HeadlessHourSmoke.cmake
foreach(variable TOBRINS DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

foreach(run 1 2)
  execute_process(
    COMMAND "${TOBRINS}" --headless --seconds 3600 --data-dir "${DATA}" --content "${CONTENT}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 1500)
  # The lines that begin with those levels.
  string(REGEX MATCHALL "\n\\[(error|exception)\\][^\n]*" bad "\n${output}")
  if(bad)
    list(LENGTH bad count)
    list(SUBLIST bad 0 10 first)
    list(JOIN first "" shown)
    message(FATAL_ERROR "Run ${run} logged ${count} errors or exceptions; the first ones:\n${shown}")
  endif()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "Run ${run} exited with ${code}:\n${output}")
  endif()
  if(NOT output MATCHES "The game scene is ready")
    message(FATAL_ERROR "Run ${run} never reached the game scene:\n${output}")
  endif()
endforeach()
