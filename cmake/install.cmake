# Installing the game the way a Linux desktop expects it: the game and
# porpor-tool, its data (pictures, music, font; never a save), a desktop
# entry, icons, AppStream metainfo and a man page under one reverse-DNS id.
# Also the tests of the packaging and of the real window's comforts.
include(GNUInstallDirs)

set(PORPOR_APP_ID io.github.porporquest.PorporQuest)
set(PORPOR_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(PORPOR_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/porpor-quest)

# The installed game finds its data from its own folder, wherever the prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(PORPOR_DATA_REL "${CMAKE_INSTALL_DATADIR}/porpor-quest")
else()
  file(RELATIVE_PATH PORPOR_DATA_REL ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/porpor-quest)
endif()
target_compile_definitions(porpor PRIVATE PORPOR_INSTALL_DATA_REL="${PORPOR_DATA_REL}")

# The 48 px icon is baked from the scalable one.
find_program(PORPOR_RSVG rsvg-convert)
set(PORPOR_ICON_PNG ${CMAKE_BINARY_DIR}/packaging/${PORPOR_APP_ID}.png)
if(PORPOR_RSVG)
  add_custom_command(
    OUTPUT ${PORPOR_ICON_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${PORPOR_RSVG} -w 48 -h 48 ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.svg -o ${PORPOR_ICON_PNG}
    DEPENDS ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.svg
    COMMENT "Baking the 48 px icon"
    VERBATIM)
  add_custom_target(porpor_icon ALL DEPENDS ${PORPOR_ICON_PNG})
  install(FILES ${PORPOR_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
endif()

install(TARGETS porpor porpor-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Only the baked data: a game saved while playing from the build folder
# (55.poru and its temporary files) stays behind.
install(DIRECTORY ${PORPOR_DATA_DIR}/gazou ${PORPOR_DATA_DIR}/oto ${PORPOR_DATA_DIR}/YAYO ${PORPOR_DATA_DIR}/font
  DESTINATION ${PORPOR_INSTALL_DATA}
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.png" PATTERN "*.mp3" PATTERN "*.poru" PATTERN "*.ttf"
  PATTERN "55.poru" EXCLUDE)
if(EXISTS /usr/share/doc/fonts-ipafont-gothic/copyright)
  install(FILES /usr/share/doc/fonts-ipafont-gothic/copyright
    DESTINATION ${PORPOR_INSTALL_DATA}/font RENAME ipag-copyright.txt)
endif()
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PORPOR_PACKAGING}/porpor.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# ---- Tests (registered with CTest once the top level enables testing) ---------
set(PORPOR_PACKAGING_TESTS ${CMAKE_SOURCE_DIR}/tests/packaging)
add_test(NAME packaging_validate
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/validate_packaging.sh ${PORPOR_PACKAGING} ${PORPOR_APP_ID})
set_tests_properties(packaging_validate PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME packaging_install
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/install_test.sh ${CMAKE_BINARY_DIR} ${PORPOR_APP_ID})
set_tests_properties(packaging_install PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
add_test(NAME window_comfort
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/window_comfort.sh $<TARGET_FILE:porpor> ${CMAKE_BINARY_DIR})
set_tests_properties(window_comfort PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
