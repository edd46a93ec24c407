# Runs the game headless on a fresh data directory whose player has accepted the consent: the dump
# back end must hold the gate event the level's first reachable gate gives, with the level events'
# keys, and the run must exit 0.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -P AnalyticsDumpSmoke.cmake
foreach(variable TOBRINS DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/gdpr.json" "{\"IsGdprAccepted\":true,\"TCFv2FlowAccepted\":false}")

execute_process(
  COMMAND "${TOBRINS}" --headless --seconds 20 --data-dir "${DATA}" --content "${CONTENT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The run exited with ${code}:\n${output}")
endif()

file(GLOB dumps "${DATA}/dump_analytics/log_*.txt")
if(NOT dumps)
  message(FATAL_ERROR "The run wrote no dump file:\n${output}")
endif()
set(found FALSE)
foreach(dump IN LISTS dumps)
  file(STRINGS "${dump}" lines)
  foreach(line IN LISTS lines)
    string(JSON name ERROR_VARIABLE notJson GET "${line}" event_name)
    if(notJson OR NOT name STREQUAL "wall_get")
      continue()
    endif()
    foreach(key level forge_level mines_level mines place event_duration wall_id tobrin_level duration)
      string(JSON value ERROR_VARIABLE missing TYPE "${line}" ${key})
      if(missing)
        message(FATAL_ERROR "wall_get lacks \"${key}\": ${line}")
      endif()
    endforeach()
    string(JSON level GET "${line}" level)
    if(NOT level EQUAL 1)
      message(FATAL_ERROR "wall_get of a first start tells level ${level}: ${line}")
    endif()
    set(found TRUE)
  endforeach()
endforeach()
if(NOT found)
  message(FATAL_ERROR "The dump holds no wall_get:\n${output}")
endif()
