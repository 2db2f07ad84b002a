# Installing the game the way a Linux desktop expects it: the game and
# porpor-tool, its data (pictures and music; never a save, never a font), a
# desktop entry, icons, AppStream metainfo, a man page and the licence under
# one reverse-DNS id. Also the tests of the packaging and of the real window.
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
# The tool finds the installed data the same way, and never saves into it.
target_compile_definitions(porpor_tools PRIVATE PORPOR_INSTALL_DATA_REL="${PORPOR_DATA_REL}"
  PORPOR_INSTALL_DATA_FULL="${CMAKE_INSTALL_FULL_DATADIR}/porpor-quest")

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
install(DIRECTORY ${PORPOR_DATA_DIR}/gazou ${PORPOR_DATA_DIR}/oto ${PORPOR_DATA_DIR}/YAYO
  DESTINATION ${PORPOR_INSTALL_DATA}
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.png" PATTERN "*.mp3" PATTERN "*.poru"
  PATTERN "55.poru" EXCLUDE)
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PORPOR_PACKAGING}/${PORPOR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man page and changelog are installed compressed, as Debian's policy asks
# (-n: no name or time stamp inside, so the package is reproducible).
find_program(PORPOR_GZIP gzip REQUIRED)
set(PORPOR_DOC_BUILD ${CMAKE_BINARY_DIR}/packaging)
foreach(doc porpor.6 porpor-tool.1 changelog)
  add_custom_command(
    OUTPUT ${PORPOR_DOC_BUILD}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PORPOR_DOC_BUILD}
    COMMAND ${PORPOR_GZIP} -9 -n -c ${PORPOR_PACKAGING}/${doc} > ${PORPOR_DOC_BUILD}/${doc}.gz
    DEPENDS ${PORPOR_PACKAGING}/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
endforeach()
add_custom_target(porpor_docs ALL DEPENDS
  ${PORPOR_DOC_BUILD}/porpor.6.gz ${PORPOR_DOC_BUILD}/porpor-tool.1.gz ${PORPOR_DOC_BUILD}/changelog.gz)
install(FILES ${PORPOR_DOC_BUILD}/porpor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PORPOR_DOC_BUILD}/porpor-tool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence as Debian's machine-readable copyright file, made from LICENSE
# so the text has one home.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE porpor_licence)
string(REGEX MATCH "Copyright \\(c\\) [^\n]*" porpor_copyright_line "${porpor_licence}")
string(REGEX REPLACE "^Copyright \\(c\\) " "" porpor_copyright_holder "${porpor_copyright_line}")
string(REGEX REPLACE "\n+$" "" porpor_licence "${porpor_licence}")
string(REGEX REPLACE "\n\n" "\n.\n" porpor_licence "${porpor_licence}")
string(REGEX REPLACE "\n" "\n " porpor_licence " ${porpor_licence}")
file(WRITE ${PORPOR_DOC_BUILD}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: porpor-quest

Files: *
Copyright: ${porpor_copyright_holder}
License: Expat
${porpor_licence}
")
set(PORPOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/porpor-quest)
install(FILES ${PORPOR_DOC_BUILD}/copyright ${PORPOR_DOC_BUILD}/changelog.gz DESTINATION ${PORPOR_DOC_DIR})

# ---- Tests (registered with CTest once the top level enables testing) ---------
set(PORPOR_PACKAGING_TESTS ${CMAKE_SOURCE_DIR}/tests/packaging)
add_test(NAME packaging_validate
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/validate_packaging.sh ${PORPOR_PACKAGING} ${PORPOR_APP_ID})
set_tests_properties(packaging_validate PROPERTIES SKIP_RETURN_CODE 77 LABELS e2e)
add_test(NAME packaging_install
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/install_test.sh ${CMAKE_BINARY_DIR} ${PORPOR_APP_ID})
set_tests_properties(packaging_install PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77 LABELS long)
add_test(NAME window_comfort
  COMMAND sh ${PORPOR_PACKAGING_TESTS}/window_comfort.sh $<TARGET_FILE:porpor> ${CMAKE_BINARY_DIR})
set_tests_properties(window_comfort PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77 LABELS long)
