# What `cmake --install` puts where a Linux desktop expects it, and the Debian
# package CPack builds from the same rules (`cpack -G DEB` in a release build).
#
#   bin/bitoplav                                   the program
#   share/bitoplav/                                its sounds and tunes (found from bin/../share/bitoplav)
#   share/applications/<id>.desktop                the menu entry
#   share/metainfo/<id>.metainfo.xml               what software centres show
#   share/icons/hicolor/<n>x<n>/apps/<id>.png      the icon

set(BITOPLAV_APP_ID io.github.bitoplav.bitoplav)
# Where packaging/screenshots is published for software centres (AppStream
# wants web addresses, not files); set it to the project's public copy.
set(BITOPLAV_SCREENSHOT_BASE_URL
    "https://raw.githubusercontent.com/bitoplav/bitoplav/main/packaging/screenshots"
    CACHE STRING "Web folder that holds packaging/screenshots, for the AppStream metainfo")

install(TARGETS bitoplav RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(f ${BITOPLAV_MEDIA_FILES})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/${f} DESTINATION ${BITOPLAV_DATADIR})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/README.md DESTINATION ${BITOPLAV_DATADIR}
        RENAME README.sounds.md)

set(BITOPLAV_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/${BITOPLAV_APP_ID}.desktop)
set(BITOPLAV_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${BITOPLAV_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${BITOPLAV_APP_ID}.metainfo.xml.in ${BITOPLAV_METAINFO_FILE} @ONLY)
install(FILES ${BITOPLAV_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BITOPLAV_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bitoplav)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Битоплав is a single-player life simulation with a Russian interface: start as a newbie with 250$ and no computer, buy and upgrade a computer, install software, fight viruses, take jobs, run a bulletin board, keep your mood up and climb the career ladder through a hacker career up to the FBI.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Битоплав developers")
# The shared libraries come from dpkg-shlibdeps; these are what the program
# loads or reads by name: the soundfont its tunes are rendered with, the fonts
# its fixed layouts are measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound libraries are opened at run time (dlopen), so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libfluidsynth3, timgm6mb-soundfont, fonts-liberation")
# Qt's own Russian button texts, and the native Wayland window support.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
