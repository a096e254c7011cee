# The Debian package: `cpack -G DEB` in the build folder makes lexora_<version>_<arch>.deb
# with everything the install puts down, under /usr. Its library dependencies are read from
# the programs by dpkg-shlibdeps; the fonts are the system's DejaVu (fonts-dejavu-core).
set(LEXORA_PACKAGE_MAINTAINER "Lexora developers <lexora@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexora)
set(CPACK_PACKAGE_VENDOR "Lexora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: spell the hidden words from a wheel of letters")
# Lines of at most 80 characters, as Debian's tools show them; CPack indents each one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lexora is a single-player word puzzle. Drag across the letters of a wheel"
  "to spell the hidden words of a crossword grid or a word list. Extra words,"
  "hints bought with coins, packs and categories of levels, a daily gift and"
  "a daily puzzle, definitions of the words found, sound and music."
  ""
  "The package also holds lexora-levels, the tool that makes and checks the"
  "game's levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
# Only the game's own component: the install test shares the build folder.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEXORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound output is opened at run time, so the shared-library scan does not see it; the
# text is set in the system's DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-dejavu-core")
# Also opened at run time, and the game plays without them: analytics uploads (libcurl) and
# reminders (libnotify). Links open in the system browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4, libnotify4, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)

# The install, package and desktop-metadata checks need the rules above.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/desktop ${CMAKE_BINARY_DIR}/tests/desktop)
