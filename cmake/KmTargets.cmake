# One static library per source folder, built from every .cpp file in it, so
# that adding a class never means editing a build file.
set(KM_LIBS "" CACHE INTERNAL "")

function(km_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(target km_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
  set(KM_LIBS ${KM_LIBS} ${target} CACHE INTERNAL "")
endfunction()

# Test sources are most of the build: they are compiled without debug
# information or optimisation, on one precompiled GoogleTest header.
# A target built with other code-generation flags (Qt's) has a header of its own.
function(km_test_options target)
  target_compile_options(${target} PRIVATE -g0 -O0)
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
  if("OWN_PCH" IN_LIST ARGN)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    return()
  endif()
  if(NOT TARGET km_test_pch)
    add_library(km_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/TestPch.cpp)
    target_compile_options(km_test_pch PRIVATE -g0 -O0)
    target_link_libraries(km_test_pch PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(km_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM km_test_pch)
endfunction()

# One test program per test folder; it links its own folder's library, which
# brings the ones below it, so a test cannot lean on a layer above.
# CHUNK is how many cases one ctest test runs (see KmTestChunks.cmake).
function(km_test_folder name chunk)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE km_${name})
  km_test_options(${target})
  # Most of a test file's compile time is the test framework's headers and
  # templates: compiling a few files as one cuts the clean build by half.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support)
  # The resource checks read the fragments themselves.
  target_compile_definitions(${target} PRIVATE KM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  km_discover_tests(${target} CHUNK ${chunk}
    ENVIRONMENT "KM_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;QT_QPA_PLATFORM=offscreen")
endfunction()
