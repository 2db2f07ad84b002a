# porpor-bench: the benchmark of `porpor-tool bench` with a counting heap
# (malloc and operator new replaced in tools/bench_main.cpp, so only this
# executable carries them). porpor-tool bench hands over to it when present.
add_executable(porpor-bench tools/bench_main.cpp)
target_link_libraries(porpor-bench PRIVATE porpor_tools)
target_compile_options(porpor-bench PRIVATE -Wall -Wextra)
add_dependencies(porpor-tool porpor-bench)
