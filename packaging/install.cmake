# What `cmake --install` puts where a Linux desktop expects it, and the Debian
# package CPack builds from the same rules (`cpack -G DEB` in a release build).
#
#   games/bitoplav                                 the program (where Debian puts games)
#   share/bitoplav/                                its sounds, tunes and the tunes' soundfont
#                                                  (found from games/../share/bitoplav)
#   share/applications/<id>.desktop                the menu entry
#   share/metainfo/<id>.metainfo.xml               what software centres show
#   share/icons/hicolor/<n>x<n>/apps/<id>.png      the icon
#   share/mime/packages/<id>.xml                   the file type of the saved games
#   share/man/man6/bitoplav.6.gz                   the manual page
#   share/doc/bitoplav/                            copyright, changelog.gz, README.sounds.md

set(BITOPLAV_APP_ID io.github.bitoplav.bitoplav)
# Where packaging/screenshots is published for software centres (AppStream
# wants web addresses, not files); set it to the project's public copy.
set(BITOPLAV_SCREENSHOT_BASE_URL
    "https://raw.githubusercontent.com/bitoplav/bitoplav/main/packaging/screenshots"
    CACHE STRING "Web folder that holds packaging/screenshots, for the AppStream metainfo")

# Who answers for the package (its Maintainer and its changelog's signature).
set(BITOPLAV_MAINTAINER "Битоплав developers <bitoplav@users.noreply.github.com>"
    CACHE STRING "Name and address of whoever answers for the Debian package")

install(TARGETS bitoplav RUNTIME DESTINATION ${BITOPLAV_BINDIR})
# As in Debian's own packages, no compiler banner in the installed program.
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BITOPLAV_BINDIR}/bitoplav\" COMMAND_ERROR_IS_FATAL ANY)")
endif()

foreach(f ${BITOPLAV_MEDIA_FILES})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/${f} DESTINATION ${BITOPLAV_DATADIR})
endforeach()
# The tunes' soundfont, cut out of TimGM6mb by the build (assets/tools/make_soundfont).
install(FILES ${CMAKE_BINARY_DIR}/bitoplav-tunes.sf2 DESTINATION ${BITOPLAV_DATADIR})

# The manual page and the changelog go compressed, as Debian keeps them
# (-n: no name or time stamp inside, so the same sources give the same bytes).
set(BITOPLAV_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/bitoplav)
configure_file(${CMAKE_SOURCE_DIR}/packaging/bitoplav.6.in ${CMAKE_BINARY_DIR}/packaging/bitoplav.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(BITOPLAV_GZIPPED)
foreach(f bitoplav.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${f}.gz
                     COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/${f} > ${CMAKE_BINARY_DIR}/packaging/${f}.gz
                     DEPENDS ${CMAKE_BINARY_DIR}/packaging/${f} VERBATIM)
  list(APPEND BITOPLAV_GZIPPED ${CMAKE_BINARY_DIR}/packaging/${f}.gz)
endforeach()
add_custom_target(bitoplav_docs ALL DEPENDS ${BITOPLAV_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/bitoplav.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${BITOPLAV_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/sounds/README.md DESTINATION ${BITOPLAV_DOCDIR}
        RENAME README.sounds.md)
# lintian reads a word in the compressed pictures compiled into the program.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME bitoplav)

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

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bitoplav)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Paragraphs apart by an empty line; dpkg wants lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "\
Битоплав (Nerovox: The Computer Game!) is a single-player life simulation
with a Russian interface. You start on 1 January 1998 as a newbie with 250$
and no computer, and climb the career ladder up to the FBI.

Buy a computer and upgrade it part by part, install systems and programming
tools, scan for viruses, take jobs that pay a daily wage, keep your mood up
with pastimes and a small bat-and-ball game, run your own bulletin board or
call the public one, and from the status of a user on break into firms, banks
and archives with hacker programs. Game time runs by itself; every month ends
with a budget settlement.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BITOPLAV_MAINTAINER}")
# The shared libraries come from dpkg-shlibdeps; these are what the program
# loads or reads by name: the fonts its fixed layouts are measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound libraries are opened at run time (dlopen), so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libfluidsynth3, fonts-liberation")
# The tunes come with their own part of TimGM6mb; the whole soundfont plays
# any other MIDI file put in place of a tune.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "timgm6mb-soundfont")
# Qt's own Russian button texts, and the native Wayland window support.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
