# The browser build, configured with emcmake (./web.sh): the same game
# library compiled to WebAssembly with the browser backend of the media kit,
# our own page and a data package, written to ${CMAKE_BINARY_DIR}/web as a
# static site (index.html, porpor.js, porpor.wasm, porpor.data).

set(PORPOR_WEB_SITE ${CMAKE_BINARY_DIR}/web)
set(PORPOR_DATA_DIR ${CMAKE_BINARY_DIR}/data)

find_path(PORPOR_STB_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PORPOR_STB_DIR)
  message(FATAL_ERROR "stb_image.h (libstb-dev) not found: run ./web.sh")
endif()

# ---- The data package: pictures, sounds and the glyph atlas under /game --------------
file(MAKE_DIRECTORY ${PORPOR_DATA_DIR}/gazou ${PORPOR_DATA_DIR}/oto ${PORPOR_DATA_DIR}/YAYO ${PORPOR_WEB_SITE})
# Baked here by the same rules as the desktop's. Each bake rule belongs to its
# one target (porpor_art, porpor_music): a second target listing the same
# outputs would run the same rule twice at once over the same scratch files.
include(${CMAKE_SOURCE_DIR}/assets/art.cmake)
include(${CMAKE_SOURCE_DIR}/assets/music.cmake)
add_custom_target(porpor_web_data)
add_dependencies(porpor_web_data porpor_art porpor_music)

# ---- The game, the browser backend and the page's hooks -----------------------------
include(${CMAKE_SOURCE_DIR}/cmake/cp932_sources.cmake)
porpor_cp932_sources(porpor_web_game core shell world field items events battle save lang tools)
list(FILTER porpor_web_game EXCLUDE REGEX ".*/shell/main/.*")
# Of the developer tools, only what the page's test hooks need.
list(FILTER porpor_web_game EXCLUDE REGEX ".*/cp932/tools/.*")
list(APPEND porpor_web_game ${PORPOR_CP932_ROOT}/tools/state_dump.cpp ${PORPOR_CP932_ROOT}/tools/setup_commands.cpp)
file(GLOB porpor_web_media CONFIGURE_DEPENDS
  media/web/*.cpp media/glyph_text.cpp media/text_audit.cpp media/key_map.cpp media/key_bindings.cpp media/pad_map.cpp
  media/frame_pace.cpp media/user_folders.cpp media/safe_file.cpp media/started_sounds.cpp media/os_posix.cpp)

add_executable(porpor-web web/web_main.cpp ${porpor_web_game} ${porpor_web_media})
# The browser's C library has no CP932: its text codes come from a table.
porpor_cp932_table(porpor-web ${CMAKE_BINARY_DIR}/generated)
# The message catalogues, their Japanese keys escaped as the game's texts are.
porpor_catalogues(porpor-web ${CMAKE_BINARY_DIR}/generated ESCAPED)
add_dependencies(porpor-web porpor_cp932_sources porpor_web_data)
target_include_directories(porpor-web PRIVATE ${PORPOR_CP932_ROOT} ${CMAKE_SOURCE_DIR} ${PORPOR_STB_DIR}
  ${CMAKE_BINARY_DIR}/generated)
target_compile_options(porpor-web PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
set_source_files_properties(media/web/web_canvas.cpp PROPERTIES COMPILE_OPTIONS "-Wno-unused-function;-Wno-sign-compare")
set_target_properties(porpor-web PROPERTIES OUTPUT_NAME porpor SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${PORPOR_WEB_SITE}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/media/web/web_backend.js;${CMAKE_SOURCE_DIR}/media/web/web_start.js;${PORPOR_ART_OUTPUTS};${PORPOR_MUSIC_OUTPUTS}")
target_link_options(porpor-web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  --js-library ${CMAKE_SOURCE_DIR}/media/web/web_backend.js
  --pre-js ${CMAKE_SOURCE_DIR}/media/web/web_start.js
  --preload-file ${PORPOR_DATA_DIR}@/game)
# Debian's emscripten finds its JavaScript optimiser's parser (node-acorn) only here.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set_target_properties(porpor-web PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_CXX_LINKER_LAUNCHER}")

# The page of our own (Emscripten's HTML output step does not work here).
foreach(page index.html page.js page.css touch.js speech.js speech.css)
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${PORPOR_WEB_SITE}/${page} COPYONLY)
endforeach()

# The glyph atlas, the songs beside the page, and the site's own files.
include(${CMAKE_SOURCE_DIR}/cmake/web_site.cmake)
