# Fails when a `co_await` stands inside a conditional expression (`c ? co_await a() : b`): GCC 12
# destroys the awaited value twice there, which corrupts the heap long after the line ran. Write an
# `if` with two `co_return`s instead. Run as
#   cmake -DROOT=<source root> -DDIRS=<folder,folder,...> -P check_conditional_co_await.cmake
#   cmake -DSELF_TEST=1 -DROOT=<planted folder> -P check_conditional_co_await.cmake
# checks the checker: it must name exactly the planted files whose first line ends in "flagged".

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_conditional_co_await: ROOT is not set")
endif()

if(SELF_TEST)
  include(${CMAKE_CURRENT_LIST_DIR}/source_check_self_test.cmake)
  source_check_self_test(${CMAKE_CURRENT_LIST_FILE} ${ROOT} cpp)
  return()
endif()

if(NOT DIRS)
  message(FATAL_ERROR "check_conditional_co_await: DIRS is not set")
endif()

string(REPLACE "," ";" dirs "${DIRS}")
set(findings 0)
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  list(SORT sources)
  foreach(rel IN LISTS sources)
    file(READ ${ROOT}/${rel} content)
    if(NOT content MATCHES "co_await")
      continue()
    endif()
    # Comments may hold a "?" before a later line's await.
    string(REGEX REPLACE "//[^\n]*" "" content "${content}")
    if(content MATCHES "\\?[^;{}?]*co_await")
      message("${rel}: a co_await inside a conditional expression: write an if with two co_returns")
      math(EXPR findings "${findings} + 1")
    endif()
  endforeach()
endforeach()

if(findings GREATER 0)
  message(FATAL_ERROR "${findings} file(s) await inside a conditional expression")
endif()
message(STATUS "no co_await inside a conditional expression in ${DIRS}")
