include(GNUInstallDirs)

# Which of the optional libraries to build. quorrel::renderer needs nothing;
# quorrel::headless needs libpng and giflib; quorrel::images needs libjpeg (and
# the headless library); quorrel::host needs SFML and X11 (and the headless
# library). Each is ON, OFF or AUTO (built when its dependencies are
# found). As the top project both are required; as a subdirectory they are
# built only where the parent's machine has what they need.
if(PROJECT_IS_TOP_LEVEL)
    set(quorrel_library_default ON)
else()
    set(quorrel_library_default AUTO)
endif()
set(QUORREL_HEADLESS ${quorrel_library_default} CACHE STRING "Build quorrel::headless: ON, OFF or AUTO")
set(QUORREL_IMAGES ${quorrel_library_default} CACHE STRING "Build quorrel::images: ON, OFF or AUTO")
set(QUORREL_HOST ${quorrel_library_default} CACHE STRING "Build quorrel::host: ON, OFF or AUTO")
set_property(CACHE QUORREL_HEADLESS PROPERTY STRINGS ON OFF AUTO)
set_property(CACHE QUORREL_IMAGES PROPERTY STRINGS ON OFF AUTO)
set_property(CACHE QUORREL_HOST PROPERTY STRINGS ON OFF AUTO)

set(QUORREL_HAVE_HEADLESS OFF)
if(QUORREL_HEADLESS STREQUAL "AUTO")
    find_package(PNG QUIET)
    find_package(GIF QUIET)
    if(PNG_FOUND AND GIF_FOUND)
        set(QUORREL_HAVE_HEADLESS ON)
    endif()
elseif(QUORREL_HEADLESS)
    find_package(PNG REQUIRED)
    find_package(GIF REQUIRED)
    set(QUORREL_HAVE_HEADLESS ON)
endif()

set(QUORREL_HAVE_IMAGES OFF)
if(QUORREL_HAVE_HEADLESS AND QUORREL_IMAGES STREQUAL "AUTO")
    find_package(JPEG QUIET)
    set(QUORREL_HAVE_IMAGES ${JPEG_FOUND})
elseif(QUORREL_IMAGES AND NOT QUORREL_IMAGES STREQUAL "AUTO")
    if(NOT QUORREL_HAVE_HEADLESS)
        message(FATAL_ERROR "quorrel::images needs quorrel::headless (QUORREL_HEADLESS)")
    endif()
    find_package(JPEG REQUIRED)
    set(QUORREL_HAVE_IMAGES ON)
endif()

set(QUORREL_HAVE_HOST OFF)
if(QUORREL_HAVE_HEADLESS AND QUORREL_HOST STREQUAL "AUTO")
    find_package(SFML 2.5 QUIET COMPONENTS graphics window system)
    find_package(X11 QUIET)
    if(SFML_FOUND AND X11_FOUND)
        set(QUORREL_HAVE_HOST ON)
    endif()
elseif(QUORREL_HOST AND NOT QUORREL_HOST STREQUAL "AUTO")
    if(NOT QUORREL_HAVE_HEADLESS)
        message(FATAL_ERROR "quorrel::host needs quorrel::headless (QUORREL_HEADLESS)")
    endif()
    find_package(SFML 2.5 REQUIRED COMPONENTS graphics window system)
    find_package(X11 REQUIRED)
    set(QUORREL_HAVE_HOST ON)
endif()
message(STATUS "quorrel: renderer ON, headless ${QUORREL_HAVE_HEADLESS}, images ${QUORREL_HAVE_IMAGES}, host ${QUORREL_HAVE_HOST}")

# A consumer sees the public headers only: each library's include/ folder
# (<quorrel/renderer/...>), in the build tree, as a subdirectory and installed
# alike. A library's own sources also reach the internal headers beside them
# (renderer/detail/...) from the project root, which is never on a consumer's path.
function(quorrel_library target alias)
    add_library(${target} STATIC ${ARGN})
    add_library(quorrel::${alias} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${alias})
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    quorrel_set_warnings(${target})
endfunction()
