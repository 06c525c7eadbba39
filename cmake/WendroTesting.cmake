# Sanitizer builds run the suite several times slower (ASan and UBSan on every allocation and
# access; more so at a high `ctest -j`). Detected from the flags, unless given: every ctest
# time-out (wendro_test_timeout) and every wait of the test helpers (test_support's
# stretchedDeadline, the journeys' patience) is stretched by this one factor, never per test.
if(NOT DEFINED WENDRO_TEST_SLOWDOWN)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" _wendro_config)
  if(WENDRO_LIBFUZZER OR "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_wendro_config}}" MATCHES "-fsanitize=[^ ]*(address|thread|memory)")
    set(WENDRO_TEST_SLOWDOWN 4)
  else()
    set(WENDRO_TEST_SLOWDOWN 1)
  endif()
endif()
message(STATUS "Test time-outs and waits stretched ${WENDRO_TEST_SLOWDOWN}x")

# wendro_test_timeout(<variable> <seconds>): a ctest TIMEOUT for this build.
function(wendro_test_timeout variable seconds)
  math(EXPR stretched "${seconds} * ${WENDRO_TEST_SLOWDOWN}")
  set(${variable} ${stretched} PARENT_SCOPE)
endfunction()

# wendro_add_tests(<name> SOURCES <files...> LIBRARIES <targets...>
#                  [DEFINITIONS <macros...>] [DEPENDS <targets...>] [OWN_PROGRAM])
#
# The tests of one part of the tree build into one GoogleTest program (wendro_test_program
# names it): a program per package made most units hold one test file, and each unit pays
# for the precompiled header, the headers it shares with its neighbours and the templates
# instantiated at its end, and each program for a link and a listing of its tests; gathered,
# the test side of a clean build costs less than half. ctest still runs every test in a process of
# its own. OWN_PROGRAM keeps a program of its own (the name is the target), for tests that need
# a main, options or a place of their own. The shared test main creates an offscreen
# QApplication, so widget tests run without a display.
function(_wendro_test_group dir out)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  foreach(rule IN ITEMS "zeph_velarin/ui/pages/area=zv_ui_area" "zeph_velarin/ui/pages/chat=zv_ui_chat"
                        "zeph_velarin/ui=zv_ui" "zeph_velarin/logic=zv_logic" "zeph_velarin/data=zv_data"
                        "zeph_velarin=zv_core" "packages=packages")
    string(REPLACE "=" ";" rule "${rule}")
    list(GET rule 0 prefix)
    list(GET rule 1 group)
    if(folder STREQUAL prefix OR folder MATCHES "^${prefix}/")
      set(${out} ${group} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(_wendro_test_program target sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support)
  # Forwarded to the moc step, the program's dependencies are looked up in the program's folder,
  # where an imported target another folder found (X11::X11) is unknown; no test source includes
  # a header a dependency generates, so moc needs nothing built first.
  set_property(TARGET ${target} PROPERTY AUTOGEN_ORIGIN_DEPENDS OFF)
  wendro_test_timeout(timeout 120)
  wendro_test_timeout(discovery 60)
  wendro_mark_test_side(${target})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT ${discovery}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
endfunction()

function(wendro_add_tests name)
  cmake_parse_arguments(ARG "OWN_PROGRAM" "" "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS" ${ARGN})
  get_property(taken GLOBAL PROPERTY WENDRO_TEST_PROGRAM_${name} SET)
  if(taken)
    message(FATAL_ERROR "wendro_add_tests(${name}): the name is taken")
  endif()
  _wendro_test_group(${CMAKE_CURRENT_SOURCE_DIR} group)
  if(ARG_OWN_PROGRAM OR group STREQUAL "")
    set(program ${name})
  else()
    set(program ${group}_tests)
  endif()
  set_property(GLOBAL PROPERTY WENDRO_TEST_PROGRAM_${name} ${program})
  # The program lives in the folder that adds its first tests; the others add theirs to it, and
  # the names they link are looked up in their own folder.
  if(NOT TARGET ${program})
    _wendro_test_program(${program} "${ARG_SOURCES}")
  else()
    target_sources(${program} PRIVATE ${ARG_SOURCES})
  endif()
  target_link_libraries(${program} PRIVATE ${ARG_LIBRARIES})
  # The units mix files of neighbouring folders: a macro two folders define differently is an
  # error rather than a silent choice.
  foreach(definition IN LISTS ARG_DEFINITIONS)
    string(REGEX REPLACE "=.*" "" macro "${definition}")
    get_property(known GLOBAL PROPERTY WENDRO_TEST_DEFINITION_${program}_${macro})
    if("${known}" STREQUAL "")
      set_property(GLOBAL PROPERTY WENDRO_TEST_DEFINITION_${program}_${macro} "${definition}")
      target_compile_definitions(${program} PRIVATE "${definition}")
    elseif(NOT "${known}" STREQUAL "${definition}")
      message(FATAL_ERROR "wendro_add_tests(${name}): ${program} has ${known}, not ${definition}")
    endif()
  endforeach()
  if(ARG_DEPENDS)
    add_dependencies(${program} ${ARG_DEPENDS})
  endif()
endfunction()

# wendro_test_program(<name> <variable>): the program that holds the tests wendro_add_tests
# added under <name>.
function(wendro_test_program name out)
  get_property(program GLOBAL PROPERTY WENDRO_TEST_PROGRAM_${name})
  if(NOT program)
    message(FATAL_ERROR "wendro_test_program: no tests were added as ${name}")
  endif()
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# wendro_add_fuzzer(<target> SOURCES <files...> LIBRARIES <targets...>)
#
# A fuzz target defines `extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t)`.
# Its seed inputs live in tests/fuzz/<target>/corpus/ and its dictionary, when it has one, in
# tests/fuzz/<target>/dictionary; adding a target is this one call plus that folder.
# With GCC (the normal build) it links a small deterministic driver and runs as a short ctest
# case that first replays every corpus file. Configured with the `fuzz` preset (clang 16,
# -DWENDRO_LIBFUZZER=ON) every library is built with coverage and sanitizers and the target
# becomes a libFuzzer binary; `make fuzz` runs them all (scripts/fuzz).
option(WENDRO_LIBFUZZER "Build fuzz targets with libFuzzer (clang only)" OFF)
set(WENDRO_FUZZ_SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
if(WENDRO_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    # Older clang fails on coroutine code with coverage on.
    message(FATAL_ERROR "WENDRO_LIBFUZZER needs clang 16 or later (cmake --preset fuzz)")
  endif()
  # Coverage and sanitizers on every library, so libFuzzer sees the decoders' branches; only the
  # fuzz targets link libFuzzer's main. UBSan stops at its first report so the run fails on it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
  # libFuzzer's own main has no Qt application; this gives the targets the one the driver makes.
  add_library(fuzz_libfuzzer_init STATIC ${CMAKE_SOURCE_DIR}/tests/support/fuzz_init.cpp)
  target_link_libraries(fuzz_libfuzzer_init PUBLIC Qt6::Core)
endif()
function(wendro_add_fuzzer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  wendro_mark_test_side(${target})
  set(corpus ${WENDRO_FUZZ_SOURCE_DIR}/${target})
  set_property(GLOBAL APPEND PROPERTY WENDRO_FUZZ_TARGETS ${target})
  if(WENDRO_LIBFUZZER)
    target_link_libraries(${target} PRIVATE fuzz_libfuzzer_init)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${target})
  else()
    target_link_libraries(${target} PRIVATE fuzz_driver)
    add_test(NAME ${target} COMMAND ${target} --runs=20000 --dict=${corpus}/dictionary ${corpus}/corpus)
    wendro_test_timeout(timeout 120)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
  endif()
endfunction()

# The list scripts/fuzz runs: one "name<TAB>binary<TAB>seed folder" line per target.
function(_wendro_write_fuzz_targets)
  get_property(targets GLOBAL PROPERTY WENDRO_FUZZ_TARGETS)
  set(lines "")
  foreach(target IN LISTS targets)
    string(APPEND lines "${target}\t$<TARGET_FILE:${target}>\t${WENDRO_FUZZ_SOURCE_DIR}/${target}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.txt CONTENT "${lines}")
endfunction()
if(WENDRO_LIBFUZZER)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _wendro_write_fuzz_targets)
endif()

# One test that every fuzz target has its seed folder (a non-empty corpus and a dictionary) and
# that no seed folder is left without its target: `make fuzz` on a fresh clone needs both.
function(_wendro_add_fuzz_seed_check)
  get_property(targets GLOBAL PROPERTY WENDRO_FUZZ_TARGETS)
  string(REPLACE ";" "," targets "${targets}")
  add_test(NAME fuzz_seed_folders
           COMMAND ${CMAKE_COMMAND} -DTARGETS=${targets} -DSEED_DIR=${WENDRO_FUZZ_SOURCE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckFuzzSeeds.cmake)
endfunction()
if(NOT WENDRO_LIBFUZZER)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _wendro_add_fuzz_seed_check)
endif()
