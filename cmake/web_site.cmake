# The browser build's text and site (included by cmake/web.cmake):
# - the glyph atlas the page draws its text from, made by the desktop's own
#   text renderer: a small native program of this tree (porpor-glyph-atlas,
#   the kit and porpor-tool's glyph-atlas command) is built for the build
#   machine on the side, and draws every character of the game's sources
#   and catalogues;
# - the songs, left out of the data package and served beside the page, so
#   that only the game, the pictures the title and the field need and the
#   atlas come before the title; the monsters' and the story's pictures
#   (YAYO/*.poru) follow in one packed file after the title;
# - icons, the web app manifest, the loader and the service worker with the
#   release's name written in (web/site_files.py), once the game is linked.

include(ExternalProject)
set(PORPOR_NATIVE_DIR ${CMAKE_BINARY_DIR}/native)
set(PORPOR_ATLAS_TOOL ${PORPOR_NATIVE_DIR}/porpor-glyph-atlas)
find_program(PORPOR_NATIVE_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_NATIVE_CC NAMES cc gcc clang NO_CMAKE_FIND_ROOT_PATH)
set(native_launcher)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(native_launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(porpor_native_atlas_tool
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${PORPOR_NATIVE_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=${PORPOR_NATIVE_CXX}
             -DCMAKE_C_COMPILER=${PORPOR_NATIVE_CC} ${native_launcher}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${PORPOR_NATIVE_DIR} --target porpor-glyph-atlas
  BUILD_BYPRODUCTS ${PORPOR_ATLAS_TOOL}
  BUILD_ALWAYS TRUE
  INSTALL_COMMAND ""
  LOG_CONFIGURE TRUE
  LOG_OUTPUT_ON_FAILURE TRUE)

# Every text the game can draw is written in these files.
file(GLOB_RECURSE PORPOR_TEXT_SOURCES CONFIGURE_DEPENDS
  core/*.cpp core/*.h shell/*.cpp shell/*.h world/*.cpp world/*.h field/*.cpp field/*.h items/*.cpp items/*.h
  events/*.cpp events/*.h battle/*.cpp battle/*.h save/*.cpp save/*.h lang/*.cpp lang/*.h po/*.po)
set(PORPOR_ATLAS ${PORPOR_DATA_DIR}/font/glyphs.png ${PORPOR_DATA_DIR}/font/glyphs.txt)
file(REMOVE_RECURSE ${PORPOR_DATA_DIR}/font/ipag.ttf)
add_custom_command(OUTPUT ${PORPOR_ATLAS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PORPOR_DATA_DIR}/font
  COMMAND ${PORPOR_ATLAS_TOOL} ${PORPOR_ATLAS} ${PORPOR_TEXT_SOURCES}
  DEPENDS porpor_native_atlas_tool ${PORPOR_ATLAS_TOOL} ${PORPOR_TEXT_SOURCES}
  COMMENT "Drawing the glyph atlas with the desktop's text renderer"
  VERBATIM)
add_custom_target(porpor_web_atlas DEPENDS ${PORPOR_ATLAS})
add_dependencies(porpor_web_data porpor_web_atlas)

# The songs stay out of the data package; the page fetches each when it first plays.
set(PORPOR_WEB_SONGS)
set(PORPOR_WEB_SONG_ARGS)
foreach(row IN LISTS PORPOR_SONGS)
  string(REPLACE "=" ";" pair "${row}")
  list(GET pair 1 out)
  list(APPEND PORPOR_WEB_SONGS ${PORPOR_DATA_DIR}/${out})
  list(APPEND PORPOR_WEB_SONG_ARGS --song ${out})
  target_link_options(porpor-web PRIVATE "SHELL:--exclude-file ${PORPOR_DATA_DIR}/${out}")
endforeach()
# The pictures in YAYO are first drawn in battles and late story scenes.
set(PORPOR_WEB_LATER_ARGS)
foreach(picture IN LISTS PORPOR_ART_OUTPUTS)
  if(picture MATCHES "/YAYO/")
    file(RELATIVE_PATH rel ${PORPOR_DATA_DIR} ${picture})
    list(APPEND PORPOR_WEB_LATER_ARGS --later ${rel})
    target_link_options(porpor-web PRIVATE "SHELL:--exclude-file ${picture}")
  endif()
endforeach()
set_property(TARGET porpor-web APPEND PROPERTY LINK_DEPENDS ${PORPOR_ATLAS})

# Icons for the home screen, from the game's icon.
find_program(PORPOR_WEB_RSVG rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
set(PORPOR_WEB_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/io.github.porporquest.PorporQuest.svg)
set(PORPOR_WEB_ICON_ARGS --icon ${PORPOR_WEB_ICON_SVG})
set(PORPOR_WEB_ICONS)
if(PORPOR_WEB_RSVG)
  foreach(size 192 512)
    set(png ${CMAKE_BINARY_DIR}/icons/porpor-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
      COMMAND ${PORPOR_WEB_RSVG} -w ${size} -h ${size} ${PORPOR_WEB_ICON_SVG} -o ${png}
      DEPENDS ${PORPOR_WEB_ICON_SVG}
      VERBATIM)
    list(APPEND PORPOR_WEB_ICONS ${png})
    list(APPEND PORPOR_WEB_ICON_ARGS --icon ${png})
  endforeach()
  # The maskable icon: a launcher may cut it to any shape.
  set(maskable_svg ${CMAKE_BINARY_DIR}/icons/porpor-maskable.svg)
  set(maskable ${CMAKE_BINARY_DIR}/icons/porpor-maskable-512.png)
  add_custom_command(OUTPUT ${maskable}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/maskable_icon.py ${PORPOR_WEB_ICON_SVG} ${maskable_svg}
    COMMAND ${PORPOR_WEB_RSVG} -w 512 -h 512 ${maskable_svg} -o ${maskable}
    DEPENDS ${PORPOR_WEB_ICON_SVG} ${CMAKE_SOURCE_DIR}/web/maskable_icon.py
    VERBATIM)
  list(APPEND PORPOR_WEB_ICONS ${maskable})
  list(APPEND PORPOR_WEB_ICON_ARGS --icon ${maskable})
endif()

# Runs after every build: the release's name is a hash of every file of the site.
add_custom_target(porpor_web_site ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/site_files.py ${PORPOR_WEB_SITE} ${PORPOR_DATA_DIR}
          ${CMAKE_SOURCE_DIR}/web ${PORPOR_WEB_SONG_ARGS} ${PORPOR_WEB_LATER_ARGS} ${PORPOR_WEB_ICON_ARGS}
  DEPENDS ${PORPOR_WEB_ICONS} ${CMAKE_SOURCE_DIR}/web/site_files.py ${CMAKE_SOURCE_DIR}/web/loader.js
          ${CMAKE_SOURCE_DIR}/web/sw.js
  COMMENT "Writing the site's songs, icons, manifest, loader and service worker"
  VERBATIM)
add_dependencies(porpor_web_site porpor-web)
