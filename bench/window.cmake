# window-timing: the real table window and the real host, timing each roll's animation and the
# Farkle display by the wall clock beside the durations the game is paced by.
# idle-cpu.sh: the CPU the table uses while it sits idle. Both run under Xvfb.
add_executable(window-timing ${CMAKE_CURRENT_LIST_DIR}/WindowTiming.cpp)
target_link_libraries(window-timing PRIVATE farkleqt)
# test-run-timing: a whole test run in the real window, its wall time beside the sum of the pauses
# the rules made in it (see test-run.sh).
add_executable(test-run-timing ${CMAKE_CURRENT_LIST_DIR}/TestRunTiming.cpp)
target_link_libraries(test-run-timing PRIVATE farkleqt)
