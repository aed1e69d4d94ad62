# The rules of a turn: one roll of six dice with tagging, and one whole scripted turn, each beside
# the bare cost of the random draws it has to make. Run in a Release build.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/EngineBench.cpp)
target_link_libraries(engine_bench PRIVATE farklecore benchmark::benchmark_main)
set_target_properties(engine_bench PROPERTIES AUTOMOC OFF)
