# The waiting list the source checks share: files (one path per line, relative to the source root,
# "#" starts a comment) whose findings are known and waiting for their own change. An entry that no
# longer has a finding fails the check, so the list only shrinks.

# Reads the list in `file` into `out` (empty when `file` is empty).
function(read_allowed_list file out)
  set(allowed "")
  if(file)
    file(STRINGS ${file} lines)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "#.*$" "" line "${line}")
      string(STRIP "${line}" line)
      if(line)
        list(APPEND allowed "${line}")
      endif()
    endforeach()
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# Names every entry of `allowed` missing from `seen` and adds one finding each to `findings_var`.
function(report_stale_allowed allowed seen findings_var)
  set(findings ${${findings_var}})
  foreach(rel IN LISTS allowed)
    if(NOT rel IN_LIST seen)
      message("${rel}: listed as waiting but has nothing left to wait for (or is gone): take it off the list")
      math(EXPR findings "${findings} + 1")
    endif()
  endforeach()
  set(${findings_var} ${findings} PARENT_SCOPE)
endfunction()
