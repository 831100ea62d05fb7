# One place that decides the warnings of every target we build.
option(QUORREL_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(quorrel_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
    if(QUORREL_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
