# Run by cpack between staging the install and packing the .deb: Debian
# keeps games in /usr/games (on every user's PATH), so the game and its tool
# move there from /usr/bin. They still find the data as ../share/porpor-quest.
set(porpor_usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${porpor_usr}/games)
file(CHMOD ${porpor_usr}/games DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
foreach(program porpor porpor-tool)
  file(RENAME ${porpor_usr}/bin/${program} ${porpor_usr}/games/${program})
endforeach()
file(GLOB porpor_left ${porpor_usr}/bin/*)
if(NOT porpor_left)
  file(REMOVE_RECURSE ${porpor_usr}/bin)
endif()
