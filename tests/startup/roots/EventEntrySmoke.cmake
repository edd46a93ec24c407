# A player past the first level, left alone on the default content pack, enters its live event once
# the event is available: the first run plays the first level, the player is then moved on to the
# second, and the second run enters the event and saves the event's own records, logging no error.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -P EventEntrySmoke.cmake
foreach(variable TOBRINS DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(run_game name seconds)
  execute_process(
    COMMAND "${TOBRINS}" --headless --seconds ${seconds} --data-dir "${DATA}" --content "${CONTENT}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 240)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "The ${name} run exited with ${code}:\n${output}")
  endif()
  string(REGEX MATCHALL "\n\\[(error|exception)\\][^\n]*" bad "\n${output}")
  if(bad)
    list(JOIN bad "" shown)
    message(FATAL_ERROR "The ${name} run logged errors or exceptions:\n${shown}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_game("first" 30)
if(output MATCHES "enters the live event")
  message(FATAL_ERROR "A player on the first level entered the event:\n${output}")
endif()

set(file "${DATA}/Main/persistent.json")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "Main/persistent.json was not saved")
endif()
file(READ "${file}" persistent)
string(JSON persistent SET "${persistent}" Level 1)
file(WRITE "${file}" "${persistent}")

run_game("second" 60)
if(NOT output MATCHES "enters the live event Event1")
  message(FATAL_ERROR "The second run never entered the event:\n${output}")
endif()
if(NOT EXISTS "${DATA}/Event1")
  message(FATAL_ERROR "The event's records were not saved under Event1")
endif()
