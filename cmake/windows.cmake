# The Windows edition, cross-built with mingw-w64 (./windows.sh, with
# cmake/mingw-w64.cmake as the toolchain and PORPOR_WIN_PREFIX the libraries
# cross-built from Debian's source packages). The same game library with the
# SDL kit; Windows' own parts of it: the OS services (media/os_windows.cpp),
# text codes from the CP932 tables instead of iconv, and letters from the
# glyph atlas that the Linux kit's renderer bakes at build time (a native
# porpor-glyph-atlas is built for the build machine on the side) instead of
# a system font found by fontconfig. Programs and data are written beside
# each other into the build folder, as in the Linux build.

set(PORPOR_DATA_DIR ${CMAKE_BINARY_DIR})
file(MAKE_DIRECTORY ${PORPOR_DATA_DIR}/gazou ${PORPOR_DATA_DIR}/oto ${PORPOR_DATA_DIR}/YAYO ${PORPOR_DATA_DIR}/font)

if(NOT PORPOR_WIN_PREFIX)
  message(FATAL_ERROR "PORPOR_WIN_PREFIX (the cross-built libraries) is not set: run ./windows.sh build")
endif()
set(PORPOR_WIN_SDL_INCLUDE ${PORPOR_WIN_PREFIX}/include/SDL2)
set(PORPOR_WIN_SDL_LIBS)
foreach(lib SDL2 SDL2_image SDL2_mixer)
  find_library(PORPOR_WIN_${lib} NAMES ${lib} PATHS ${PORPOR_WIN_PREFIX}/lib NO_DEFAULT_PATH REQUIRED)
  list(APPEND PORPOR_WIN_SDL_LIBS ${PORPOR_WIN_${lib}})
endforeach()

set(porpor_warnings -Wall -Wextra -Wno-missing-field-initializers)

# ---- The media kit ------------------------------------------------------------
file(GLOB PORPOR_MEDIA_SOURCES CONFIGURE_DEPENDS media/*.cpp media/sdl/*.cpp media/web/web_text_codes.cpp)
# The shared files and the SDL backend, with the browser's CP932 tables (not
# its backend); not Linux's font, text codes, voice and OS files, the atlas
# baker (it draws with SDL_ttf) or the benchmark's bare window program.
list(FILTER PORPOR_MEDIA_SOURCES EXCLUDE REGEX
  ".*/media/(text_codes|font_lookup_fontconfig|sdl/text_face_ttf|os_posix|sdl/glyph_atlas_bake|speech_dispatcher|(sdl/)?[^/]*_main)\\.cpp$")
add_library(porpor_media STATIC ${PORPOR_MEDIA_SOURCES})
target_include_directories(porpor_media PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(porpor_media PRIVATE ${PORPOR_WIN_SDL_INCLUDE})
target_link_libraries(porpor_media PRIVATE ${PORPOR_WIN_SDL_LIBS} shell32 ole32 uuid psapi)
target_compile_options(porpor_media PRIVATE ${porpor_warnings})
target_compile_definitions(porpor_media PRIVATE UNICODE _UNICODE)
porpor_cp932_table(porpor_media ${CMAKE_BINARY_DIR}/generated)

# ---- The game and the tools -------------------------------------------------------
file(GLOB_RECURSE PORPOR_GAME_SOURCES CONFIGURE_DEPENDS
  core/*.cpp shell/*.cpp world/*.cpp field/*.cpp items/*.cpp events/*.cpp battle/*.cpp save/*.cpp lang/*.cpp)
list(FILTER PORPOR_GAME_SOURCES EXCLUDE REGEX ".*/shell/main/.*")
add_library(porpor_game STATIC ${PORPOR_GAME_SOURCES})
target_include_directories(porpor_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(porpor_game PUBLIC porpor_media)
target_compile_options(porpor_game PRIVATE ${porpor_warnings})
set_source_files_properties(${PORPOR_GAME_SOURCES} PROPERTIES COMPILE_OPTIONS "-fexec-charset=CP932")
set_source_files_properties(shell/settings_file.cpp PROPERTIES COMPILE_OPTIONS "")
porpor_catalogues(porpor_game ${CMAKE_BINARY_DIR}/generated)

# The benchmarks (a counting heap, process timing) and the atlas baker run on
# Linux only; their commands say so here.
file(GLOB PORPOR_TOOL_SOURCES CONFIGURE_DEPENDS tools/*.cpp)
list(FILTER PORPOR_TOOL_SOURCES EXCLUDE REGEX
  ".*/tools/(porpor_tool_main|bench|bench_main|glyph_atlas|glyph_atlas_main|soak|soak_main)\\.cpp$")
add_library(porpor_tools STATIC ${PORPOR_TOOL_SOURCES})
target_link_libraries(porpor_tools PUBLIC porpor_game)
target_compile_options(porpor_tools PRIVATE ${porpor_warnings} -fexec-charset=CP932)

# ---- Resources: the icon, the version and the manifest (UTF-8 code page) ----------
find_program(PORPOR_RSVG rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_CONVERT convert HINTS /usr/bin NO_CMAKE_FIND_ROOT_PATH)
set(porpor_icon_svg ${CMAKE_SOURCE_DIR}/packaging/io.github.porporquest.PorporQuest.svg)
set(porpor_ico ${CMAKE_BINARY_DIR}/windows/porpor.ico)
set(porpor_icon_pngs)
foreach(size 16 32 48 256)
  set(png ${CMAKE_BINARY_DIR}/windows/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
    COMMAND ${PORPOR_RSVG} -w ${size} -h ${size} ${porpor_icon_svg} -o ${png}
    DEPENDS ${porpor_icon_svg} VERBATIM)
  list(APPEND porpor_icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${porpor_ico}
  COMMAND ${PORPOR_CONVERT} ${porpor_icon_pngs} ${porpor_ico}
  DEPENDS ${porpor_icon_pngs} VERBATIM)
set(PORPOR_WIN_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
foreach(program porpor porpor-tool)
  if(program STREQUAL "porpor")
    set(PORPOR_WIN_DESCRIPTION "Porpor Quest")
  else()
    set(PORPOR_WIN_DESCRIPTION "Porpor Quest developer tool")
  endif()
  set(PORPOR_WIN_PROGRAM ${program})
  set(PORPOR_WIN_ICON ${porpor_ico})
  set(PORPOR_WIN_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/porpor.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/resources.rc.in ${CMAKE_BINARY_DIR}/windows/${program}.rc @ONLY)
  set_source_files_properties(${CMAKE_BINARY_DIR}/windows/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${porpor_ico};${CMAKE_SOURCE_DIR}/packaging/windows/porpor.manifest")
endforeach()

# The game is a window program (no console pops up); started from a
# console, it writes its --help there. porpor-tool is a console program.
add_executable(porpor WIN32 shell/main/porpor_main.cpp ${CMAKE_BINARY_DIR}/windows/porpor.rc)
target_link_libraries(porpor PRIVATE porpor_game)
set_source_files_properties(shell/main/porpor_main.cpp PROPERTIES COMPILE_OPTIONS "-fexec-charset=CP932")
add_executable(porpor-tool tools/porpor_tool_main.cpp tools/tools_linux_only.cpp
  ${CMAKE_BINARY_DIR}/windows/porpor-tool.rc)
target_link_libraries(porpor-tool PRIVATE porpor_tools)
target_compile_definitions(porpor PRIVATE PORPOR_VERSION="${PROJECT_VERSION}")
target_compile_definitions(porpor-tool PRIVATE PORPOR_VERSION="${PROJECT_VERSION}")

# ---- Data: the pictures and music, baked as on Linux, and the glyph atlas ------------
include(${CMAKE_SOURCE_DIR}/assets/art.cmake)
include(${CMAKE_SOURCE_DIR}/assets/music.cmake)

include(ExternalProject)
set(PORPOR_NATIVE_DIR ${CMAKE_BINARY_DIR}/native)
set(PORPOR_ATLAS_TOOL ${PORPOR_NATIVE_DIR}/porpor-glyph-atlas)
find_program(PORPOR_NATIVE_CXX NAMES c++ g++ NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_NATIVE_CC NAMES cc gcc NO_CMAKE_FIND_ROOT_PATH)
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
add_custom_command(OUTPUT ${PORPOR_ATLAS}
  COMMAND ${PORPOR_ATLAS_TOOL} ${PORPOR_ATLAS} ${PORPOR_TEXT_SOURCES}
  DEPENDS porpor_native_atlas_tool ${PORPOR_ATLAS_TOOL} ${PORPOR_TEXT_SOURCES}
  COMMENT "Drawing the glyph atlas with the Linux kit's text renderer"
  VERBATIM)
add_custom_target(porpor_windows_atlas ALL DEPENDS ${PORPOR_ATLAS})
file(WRITE ${CMAKE_BINARY_DIR}/windows/version.txt "${PROJECT_VERSION}")
