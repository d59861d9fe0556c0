# Installation: the programs, the library with what other programs need to build against it
# (header, pkg-config file, CMake package), the program's data, desktop entry, icon and
# AppStream metadata; then the Debian package made from that installation.

# Libraries go to lib/, or to the multiarch folder when the prefix is /usr; the programs'
# RPATH follows.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(FORMIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/formix)
set(FORMIX_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The programs find the library from their own folder, wherever the tree is installed.
set(formix_programs formix_cli)
foreach(program zolte zolte-outils zolte-maitre)
    if(TARGET ${program})
        list(APPEND formix_programs ${program})
    endif()
endforeach()
file(RELATIVE_PATH formix_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(${formix_programs} PROPERTIES INSTALL_RPATH "\$ORIGIN/${formix_bin_to_lib}")
install(TARGETS ${formix_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The library with its SONAME link and development link, and the package of its target.
install(TARGETS formix EXPORT formixTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/engine/include/formix.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT formixTargets NAMESPACE formix:: DESTINATION ${FORMIX_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/formixConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/formixConfig.cmake
                              INSTALL_DESTINATION ${FORMIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/formixConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/formixConfig.cmake
              ${PROJECT_BINARY_DIR}/formixConfigVersion.cmake
        DESTINATION ${FORMIX_CMAKE_DIR})

# The pkg-config file finds the prefix from its own place, so that it stays right whatever
# prefix the installation is given when it runs (make install PREFIX=..., DESTDIR, cpack).
file(RELATIVE_PATH FORMIX_PKGCONFIG_TO_PREFIX /${FORMIX_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" FORMIX_PKGCONFIG_TO_PREFIX "${FORMIX_PKGCONFIG_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/formix.pc.in ${PROJECT_BINARY_DIR}/formix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/formix.pc DESTINATION ${FORMIX_PKGCONFIG_DIR})

# The program's help, sample problem file and problem bank (a folder per level, read-only for
# all but the administrator), its desktop entry, icon and metadata.
if(TARGET zolte)
    install(FILES ${PROJECT_SOURCE_DIR}/player/resources/ZOLTE.HLP
                  ${PROJECT_SOURCE_DIR}/player/resources/exocalc.dat
            DESTINATION ${CMAKE_INSTALL_DATADIR}/zolte)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/problems/
            DESTINATION ${CMAKE_INSTALL_DATADIR}/zolte/problemes
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
            FILES_MATCHING PATTERN "*.dat")
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/zolte.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/player/resources/zolte.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/zolte.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The teacher's window: its desktop entry, icon and metadata.
if(TARGET zolte-maitre)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/zolte-maitre.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/zolte-maitre.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/zolte-maitre.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
