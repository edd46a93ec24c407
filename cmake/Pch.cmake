# Precompiled headers: the standard and third-party headers nearly every unit of the game includes
# are parsed once per build instead of once per unit. One header is built for the libraries and one
# for the test programs (which add GoogleTest); every target reuses one of the two, so each is
# compiled once. The host targets carry exactly the usage requirements every user has (the project
# options, sanitizers included, and fmt's), since a precompiled header is only valid where the flags
# and macros it was built with are the same; -Winvalid-pch, an error with TOBRINS_WERROR, says so
# where they are not.
#
# CMake marks a precompiled header a system header, and so everything it includes: warnings from
# its headers are not reported. It therefore holds only headers that are system headers anyway; our
# own, even the ones nearly every unit includes, stay out, so that their warnings still stop the
# build. A precompiled header also hides a missing standard include in a source file, which a build
# with -DTOBRINS_PCH=OFF still shows (the header check, which builds every header alone, never uses
# one).

# On by default where nothing is optimised (the debug and sanitized builds, which the tests run).
# An optimised build leaves it off: the mark above silences what the compiler's front end finds in
# the header's code, but GCC 12's optimiser still reports its false alarms about std::string's
# internals (-Warray-bounds, -Wstringop-overflow) in code inlined from a precompiled header, where
# it stays quiet on the same headers included plainly; under -Werror they stop the build.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(tobrins_pch_default OFF)
else()
  set(tobrins_pch_default ON)
endif()
option(TOBRINS_PCH "Compile the headers most units include once, as precompiled headers" ${tobrins_pch_default})

set(TOBRINS_PCH_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <concepts> <cstddef> <cstdint> <exception> <filesystem>
    <functional> <limits> <map> <memory> <optional> <set> <stdexcept> <string> <string_view>
    <type_traits> <utility> <vector>)
set(TOBRINS_PCH_LIBRARY_HEADERS
    ${TOBRINS_PCH_STANDARD_HEADERS}
    <fmt/format.h>)
set(TOBRINS_PCH_TEST_HEADERS
    ${TOBRINS_PCH_LIBRARY_HEADERS}
    <gtest/gtest.h>)

# The declaration every test unit is given first, before any header of its own (see tobrins_test).
set(TOBRINS_TEST_FORCED_HEADER ${PROJECT_SOURCE_DIR}/tests/support/TestSourceDir.h)

if(TOBRINS_PCH)
  # ccache serves a unit built on a precompiled header from the cache only when told that the
  # header's macros and time stamps need no check of their own, and with -fpch-preprocess when it
  # preprocesses the unit to hash it.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(TOBRINS_PCH_CCACHE_OPTIONS -fpch-preprocess)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()

  set(unit ${CMAKE_BINARY_DIR}/pch/PchHost.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "// The unit that builds a precompiled header.\n" @ONLY)

  add_library(tobrins_pch_library OBJECT ${unit})
  target_link_libraries(tobrins_pch_library PRIVATE tobrins_options fmt::fmt)
  target_compile_options(tobrins_pch_library PRIVATE ${TOBRINS_PCH_CCACHE_OPTIONS})
  target_precompile_headers(tobrins_pch_library PRIVATE ${TOBRINS_PCH_LIBRARY_HEADERS})

  add_library(tobrins_pch_test OBJECT ${unit})
  target_link_libraries(tobrins_pch_test PRIVATE tobrins_options fmt::fmt GTest::gtest GTest::gmock)
  target_compile_options(tobrins_pch_test PRIVATE ${TOBRINS_PCH_CCACHE_OPTIONS})
  # The declaration every test unit is given first is part of the header here, as nothing may come
  # before a precompiled header.
  target_precompile_headers(tobrins_pch_test PRIVATE ${TOBRINS_PCH_TEST_HEADERS} ${TOBRINS_TEST_FORCED_HEADER})
endif()

# tobrins_use_pch(<target> library|test): <target> reuses the precompiled header of that kind.
function(tobrins_use_pch target kind)
  if(NOT TOBRINS_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM tobrins_pch_${kind})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_compile_options(${target} PRIVATE ${TOBRINS_PCH_CCACHE_OPTIONS})
endfunction()

# tobrins_without_pch(<target>): <target> is built without the precompiled header. For a target
# whose third-party flags change what the standard headers declare (SDL's -D_DEFAULT_SOURCE and
# -D_REENTRANT), which makes the header invalid there.
function(tobrins_without_pch target)
  if(NOT TOBRINS_PCH)
    return()
  endif()
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  if(reused STREQUAL "tobrins_pch_test")
    target_compile_options(${target} PRIVATE -include ${TOBRINS_TEST_FORCED_HEADER})
  endif()
endfunction()
