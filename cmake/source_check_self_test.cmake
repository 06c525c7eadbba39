# The self-test the source checks share: runs the check at `script` over the planted folder
# `root` and fails unless it names exactly the planted files (`*.<ext>`, in subfolders too) whose
# first line ends in "flagged".
function(source_check_self_test script root ext)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DDIRS=. -P ${script}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND out "${err}")
  file(GLOB_RECURSE planted RELATIVE ${root} ${root}/*.${ext})
  set(expected "")
  foreach(rel IN LISTS planted)
    file(STRINGS ${root}/${rel} first LIMIT_COUNT 1)
    if(first MATCHES "flagged$")
      list(APPEND expected "${rel}")
    endif()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.${ext}:" found "${out}")
  list(TRANSFORM found REPLACE ":$" "")
  list(TRANSFORM found REPLACE "^\\./" "")
  list(SORT expected)
  list(SORT found)
  if(result EQUAL 0 OR NOT expected STREQUAL found)
    message(FATAL_ERROR "the check named other files than the planted ones\n"
                        "expected: ${expected}\nnamed:    ${found}\noutput:\n${out}")
  endif()
  message(STATUS "the check names the planted files and nothing else")
endfunction()
