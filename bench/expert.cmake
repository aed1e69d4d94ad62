# The time of a move of Expert and of the Optimal player (with the exact last round), from a cold
# turn (nothing of it worked out yet), in an optimised build.
add_executable(expert_bench ${CMAKE_CURRENT_LIST_DIR}/ExpertBench.cpp)
target_link_libraries(expert_bench PRIVATE farklecore benchmark::benchmark_main)
set_target_properties(expert_bench PROPERTIES AUTOMOC OFF)
