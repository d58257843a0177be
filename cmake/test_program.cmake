# The native test programs: every test source parses GoogleTest's headers, so they are compiled
# once per program, and the test code itself is built without optimisation, which takes most of
# its compile time and buys nothing for code that drives and checks (the code under test keeps its
# build type's flags).
function(napwell_test_program target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${ARGN})
  target_compile_options(${target} PRIVATE -O0)
endfunction()
