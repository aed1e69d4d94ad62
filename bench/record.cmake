# record-bench: the recorder's time on the playing thread per turn (p99 over 10,000 turns of real
# computer games at full speed) and the file's size per 100 games.
add_executable(record-bench ${CMAKE_CURRENT_LIST_DIR}/RecordBench.cpp)
target_link_libraries(record-bench PRIVATE farklecore farklerecord)
set_target_properties(record-bench PROPERTIES AUTOMOC OFF)
