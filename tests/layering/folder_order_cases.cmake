# Runs the folder-order check over small trees with includes planted in them and fails when it
# lets an upward include through, names the wrong file, or refuses a tree that keeps the order.
# Run with -DCHECK=<check_folder_order.cmake> -DWORK_DIR=<a folder the tree may be made in>.
cmake_minimum_required(VERSION 3.25)

# Each case: a name, then "file=included" pairs (included empty for a file that includes
# nothing, in angle brackets for that form, else quoted), then what the check must say: "clean"
# or a line its report must hold.
set(cases
  "downward includes|soildb/grille.h=widgets/texts.h|soildb/ui/form.cpp=printing/ui/run.h|printing/ui/run.h=|widgets/texts.h=|calc/a/ui/w.cpp=calc/b/data.h|calc/b/data.h=|clean"
  "a core file including a higher core|soildb/listing.h=printing/canvas.h|printing/canvas.h=|soildb/listing.h: #include \"printing/canvas.h\""
  "a split folder's core is held to its own layer|soildb/ui/form.cpp=soildb/grille.h|soildb/grille.h=scene3d/store.h|scene3d/store.h=|soildb/grille.h: #include \"scene3d/store.h\""
  "a ui file including a higher ui|results/ui/window.cpp=modules/ui/dialog.h|modules/ui/dialog.h=|results/ui/window.cpp: #include \"modules/ui/dialog.h\""
  "the kit including a dialog above it|widgets/ui/grid.cpp=soildb/ui/form.h|soildb/ui/form.h=|widgets/ui/grid.cpp: #include \"soildb/ui/form.h\""
  "a folder the order does not place|extras/helper.h=|extras/helper.h: its folder has no place"
  "an angle-bracket include of a higher core|soildb/base_sols.cpp=<printing/canvas.h>|printing/canvas.h=|soildb/base_sols.cpp: #include <printing/canvas.h>"
  "a relative include of a higher core|soildb/base_sols.cpp=../printing/chart_page.h|printing/chart_page.h=|soildb/base_sols.cpp: #include \"../printing/chart_page.h\""
  "a core file reaching its own windows by a name beside it|soildb/grille.cpp=ui/form.h|soildb/ui/form.h=|soildb/grille.cpp: #include \"ui/form.h\""
  "a quoted name beside the file before src/|results/ui/window.cpp=modules/dialog.h|results/ui/modules/dialog.h=|modules/dialog.h=|clean"
  "relative and angle-bracket includes that keep the order|printing/ui/run.cpp=../page.h|printing/page.h=<charts/model.h>|charts/model.h=|clean")

set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name)
  list(POP_BACK fields expected)
  string(RANDOM LENGTH 12 tag)
  set(tree ${WORK_DIR}/folder_order_${tag})
  foreach(pair ${fields})
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 path)
    list(LENGTH parts n)
    set(text "#pragma once\n#include <vector>\n#include <gtest/gtest.h>\n")
    if(n GREATER 1)
      list(GET parts 1 included)
      if(included MATCHES "^<")
        string(APPEND text "#include ${included}\n")
      elseif(included)
        string(APPEND text "#include \"${included}\"\n")
      endif()
    endif()
    file(WRITE ${tree}/${path} "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE ${tree})
  string(APPEND out "${err}")
  if(expected STREQUAL "clean")
    if(NOT status EQUAL 0)
      string(APPEND failures "  ${name}: refused\n${out}\n")
    endif()
  else()
    string(FIND "${out}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "  ${name}: expected a refusal naming ${expected}\n${out}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the folder-order check went wrong:\n${failures}")
endif()
message(STATUS "folder-order cases: all as expected")
