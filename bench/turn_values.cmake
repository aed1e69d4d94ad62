# Each style's exact expected points per turn (the solver) beside a Monte-Carlo run of 400,000
# turns through the real engine, with 95% margins; and the solver's first-use time. Release only.
add_executable(turn_values_check ${CMAKE_CURRENT_LIST_DIR}/TurnValues.cpp)
target_link_libraries(turn_values_check PRIVATE farklecore)
