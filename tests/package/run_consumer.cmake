# Builds and runs the consumer project against Quorrel; run by ctest as
#   cmake -DUSE=renderer|headless|images|host -DHOW=find_package|subdirectory|pkg-config
#         -DQUORREL_SOURCE=... -DPREFIX=... -DWORK=... -DHIDE="SFML;PNG;X11" -P run_consumer.cmake
# PREFIX is an installed copy (made once by the package.install test). HIDE
# names packages the consumer's CMake must not find, as on a machine without them.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${out}")
    endif()
endfunction()

set(work ${WORK}/${HOW}-${USE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(hidden)
foreach(p ${HIDE})
    list(APPEND hidden -DCMAKE_DISABLE_FIND_PACKAGE_${p}=ON)
endforeach()

if(HOW STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
    execute_process(COMMAND pkg-config --cflags --libs quorrel-${USE} --static
        RESULT_VARIABLE rc OUTPUT_VARIABLE flags ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "pkg-config quorrel-${USE}: ${err}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    string(TOUPPER ${USE} use_upper)
    run(c++ -std=c++20 -DCONSUMER_USES_${USE} ${QUORREL_SOURCE}/tests/package/consumer/main.cpp
        ${QUORREL_SOURCE}/tests/package/consumer/plain_names.cpp ${flags}
        -o ${work}/consumer)
else()
    run(${CMAKE_COMMAND} -S ${QUORREL_SOURCE}/tests/package/consumer -B ${work}/build
        -DUSE=${USE} -DHOW=${HOW} -DQUORREL_SOURCE=${QUORREL_SOURCE} -DCMAKE_PREFIX_PATH=${PREFIX} ${hidden})
    run(${CMAKE_COMMAND} --build ${work}/build -j4)
    file(RENAME ${work}/build/consumer ${work}/consumer)
endif()
run(${work}/consumer)
file(REMOVE_RECURSE ${work})
message(STATUS "consumer of quorrel::${USE} built and ran (${HOW})")
