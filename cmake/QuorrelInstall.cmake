# `cmake --install` puts the libraries, their headers (under include/quorrel,
# so that "renderer/low_level_renderer.h" still works) and a package config
# for find_package(quorrel) into the prefix. Only the top-level project
# installs: as a subdirectory of another project the targets are used in place.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(quorrel_install_targets quorrel_renderer)
set_target_properties(quorrel_renderer PROPERTIES EXPORT_NAME renderer)
install(FILES renderer/low_level_renderer.h renderer/packed_layout.h renderer/shade.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorrel/renderer)
install(FILES fonts/fonts.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorrel/fonts)

set(QUORREL_INSTALL_HOST OFF)
if(TARGET quorrel_host)
    set(QUORREL_INSTALL_HOST ON)
    # The host and what it links: the demo frame needs the built-in picture.
    foreach(t host host_core app_core headless assets)
        if(TARGET quorrel_${t})
            list(APPEND quorrel_install_targets quorrel_${t})
            set_target_properties(quorrel_${t} PROPERTIES EXPORT_NAME ${t})
        endif()
    endforeach()
    install(FILES
        app/emulator.h app/frame_info.h app/panel.h app/refresh.h app/demo_frame.h
        app/headless.h app/panel_look.h app/golden.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorrel/app)
    # The look headers that the host's headers include.
    file(GLOB quorrel_host_look_headers ${PROJECT_SOURCE_DIR}/app/*look*.h)
    install(FILES ${quorrel_host_look_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorrel/app)
endif()

install(TARGETS ${quorrel_install_targets} EXPORT quorrelTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorrel)
install(EXPORT quorrelTargets NAMESPACE quorrel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorrel)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/quorrelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/quorrelConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorrel)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quorrelConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quorrelConfig.cmake ${PROJECT_BINARY_DIR}/quorrelConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorrel)

# Two consumer projects, built against an installed copy and as a subdirectory.
if(QUORREL_BUILD_TESTS)
    enable_testing()
    set(quorrel_package_args
        -DQUORREL_SOURCE=${PROJECT_SOURCE_DIR} -DQUORREL_BUILD=${PROJECT_BINARY_DIR}
        -DQUORREL_WITH_HOST=${QUORREL_INSTALL_HOST} -DWORK=${PROJECT_BINARY_DIR}/package-test)
    add_test(NAME package.find_package
        COMMAND ${CMAKE_COMMAND} ${quorrel_package_args} -DMODE=installed -P ${PROJECT_SOURCE_DIR}/tests/package/run_consumer.cmake)
    add_test(NAME package.add_subdirectory
        COMMAND ${CMAKE_COMMAND} ${quorrel_package_args} -DMODE=subdirectory -P ${PROJECT_SOURCE_DIR}/tests/package/run_consumer.cmake)
    set_tests_properties(package.find_package package.add_subdirectory PROPERTIES LABELS package TIMEOUT 600)
endif()
