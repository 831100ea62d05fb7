# Builds the converter project against Quorrel, runs it, then changes its
# picture and builds again: the header must follow the picture. Run by ctest as
#   cmake -DHOW=find_package|subdirectory -DQUORREL_SOURCE=... -DPREFIX=... -DWORK=...
#         -DFONT=... -DHIDE="SFML;X11" -P run_converter.cmake
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_output what)
    run(${work}/build/converter)
    if(NOT out STREQUAL "${what}\n")
        message(FATAL_ERROR "the converter printed\n  ${out}instead of\n  ${what}")
    endif()
endfunction()

set(work ${WORK}/${HOW}-converter)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(hidden)
foreach(p ${HIDE})
    list(APPEND hidden -DCMAKE_DISABLE_FIND_PACKAGE_${p}=ON)
endforeach()

# The picture is a copy of the project's own, so that the test may change it.
file(COPY_FILE ${QUORREL_SOURCE}/assets/icons/sun.png ${work}/picture.png)
run(${CMAKE_COMMAND} -S ${QUORREL_SOURCE}/tests/package/converter -B ${work}/build
    -DHOW=${HOW} -DQUORREL_SOURCE=${QUORREL_SOURCE} -DCMAKE_PREFIX_PATH=${PREFIX}
    -DPICTURE=${work}/picture.png -DFONT=${FONT} ${hidden})
run(${CMAKE_COMMAND} --build ${work}/build -j4)
expect_output("sun 48x48 small_sun 16x16 glyphs 11 advance 45 lit yes")

# Another picture under the same name: only a build, no configure.
file(COPY_FILE ${QUORREL_SOURCE}/docs/images/scene.png ${work}/picture.png)
file(TOUCH ${work}/picture.png)
run(${CMAKE_COMMAND} --build ${work}/build -j4)
expect_output("sun 512x320 small_sun 16x10 glyphs 11 advance 45 lit yes")

file(REMOVE_RECURSE ${work})
message(STATUS "the converter project converted at build time and followed its picture (${HOW})")
