# wendro_add_tests(<target> SOURCES <files...> LIBRARIES <targets...>)
#
# One GoogleTest executable per package. The shared test main creates an offscreen
# QApplication, so widget tests run without a display.
function(wendro_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} test_support)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
