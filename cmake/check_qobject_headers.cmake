# Fails when a header declares three or more QObject classes: the project keeps one public class
# per header/source pair (a small private helper may stay with its class). Run as
#   cmake -DROOT=<source root> -DDIRS=<folder,folder,...> [-DALLOWED=<file>] -P check_qobject_headers.cmake
# ALLOWED names headers (one path per line, relative to ROOT, "#" starts a comment) still waiting
# for their split; a listed header that no longer needs to be there fails the check, so the list
# only shrinks.
#   cmake -DSELF_TEST=1 -DROOT=<planted folder> -P check_qobject_headers.cmake
# checks the checker: it must name exactly the planted headers whose first line ends in "flagged".

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_qobject_headers: ROOT is not set")
endif()

if(SELF_TEST)
  include(${CMAKE_CURRENT_LIST_DIR}/source_check_self_test.cmake)
  source_check_self_test(${CMAKE_CURRENT_LIST_FILE} ${ROOT} h)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/source_check_allowed.cmake)
read_allowed_list("${ALLOWED}" allowed)

string(REPLACE "," ";" dirs "${DIRS}")
set(findings 0)
set(allowed_seen "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/${dir}/*.h)
  list(SORT headers)
  foreach(rel IN LISTS headers)
    file(READ ${ROOT}/${rel} content)
    string(REGEX MATCHALL "Q_OBJECT" marks "${content}")
    list(LENGTH marks count)
    if(count LESS 3)
      continue()
    endif()
    if(rel IN_LIST allowed)
      list(APPEND allowed_seen "${rel}")
      continue()
    endif()
    message("${rel}: ${count} QObject classes: give each public class its own header/source pair")
    math(EXPR findings "${findings} + 1")
  endforeach()
endforeach()
report_stale_allowed("${allowed}" "${allowed_seen}" findings)

if(findings GREATER 0)
  message(FATAL_ERROR "${findings} header(s) against the one-class-per-file rule")
endif()
message(STATUS "no header declares three or more QObject classes in ${DIRS}")
