# Reliability: the long random-input run (porpor-soak) and, with PORPOR_FUZZ
# in a clang build, the libFuzzer target over the whole load of a saved game.
# Included by the top-level CMakeLists.txt after the game and tool libraries.

# ---- porpor-soak: seeded random keys through the real frame loop -------------
# Its main lives in tools/ beside the run (tools/soak.cpp), but not in the
# tool library, where the tests use the run.
get_target_property(porpor_tool_sources porpor_tools SOURCES)
list(FILTER porpor_tool_sources EXCLUDE REGEX ".*/tools/soak_main\\.cpp$")
set_property(TARGET porpor_tools PROPERTY SOURCES ${porpor_tool_sources})
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/soak_main.cpp)
  # Built from the game library alone, so it never waits on other tools.
  add_executable(porpor-soak tools/soak_main.cpp tools/soak.cpp)
  target_link_libraries(porpor-soak PRIVATE porpor_game)
  target_compile_options(porpor-soak PRIVATE -Wall -Wextra -Wno-missing-field-initializers -fexec-charset=CP932)
endif()

# ---- Fuzzing the save load ----------------------------------------------------
# Configure a separate build dir with CXX=clang++ and -DPORPOR_FUZZ=ON, then
# build the target save_load_fuzzer only (tests and data are not needed).
option(PORPOR_FUZZ "Build the libFuzzer target over loading a saved game (clang only)" OFF)
if(PORPOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "PORPOR_FUZZ needs clang (CXX=clang++): the fuzz target is not built")
  else()
    # The game sources as Shift-JIS-escaped copies, instrumented for
    # coverage; media/ is UTF-8 and built as it is.
    include(${CMAKE_SOURCE_DIR}/cmake/cp932_sources.cmake)
    porpor_cp932_sources(porpor_cp932_game core shell world field items events battle save lang)
    set(porpor_fuzz_sources ${PORPOR_MEDIA_SOURCES} ${porpor_cp932_game})
    list(FILTER porpor_fuzz_sources EXCLUDE REGEX ".*/shell/main/.*")
    set(porpor_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -g -Wno-invalid-source-encoding)
    add_library(porpor_game_fuzz STATIC ${porpor_fuzz_sources})
    # The catalogues' Japanese keys escaped as the game's texts are.
    porpor_catalogues(porpor_game_fuzz ${CMAKE_BINARY_DIR}/generated_cp932 ESCAPED)
    add_dependencies(porpor_game_fuzz porpor_cp932_sources)
    target_include_directories(porpor_game_fuzz PUBLIC ${PORPOR_CP932_ROOT} ${CMAKE_SOURCE_DIR})
    target_link_libraries(porpor_game_fuzz PUBLIC PkgConfig::SDL2 PRIVATE PkgConfig::FONTCONFIG)
    target_compile_options(porpor_game_fuzz PRIVATE ${porpor_fuzz_flags})
    add_executable(save_load_fuzzer fuzz/save_load_fuzzer.cpp)
    target_link_libraries(save_load_fuzzer PRIVATE porpor_game_fuzz)
    target_compile_options(save_load_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(save_load_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_compile_definitions(save_load_fuzzer PRIVATE PORPOR_DATA_DIR="${PORPOR_DATA_DIR}")
  endif()
endif()
