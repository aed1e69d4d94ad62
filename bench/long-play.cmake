# long-play: the real program plays games of five computer seats back to back with "Play Again"
# and prints its resident memory after each (run it through long-play.sh, under Xvfb).
add_executable(long-play ${CMAKE_CURRENT_LIST_DIR}/LongPlay.cpp)
target_link_libraries(long-play PRIVATE farkleqt)
