# The build tree is itself a runnable program folder (build/app/); `cmake --install` copies the same
# layout under the prefix. Executables sit at the top, libkelto_common.so in Bin/, plug-in modules in
# Bin/Forms/ and Bin/Guide/, each finding libkelto_common.so through an $ORIGIN-relative RPATH.
include_guard(GLOBAL)
include(CMakeParseArguments)
include(KeltoManifest)
kelto_read_manifest()

set(KELTO_APP_DIR ${CMAKE_BINARY_DIR}/app)
set(KELTO_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

# `app` builds the program folder alone: the programs and modules, not the tests, benchmarks or fuzz
# targets. ./run.sh builds this target, so a first start does not wait for hundreds of test objects.
if(NOT TARGET app)
  add_custom_target(app)
endif()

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
  add_dependencies(app ${name})
  install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# Hidden symbols by default, so that a module exports its one entry only.
function(kelto_hide_symbols target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A plug-in module of the module manifest: Bin/<folder>/<name>.so exporting the manifest's entries
# (KELTO_MODULE_ENTRY, declared by common/module_entries.h), e.g.
#   kelto_add_module(sTotals SOURCES entry.cpp
#     LIBRARY kelto_editor_totals LIBRARY_SOURCES summ_value_form.cpp LIBS kelto_editor_frame)
# The folder (Forms or Guide) is the manifest's; a name the manifest does not ship stops the
# configure. LIBRARY names a static library of the module's own code, built with hidden symbols
# and linked into the module, so that tests can link the same code without loading the module;
# LIBS are linked into that library (or, without one, into the module).
function(kelto_add_module name)
  cmake_parse_arguments(ARG "" "LIBRARY" "SOURCES;LIBRARY_SOURCES;LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelto_add_module: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT name IN_LIST KELTO_MANIFEST_MODULES OR KELTO_MANIFEST_${name}_SOURCE STREQUAL "unbuilt")
    message(FATAL_ERROR "kelto_add_module: ${name} is not a module the manifest "
      "(common/module_manifest.def) ships")
  endif()
  set(folder ${KELTO_MANIFEST_${name}_FOLDER})
  if(ARG_LIBRARY_SOURCES AND NOT ARG_LIBRARY)
    message(FATAL_ERROR "kelto_add_module: LIBRARY_SOURCES without LIBRARY")
  endif()
  set(module_libs ${ARG_LIBS})
  if(ARG_LIBRARY)
    if(NOT ARG_LIBRARY_SOURCES)
      message(FATAL_ERROR "kelto_add_module: LIBRARY ${ARG_LIBRARY} without LIBRARY_SOURCES")
    endif()
    add_library(${ARG_LIBRARY} STATIC ${ARG_LIBRARY_SOURCES})
    target_include_directories(${ARG_LIBRARY} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_LIBRARY} PUBLIC kelto_common ${ARG_LIBS})
    kelto_hide_symbols(${ARG_LIBRARY})
    set(module_libs ${ARG_LIBRARY})
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kelto_common ${module_libs})
  kelto_hide_symbols(${name})
  # Nor does any static library (engine, models, widget helpers) export what it was built with.
  target_link_options(${name} PRIVATE "LINKER:--exclude-libs,ALL")
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${KELTO_APP_DIR}/Bin/${folder}
    BUILD_RPATH "$ORIGIN/.."
    INSTALL_RPATH "$ORIGIN/..")
  add_dependencies(app ${name})
  install(TARGETS ${name} LIBRARY DESTINATION Bin/${folder})
endfunction()

# A data file or folder copied into the program folder at build time and installed beside it.
function(kelto_add_app_files dest)
  foreach(f ${ARGN})
    get_filename_component(fname ${f} NAME)
    configure_file(${f} ${KELTO_APP_DIR}/${dest}/${fname} COPYONLY)
    install(FILES ${f} DESTINATION ${dest})
  endforeach()
endfunction()
