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
    # "public part/Header.h" names a public header, no edge
    if(from STREQUAL part AND NOT from STREQUAL "public")
      list(APPEND uses "${to}")
    endif()
  endforeach()
  set(${out_var} ${uses} PARENT_SCOPE)
endfunction()

# The part libraries compile their sources in batches, one translation unit for several files, as
# the headless suites do: each file pays the standard, Qt and shared project headers once per batch.
# A file whose file-local names clash with another's in its batch is marked in its part's
# CMakeLists.txt (SKIP_UNITY_BUILD_INCLUSION) and compiled on its own.
option(QORVANE_UNITY_PARTS "Compile the part libraries' sources in batches" ON)
set(QORVANE_UNITY_PARTS_BATCH 8 CACHE STRING "Source files per batch of a part library")

# The internal headers of a part live outside src/, in internal/<part>/, and keep their "<part>/X.h"
# spelling: only the part's own library has them on its include path (PRIVATE), so code of another
# part that includes one, directly or through a header of its own, does not compile. The headers
# left in src/<part>/ are the part's public surface.
set(QORVANE_INTERNAL_ROOT "${PROJECT_SOURCE_DIR}/internal")

# One static library per part, from the sources of the calling folder (src/<part>/CMakeLists.txt):
#   qorvane_library(<part> [EXCLUDE <file>...] [APART <file>...] [LINKS <external target>...])
# APART names the files compiled on their own when the sources are batched (QORVANE_UNITY_PARTS):
# those whose file-local names clash with another file's.
# The library links the libraries of the parts its edges allow, plus the LINKS given. A headless
# part links no Qt library, so a Qt include there fails to compile.
function(qorvane_library part)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;APART;LINKS" ${ARGN})
  qorvane_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  qorvane_library_target(target "${part}")
  set(internal "${QORVANE_INTERNAL_ROOT}/${part}")
  if(IS_DIRECTORY "${internal}")
    qorvane_glob_sources(internal_headers "${internal}")
    list(APPEND sources ${internal_headers})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(IS_DIRECTORY "${internal}")
    target_include_directories(${target} PRIVATE "${QORVANE_INTERNAL_ROOT}")
    # The test programs that test the part's internals (qorvane_included_parts finds them) link
    # this target for the internal headers.
    add_library(${target}_internal INTERFACE)
    target_include_directories(${target}_internal INTERFACE "${QORVANE_INTERNAL_ROOT}")
    target_link_libraries(${target}_internal INTERFACE ${target})
  endif()
  if(QORVANE_UNITY_PARTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QORVANE_UNITY_PARTS_BATCH})
    set(apart ${ARG_APART})
    list(TRANSFORM apart PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    if(apart)
      set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
  qorvane_allowed_uses(uses "${part}")
  foreach(use IN LISTS uses)
    qorvane_library_target(used "${use}")
    target_link_libraries(${target} PUBLIC ${used})
  endforeach()
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
  if(QORVANE_BUILD_FUZZ)
    # Coverage feedback for the fuzz targets from every part they reach.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The parts below src/ (every folder whose CMakeLists.txt makes a part library), for the include
# scan of the test and benchmark programs.
file(GLOB _qorvane_part_lists RELATIVE "${PROJECT_SOURCE_DIR}/src" CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/src/*/CMakeLists.txt" "${PROJECT_SOURCE_DIR}/src/platform/*/CMakeLists.txt")
set(QORVANE_PARTS)
foreach(_list IN LISTS _qorvane_part_lists)
  get_filename_component(_part "${_list}" DIRECTORY)
  if(NOT _part STREQUAL "platform")
    list(APPEND QORVANE_PARTS "${_part}")
  endif()
endforeach()

# The part libraries a program made of `sources` needs: those of the parts whose headers the sources
# include, directly or through the shared headers below tests/ (a quoted include that names a file
# next to the includer or below tests/ is followed; any other one names a part's header). Each part
# library brings the parts it may use along, so the program links no part it does not use and a
# change in a part relinks only the programs that use it.
#   qorvane_included_parts(<out_var> <sources>...)
# Sets <out_var> to the library targets, <out_var>_RUNS_PROGRAM to TRUE when a source starts the
# built program (names its path below the build folder), <out_var>_USES_GTEST to TRUE when a
# source includes a GoogleTest header and <out_var>_INTERNAL to the internal-header targets of the
# parts whose internal headers (internal/<part>/) a source includes: only a test program may link
# those (tests/CMakeLists.txt).
function(qorvane_included_parts out_var)
  set(tests_root "${PROJECT_SOURCE_DIR}/tests")
  set(queue ${ARGN})
  set(seen ${ARGN})
  set(parts)
  set(internal_parts)
  set(runs_program FALSE)
  set(uses_gtest FALSE)
  while(queue)
    list(POP_FRONT queue file)
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]|/src/app/qorvane\"")
    foreach(line IN LISTS lines)
      if(line MATCHES "/src/app/qorvane\"")
        set(runs_program TRUE)
      endif()
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<gtest/")
        set(uses_gtest TRUE)
      endif()
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      set(local)
      foreach(base IN ITEMS "${dir}" "${tests_root}")
        if(NOT local AND EXISTS "${base}/${header}" AND NOT IS_DIRECTORY "${base}/${header}")
          get_filename_component(local "${base}/${header}" ABSOLUTE)
        endif()
      endforeach()
      if(local)
        if(NOT local IN_LIST seen)
          list(APPEND seen "${local}")
          list(APPEND queue "${local}")
        endif()
      else()
        # platform/<layer>/... or <part>/...
        string(REGEX MATCH "^platform/[^/]+/" part "${header}")
        if(NOT part)
          string(REGEX MATCH "^[^/]+/" part "${header}")
        endif()
        string(REGEX REPLACE "/$" "" part "${part}")
        if(part IN_LIST QORVANE_PARTS)
          list(APPEND parts "${part}")
          if(EXISTS "${QORVANE_INTERNAL_ROOT}/${header}")
            list(APPEND internal_parts "${part}")
          endif()
        endif()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES parts)
  set(targets)
  foreach(part IN LISTS parts)
    qorvane_library_target(target "${part}")
    list(APPEND targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES internal_parts)
  set(internal_targets)
  foreach(part IN LISTS internal_parts)
    qorvane_library_target(target "${part}")
    list(APPEND internal_targets ${target}_internal)
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
  set(${out_var}_INTERNAL ${internal_targets} PARENT_SCOPE)
  set(${out_var}_RUNS_PROGRAM ${runs_program} PARENT_SCOPE)
  set(${out_var}_USES_GTEST ${uses_gtest} PARENT_SCOPE)
endfunction()

