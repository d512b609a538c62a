# Installing as Linux desktop programs are installed: the programs in bin/, the
# expert in lib/component-suite/experts/, a desktop entry for each windowed
# program; `cpack -G DEB` packs the same layout with the Qt runtime packages
# as its dependencies (found by dpkg-shlibdeps from what the programs link).
include(GNUInstallDirs)

# lib/, not the multiarch library folder: the experts are this suite's own
# plugins, named in the registry by their path.
set(SUITE_EXPERTS_DIR lib/component-suite/experts)

install(TARGETS ide Lorrim Veskard MakeCatalogue RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET Brimvex)
  install(TARGETS Brimvex LIBRARY DESTINATION ${SUITE_EXPERTS_DIR})
endif()
install(FILES cmake/desktop/ide.desktop cmake/desktop/Lorrim.desktop cmake/desktop/Veskard.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_PACKAGE_NAME component-suite)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Component suite maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Component wizard expert, class viewer and expert installer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
