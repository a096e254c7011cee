# The install layout (GNUInstallDirs): the programs in bin/, the game's assets in
# share/lexora/, the desktop entry, the icons and the AppStream metadata where desktops look
# for them. The game finds share/lexora relative to its own folder, so the same layout works
# under any prefix and from an unpacked package. Every rule belongs to the "Runtime"
# component, which the package and the install test use: their runs then leave the build's
# install_manifest.txt (the record of a real install, read by the uninstall target) alone.
include(GNUInstallDirs)

set(LEXORA_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/lexora)
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(FATAL_ERROR "Lexora finds its assets relative to its program: keep CMAKE_INSTALL_BINDIR "
                      "and CMAKE_INSTALL_DATADIR relative to the prefix")
endif()
file(RELATIVE_PATH lexora_assets_from_bin /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${LEXORA_INSTALL_ASSETS_DIR})
target_compile_definitions(lexora_app PRIVATE
  LEXORA_INSTALLED_ASSETS_FROM_BIN="${lexora_assets_from_bin}")

add_subdirectory(${CMAKE_SOURCE_DIR}/desktop ${CMAKE_BINARY_DIR}/desktop)

# Folders made by the install are world-readable whatever the installing user's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(lexora_programs lexora)
if(TARGET lexora-levels)
  list(APPEND lexora_programs lexora-levels)
endif()
install(TARGETS ${lexora_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${LEXORA_INSTALL_ASSETS_DIR}
        COMPONENT Runtime)
install(FILES ${LEXORA_WINDOW_ICON} DESTINATION ${LEXORA_INSTALL_ASSETS_DIR} RENAME icon.png
        COMPONENT Runtime)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${LEXORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LEXORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT Runtime)

# cmake --build build --target uninstall: removes what the last `cmake --install build` put
# down, as recorded in install_manifest.txt.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)
