# Configures the whole project, in a folder of its own, as on a machine
# without libxtst-dev: the configure must succeed, leave the end-to-end tests
# out and name the package to install. With XTEST_PRESENT the same configure
# with XTest findable is run first, to show that only the hiding differs.
#   cmake -DSOURCE=<project> -DGENERATOR=... -DCXX=... [-DXTEST_PRESENT=ON] -P configure_without_xtst.cmake
execute_process(COMMAND mktemp -d RESULT_VARIABLE rc OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not make a scratch folder")
endif()

function(fail why)
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR "${why}")
endfunction()

# One configure: `hide` is the cache entries that hide XTest (a library
# entry set to a false value is taken as given, so it is not searched for);
# `left_out` whether the end-to-end tests must then be missing.
function(configure name hide left_out)
    set(build ${scratch}/${name})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                            -DQUORREL_HOST=ON -DQUORREL_BUILD_TESTS=ON ${hide}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("${name}: the configure failed (${rc}):\n${out}")
    endif()
    file(READ ${build}/tests/CTestTestfile.cmake tests)
    string(FIND "${tests}" "subdirs(\"e2e\")" e2e_at)
    string(FIND "${out}" "end-to-end tests left out: the XTest library was not found" note_at)
    string(FIND "${out}" "libxtst-dev" package_at)
    if(left_out)
        if(NOT e2e_at EQUAL -1)
            fail("${name}: the end-to-end tests are still configured:\n${out}")
        endif()
        if(note_at EQUAL -1 OR package_at EQUAL -1)
            fail("${name}: no message naming libxtst-dev:\n${out}")
        endif()
    else()
        if(e2e_at EQUAL -1)
            fail("${name}: the end-to-end tests are left out although XTest is there:\n${out}")
        endif()
        if(NOT note_at EQUAL -1)
            fail("${name}: says XTest is missing although it is there:\n${out}")
        endif()
    endif()
endfunction()

if(XTEST_PRESENT)
    configure(with_xtest "" OFF)
endif()
configure(without_xtest "-DX11_Xtst_LIB=OFF" ON)
file(REMOVE_RECURSE ${scratch})
message(STATUS "without XTest the configure succeeds and names libxtst-dev")
