# porpor-bench: the benchmark of `porpor-tool bench` with a counting heap
# (malloc and operator new replaced in tools/bench_main.cpp, so only this
# executable carries them). porpor-tool bench hands over to it when present.
add_executable(porpor-bench tools/bench_main.cpp)
target_link_libraries(porpor-bench PRIVATE porpor_tools)
target_compile_options(porpor-bench PRIVATE -Wall -Wextra)
add_dependencies(porpor-tool porpor-bench)

# porpor-bare-window: the least SDL program that shows a picture at 60 fps,
# linked to SDL alone; the benchmark's yardstick for idle cost and start-up.
pkg_check_modules(SDL2_ALONE REQUIRED IMPORTED_TARGET sdl2)
add_executable(porpor-bare-window media/sdl/bare_window_main.cpp)
target_link_libraries(porpor-bare-window PRIVATE PkgConfig::SDL2_ALONE)
target_compile_options(porpor-bare-window PRIVATE -Wall -Wextra)
add_dependencies(porpor-tool porpor-bare-window)
