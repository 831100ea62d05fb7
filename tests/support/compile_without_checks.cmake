# Compiles each of FILES as a release build does: NDEBUG defined and
# QUORREL_CHECKS not, so QUORREL_ASSERT compiles to nothing, a path the dev
# and sanitizer builds never take. Syntax only, warnings as errors.
#   cmake -DCXX=... -DSOURCE=<project> -DFILES="a.cpp;b.cpp" -P compile_without_checks.cmake
foreach(file ${FILES})
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -DNDEBUG -Wall -Wextra -Werror
                            -I${SOURCE} -I${SOURCE}/renderer/include -I${SOURCE}/fonts/include ${file}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${file} does not compile without the checks:\n${out}")
    endif()
endforeach()
list(LENGTH FILES n)
message(STATUS "${n} files compile without the checks")
