# Every library and program of napwell's is made through these two, so that none can miss the
# build options (napwell_build_options: warnings, the Windows definitions, the static and
# reproducible link). They take add_library's and add_executable's arguments.
function(napwell_library name)
  add_library(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE napwell_build_options)
endfunction()

function(napwell_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE napwell_build_options)
endfunction()
