# Builds and runs a consumer project against the library; run by ctest as
#   cmake -DMODE=installed|subdirectory -DQUORREL_SOURCE=... -DQUORREL_BUILD=...
#         -DQUORREL_WITH_HOST=ON|OFF -DWORK=... -P run_consumer.cmake
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${out}")
    endif()
endfunction()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
if(MODE STREQUAL "installed")
    run(${CMAKE_COMMAND} --install ${QUORREL_BUILD} --prefix ${work}/prefix)
    run(${CMAKE_COMMAND} -S ${QUORREL_SOURCE}/tests/package -B ${work}/build
        -DCMAKE_PREFIX_PATH=${work}/prefix -DCONSUMER_WITH_HOST=${QUORREL_WITH_HOST})
else()
    run(${CMAKE_COMMAND} -S ${QUORREL_SOURCE}/tests/package/subdirectory -B ${work}/build
        -DQUORREL_SOURCE=${QUORREL_SOURCE})
endif()
run(${CMAKE_COMMAND} --build ${work}/build -j4)
run(${work}/build/consumer)
message(STATUS "consumer built and ran (${MODE})")
