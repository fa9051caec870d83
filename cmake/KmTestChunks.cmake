# ctest spends about as long starting a test as most of our cases take to
# run, so each ctest test runs a chunk of consecutive cases of one suite.
# The cases are listed after the program is built, as gtest_discover_tests
# does; CHUNK is the most cases in one test, small for slow programs so that
# no test runs long, FILTER is a --gtest_filter the listing honours.
set(KM_TEST_CHUNKS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KmTestChunksList.cmake)

function(km_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CHUNK;FILTER" "ENVIRONMENT")
  if(NOT arg_CHUNK)
    set(arg_CHUNK 1)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  # PARSE_ARGV escapes the ';' between variables of one argument.
  string(REPLACE "\\;" ";" environment "${arg_ENVIRONMENT}")
  # Bracket arguments keep the environment's ';' and any quotes intact.
  set(args
"set(exe [==[$<TARGET_FILE:${target}>]==])
set(chunk ${arg_CHUNK})
set(filter [==[${arg_FILTER}]==])
set(environment [==[${environment}]==])
set(workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(out [==[${base}_chunks.cmake]==])
")
  file(GENERATE OUTPUT ${base}_chunk_args.cmake CONTENT "${args}")
  # The stamp relinks the program, and so lists it again, when they change.
  string(MD5 stamp "${args}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DARGS=${base}_chunk_args.cmake -DSTAMP=${stamp}
            -P ${KM_TEST_CHUNKS_SCRIPT}
    BYPRODUCTS ${base}_chunks.cmake VERBATIM)
  file(WRITE ${base}_include.cmake
"if(EXISTS [==[${base}_chunks.cmake]==])
  include([==[${base}_chunks.cmake]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
