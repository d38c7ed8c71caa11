# Runs the folder-order check over small trees with includes planted in them (check_cases.cmake).
# Run with -DCHECK=<check_folder_order.cmake> -DWORK_DIR=<a folder the trees may be made in>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_cases.cmake)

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
  "a comment holding an opening bracket hides no include after it|soildb/listing.h=widgets/texts.h // see {1|soildb/listing.h=printing/canvas.h|widgets/texts.h=|printing/canvas.h=|soildb/listing.h: #include \"printing/canvas.h\""
  "relative and angle-bracket includes that keep the order|printing/ui/run.cpp=../page.h|printing/page.h=<charts/model.h>|charts/model.h=|clean")

run_check_cases(${CHECK} ${WORK_DIR} ${cases})
message(STATUS "folder-order cases: all as expected")
