# tobrins_header_check: every header of src/ compiled on its own, so that a header that leans on
# what its includer happened to include before it fails here rather than in some later includer.
# Each unit includes its header twice, which also catches a missing include guard. The units are
# built without sanitizers and without optimisation or debug information, since only whether they
# compile matters; the target is not part of ALL (scripts/test.sh builds it after the main build),
# and the compiler cache keeps a rebuild to the headers that changed.

file(GLOB_RECURSE tobrins_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.h)
set(tobrins_header_units)
foreach(header IN LISTS tobrins_headers)
  set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
  # Written only when its text changes, so a reconfigure rebuilds nothing.
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
  list(APPEND tobrins_header_units ${unit})
endforeach()

add_library(tobrins_header_check OBJECT EXCLUDE_FROM_ALL ${tobrins_header_units})
target_include_directories(tobrins_header_check PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(tobrins_header_check PRIVATE ${TOBRINS_WARNING_OPTIONS} -O0 -g0)
# The third-party headers ours include, with their compile definitions. No header of ours includes
# SDL's (the windowed backend keeps them in its units), so its flags are not needed.
target_link_libraries(tobrins_header_check PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
