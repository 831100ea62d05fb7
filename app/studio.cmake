# quorrel_headless: frames without a window (pictures, PBM files, golden
# comparisons). It needs libpng but no window system.
find_package(PNG REQUIRED)

add_library(quorrel_headless STATIC
    ${CMAKE_CURRENT_LIST_DIR}/panel_look.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless.cpp
    ${CMAKE_CURRENT_LIST_DIR}/golden.cpp
)
add_library(quorrel::headless ALIAS quorrel_headless)
target_link_libraries(quorrel_headless PUBLIC quorrel_app_core quorrel_host_core PRIVATE PNG::PNG)
quorrel_set_warnings(quorrel_headless)

# The headless and golden tests sit in tests/app, whose executable is made
# later; link it to this library once the whole project has been read.
if(QUORREL_BUILD_TESTS)
    function(quorrel_link_headless_tests)
        if(TARGET app_tests)
            target_link_libraries(app_tests PRIVATE quorrel_headless)
            # The gallery test reads the committed pictures from the source tree.
            target_compile_definitions(app_tests PRIVATE QUORREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        endif()
    endfunction()
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quorrel_link_headless_tests)
endif()
