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
