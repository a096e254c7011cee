# The Debian package: `cpack -G DEB` in the build folder makes lexora_<version>_<arch>.deb
# with everything the install puts down, under /usr. Its library dependencies are read from
# the programs by dpkg-shlibdeps; the fonts ship inside the assets, so no font package is
# needed.
set(LEXORA_PACKAGE_MAINTAINER "Lexora developers <lexora@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexora)
set(CPACK_PACKAGE_VENDOR "Lexora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: spell the hidden words from a wheel of letters")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexora is a single-player word puzzle. Drag across the letters of a wheel to spell the\n"
    "hidden words of a crossword grid or a word list. Extra words, hints bought with coins,\n"
    "packs and categories of levels, a daily gift, sound and music.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
# Only the game's own component: the install test shares the build folder.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEXORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time (analytics uploads, the sound output, reminders), so the shared-library
# scan does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libsdl2-mixer-2.0-0, libnotify4")
# Links open in the system browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)

# The install, package and desktop-metadata checks need the rules above.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/desktop ${CMAKE_BINARY_DIR}/tests/desktop)
