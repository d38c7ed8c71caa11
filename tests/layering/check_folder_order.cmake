# Fails when a source includes a header of a folder that stands above its own in the order below,
# or when a folder of src/ has no place in it. Each line is one layer, lowest first; a folder's
# core and its ui/ part may stand at different layers ("soildb" alone is its core, "soildb/ui"
# its windows); a folder named without a part covers both. Files of one layer may include each
# other (the modules read one another's data through their cores; the module check polices that).
# Run with -DSOURCE_DIR=<src folder>.
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/include_lines.cmake)

set(layers
  "base"
  "translation"                    # interface texts, messages and heading templates
  "widgets"                        # the grid kit's core: grid texts, typed cells, clipboards
  "soildb"                         # the soil-layer database's core, held by the project
  "project"
  "frame"
  "widgets/ui"                     # grid adapter, frozen headings, entry checks, tab feet
  "charts"
  "printing"
  "soildb/ui scene3d"
  "results"
  "modules"                        # module commands and the dialogs modules share
  "calc"
  "tools legacy"
  "app")

# The layer of a source path relative to src/ (a file of calc/<module>/ or tools/<tool>/ counts
# as calc or tools).
function(rank_of name out)
  set(rank 0)
  foreach(layer ${layers})
    string(REPLACE " " ";" members "${layer}")
    if(name IN_LIST members)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

function(layer_of rel out)
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  set(rank -1)
  if(rel MATCHES "/ui/")
    rank_of(${folder}/ui rank)
  endif()
  if(rank EQUAL -1)
    rank_of(${folder} rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
set(faults "")
foreach(rel ${sources})
  layer_of("${rel}" own)
  if(own EQUAL -1)
    string(APPEND faults "  ${rel}: its folder has no place in the order\n")
    continue()
  endif()
  get_filename_component(dir ${SOURCE_DIR}/${rel} DIRECTORY)
  include_lines(${SOURCE_DIR}/${rel} includes)
  foreach(line ${includes})
    included_file(${SOURCE_DIR} ${dir} "${line}" included)
    if(NOT included)
      continue()
    endif()
    layer_of("${included}" other)
    if(other GREATER own)
      string(APPEND faults "  ${rel}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes that run up the folder order:\n${faults}")
endif()
message(STATUS "folder order: clean")
