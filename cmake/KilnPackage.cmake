# A Debian package of what `cmake --install` puts in place: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kiln)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kiln")
# Whoever ships the package names themselves here; the project has no mailbox of its own, and a
# reserved domain never reaches a stranger.
set(KILN_PACKAGE_MAINTAINER "Kiln developers <kiln@kiln.invalid>" CACHE STRING
  "the Debian package's maintainer, \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${KILN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game about a small agency of monster streamers")
set(CPACK_PACKAGE_DESCRIPTION "Pair a monster streamer with an item and start a recording, which finishes in
real time, also while the game is closed. Collect subscribers and coins, climb
the ranks and unlock story chapters. All texts in the game are Japanese.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries' packages from what the binary links; the rest is what the game starts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin, xdg-utils, xdg-user-dirs")
# Debian's layout for a game (cmake/KilnDebianLayout.cmake), with what it needs to know.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/KilnDebianLayout.cmake)
set(CPACK_KILN_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/content/desktop/debian)
set(CPACK_KILN_SYMBOLS_FILE ${CMAKE_BINARY_DIR}/kiln.debug)
set(CPACK_KILN_FALLBACK_FONT_COPYRIGHT /usr/share/doc/fonts-vlgothic/copyright)
include(CPack)
