# Installing as Linux desktop programs are installed: the programs in bin/, the
# expert in lib/component-suite/experts/, a desktop entry and an icon of the
# hicolor theme for each windowed program, a manual page for each program, the copyright and the changelog;
# `cpack -G DEB` packs the same layout with the Qt runtime packages as its
# dependencies (found by dpkg-shlibdeps from what the programs link), and the
# fonts and Qt translations that a Russian desktop needs for the windows.
include(GNUInstallDirs)

# lib/, not the multiarch library folder: the experts are this suite's own
# plugins, named in the registry by their path.
set(SUITE_EXPERTS_DIR lib/component-suite/experts)
set(SUITE_PROGRAMS ide Lorrim Veskard MakeCatalogue)

install(TARGETS ${SUITE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET Brimvex)
  install(TARGETS Brimvex LIBRARY DESTINATION ${SUITE_EXPERTS_DIR})
endif()
install(FILES cmake/desktop/ide.desktop cmake/desktop/Lorrim.desktop cmake/desktop/Veskard.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES cmake/icons/component-suite-ide.svg cmake/icons/component-suite-lorrim.svg
        cmake/icons/component-suite-veskard.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants manual pages and the changelog compressed at the most, without a time stamp.
set(SUITE_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
set(SUITE_MANUAL_PAGES)
foreach(program IN LISTS SUITE_PROGRAMS)
  list(APPEND SUITE_MANUAL_PAGES ${SUITE_COMPRESSED_DIR}/${program}.1.gz)
endforeach()
set(SUITE_COMPRESSED ${SUITE_MANUAL_PAGES} ${SUITE_COMPRESSED_DIR}/changelog.gz)
foreach(compressed IN LISTS SUITE_COMPRESSED)
  get_filename_component(name ${compressed} NAME_WLE)
  if(name STREQUAL changelog)
    set(source ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
  else()
    set(source ${PROJECT_SOURCE_DIR}/cmake/man/${name})
  endif()
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_COMPRESSED_DIR}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${SUITE_COMPRESSED})
install(FILES ${SUITE_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SUITE_COMPRESSED_DIR}/changelog.gz cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/component-suite)

set(CPACK_PACKAGE_NAME component-suite)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Component suite maintainers <component-suite@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Component wizard expert, class viewer and expert installer")
set(CPACK_PACKAGE_DESCRIPTION "Tools for programmers who write components for a RAD class library in C++:
Lorrim lists the classes of a C++ header with their methods and properties
and imports them into a class catalogue of three dBase tables; the expert
Brimvex adds a wizard to the IDE stand-in ide that writes the header and the
source of a new component class on a base class taken from that catalogue;
Veskard registers an expert with the IDE; MakeCatalogue makes the catalogue
and imports headers into it from the command line.")
# The windows' measured font needs the condensed face, and Qt's own dialogs speak the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, qt6-translations-l10n")
# A Wayland session then needs no X server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
