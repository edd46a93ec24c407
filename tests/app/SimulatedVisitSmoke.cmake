# Plays ten simulated minutes, which take a few real seconds, on a fresh data directory: the last
# visit saved must lie between the run's real start and its real end, not ten minutes ahead. The
# first start's log is one a new player can read: every text the screens asked for was in the
# string table, no rich-text tags, no warning per record that starts from its defaults.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -P SimulatedVisitSmoke.cmake
foreach(variable TOBRINS DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")
string(TIMESTAMP started "%s" UTC)
execute_process(
  COMMAND "${TOBRINS}" --headless --seconds 600 --data-dir "${DATA}" --content "${CONTENT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 240)
string(TIMESTAMP ended "%s" UTC)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The run exited with ${code}:\n${output}")
endif()

set(file "${DATA}/Main/persistent.json")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "Main/persistent.json was not saved:\n${output}")
endif()
file(READ "${file}" persistent)
string(JSON visit GET "${persistent}" LastVisitTimeUtc)
if(visit LESS started OR visit GREATER ended)
  message(FATAL_ERROR "The saved visit ${visit} is outside the run's real time ${started}..${ended}")
endif()

foreach(unwanted "Locale> The string table has no" "<color=" "<b>" "doesnt exist")
  string(FIND "${output}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${output}" ${at} 300 context)
    message(FATAL_ERROR "The first start's log holds \"${unwanted}\": ${context}")
  endif()
endforeach()
