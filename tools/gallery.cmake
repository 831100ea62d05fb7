# gallery: the API reference's pictures. `cmake --build <dir> --target gallery`
# rewrites docs/gallery/*.png; tests/app/test_gallery.cpp keeps them in step.
if(TARGET quorrel_headless)
    add_executable(quorrel_gallery ${CMAKE_CURRENT_SOURCE_DIR}/gallery.cpp)
    target_link_libraries(quorrel_gallery PRIVATE quorrel_headless)
    quorrel_set_warnings(quorrel_gallery)

    add_custom_target(gallery
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/docs/gallery
        COMMAND quorrel_gallery ${PROJECT_SOURCE_DIR}/docs/gallery
        DEPENDS quorrel_gallery
        COMMENT "Writing docs/gallery/*.png"
        VERBATIM
    )
endif()
