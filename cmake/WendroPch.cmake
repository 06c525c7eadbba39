# Precompiled headers: the standard library, Qt Core, Gui and Widgets, QCoro's task and
# nlohmann json are parsed once per build instead of once per source file, where they were most
# of the compile time. Two headers are built, one for the libraries and programs and one with
# GoogleTest for the test programs, and every other target reuses one of them.
#
# GCC takes a precompiled header only when the macros defined at its build are defined the same
# way where it is used, so the two are built without the QT_<MODULE>_LIB macros that linking a Qt
# module adds (the headers in them do not read those macros); -Winvalid-pch, which CMake adds,
# makes a header that does not fit a warning, an error with WENDRO_WERROR.
# Targets that hide their symbols (the shipped library's entry, the stand-in engine) compile
# with other options and keep their own plain compile.
# A compile takes about a quarter less CPU with it. The compiler cache serves these compiles from
# any build folder (CMake passes the header with -include, and the launcher sets the sloppiness
# they need); -DWENDRO_PCH=OFF compiles every file on its own, which each file must still allow.
option(WENDRO_PCH "Use precompiled headers" ON)

set(_wendro_pch_headers
  <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set>
  <stdexcept> <string> <unordered_map> <utility> <variant> <vector>
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QHash>
  <QtCore/QList> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString> <QtCore/QStringList>
  <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QMouseEvent> <QtGui/QPainter>
  <QtGui/QPainterPath> <QtGui/QPixmap>
  <QtWidgets/QApplication> <QtWidgets/QHBoxLayout> <QtWidgets/QLabel> <QtWidgets/QVBoxLayout>
  <QtWidgets/QWidget>
  <qcoro/qcorotask.h>
  <nlohmann/json.hpp>)

# Qt's headers read QT_NO_DEBUG, which linking Qt Core defines outside Debug builds: the header
# is built with it and every target that uses the header defines it too (those without Qt do not
# read it).
set(_wendro_pch_definitions $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)

# _wendro_pch_donor(<name> <headers...>): a target that only builds the precompiled header.
function(_wendro_pch_donor name)
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Builds the precompiled header of ${name}.\n")
  add_library(${name} OBJECT ${anchor})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  # The include folders and options of the modules, without their QT_<MODULE>_LIB macros.
  foreach(module IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets QCoro6::Core nlohmann_json::nlohmann_json)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  target_compile_definitions(${name} PRIVATE ${_wendro_pch_definitions})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

if(WENDRO_PCH)
  _wendro_pch_donor(wendro_pch ${_wendro_pch_headers})
  # GoogleMock stays out: two files use it, and its templates, instantiated at the end of every
  # unit that includes the header, cost each test compile about a tenth of its CPU.
  _wendro_pch_donor(wendro_pch_tests ${_wendro_pch_headers} <gtest/gtest.h>)
  target_link_libraries(wendro_pch_tests PRIVATE GTest::gtest)
endif()

# The targets of a folder and of the folders below it.
function(_wendro_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _wendro_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` links GoogleTest directly or through the test support library.
function(_wendro_links_gtest target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(result OFF)
  if(links AND ("test_support" IN_LIST links OR "GTest::gtest" IN_LIST links OR "GTest::gmock" IN_LIST links))
    set(result ON)
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A static library of this project linked into a shared layer library would be copied into
# every shared library that links it, each copy with its own statics (registries, singletons):
# with shared layers every library a layer links is a shared one.
function(_wendro_check_static_in_shared target chain)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(NOT TARGET ${link})
      continue()
    endif()
    get_target_property(imported ${link} IMPORTED)
    get_target_property(type ${link} TYPE)
    if(NOT imported AND type STREQUAL "STATIC_LIBRARY")
      message(FATAL_ERROR "${chain} -> ${link}: the static library ${link} is linked into a shared "
        "layer library, so each shared library that links it gets its own copy; make it "
        "add_library(${link} \${WENDRO_LAYER_LIBRARY} ...) or link it from programs only")
    endif()
  endforeach()
endfunction()

function(_wendro_finish_targets)
  _wendro_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(WENDRO_SHARED_LAYERS AND type STREQUAL "SHARED_LIBRARY" AND NOT visibility)
      _wendro_check_static_in_shared(${target} ${target})
      # No code reads <target>_EXPORTS (every symbol is visible); without it a layer compiles
      # with the same command whether it is built shared or static, so the compiler cache
      # serves both.
      set_property(TARGET ${target} PROPERTY DEFINE_SYMBOL "")
    endif()
    if(NOT WENDRO_PCH OR target MATCHES "^wendro_pch" OR visibility)
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    target_compile_definitions(${target} PRIVATE ${_wendro_pch_definitions})
    _wendro_links_gtest(${target} tests)
    if(tests)
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM wendro_pch_tests)
    else()
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM wendro_pch)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _wendro_finish_targets)

# wendro_standalone_library(<library> <out var>): what a host program that is copied and started
# on its own (the host, the installer) links in place of a layer library: with shared layers a
# static copy of it (and of the layers it links), built once as <library>_static, so the program
# needs nothing beside it but Qt; otherwise the library itself.
function(wendro_standalone_library library out)
  if(NOT WENDRO_SHARED_LAYERS)
    set(${out} ${library} PARENT_SCOPE)
    return()
  endif()
  set(copy ${library}_static)
  if(NOT TARGET ${copy})
    get_target_property(sources ${library} SOURCES)
    get_target_property(dir ${library} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${dir}/ REGEX "^[^/]")
    add_library(${copy} STATIC ${sources})
    target_include_directories(${copy} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    get_target_property(links ${library} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(imported ${link} IMPORTED)
        get_target_property(type ${link} TYPE)
        if(NOT imported AND type STREQUAL "SHARED_LIBRARY")
          wendro_standalone_library(${link} link)
        endif()
      endif()
      target_link_libraries(${copy} PUBLIC ${link})
    endforeach()
  endif()
  set(${out} ${copy} PARENT_SCOPE)
endfunction()
