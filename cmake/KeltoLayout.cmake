# The build tree is itself a runnable program folder (build/app/); `cmake --install` copies the same
# layout under the prefix. Executables sit at the top, libkelto_common.so in Bin/, plug-in modules in
# Bin/Forms/ and Bin/Guide/, each finding libkelto_common.so through an $ORIGIN-relative RPATH.
include_guard(GLOBAL)
include(CMakeParseArguments)

set(KELTO_APP_DIR ${CMAKE_BINARY_DIR}/app)
set(KELTO_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

# The folders of the program folder that start empty: guide modules, button pictures, user files.
foreach(dir Bin/Guide Images Schemas)
  file(MAKE_DIRECTORY ${KELTO_APP_DIR}/${dir})
  install(DIRECTORY DESTINATION ${dir})
endforeach()

# An executable at the top of the program folder.
function(kelto_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelto_add_program: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${KELTO_APP_DIR}
    BUILD_RPATH "$ORIGIN/Bin"
    INSTALL_RPATH "$ORIGIN/Bin")
  install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# A plug-in module: Bin/<FOLDER>/<name>.so with one C entry, e.g.
#   kelto_add_module(sTotals SOURCES entry.cpp LIBS kelto_editor_frame)
function(kelto_add_module name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelto_add_module: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER Forms)
  endif()
  if(NOT ARG_FOLDER MATCHES "^(Forms|Guide)$")
    message(FATAL_ERROR "kelto_add_module: FOLDER must be Forms or Guide, not ${ARG_FOLDER}")
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelto_common ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${KELTO_APP_DIR}/Bin/${ARG_FOLDER}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/.."
    INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS ${name} LIBRARY DESTINATION Bin/${ARG_FOLDER})
endfunction()

# A data file or folder copied into the program folder at build time and installed beside it.
function(kelto_add_app_files dest)
  foreach(f ${ARGN})
    get_filename_component(fname ${f} NAME)
    configure_file(${f} ${KELTO_APP_DIR}/${dest}/${fname} COPYONLY)
    install(FILES ${f} DESTINATION ${dest})
  endforeach()
endfunction()
