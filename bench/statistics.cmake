# statistics-bench: a record of 10,000 real computer games (made once, then reused), and on it the
# statistics window's opening, the redraw of a game's story when another game is chosen, and the
# coach's weighing of a whole game.
add_executable(statistics-bench ${CMAKE_CURRENT_LIST_DIR}/StatisticsBench.cpp
                              )
target_link_libraries(statistics-bench PRIVATE farkleqt farklerecord farklestats farkle_sample_record)
