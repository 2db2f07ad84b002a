# The Debian package: `cpack -G DEB` in the build folder makes
# porpor-quest_VERSION_ARCH.deb from the install rules, under /usr (the game
# and its tool in /usr/games), with its library dependencies read from the
# binaries and the font it draws text with.
# Also the test that builds, inspects, unpacks and starts it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME porpor-quest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Porpor Quest developers")
set(CPACK_PACKAGE_CONTACT "The Porpor Quest developers <porporquest@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_games_layout.cmake)
# Folders 0755 whatever the umask of the machine that packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# Speech (--speech, F2) loads libspeechd at run time: the game plays without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS speech-dispatcher)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The first line is the synopsis, the rest the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "single-player role-playing game of a young singer
Porpor Quest (ポルポルクエスト) is a complete role-playing game in a
640x480 window, played with the keyboard. A young singer travels from her
home village to towns, a castle, caves and towers and the world map between
them: she talks to people, opens chests, shops, and fights monsters in
turn-based battles with weapons, magic and items.
.
The window scales by whole numbers with sharp pixels; Alt+Enter or F11
switch to fullscreen and F12 saves a screenshot. The package also holds
porpor-tool, the developers' tool for replays, map pictures and save files.")
include(CPack)

# ---- Test (registered with CTest once the top level enables testing) ---------
add_test(NAME packaging_deb
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/packaging/deb_test.sh ${CMAKE_BINARY_DIR} ${PORPOR_APP_ID} ${PROJECT_VERSION})
set_tests_properties(packaging_deb PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE SKIP_RETURN_CODE 77 LABELS long)
