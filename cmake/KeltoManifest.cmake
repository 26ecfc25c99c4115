# Reads the module manifest (common/module_manifest.def), the list C++ includes as an X-macro, and
# stops the configure at any line it cannot read: a line broken in two, a misspelt column or an
# unknown kind would otherwise drop a module from the build without a word. Sets
#   KELTO_MANIFEST_MODULES             every module's base name, once each, in manifest order
#   KELTO_MANIFEST_<module>_FOLDER     Forms or Guide
#   KELTO_MANIFEST_<module>_SOURCE     own, rowform or unbuilt
#   KELTO_MANIFEST_<module>_IDS        its entries' ids (C++: kelto::manifest::k<id>)
#   KELTO_MANIFEST_<module>_ENTRIES    its exported functions
#   KELTO_MANIFEST_<module>_KINDS      their kinds (common/module_contract.h, without the "k")
# Usable in script mode too (the module exports test).
include_guard(GLOBAL)

if(NOT KELTO_MANIFEST_FILE)  # a test reads broken copies
  set(KELTO_MANIFEST_FILE ${CMAKE_CURRENT_LIST_DIR}/../common/module_manifest.def)
endif()
set(KELTO_ENTRY_KINDS MainForm Application ApplicationCount ApplicationIssue IssueApplication
  ModalResult Prize Compare WaitDialog)

macro(kelto_read_manifest)
  get_filename_component(_manifest ${KELTO_MANIFEST_FILE} ABSOLUTE)
  file(STRINGS ${_manifest} _lines ENCODING UTF-8)
  set(KELTO_MANIFEST_MODULES)
  set(_ids)
  set(_id "[A-Za-z][A-Za-z0-9]*")
  set(_name "[A-Za-z0-9_]+")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*(//.*)?$")
      continue()
    elseif(_line MATCHES
        "^KELTO_MODULE\\((${_id}), (${_name}), (${_name}), (${_name}), (${_name}), (${_name})\\)$")
      set(_mid ${CMAKE_MATCH_1})
      set(_folder ${CMAKE_MATCH_2})
      set(_module ${CMAKE_MATCH_3})
      set(_entry ${CMAKE_MATCH_4})
      set(_kind ${CMAKE_MATCH_5})
      set(_source ${CMAKE_MATCH_6})
      if(NOT _folder MATCHES "^(Forms|Guide)$")
        message(FATAL_ERROR "${_manifest}: folder ${_folder} is neither Forms nor Guide: ${_line}")
      endif()
      if(NOT _kind IN_LIST KELTO_ENTRY_KINDS)
        message(FATAL_ERROR "${_manifest}: unknown entry kind ${_kind}: ${_line}")
      endif()
      if(NOT _source MATCHES "^(own|rowform|unbuilt)$")
        message(FATAL_ERROR "${_manifest}: source ${_source} is not own, rowform or unbuilt: "
          "${_line}")
      endif()
      if(_mid IN_LIST _ids)
        message(FATAL_ERROR "${_manifest}: id ${_mid} declared twice")
      endif()
      list(APPEND _ids ${_mid})
      if(_module IN_LIST KELTO_MANIFEST_MODULES)
        if(NOT KELTO_MANIFEST_${_module}_FOLDER STREQUAL _folder OR
           NOT KELTO_MANIFEST_${_module}_SOURCE STREQUAL _source)
          message(FATAL_ERROR "${_manifest}: the entries of ${_module} differ in folder or source")
        endif()
      else()
        list(APPEND KELTO_MANIFEST_MODULES ${_module})
        set(KELTO_MANIFEST_${_module}_FOLDER ${_folder})
        set(KELTO_MANIFEST_${_module}_SOURCE ${_source})
        set(KELTO_MANIFEST_${_module}_IDS)
        set(KELTO_MANIFEST_${_module}_ENTRIES)
        set(KELTO_MANIFEST_${_module}_KINDS)
      endif()
      list(APPEND KELTO_MANIFEST_${_module}_IDS ${_mid})
      list(APPEND KELTO_MANIFEST_${_module}_ENTRIES ${_entry})
      list(APPEND KELTO_MANIFEST_${_module}_KINDS ${_kind})
    elseif(_line MATCHES "^KELTO_(ANSWERS|OPENED_BY)\\((${_id}), ")
      set(_owner ${CMAKE_MATCH_2})
      if(NOT _line MATCHES "^KELTO_ANSWERS\\(${_id}, ${_name}, ${_name}, ${_name}\\)$" AND
         NOT _line MATCHES "^KELTO_OPENED_BY\\(${_id}, ${_name}\\)$")
        message(FATAL_ERROR "${_manifest}: cannot read this line: ${_line}")
      endif()
      if(NOT _owner IN_LIST _ids)
        message(FATAL_ERROR "${_manifest}: messages of ${_owner} before (or without) its "
          "KELTO_MODULE line: ${_line}")
      endif()
    else()
      message(FATAL_ERROR "${_manifest}: cannot read this line (one entry per line, in one of "
        "the forms the file's head shows): ${_line}")
    endif()
  endforeach()
  if(NOT KELTO_MANIFEST_MODULES)
    message(FATAL_ERROR "${_manifest}: no modules")
  endif()
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_manifest})
  endif()
endmacro()

# Fails the configure when a module the manifest ships has no target: a folder left out of the
# build, or a renamed kelto_add_module call.
function(kelto_check_manifest_built)
  foreach(module IN LISTS KELTO_MANIFEST_MODULES)
    if(NOT KELTO_MANIFEST_${module}_SOURCE STREQUAL "unbuilt" AND NOT TARGET ${module})
      message(FATAL_ERROR "The module manifest ships ${module}, but nothing builds it")
    endif()
  endforeach()
endfunction()
