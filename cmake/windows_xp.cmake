# The Windows that napwell's own code may call: XP on the 32-bit build, XP x64 and Server 2003 on
# the 64-bit one, so that a call they lack fails to compile on its own line. A target states it by
# linking napwell_windows_xp; the unit stage's import check of napwell.exe is the second net.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(windows_xp 0x0501)
else()
  set(windows_xp 0x0502)
endif()
add_library(napwell_windows_xp INTERFACE)
target_compile_definitions(napwell_windows_xp INTERFACE _WIN32_WINNT=${windows_xp}
                           WINVER=${windows_xp})
