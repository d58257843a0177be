# The native test programs: every test source parses GoogleTest's headers, so they are compiled
# once for all of them (napwell_test_headers, made by the first program), and the test code itself
# is built without optimisation, which takes most of its compile time and buys nothing for code
# that drives and checks (the code under test keeps its build type's flags). Their sources are
# compiled a few at a time as one (a unity build): the templates GoogleMock and the tests
# instantiate are then compiled once per group rather than once per file.
function(napwell_test_program target)
  if(NOT TARGET napwell_test_headers)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/napwell_test_headers.cpp CONTENT "")
    napwell_library(napwell_test_headers OBJECT ${PROJECT_BINARY_DIR}/napwell_test_headers.cpp)
    target_link_libraries(napwell_test_headers PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(napwell_test_headers PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    target_compile_options(napwell_test_headers PRIVATE -O0)
  endif()
  target_precompile_headers(${target} REUSE_FROM napwell_test_headers)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
endfunction()
