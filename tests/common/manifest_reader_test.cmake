# The manifest reader stops the configure on any line it cannot read. Each broken copy of a small
# manifest below must be refused, and the good one read.
#   cmake -DWORK_DIR=... -P tests/common/manifest_reader_test.cmake
cmake_minimum_required(VERSION 3.25)
set(good "// a comment\n\nKELTO_MODULE(SumTailEditor, Forms, sTotals, GetSummValueFrmClass, Application, own)\nKELTO_ANSWERS(SumTailEditor, SummValue, SummValueCancel, SummValueNull)\n")
set(cases
  "good|0|${good}"
  # an entry broken onto two lines
  "split|1|KELTO_MODULE(SumTailEditor, Forms, sTotals,\n  GetSummValueFrmClass, Application, own)\n"
  "unknown kind|1|KELTO_MODULE(SumTailEditor, Forms, sTotals, GetSummValueFrmClass, App, own)\n"
  "unknown folder|1|KELTO_MODULE(SumTailEditor, Plugins, sTotals, GetSummValueFrmClass, Application, own)\n"
  "unknown source|1|KELTO_MODULE(SumTailEditor, Forms, sTotals, GetSummValueFrmClass, Application, mine)\n"
  "id twice|1|${good}KELTO_MODULE(SumTailEditor, Forms, sAddUp, GetSumValueFrmClass, Application, rowform)\n"
  "messages of no module|1|KELTO_ANSWERS(SumEditor, SumValue, SumValueCancel, SumValueNull)\n"
  "unknown form|1|KELTO_EDITOR(SumTailEditor, sTotals)\n"
  "empty|1|// nothing\n"
)
set(failures)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]+)\\|([01])\\|(.*)$" _ "${case}")
  set(name ${CMAKE_MATCH_1})
  set(should_fail ${CMAKE_MATCH_2})
  string(MAKE_C_IDENTIFIER "${name}" file_name)
  set(file ${WORK_DIR}/${file_name}.def)
  file(WRITE ${file} "${CMAKE_MATCH_3}")
  file(WRITE ${WORK_DIR}/read.cmake
    "cmake_minimum_required(VERSION 3.25)\nset(KELTO_MANIFEST_FILE ${file})\ninclude(${CMAKE_CURRENT_LIST_DIR}/../../cmake/KeltoManifest.cmake)\nkelto_read_manifest()\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/read.cmake
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(should_fail AND status EQUAL 0)
    list(APPEND failures "${name}: read without complaint")
  elseif(NOT should_fail AND NOT status EQUAL 0)
    list(APPEND failures "${name}: refused: ${error}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The manifest reader:\n  ${text}")
endif()
