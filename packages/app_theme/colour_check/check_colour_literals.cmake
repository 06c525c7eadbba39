# Fails when view code spells a colour instead of naming it in the theme (AppColors and the
# theme's style helpers). Run as
#   cmake -DROOT=<source root> -DDIRS=<folder,folder,...> -P check_colour_literals.cmake
# Every finding is printed as "<file>:<line>: <what>: <the line>" so an editor can jump to it.
# Test code and the gallery are not views and are skipped (*_test.cpp, */tests/*). An eight-digit
# hex number is taken for an ARGB colour: view code has no other use for one.
#
#   cmake -DSELF_TEST=1 -DROOT=<planted folder> -P check_colour_literals.cmake
# checks the checker: it runs itself on the planted folder, which must fail, and the lines it names
# must be exactly the lines that end in "// flagged" there.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_colour_literals: ROOT is not set")
endif()

if(SELF_TEST)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DDIRS=. -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(APPEND out "${err}")
  if(result EQUAL 0)
    message(FATAL_ERROR "the check passed over planted colour literals:\n${out}")
  endif()
  file(GLOB_RECURSE planted RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
  set(expected "")
  foreach(rel IN LISTS planted)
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
  message(STATUS "the check names all ${count} planted literals and nothing else")
  return()
endif()

if(NOT DIRS)
  message(FATAL_ERROR "check_colour_literals: DIRS is not set")
endif()

# CMake's regular expressions have no word boundary and no counted repeat: "edge" stands in for
# the boundary, and hex digits are spelled out.
set(h "[0-9A-Fa-f]")
set(edge "(^|[^0-9A-Za-z_])")
set(end "([^0-9A-Za-z_]|$)")
set(qt_colours "white|black|red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta|yellow|darkYellow|gray|darkGray|lightGray|color0|color1")
set(css_colours "white|black|red|green|blue|gray|grey|yellow")
set(rules
  "QColor made from numbers or a string"  "QColor[ ]*[({][ ]*([0-9]|\"|QStringLiteral|QLatin1String)"
  "QColor variable made from numbers or a string" "QColor[ ]+[A-Za-z_][A-Za-z0-9_]*[ ]*[({][ ]*([0-9]|\"|QStringLiteral)"
  "ARGB number"                            "${edge}0[xX]${h}${h}${h}${h}${h}${h}${h}${h}[uU]?${end}"
  "colour made from an RGB number"         "fromRgba?[ ]*\\([ ]*(0[xX]|[0-9])"
  "#rgb colour in a string"                "#(${h}${h}${h}|${h}${h}${h}${h}|${h}${h}${h}${h}${h}${h}|${h}${h}${h}${h}${h}${h}${h}${h})${end}"
  "rgb()/rgba() in a style sheet"          "(^|[^0-9A-Za-z_.>])rgba?[ ]*\\([ ]*[0-9%]"
  "Qt colour constant"                     "Qt::(${qt_colours})${end}"
  "named colour in a style sheet"          "(color|background|background-color|border)[ ]*:([^;\"]*[^0-9A-Za-z_])?(${css_colours})${end}"
)

list(LENGTH rules rule_count)
string(REPLACE "," ";" dirs "${DIRS}")
set(findings 0)
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  list(SORT files)
  foreach(rel IN LISTS files)
    if(rel MATCHES "_test\\.cpp$" OR rel MATCHES "(^|/)tests/")
      continue()
    endif()
    # file(STRINGS) drops empty lines; keep the numbering by reading them back with their ends.
    file(READ ${ROOT}/${rel} content)
    # Whole-file passes first (line by line is slow in CMake): only the rules that match the file
    # are tried on its lines.
    set(file_rules "")
    set(index 0)
    while(index LESS rule_count)
      math(EXPR next "${index} + 1")
      list(GET rules ${next} pattern)
      if(content MATCHES "${pattern}")
        list(GET rules ${index} what)
        list(APPEND file_rules "${what}" "${pattern}")
      endif()
      math(EXPR index "${index} + 2")
    endwhile()
    if(NOT file_rules)
      continue()
    endif()
    list(LENGTH file_rules file_rule_count)
    string(REPLACE ";" "\\;" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#")   # preprocessor lines (#include, #pragma, #if)
        continue()
      endif()
      set(index 0)
      while(index LESS file_rule_count)
        list(GET file_rules ${index} what)
        math(EXPR index "${index} + 1")
        list(GET file_rules ${index} pattern)
        math(EXPR index "${index} + 1")
        if(line MATCHES "${pattern}")
          string(STRIP "${line}" shown)
          message("${rel}:${number}: ${what}: ${shown}")
          math(EXPR findings "${findings} + 1")
          break()
        endif()
      endwhile()
    endforeach()
  endforeach()
endforeach()

if(findings GREATER 0)
  message(FATAL_ERROR "${findings} colour literal(s) in view code: name the colour in app_theme "
                      "(AppColors, or a style helper built from it) and use the name")
endif()
message(STATUS "no colour literals in ${DIRS}")
