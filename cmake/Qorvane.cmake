# Helpers shared by the build files.

# Collects the C++ sources below a folder (new files are picked up at the next build).
function(qorvane_glob_sources out_var)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.hpp")
    list(APPEND files ${found})
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# The allowed include edges between the parts below src/ ("from to" a line). They are also the
# link dependencies of the parts' libraries, so a part links exactly the parts it may include.
set(QORVANE_INCLUDE_EDGES "${PROJECT_SOURCE_DIR}/src/include-edges.txt")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QORVANE_INCLUDE_EDGES}")

# The library target of a part: "platform/ui" -> qorvane_platform_ui.
function(qorvane_library_target out_var part)
  string(REPLACE "/" "_" name "${part}")
  set(${out_var} "qorvane_${name}" PARENT_SCOPE)
endfunction()

# The parts that `part` may include, as read from the edges file.
function(qorvane_allowed_uses out_var part)
  file(STRINGS "${QORVANE_INCLUDE_EDGES}" lines)
  set(uses)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REPLACE "->" " " line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    separate_arguments(words UNIX_COMMAND "${line}")
    list(GET words 0 from)
    list(GET words 1 to)
    if(from STREQUAL part)
      list(APPEND uses "${to}")
    endif()
  endforeach()
  set(${out_var} ${uses} PARENT_SCOPE)
endfunction()

# One static library per part, from the sources of the calling folder (src/<part>/CMakeLists.txt):
#   qorvane_library(<part> [EXCLUDE <file>...] [LINKS <external target>...])
# The library links the libraries of the parts its edges allow, plus the LINKS given. A headless
# part links no Qt library, so a Qt include there fails to compile.
function(qorvane_library part)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINKS" ${ARGN})
  qorvane_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  qorvane_library_target(target "${part}")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  qorvane_allowed_uses(uses "${part}")
  foreach(use IN LISTS uses)
    qorvane_library_target(used "${use}")
    target_link_libraries(${target} PUBLIC ${used})
  endforeach()
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()
