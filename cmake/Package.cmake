# The Debian packages: `cpack -G DEB` in the build folder makes lexora_<version>_<arch>.deb
# (the programs, the desktop entry, the icons, the manual pages) and
# lexora-data_<version>_all.deb (the assets, the same on every architecture), with everything
# the install puts down, under /usr. The programs' library dependencies are read by
# dpkg-shlibdeps; the fonts are the system's DejaVu (fonts-dejavu-core).
set(LEXORA_PACKAGE_MAINTAINER "Lexora developers <lexora@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexora)
set(CPACK_PACKAGE_VENDOR "Lexora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
# One package per component, and only the game's own two.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Data)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEXORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# The first line is the summary; the others, of at most 80 characters as Debian's tools show
# them, the description (CPack indents each one).
set(lexora_about
  "Lexora is a single-player word puzzle. Drag across the letters of a wheel"
  "to spell the hidden words of a crossword grid or a word list. Extra words,"
  "hints bought with coins, packs and categories of levels, a daily gift and"
  "a daily puzzle, definitions of the words found, sound and music.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME lexora)
string(JOIN "\n" CPACK_DEBIAN_RUNTIME_DESCRIPTION
  "word puzzle: spell the hidden words from a wheel of letters"
  ${lexora_about}
  ""
  "The package also holds lexora-levels, the tool that makes and checks the"
  "game's levels.")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The sound output is opened at run time, so the shared-library scan does not see it; the
# text is set in the system's DejaVu Sans.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS
    "lexora-data (= ${PROJECT_VERSION}), libsdl2-mixer-2.0-0, fonts-dejavu-core")
# Also opened at run time, and the game plays without them: analytics uploads (libcurl) and
# reminders (libnotify). Links open in the system browser through xdg-open.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "libcurl4, libnotify4, xdg-utils")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME lexora-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
string(JOIN "\n" CPACK_DEBIAN_DATA_DESCRIPTION
  "word puzzle: spell the hidden words from a wheel of letters (data)"
  ${lexora_about}
  ""
  "This package holds the game's levels, word lists, definitions, sounds and"
  "music.")

include(CPack)

# The install, package and desktop-metadata checks need the rules above.
add_subdirectory(${CMAKE_SOURCE_DIR}/tests/desktop ${CMAKE_BINARY_DIR}/tests/desktop)
