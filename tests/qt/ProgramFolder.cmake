# The program's folder as scripts/run.sh leaves it: the files a build of
# everything wrote there are removed, the program alone is built, and the
# program's reads are tried in its folder.
#   -DBUILD_DIR= the build tree  -DPROGRAM= the program  -DCHECK= test_qt
get_filename_component(folder ${PROGRAM} DIRECTORY)
file(GLOB written ${folder}/*.w31)
if(written)
  file(REMOVE ${written})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target KM31Win
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building KM31Win failed: ${built}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env KM31WIN_PROGRAM_DIR=${folder}
                        ${CHECK} --gtest_filter=ProgramFolder.*
                RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the program's folder ${folder} lacks a file the program reads")
endif()
