# legibility_sheets: blind-reading sheets of random characters per font, with
# separate answer keys, and the scorer of a reader's transcription.
if(TARGET quorrel_headless)
    add_executable(legibility_sheets ${CMAKE_CURRENT_SOURCE_DIR}/legibility_sheets.cpp)
    target_link_libraries(legibility_sheets PRIVATE quorrel::renderer quorrel_headless)
    quorrel_set_warnings(legibility_sheets)

    if(QUORREL_BUILD_TESTS)
        # Run as a user would, in a directory of its own that the test removes.
        enable_testing()
        add_test(NAME legibility_sheets.end_to_end
            COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/legibility_sheets_test.sh $<TARGET_FILE:legibility_sheets>)
        set_tests_properties(legibility_sheets.end_to_end PROPERTIES LABELS unit)
    endif()
endif()
