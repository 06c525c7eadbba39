# How much debug information each target carries, and how test programs are optimised.
#
# Every target keeps line tables and function names only (-g1) by default: gdb's `bt`, a crash
# report and the sanitizers still name every file and line, while full information (types and
# locals) cost a third of the CPU of compiling the product's layers and a third of the build
# folder for test code. Split or not as the rest of the build (a sanitizer build keeps it in the
# objects, where the sanitizers' reports find the lines).
# -DWENDRO_FULL_DEBUG_INFO=ON gives the product's libraries and programs full information (to
# step through them with their locals); -DWENDRO_FULL_TEST_DEBUG_INFO=ON gives it to the test side
# (test programs, benchmarks, fuzz targets and the libraries only they link: fakes, fixtures, the
# test service).
option(WENDRO_FULL_DEBUG_INFO "Full debug information for the product's libraries and programs" OFF)
option(WENDRO_FULL_TEST_DEBUG_INFO "Full debug information for tests and their support libraries" OFF)
option(WENDRO_TEST_OG "Compile test programs and their support libraries with -Og" ON)

# wendro_mark_test_side(<target>): a target only tests, benchmarks and the gallery use.
function(wendro_mark_test_side target)
  set_property(TARGET ${target} PROPERTY WENDRO_TEST_SIDE ON)
endfunction()

function(_wendro_is_test_side target out)
  get_target_property(marked ${target} WENDRO_TEST_SIDE)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  if(marked OR folder MATCHES "^(tests|benchmarks)(/|$)" OR target MATCHES "(_testing|_test_support)$"
     OR target STREQUAL "wendro_pch_tests")
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

function(_wendro_set_test_debug_info)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  _wendro_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _wendro_is_test_side(${target} test_side)
    if((test_side AND NOT WENDRO_FULL_TEST_DEBUG_INFO) OR (NOT test_side AND NOT WENDRO_FULL_DEBUG_INFO))
      # The later level wins: this follows the configuration's -g.
      target_compile_options(${target} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
    endif()
    # Test programs (those built on GoogleTest) are optimised for debugging (-Og) instead of -O2:
    # a quarter less CPU a file; the libraries they test keep -O2, and so do benchmarks, whose
    # loops are part of what they measure. The level follows the precompiled header a target
    # reuses (GCC crashed on an -O2 file over an -Og header), and the tests' header is -Og.
    _wendro_links_gtest(${target} gtest)
    if(WENDRO_TEST_OG AND gtest)
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _wendro_set_test_debug_info)
