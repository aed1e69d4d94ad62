# sim-speed: farkle-sim on one thread beside the floor its mandated draws set (see sim.sh).
add_executable(sim-speed ${CMAKE_CURRENT_LIST_DIR}/SimSpeed.cpp)
target_link_libraries(sim-speed PRIVATE farkle_tournament)
set_target_properties(sim-speed PROPERTIES AUTOMOC OFF)
