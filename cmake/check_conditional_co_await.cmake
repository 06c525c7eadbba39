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
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DDIRS=. -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND out "${err}")
  file(GLOB planted RELATIVE ${ROOT} ${ROOT}/*.cpp)
  set(expected "")
  foreach(rel IN LISTS planted)
    file(STRINGS ${ROOT}/${rel} first LIMIT_COUNT 1)
    if(first MATCHES "flagged$")
      list(APPEND expected "${rel}")
    endif()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.cpp:" found "${out}")
  list(TRANSFORM found REPLACE ":$" "")
  list(TRANSFORM found REPLACE "^\\./" "")
  list(SORT expected)
  list(SORT found)
  if(result EQUAL 0 OR NOT expected STREQUAL found)
    message(FATAL_ERROR "the check named other files than the planted ones\n"
                        "expected: ${expected}\nnamed:    ${found}\noutput:\n${out}")
  endif()
  message(STATUS "the check names the planted files and nothing else")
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
