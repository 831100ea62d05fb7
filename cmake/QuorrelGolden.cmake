# quorrel_golden_tests(target [BASE folder])
#
# Golden comparisons in `target` (a test executable) take relative reference
# paths from `folder`: by default the folder of the CMakeLists.txt that calls
# this, so that "golden/menu.pbm" is a file of the source tree wherever the
# test runner starts the test. Installed with the package, and defined for a
# project that adds Quorrel as a subdirectory.
function(quorrel_golden_tests target)
    cmake_parse_arguments(arg "" "BASE" "" ${ARGN})
    if(NOT arg_BASE)
        set(arg_BASE ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    target_compile_definitions(${target} PRIVATE "QUORREL_GOLDEN_BASE=\"${arg_BASE}\"")
endfunction()
