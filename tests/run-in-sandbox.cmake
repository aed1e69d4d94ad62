# Creates the test's fresh folders, then runs the test binary in them.
foreach(d IN LISTS DIRS)
  file(REMOVE_RECURSE "${d}")
  file(MAKE_DIRECTORY "${d}")
endforeach()
execute_process(COMMAND "${CMD}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "test exited with ${rc}")
endif()
