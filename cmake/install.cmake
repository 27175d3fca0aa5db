# What `cmake --install` puts where, under any prefix: the program with its companions beside
# it (Tools starts them from the program's own folder), the desktop entry, the icon, the
# AppStream metadata and the manual page.
include(GNUInstallDirs)

set(OCTOPAD_APP_ID com.corvanel.Octopad)

install(TARGETS octopad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(companion IN ITEMS abacus radix)
  if(TARGET ${companion})
    install(TARGETS ${companion} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES res/desktop/${OCTOPAD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/desktop/${OCTOPAD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/icons/octopad.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${OCTOPAD_APP_ID}.svg)
foreach(size IN ITEMS 16 32 48 256)
  install(FILES res/icons/octopad-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${OCTOPAD_APP_ID}.png)
endforeach()
install(FILES res/man/octopad.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
