# Fails when a file of the frame (src/frame/) includes a header of a subsystem built on it:
# the results window, the soil-layer database, printing, charts, the 3D scene or the tools.
# The session holds their state through types it only declares; the composition root wires
# what the frame calls of them. An include is followed to the file it names (relative names
# included). Run with -DSOURCE_DIR=<src folder>.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/include_lines.cmake)
set(above results soildb printing charts scene3d tools)
list(JOIN above "|" above_pattern)
file(GLOB_RECURSE sources ${SOURCE_DIR}/frame/*.h ${SOURCE_DIR}/frame/*.cpp)
set(faults "")
foreach(path ${sources})
  get_filename_component(dir ${path} DIRECTORY)
  include_lines(${path} includes)
  foreach(line ${includes})
    included_or_named(${SOURCE_DIR} ${dir} "${line}" included)
    if(NOT included MATCHES "^(${above_pattern})/")
      continue()
    endif()
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${path})
    string(APPEND faults "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "frame files that include a subsystem above the frame:\n${faults}")
endif()
message(STATUS "frame includes: clean")
