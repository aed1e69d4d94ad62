# A test binary started by hand, outside CTest's sandbox, leaves the user's files alone: run with a
# stand-in home and temporary folder (and no configuration or data folder named, as for most
# players), it must write nothing into either, and remove the folder it made for itself.
#   cmake -DTEST=<test binary> -DFILTER=<gtest filter> -DWORK=<scratch folder> -P sandbox-check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/tmp")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=FARKLE_TEST_SANDBOX --unset=XDG_CONFIG_HOME
          --unset=XDG_DATA_HOME HOME=${WORK}/home TMPDIR=${WORK}/tmp
          "${TEST}" --gtest_filter=${FILTER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST} exited with ${rc}:\n${out}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true "${WORK}/home/*" "${WORK}/tmp/*")
if(left)
  list(JOIN left "\n  " left)
  message(FATAL_ERROR "${TEST} wrote outside its own folder:\n  ${left}")
endif()
