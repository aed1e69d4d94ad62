# bench-bare-window: an empty Qt Widgets window titled like the table; bench/startup.sh measures
# the game's start-up time and peak memory beside it.
add_executable(bench-bare-window ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
target_link_libraries(bench-bare-window PRIVATE Qt6::Widgets)
# Beside the game's executable, where the script looks for both.
set_target_properties(bench-bare-window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# bench-wait-window: tells the scripts the moment a window is mapped, without polling the server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(bench-wait-window ${CMAKE_CURRENT_LIST_DIR}/wait_window.cpp)
target_link_libraries(bench-wait-window PRIVATE PkgConfig::XCB)
set_target_properties(bench-wait-window PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
