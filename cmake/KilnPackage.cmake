# A Debian package of what `cmake --install` puts in place: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kiln)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kiln")
set(CPACK_PACKAGE_CONTACT "Kiln developers <kiln@kiln.example>")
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
include(CPack)
