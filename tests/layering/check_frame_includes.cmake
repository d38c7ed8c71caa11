# Fails when a file of the frame (src/frame/) includes a header of a subsystem built on it:
# the results window, the soil-layer database, printing, charts, the 3D scene or the tools.
# The session holds their state through types it only declares; the composition root wires
# what the frame calls of them. Run with -DSOURCE_DIR=<src folder>.
set(above results soildb printing charts scene3d tools)
list(JOIN above "|" above_pattern)
file(GLOB_RECURSE sources ${SOURCE_DIR}/frame/*.h ${SOURCE_DIR}/frame/*.cpp)
set(faults "")
foreach(path ${sources})
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${above_pattern})/")
  foreach(line ${includes})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${path})
    string(APPEND faults "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "frame files that include a subsystem above the frame:\n${faults}")
endif()
message(STATUS "frame includes: clean")
