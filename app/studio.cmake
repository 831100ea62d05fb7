# quorrel_headless: frames without a window (pictures, PBM files, golden
# comparisons). It needs libpng but no window system.
find_package(PNG REQUIRED)

add_library(quorrel_headless STATIC
    ${CMAKE_CURRENT_LIST_DIR}/headless.cpp
    ${CMAKE_CURRENT_LIST_DIR}/golden.cpp
)
add_library(quorrel::headless ALIAS quorrel_headless)
target_link_libraries(quorrel_headless PUBLIC quorrel_app_core quorrel_host_core PRIVATE PNG::PNG)
quorrel_set_warnings(quorrel_headless)
