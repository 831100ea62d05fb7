# `cmake --install` puts the libraries, their public headers (each library's
# include/ folder: quorrel/..., and the two headers that give the drawing
# interface's names unqualified), the user tools, a
# package config for find_package(quorrel COMPONENTS ...) and a pkg-config
# file for each library into the prefix. Only the top-level project installs:
# as a subdirectory of another project the targets are used in place.
#
# Each library is a component with its own export file, so a consumer that
# asks only for `renderer` needs neither libpng nor SFML on its machine.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(quorrel_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quorrel)

# quorrel_install_component(NAME TARGETS targets... HEADER_DIRS include-folders...)
# installs a component whose library this build has, and lists it in
# QUORREL_INSTALLED_COMPONENTS; one the build left out is skipped.
function(quorrel_install_component name)
    cmake_parse_arguments(arg "" "" "TARGETS;HEADER_DIRS" ${ARGN})
    list(GET arg_TARGETS 0 library)
    if(NOT TARGET ${library})
        return()
    endif()
    list(APPEND QUORREL_INSTALLED_COMPONENTS ${name})
    set(QUORREL_INSTALLED_COMPONENTS ${QUORREL_INSTALLED_COMPONENTS} PARENT_SCOPE)
    install(TARGETS ${arg_TARGETS} EXPORT quorrel_${name}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(EXPORT quorrel_${name} NAMESPACE quorrel:: FILE quorrel_${name}.cmake DESTINATION ${quorrel_cmake_dir})
    foreach(dir ${arg_HEADER_DIRS})
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
            FILES_MATCHING PATTERN "*.h")
    endforeach()
endfunction()

set(QUORREL_INSTALLED_COMPONENTS "")
quorrel_install_component(renderer TARGETS quorrel_renderer HEADER_DIRS renderer/include fonts/include)
quorrel_install_component(display TARGETS quorrel_display HEADER_DIRS display/include)
quorrel_install_component(panel TARGETS quorrel_panel HEADER_DIRS panel/include)
# quorrel::fontfile and quorrel::files share the files/include folder: its
# headers are installed with the font file's component, which needs nothing
# but an operating system (a bare-metal build has none).
quorrel_install_component(fontfile TARGETS quorrel_fontfile HEADER_DIRS files/include)
quorrel_install_component(files TARGETS quorrel_files)
quorrel_install_component(headless TARGETS quorrel_headless HEADER_DIRS headless/include)
quorrel_install_component(images TARGETS quorrel_images HEADER_DIRS images/include)
quorrel_install_component(host TARGETS quorrel_host HEADER_DIRS host/include)
quorrel_install_component(textfonts TARGETS quorrel_textfonts HEADER_DIRS fonts/text/include)
# The tools are exported too, as imported quorrel::quorrel_image, ... for
# quorrel_add_picture and quorrel_add_font; they need nothing on the
# consumer's machine beyond what they were built with.
if(QUORREL_BUILD_TOOLS AND QUORREL_USER_TOOLS)
    install(TARGETS ${QUORREL_USER_TOOLS} EXPORT quorrel_tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(EXPORT quorrel_tools NAMESPACE quorrel:: FILE quorrel_tools.cmake DESTINATION ${quorrel_cmake_dir})
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/quorrelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/quorrelConfig.cmake
    INSTALL_DESTINATION ${quorrel_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quorrelConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quorrelConfig.cmake ${PROJECT_BINARY_DIR}/quorrelConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/QuorrelGolden.cmake ${CMAKE_CURRENT_LIST_DIR}/QuorrelTools.cmake
    DESTINATION ${quorrel_cmake_dir})

# pkg-config: quorrel-renderer, quorrel-display, quorrel-panel, quorrel-fontfile, quorrel-files, quorrel-headless, quorrel-images, quorrel-host,
# quorrel-textfonts. Static libraries, so each lists what it links in Requires.
set(QUORREL_PC_REQUIRES_renderer "")
set(QUORREL_PC_REQUIRES_display "quorrel-renderer")
set(QUORREL_PC_REQUIRES_panel "quorrel-renderer")
set(QUORREL_PC_REQUIRES_fontfile "quorrel-renderer")
set(QUORREL_PC_REQUIRES_files "quorrel-panel quorrel-fontfile libpng libgif")
set(QUORREL_PC_REQUIRES_headless "quorrel-files")
set(QUORREL_PC_REQUIRES_images "quorrel-headless libjpeg")
set(QUORREL_PC_REQUIRES_host "quorrel-headless quorrel-display sfml-graphics sfml-window sfml-system x11")
set(QUORREL_PC_REQUIRES_textfonts "quorrel-renderer")
foreach(component ${QUORREL_INSTALLED_COMPONENTS})
    set(QUORREL_PC_NAME ${component})
    set(QUORREL_PC_REQUIRES "${QUORREL_PC_REQUIRES_${component}}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/quorrel.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/quorrel-${component}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/quorrel-${component}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
