# A run with --ui-dump writes the interface of its last frame: the screen's size and the elements of
# the HUD, among them the coins counter of the resource bar, each with a screen rectangle.
#   cmake -DTOBRINS=<game> -DDATA=<fresh data directory> -DCONTENT=<content pack> -DWIDTH=<screen width>
#         [-DLAUNCHER=<program the game runs under>] [-DARGS=<more options>] -P UiDumpSmoke.cmake
foreach(variable TOBRINS DATA CONTENT WIDTH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(dump "${DATA}/ui-dump.json")
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${LAUNCHER} "${TOBRINS}" ${extra} --data-dir "${DATA}/save" --content "${CONTENT}" --ui-dump "${dump}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 240)
if(code EQUAL 77)
  message("${output}")
  return()
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The run exited with ${code}:\n${output}")
endif()
if(NOT EXISTS "${dump}")
  message(FATAL_ERROR "No dump was written:\n${output}")
endif()
file(READ "${dump}" text)
string(JSON width GET "${text}" screen width)
if(NOT width EQUAL WIDTH)
  message(FATAL_ERROR "The dump's screen is ${width} wide, not ${WIDTH}")
endif()
string(JSON count LENGTH "${text}" elements)
set(coins FALSE)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON path GET "${text}" elements ${index} path)
  string(JSON rectWidth GET "${text}" elements ${index} rect width)
  if(path MATCHES "/Bar/Coins(/|$)" AND rectWidth GREATER 0)
    set(coins TRUE)
  endif()
endforeach()
if(NOT coins)
  message(FATAL_ERROR "The dump's ${count} elements hold no coins counter of the resource bar")
endif()
