# Fails when two headers share a file name: an include then says less than it seems, a search for
# the name finds the wrong one, and an include tree that holds both reaches whichever comes first.
# Run as
#   cmake -DROOT=<source root> -DDIRS=<folder,folder,...> -P check_header_names.cmake
#   cmake -DSELF_TEST=1 -DROOT=<planted folder> -P check_header_names.cmake
# checks the checker: it must name exactly the planted headers whose first line ends in "flagged".

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_header_names: ROOT is not set")
endif()

if(SELF_TEST)
  include(${CMAKE_CURRENT_LIST_DIR}/source_check_self_test.cmake)
  source_check_self_test(${CMAKE_CURRENT_LIST_FILE} ${ROOT} h)
  return()
endif()

string(REPLACE "," ";" dirs "${DIRS}")
set(headers "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${dir}/*.h)
  list(APPEND headers ${found})
endforeach()
list(SORT headers)
set(names "")
foreach(rel IN LISTS headers)
  get_filename_component(name ${rel} NAME)
  string(MAKE_C_IDENTIFIER "${name}" key)
  list(APPEND paths_${key} "${rel}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)

set(findings 0)
foreach(name IN LISTS names)
  string(MAKE_C_IDENTIFIER "${name}" key)
  list(LENGTH paths_${key} count)
  if(count LESS 2)
    continue()
  endif()
  foreach(rel IN LISTS paths_${key})
    set(others ${paths_${key}})
    list(REMOVE_ITEM others "${rel}")
    list(JOIN others ", " others)
    message("${rel}: shares its file name with ${others} (rename one to say what it holds)")
    math(EXPR findings "${findings} + 1")
  endforeach()
endforeach()

if(findings GREATER 0)
  message(FATAL_ERROR "${findings} header(s) share a file name with another")
endif()
message(STATUS "every header name in ${DIRS} is used once")
