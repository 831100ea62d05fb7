# window_shot: the real program's window at a chosen refresh, as a PNG.
# It drives the program with the end-to-end harness, so it needs both.
if(QUORREL_BUILD_APP AND QUORREL_BUILD_TESTS)
    add_executable(window_shot ${CMAKE_CURRENT_SOURCE_DIR}/window_shot.cpp)
    target_link_libraries(window_shot PRIVATE quorrel_e2e_harness quorrel_rgba_canvas)
    target_compile_definitions(window_shot PRIVATE QUORREL_PROGRAM_PATH="$<TARGET_FILE:quorrel>")
    add_dependencies(window_shot quorrel)
    quorrel_set_warnings(window_shot)
endif()
