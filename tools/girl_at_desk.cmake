# draw_girl_at_desk: the generator of the built-in picture. Its drawing lives
# in a library so a test can check the committed table against it.
add_library(girl_at_desk_drawing STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/girl_at_desk/girl_at_desk_drawing.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/girl_at_desk/pen.cpp
)
target_link_libraries(girl_at_desk_drawing PUBLIC quorrel::renderer)
quorrel_set_warnings(girl_at_desk_drawing)

add_executable(draw_girl_at_desk ${CMAKE_CURRENT_SOURCE_DIR}/girl_at_desk/main.cpp)
target_link_libraries(draw_girl_at_desk PRIVATE girl_at_desk_drawing quorrel_rgba_canvas)
quorrel_set_warnings(draw_girl_at_desk)

# `cmake --build <dir> --target regenerate_girl_at_desk` rewrites the table
# and the preview in the source tree after the drawing has changed.
add_custom_target(regenerate_girl_at_desk
    COMMAND draw_girl_at_desk ${PROJECT_SOURCE_DIR}/assets/girl_at_desk.cpp ${PROJECT_SOURCE_DIR}/docs/girl_at_desk.png
    DEPENDS draw_girl_at_desk
    COMMENT "Regenerating assets/girl_at_desk.cpp and docs/girl_at_desk.png"
    VERBATIM
)

if(QUORREL_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(girl_at_desk_tests ${CMAKE_CURRENT_SOURCE_DIR}/girl_at_desk/test_table_matches_drawing.cpp)
    target_link_libraries(girl_at_desk_tests PRIVATE girl_at_desk_drawing quorrel_assets GTest::gtest_main)
    quorrel_set_warnings(girl_at_desk_tests)
    gtest_discover_tests(girl_at_desk_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS unit)
endif()
