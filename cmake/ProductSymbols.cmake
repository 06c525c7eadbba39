# `product_symbols`: after the build, no product library or program defines a test double
# (scripts/check-product-symbols). The product is the application's layers and entry, every
# package library (test-support ones aside), the host and, when built here, the launcher and
# the installer. `product_symbols_catches_a_planted_double` runs the same check over a
# test-support library and expects it to name a recorder found there.
set(product_files "")
foreach(target IN ITEMS zv_core zv_models zv_payloads zv_engine zv_providers zv_logic zv_ui zeph_velarin app
                        runner_core wendro wendro-runner installer)
  if(TARGET ${target})
    list(APPEND product_files $<TARGET_FILE:${target}>)
  endif()
endforeach()
get_property(package_dirs DIRECTORY ${CMAKE_SOURCE_DIR}/packages PROPERTY SUBDIRECTORIES)
foreach(dir IN LISTS package_dirs)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT target MATCHES "_testing$|_test_support$")
      list(APPEND product_files $<TARGET_FILE:${target}>)
    endif()
  endforeach()
endforeach()
add_test(NAME product_symbols COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-product-symbols ${product_files})
add_test(NAME product_symbols_catches_a_planted_double
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-product-symbols $<TARGET_FILE:zv_ui_test_support>)
set_tests_properties(product_symbols_catches_a_planted_double PROPERTIES
  PASS_REGULAR_EXPRESSION "test double in a product target: zeph::RecordingAreaChatDriver::")
