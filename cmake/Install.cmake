# The install layout (GNUInstallDirs): the game and its level tool in games/ (Debian's place
# for games and the tools that come with them), the game's assets in share/lexora/, the
# interface's translations in share/locale/, the manual pages, the copyright file and
# the changelog in share/man and share/doc/lexora, the desktop entry, the icons and the
# AppStream metadata where desktops look for them. The fonts are the system's (fonts-dejavu-core),
# not copies. The game finds share/lexora relative to its own folder, so the same layout works
# under any prefix and from an unpacked package. The rules belong to two components, which
# the Debian package makes into two packages: "Runtime" (the programs and what the desktop
# needs of them) and "Data" (the assets, the same on every architecture). The package and the
# install test install the components by name: their runs then leave the build's
# install_manifest.txt (the record of a real install, read by the uninstall target) alone.
include(GNUInstallDirs)

set(LEXORA_INSTALL_GAMESDIR games CACHE STRING "Where the programs go, under the prefix")
set(LEXORA_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/lexora)
# CMAKE_INSTALL_DOCDIR would be share/doc/Lexora, after the project's name.
set(LEXORA_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lexora)
if(IS_ABSOLUTE "${LEXORA_INSTALL_GAMESDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(FATAL_ERROR "Lexora finds its assets relative to its program: keep LEXORA_INSTALL_GAMESDIR "
                      "and CMAKE_INSTALL_DATADIR relative to the prefix")
endif()
file(RELATIVE_PATH lexora_assets_from_bin /prefix/${LEXORA_INSTALL_GAMESDIR}
     /prefix/${LEXORA_INSTALL_ASSETS_DIR})
file(RELATIVE_PATH lexora_locale_from_bin /prefix/${LEXORA_INSTALL_GAMESDIR}
     /prefix/${CMAKE_INSTALL_LOCALEDIR})
target_compile_definitions(lexora_app PRIVATE
  LEXORA_INSTALLED_ASSETS_FROM_BIN="${lexora_assets_from_bin}"
  LEXORA_INSTALLED_LOCALE_FROM_BIN="${lexora_locale_from_bin}")

add_subdirectory(${CMAKE_SOURCE_DIR}/desktop ${CMAKE_BINARY_DIR}/desktop)
add_subdirectory(${CMAKE_SOURCE_DIR}/po ${CMAKE_BINARY_DIR}/po)

# Folders made by the install are world-readable whatever the installing user's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(lexora_programs lexora)
if(TARGET lexora-levels)
  list(APPEND lexora_programs lexora-levels)
endif()
install(TARGETS ${lexora_programs} RUNTIME DESTINATION ${LEXORA_INSTALL_GAMESDIR}
        COMPONENT Runtime)
# A fonts folder left in a working copy from before the fonts were the system's stays out.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${LEXORA_INSTALL_ASSETS_DIR}
        COMPONENT Data PATTERN fonts EXCLUDE)

# Manual pages and the changelog go compressed, without a time stamp in the gzip header, so
# two builds of one source make the same files.
find_program(GZIP gzip REQUIRED)
set(lexora_man_pages ${CMAKE_SOURCE_DIR}/docs/man/lexora.6)
if(TARGET lexora-levels)
  list(APPEND lexora_man_pages ${CMAKE_SOURCE_DIR}/docs/man/lexora-levels.1)
endif()
set(lexora_compressed)
foreach(source IN LISTS lexora_man_pages ITEMS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
    COMMAND ${GZIP} -9nc ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND lexora_compressed ${compressed})
endforeach()
add_custom_target(lexora_compressed_docs ALL DEPENDS ${lexora_compressed})
foreach(page IN LISTS lexora_man_pages)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\." "" section ${name})
  install(FILES ${CMAKE_BINARY_DIR}/compressed/${name}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT Runtime)
endforeach()
# The console's protocol, which --help points to, for those who script the installed game.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
              ${CMAKE_SOURCE_DIR}/docs/console-protocol.md
        DESTINATION ${LEXORA_INSTALL_DOC_DIR} COMPONENT Runtime)
# The package is Debian-native (its version has no Debian revision): its changelog is
# changelog.gz. Each package carries the copyright file and the changelog in its own folder.
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz DESTINATION ${LEXORA_INSTALL_DOC_DIR}
        COMPONENT Runtime)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
              ${CMAKE_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lexora-data COMPONENT Data)
install(FILES ${LEXORA_WINDOW_ICON} DESTINATION ${LEXORA_INSTALL_ASSETS_DIR} RENAME icon.png
        COMPONENT Data)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LEXORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LEXORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT Runtime)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${LEXORA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)

# cmake --build build --target uninstall: removes what the last `cmake --install build` put
# down, as recorded in install_manifest.txt.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)
