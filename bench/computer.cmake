# The computer players: one all-computer game of the five styles to 10000 at "Ridiculous" speed,
# without windows, and a run of a hundred; games and turns per second. Run in a Release build.
add_executable(computer_bench ${CMAKE_CURRENT_LIST_DIR}/ComputerBench.cpp)
target_link_libraries(computer_bench PRIVATE farkle_tournament benchmark::benchmark_main)
set_target_properties(computer_bench PROPERTIES AUTOMOC OFF)
