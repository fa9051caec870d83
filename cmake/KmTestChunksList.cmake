# Run after a test program is built: lists its cases and writes the ctest
# tests, one per chunk (see KmTestChunks.cmake).
include(${ARGS})
set(list_args --gtest_list_tests)
if(filter)
  list(APPEND list_args --gtest_filter=${filter})
endif()
execute_process(COMMAND ${exe} ${list_args} WORKING_DIRECTORY ${workdir}
  TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE ${out})
  message(FATAL_ERROR "listing the cases of ${exe} failed (${result}):\n${output}${errors}")
endif()

set(script "")
set(suite "")
set(cases "")
set(count 0)

# A case name may hold '/' (parameterised); anything that --gtest_filter
# would read as syntax matches as '?' instead.
function(km_filter_name name var)
  string(REGEX REPLACE "[^A-Za-z0-9_./]" "?" name "${name}")
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

macro(km_flush)
  if(NOT cases STREQUAL "")
    list(GET cases 0 first)
    list(LENGTH cases n)
    set(name "${suite}.${first}")
    if(n GREATER 1)
      math(EXPR more "${n} - 1")
      string(APPEND name "+${more}")
    endif()
    set(patterns "")
    foreach(c IN LISTS cases)
      km_filter_name("${suite}.${c}" p)
      list(APPEND patterns "${p}")
    endforeach()
    string(REPLACE ";" ":" patterns "${patterns}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${exe}]==] [==[--gtest_filter=${patterns}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]"
      " ENVIRONMENT [==[${environment}]==]")
    # A skip seen in a chunk of several would hide its other cases' results.
    if(n EQUAL 1)
      string(APPEND script " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    string(APPEND script ")\n")
    set(cases "")
  endif()
endmacro()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  # Parameterised lines end in "  # GetParam() = ..."
  string(REGEX REPLACE " +#.*" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    km_flush()
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)$" AND suite)
    set(case "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
      km_filter_name("${suite}.${case}" p)
      string(APPEND script
        "add_test([==[${suite}.${case}]==] [==[${exe}]==] [==[--gtest_filter=${p}]==])\n"
        "set_tests_properties([==[${suite}.${case}]==] PROPERTIES DISABLED TRUE)\n")
    else()
      list(APPEND cases "${case}")
      list(LENGTH cases n)
      if(n EQUAL chunk)
        km_flush()
      endif()
    endif()
  endif()
endforeach()
km_flush()

if(script STREQUAL "")
  message(FATAL_ERROR "${exe} lists no cases:\n${output}")
endif()
# Only a changed list touches the file, so ctest re-reads no more than it must.
file(WRITE ${out}.new "${script}")
file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
file(REMOVE ${out}.new)
