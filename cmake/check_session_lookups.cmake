# Fails when a state holder or a view looks the session's parts up instead of being handed them:
# `instance()` of the messaging repository, the engine, the identity or any data provider, or the
# start-up code's `SessionContext::application()`. Run as
#   cmake -DROOT=<source root> -DDIRS=<folder,folder,...> [-DALLOWED=<file>] -P check_session_lookups.cmake
# ALLOWED names files (one path per line, relative to ROOT, "#" starts a comment) whose lookups are
# known and waiting for their own change; a listed file without a lookup fails the check, so the
# list only shrinks. Every finding is printed as "<file>:<line>: <the line>" so an editor can jump to it. Tests and
# their support files are skipped (*_test.cpp, *test_support*, */tests/*): they build contexts.
#
#   cmake -DSELF_TEST=1 -DROOT=<planted folder> -P check_session_lookups.cmake
# checks the checker: the lines it names must be exactly the planted lines ending in "// flagged".

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_session_lookups: ROOT is not set")
endif()

if(SELF_TEST)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DDIRS=. -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND out "${err}")
  if(result EQUAL 0)
    message(FATAL_ERROR "the check passed over planted lookups:\n${out}")
  endif()
  file(GLOB_RECURSE planted RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
  set(expected "")
  foreach(rel IN LISTS planted)
    if(rel MATCHES "_test\\.cpp$")
      continue()
    endif()
    file(STRINGS ${ROOT}/${rel} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "// flagged$")
        list(APPEND expected "${rel}:${number}")
      endif()
    endforeach()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.(cpp|h):[0-9]+:" found "${out}")
  list(TRANSFORM found REPLACE ":$" "")
  list(TRANSFORM found REPLACE "^\\./" "")
  list(SORT expected)
  list(SORT found)
  list(REMOVE_DUPLICATES found)
  if(NOT expected STREQUAL found)
    message(FATAL_ERROR "the check named other lines than the planted ones\n"
                        "expected: ${expected}\nnamed:    ${found}\noutput:\n${out}")
  endif()
  list(LENGTH expected count)
  message(STATUS "the check names all ${count} planted lookups and nothing else")
  return()
endif()

if(NOT DIRS)
  message(FATAL_ERROR "check_session_lookups: DIRS is not set")
endif()

set(pattern "(^|[^A-Za-z0-9_])(ImRepository|IM|AuthDataProvider|[A-Za-z0-9_]*Provider)::instance[ ]*\\(|SessionContext::application[ ]*\\(")

include(${CMAKE_CURRENT_LIST_DIR}/source_check_allowed.cmake)
read_allowed_list("${ALLOWED}" allowed)
set(allowed_seen "")

string(REPLACE "," ";" dirs "${DIRS}")
set(findings 0)
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  list(SORT files)
  foreach(rel IN LISTS files)
    if(rel MATCHES "_test\\.cpp$" OR rel MATCHES "test_support" OR rel MATCHES "(^|/)tests/")
      continue()
    endif()
    file(READ ${ROOT}/${rel} content)
    if(NOT content MATCHES "${pattern}")
      continue()
    endif()
    if(rel IN_LIST allowed)
      list(APPEND allowed_seen "${rel}")
      continue()
    endif()
    string(REPLACE ";" "\\;" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${pattern}" AND NOT line MATCHES "^[ \t]*//")
        string(STRIP "${line}" shown)
        message("${rel}:${number}: ${shown}")
        math(EXPR findings "${findings} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

report_stale_allowed("${allowed}" "${allowed_seen}" findings)

if(findings GREATER 0)
  message(FATAL_ERROR "${findings} session lookup(s) in holders or views: take the repository, the "
                      "identity or the provider from the SessionContext the constructor is given")
endif()
message(STATUS "no session lookups in ${DIRS}")
