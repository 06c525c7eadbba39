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

# wendro_add_tests(<target> SOURCES <files...> LIBRARIES <targets...>)
#
# One GoogleTest executable per package. The shared test main creates an offscreen
# QApplication, so widget tests run without a display.
function(wendro_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} test_support)
  wendro_test_timeout(timeout 120)
  wendro_test_timeout(discovery 60)
  wendro_mark_test_side(${target})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT ${discovery}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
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
