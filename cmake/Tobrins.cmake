# Shared build settings and helpers for every target of the project.

set(TOBRINS_WARNING_OPTIONS -Wall -Wextra -Wpedantic)
# GCC 12 reports std::string concatenation as overlapping memcpy at -O3 (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TOBRINS_WARNING_OPTIONS -Wno-restrict)
endif()
if(TOBRINS_WERROR)
  list(APPEND TOBRINS_WARNING_OPTIONS -Werror)
endif()

# Unity builds: the sources of each target are compiled in batches of 16, one translation unit a
# batch, so the headers they share are parsed and their templates instantiated once a batch instead
# of once a source; this halves the CPU time of a clean build. A source's own helpers (its anonymous
# namespace) must therefore not take a name a sibling source of the same target uses, and a
# missing include in a source can be hidden by an earlier source of its batch: -DTOBRINS_UNITY=OFF
# builds every source on its own and shows it. A source that needs much memory is built alone or
# in smaller batches (tobrins_unity_batches below), so that no translation unit needs more than
# 1.5 GB.
#
# The batches are our own rather than CMake's: CMake's name their sources by absolute paths, which
# ties every batch's cache entry to the clone's place. Ours name them relative to the batch file,
# which sits at the same place in every clone's build directory. (A precompiled header still
# records its clone's paths, so the units built on one miss the cache in another clone.)
option(TOBRINS_UNITY "Compile the sources of each target in batches (unity builds)" ON)
set(TOBRINS_UNITY_BATCH_SIZE 16)

add_library(tobrins_options INTERFACE)
if(TOBRINS_DEV_BUILD)
  target_compile_definitions(tobrins_options INTERFACE TOBRINS_DEV_BUILD=1)
endif()
target_compile_options(tobrins_options INTERFACE ${TOBRINS_WARNING_OPTIONS})
# In a batch every source is an included file, where GCC warns of a class with a member of a type
# local to the source: right for a header, which would give each includer its own type, but not
# for the source's own classes.
if(TOBRINS_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tobrins_options INTERFACE -Wno-subobject-linkage)
endif()
if(TOBRINS_SANITIZE)
  # The sanitized build keeps line tables and function names (all that the sanitizers' reports
  # need) without the full debug information, which costs about a third of its compile time and most
  # of its size on disk; the debug configuration keeps full debug information for the debugger.
  target_compile_options(tobrins_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined -g1)
  # UBSan's null and alignment checks instrument every pointer and reference use, which costs about
  # a third of a unit's compile time. They are kept where raw bytes are cast to other types (the
  # platform layer and the records' store, which set TOBRINS_POINTER_CHECKS) and left out elsewhere:
  # there a null dereference still stops the run with AddressSanitizer's report and stack, and no
  # pointer is built from bytes that could be misaligned.
  set(unchecked $<NOT:$<BOOL:$<TARGET_PROPERTY:TOBRINS_POINTER_CHECKS>>>)
  target_compile_options(tobrins_options INTERFACE $<${unchecked}:-fno-sanitize=alignment>
                                                   $<${unchecked}:-fno-sanitize=null>)
  # Linked without position independence: a position-independent sanitized program carries about
  # 300 MB of load-time relocations for the sanitizers' metadata, a third of its size on disk.
  # The programs' debug sections are stored compressed (about 120 MB less for each test program);
  # the debugger and the sanitizers' symboliser read them as they are.
  target_link_options(tobrins_options INTERFACE -fsanitize=address,undefined -no-pie
                                                -Wl,--compress-debug-sections=zlib)
endif()
target_include_directories(tobrins_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# The default linker needs up to 3 GiB and tens of seconds for one sanitized test program (and
# as much for a test program with Clang's full debug information); mold links the same in a
# fraction of both. GCC takes -fuse-ld=mold from 12.1, Clang (which runs ld.mold) from 12. Without
# it the compiler's default linker is used.
find_program(TOBRINS_MOLD mold)
if(TOBRINS_MOLD AND ((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
                     OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)))
  target_link_options(tobrins_options INTERFACE -fuse-ld=mold)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Pch.cmake)

# Static libraries are thin archives: they name their object files instead of holding copies, which
# keeps a sanitized build directory about 2 GB smaller. Only the build links against them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# tobrins_library(<name> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per source directory; include paths are rooted at src/,
# so headers are included as "platform/log/Logger.h".
# DEPS are linked PRIVATE: a target names every library its own sources use, and relies on none it
# reaches only through another (a static library still passes its link dependencies on).
# PUBLIC_DEPS are the few whose usage requirements (compile definitions) the target's own headers
# carry to every includer, such as a third-party library those headers include.
function(tobrins_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE tobrins_options ${ARG_DEPS})
  # The platform's libraries handle raw memory: the sanitized build checks every pointer there.
  set_target_properties(${name} PROPERTIES TOBRINS_POINTER_CHECKS ON)
  tobrins_use_pch(${name} library)
  tobrins_unity(${name})
endfunction()

# The one test unit whose command line names the source tree; see tests/support/TestSourceDir.h.
add_library(tobrins_test_source_dir STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestSourceDir.cpp)
target_link_libraries(tobrins_test_source_dir PRIVATE tobrins_options)
target_include_directories(tobrins_test_source_dir PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(tobrins_test_source_dir PRIVATE TOBRINS_TEST_SOURCE_PATH="${PROJECT_SOURCE_DIR}")

# tobrins_test(<name> SOURCES ... [DEPS ...])
# One GoogleTest executable per source directory, registered with CTest.
function(tobrins_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tobrins_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE tobrins_test_source_dir)
  target_compile_definitions(${name} PRIVATE "TOBRINS_SOURCE_DIR=tobrins_test_source_dir()")
  if(TOBRINS_PCH)
    tobrins_use_pch(${name} test)
  else()
    target_compile_options(${name} PRIVATE -include ${TOBRINS_TEST_FORCED_HEADER})
  endif()
  # A test run keeps what the game writes to its data directory inside the build tree, never in
  # the user's own ~/.local/share/tobrins.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
                       ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data")
  tobrins_unity(${name})
endfunction()

# tobrins_subsystem(<name> [WITH_SUBDIRECTORIES] [DEPS ...] [PUBLIC_DEPS ...])
# A game subsystem directory: every .cpp beside its CMakeLists.txt goes into one library, and with
# WITH_SUBDIRECTORIES also every .cpp below it (for a subsystem whose features sit in folders of
# their own rather than in libraries of their own). DEPS and PUBLIC_DEPS as for tobrins_library.
# Header-only directories still get a library so dependants can link them by name; it passes every
# dependency on, having no unit of its own to keep them in.
function(tobrins_subsystem name)
  cmake_parse_arguments(ARG "WITH_SUBDIRECTORIES" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  if(ARG_WITH_SUBDIRECTORIES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE tobrins_options ${ARG_DEPS})
    tobrins_use_pch(${name} library)
    tobrins_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tobrins_options ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  endif()
endfunction()

# tobrins_subsystem_tests(<name> [DEPS ...])
# Every .cpp of a test directory goes into one GoogleTest executable.
function(tobrins_subsystem_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    tobrins_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()

# tobrins_unity_batches(<target> <size> [ALONE <source>...]): <target>'s sources are compiled <size>
# to a batch (a size of 1 compiles each on its own), and each ALONE source as a translation unit of
# its own. For the targets whose sources include the headers of many features: a batch of sixteen
# of them would need more than the 1.5 GiB a compile may take under the sanitizers
# (scripts/check_compile_memory.py), and so would a batch holding one of the heaviest.
function(tobrins_unity_batches target size)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  set_target_properties(${target} PROPERTIES TOBRINS_UNITY_BATCH_SIZE ${size})
  if(ARG_ALONE)
    set_source_files_properties(${ARG_ALONE} PROPERTIES TOBRINS_UNITY_ALONE ON)
  endif()
endfunction()

# tobrins_unity(<target>): <target>'s sources go into batches once its directory has been read, so
# that the directory's tobrins_unity_batches calls, which come after the target, are seen.
function(tobrins_unity target)
  if(TOBRINS_UNITY)
    # A deferred call reads its arguments when it runs: the name is put in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tobrins_write_unity_batches [[${target}]])")
  endif()
endfunction()

# Writes <target>'s batch files into the build directory (only when their text changes, so a
# reconfigure rebuilds nothing), compiles them instead of the sources they include, and leaves the
# sources in the target for editors and for the dependency scan.
function(tobrins_write_unity_batches target)
  get_target_property(size ${target} TOBRINS_UNITY_BATCH_SIZE)
  if(NOT size)
    set(size ${TOBRINS_UNITY_BATCH_SIZE})
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched)
  foreach(source IN LISTS sources)
    get_source_file_property(alone ${source} TOBRINS_UNITY_ALONE)
    if(source MATCHES "\\.cpp$" AND NOT alone)
      list(APPEND batched ${source})
    endif()
  endforeach()
  list(LENGTH batched count)
  # A batch of one is the source itself.
  if(count LESS 2 OR size LESS 2)
    return()
  endif()
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/unity)
  set(units)
  set(text "")
  set(inBatch 0)
  set(position 0)
  foreach(source IN LISTS batched)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${directory} ${path})
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR inBatch "${inBatch} + 1")
    math(EXPR position "${position} + 1")
    if(inBatch EQUAL size OR position EQUAL count)
      list(LENGTH units index)
      set(unit ${directory}/${target}_${index}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "// A batch of ${target}'s sources, compiled as one unit.\n${text}" @ONLY)
      list(APPEND units ${unit})
      set(text "")
      set(inBatch 0)
    endif()
  endforeach()
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${units})
endfunction()
