# Runs the game twice, headless, on one fresh data directory: each run must reach the game scene,
# save the player's records and exit 0, and the second run must have found what the first saved.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -P SaveAndReloadSmoke.cmake
foreach(variable TOBRINS DATA CONTENT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(read_json result file)
  if(NOT EXISTS "${DATA}/${file}")
    message(FATAL_ERROR "${file} was not saved")
  endif()
  file(READ "${DATA}/${file}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(registration "")
foreach(run 1 2)
  execute_process(
    COMMAND "${TOBRINS}" --headless --seconds 30 --data-dir "${DATA}" --content "${CONTENT}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "Run ${run} exited with ${code}:\n${output}")
  endif()
  if(NOT output MATCHES "The game scene is ready")
    message(FATAL_ERROR "Run ${run} never reached the game scene:\n${output}")
  endif()

  read_json(statistics "statistics.json")
  string(JSON logins GET "${statistics}" LoginCount)
  if(NOT logins EQUAL run)
    message(FATAL_ERROR "After run ${run} the login count is ${logins}")
  endif()

  foreach(file "firstEnter.json" "Main/firstEnter.json")
    read_json(firstEnter "${file}")
    string(JSON isFirstEnter GET "${firstEnter}" IsFirstEnter)
    if(isFirstEnter)
      message(FATAL_ERROR "After run ${run} ${file} still marks the first start")
    endif()
  endforeach()

  # The level the game scene put on the field is saved with the mode's records.
  read_json(level "Main/level.json")
  string(JSON workers LENGTH "${level}" Workers "$values")
  if(workers LESS 1)
    message(FATAL_ERROR "After run ${run} the saved level holds no tobrin")
  endif()

  read_json(globalFirstEnter "firstEnter.json")
  string(JSON registered GET "${globalFirstEnter}" RegistrationDate)
  if(run EQUAL 1)
    set(registration "${registered}")
  elseif(NOT registered STREQUAL registration)
    message(FATAL_ERROR "The registration date changed from ${registration} to ${registered}")
  endif()
endforeach()
