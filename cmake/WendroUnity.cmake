# Unity builds: each target's sources are compiled in batches of eight, one translation unit per
# batch. Every compile pays for the precompiled header and for the templates its inline functions
# instantiate at the end of the unit (about two seconds of CPU even for an empty file), and parses
# our own headers again; a batch pays that once, and a batch of eight views costs about a quarter
# of compiling them one by one.
# Files of one target share a unit, so their file-local names (anonymous namespaces, statics)
# must not clash: the files listed in cmake/unity_apart.txt (paths from the source root) each
# compile on their own; renaming the clashing helper takes a file off the list. GCC's
# -Wsubobject-linkage, which warns about anonymous-namespace types used from a header, takes the
# included sources for headers and stays off in a unity build.
# -DWENDRO_UNITY_BUILD=OFF compiles every file on its own, which each file must still allow.
option(WENDRO_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(WENDRO_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")
if(WENDRO_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${WENDRO_UNITY_BATCH_SIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

function(_wendro_keep_unity_apart)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity_apart.txt apart REGEX "^[^#]")
  list(TRANSFORM apart PREPEND ${CMAKE_SOURCE_DIR}/)
  _wendro_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      if(path IN_LIST apart)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
if(WENDRO_UNITY_BUILD)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/unity_apart.txt)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _wendro_keep_unity_apart)
endif()
