# wendro_add_tests(<target> SOURCES <files...> LIBRARIES <targets...>)
#
# One GoogleTest executable per package. The shared test main creates an offscreen
# QApplication, so widget tests run without a display.
function(wendro_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} test_support)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# wendro_add_fuzzer(<target> SOURCES <files...> LIBRARIES <targets...>)
#
# A fuzz target defines `extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t)`.
# With GCC (the normal build) it links a small deterministic driver and runs as a short ctest
# case; configured with clang and -DWENDRO_LIBFUZZER=ON it becomes a real libFuzzer binary.
option(WENDRO_LIBFUZZER "Build fuzz targets with libFuzzer (clang only)" OFF)
function(wendro_add_fuzzer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  if(WENDRO_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    target_link_libraries(${target} PRIVATE fuzz_driver)
    add_test(NAME ${target} COMMAND ${target} --runs=20000)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
