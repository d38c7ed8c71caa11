# What the layering checks share: the include lines of a source, and where an include leads.

# The include directives of a file, one element each, reduced to "#include <name>" or
# "#include "name"" (what follows the name, a comment, is dropped). The text is read whole and
# its brackets and semicolons are taken out before it becomes a list: in a CMake list an
# unbalanced "[" joins the elements after it into one, which would hide their includes.
function(include_lines path out)
  file(READ "${path}" text)
  string(REGEX REPLACE "[][;]" " " text "${text}")
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*(<[^>\n]+>|\"[^\"\n]+\")" found "${text}")
  set(lines "")
  foreach(directive ${found})
    string(REGEX MATCH "(<[^>]+>|\"[^\"]+\")$" name "${directive}")
    list(APPEND lines "#include ${name}")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The form ("<" or the quote) and the name of an include line.
function(include_name line form_out name_out)
  string(REGEX MATCH "([<\"])([^>\"]+)[>\"]" ignored "${line}")
  set(${form_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${name_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# The file an include of a source in folder `dir` leads to, relative to `source_dir`, as the
# compiler looks: a quoted name beside the including file first, then both forms in src/, the
# one include path. Empty for a name found nowhere there (the system's, Qt's) or outside src/.
function(included_file source_dir dir line out)
  include_name("${line}" form name)
  set(found "")
  if(form STREQUAL "\"" AND EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
    set(found "${dir}/${name}")
  elseif(EXISTS "${source_dir}/${name}" AND NOT IS_DIRECTORY "${source_dir}/${name}")
    set(found "${source_dir}/${name}")
  endif()
  set(${out} "" PARENT_SCOPE)
  if(NOT found)
    return()
  endif()
  get_filename_component(found "${found}" ABSOLUTE)
  file(RELATIVE_PATH included "${source_dir}" "${found}")
  if(NOT included MATCHES "^\\.\\./")
    set(${out} "${included}" PARENT_SCOPE)
  endif()
endfunction()

# The file an include leads to (included_file), or, for a name found nowhere (a header not
# written yet), the name as written, taken under src/.
function(included_or_named source_dir dir line out)
  included_file("${source_dir}" "${dir}" "${line}" included)
  if(NOT included)
    include_name("${line}" form included)
  endif()
  set(${out} "${included}" PARENT_SCOPE)
endfunction()
