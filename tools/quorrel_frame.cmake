# quorrel_frame: the demo frame at a chosen refresh, as PNG or PBM, no window.
if(TARGET quorrel_headless)
    add_executable(quorrel_frame ${CMAKE_CURRENT_SOURCE_DIR}/quorrel_frame.cpp)
    target_link_libraries(quorrel_frame PRIVATE quorrel_headless)
    quorrel_set_warnings(quorrel_frame)
endif()
