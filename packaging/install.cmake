# What `cmake --install` puts where a Linux desktop expects it; the Debian
# package (debian/, built with dpkg-buildpackage) installs through these rules
# and adds its copyright and changelog.
#
#   games/bitoplav                                 the program (where Debian puts games)
#   share/bitoplav/                                its sounds, tunes and the tunes' soundfont
#                                                  (found from games/../share/bitoplav)
#   share/applications/<id>.desktop                the menu entry
#   share/metainfo/<id>.metainfo.xml               what software centres show
#   share/icons/hicolor/<n>x<n>/apps/<id>.png      the icon
#   share/mime/packages/<id>.xml                   the file type of the saved games
#   share/man/man6/bitoplav.6                      the manual page
#   share/doc/bitoplav/README.sounds.md            what the sounds and tunes are

set(BITOPLAV_APP_ID io.github.bitoplav.bitoplav)
# Where packaging/screenshots is published for software centres (AppStream
# wants web addresses, not files); set it to the project's public copy.
set(BITOPLAV_SCREENSHOT_BASE_URL
    "https://raw.githubusercontent.com/bitoplav/bitoplav/main/packaging/screenshots"
    CACHE STRING "Web folder that holds packaging/screenshots, for the AppStream metainfo")

install(TARGETS bitoplav RUNTIME DESTINATION ${BITOPLAV_BINDIR})

foreach(f ${BITOPLAV_MEDIA_FILES})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/${f} DESTINATION ${BITOPLAV_DATADIR})
endforeach()
# The tunes' soundfont, cut out of TimGM6mb by the build (assets/tools/make_soundfont).
install(FILES ${CMAKE_BINARY_DIR}/bitoplav-tunes.sf2 DESTINATION ${BITOPLAV_DATADIR})

# The version and the date come from debian/changelog (packaging/release.cmake).
configure_file(${CMAKE_SOURCE_DIR}/packaging/bitoplav.6.in ${CMAKE_BINARY_DIR}/packaging/bitoplav.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bitoplav.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bitoplav
        RENAME README.sounds.md)

set(BITOPLAV_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/packaging/${BITOPLAV_APP_ID}.desktop)
set(BITOPLAV_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${BITOPLAV_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${BITOPLAV_APP_ID}.metainfo.xml.in ${BITOPLAV_METAINFO_FILE} @ONLY)
install(FILES ${BITOPLAV_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BITOPLAV_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
# Saved games are the game's own to file managers and file dialogs, shown with its icon.
set(BITOPLAV_MIME_FILE ${CMAKE_SOURCE_DIR}/packaging/${BITOPLAV_APP_ID}.mime.xml)
install(FILES ${BITOPLAV_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${BITOPLAV_APP_ID}.xml)
