# add_module_test(NAME SOURCES files... LIBS targets... [GUI])
# One GoogleTest executable per call, its cases registered with CTest one by one
# and run from the test's own source folder so that data/ fixtures resolve.
# GUI tests run on Qt's offscreen platform: no display is ever needed.
find_package(GTest REQUIRED)
include(GoogleTest)

function(add_module_test name)
  if(BUILD_FUZZERS)
    return()  # a fuzz build makes the fuzz targets only
  endif()
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_GUI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
endfunction()
