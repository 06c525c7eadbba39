# Writes the commit id the application reports (assets/commit beside the host program).
# Run at build time, so the id follows the checkout; outside a git checkout it is all zeros.
execute_process(
  COMMAND git rev-parse HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR commit STREQUAL "")
  set(commit "0000000000000000000000000000000000000000")
endif()
set(existing "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} existing)
endif()
if(NOT existing STREQUAL commit)
  file(WRITE ${OUTPUT} "${commit}")
endif()
