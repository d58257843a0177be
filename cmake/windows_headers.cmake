# Windows' headers take most of the compile time of a source that includes them (about 0.7 s of
# a mingw compile): the targets whose sources all stand on them parse them once per target.
function(napwell_precompile_windows_headers target)
  target_precompile_headers(${target} PRIVATE <windows.h>)
endfunction()
