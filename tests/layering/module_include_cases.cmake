# Runs the module-include check over small trees with includes planted in them (check_cases.cmake).
# Run with -DCHECK=<check_module_includes.cmake> -DWORK_DIR=<a folder the trees may be made in>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_cases.cmake)

set(cases
  "a module reading another's core, and its own windows|calc/dorima/ui/form18.cpp=calc/calvorin/resultats.h|calc/dorima/ui/form18.cpp=../import.h|calc/dorima/import.h=../calvorin/donnees.h|calc/dorima/import.cpp=ui/form18.h|calc/dorima/ui/form18.h=|calc/calvorin/resultats.h=|calc/calvorin/donnees.h=|clean"
  "the composition root including a module's window|app/ui/module_list.cpp=calc/joraven/ui/joraven_module.h|calc/joraven/ui/joraven_module.h=|clean"
  "a module window including another module's window|calc/quendra/ui/form17.cpp=calc/joraven/ui/form20.h|calc/joraven/ui/form20.h=|calc/quendra/ui/form17.cpp: #include \"calc/joraven/ui/form20.h\""
  "the same by a relative path|calc/quendra/ui/form17.cpp=../../joraven/ui/form20.h|calc/joraven/ui/form20.h=|calc/quendra/ui/form17.cpp: #include \"../../joraven/ui/form20.h\""
  "a module core including another module's window|calc/haliko/import.cpp=<calc/dorima/ui/form18.h>|calc/dorima/ui/form18.h=|calc/haliko/import.cpp: #include <calc/dorima/ui/form18.h>"
  "a shared subsystem including a module's core|results/ui/window.cpp=calc/haliko/resultats.h|calc/haliko/resultats.h=|results/ui/window.cpp: #include \"calc/haliko/resultats.h\""
  "a shared subsystem reaching a module by a relative path|modules/ui/dialog.cpp=../../calc/tarvelo/donnees.h|calc/tarvelo/donnees.h=|modules/ui/dialog.cpp: #include \"../../calc/tarvelo/donnees.h\""
  "a comment holding an opening bracket hides no include after it|modules/ui/dialog.cpp=base/texts.h // see {1|modules/ui/dialog.cpp=calc/haliko/ui/form16.h|base/texts.h=|calc/haliko/ui/form16.h=|modules/ui/dialog.cpp: #include \"calc/haliko/ui/form16.h\"")

run_check_cases(${CHECK} ${WORK_DIR} ${cases})
message(STATUS "module-include cases: all as expected")
