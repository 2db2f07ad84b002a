# Clang builds (the save-load fuzzer, the browser build) have no
# -fexec-charset=CP932: they compile copies of the game sources whose
# Japanese texts are written as Shift-JIS escapes (cmake/cp932_sources.py).
#   porpor_cp932_sources(OUT_VAR DIR...)
# copies DIR... under ${CMAKE_BINARY_DIR}/cp932 now and before every build
# (target porpor_cp932_sources; only changed files are rewritten), and sets
# OUT_VAR to the copied .cpp files and PORPOR_CP932_ROOT to the copies' root,
# which goes first on the include path.

function(porpor_cp932_sources out)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(root ${CMAKE_BINARY_DIR}/cp932)
  set(convert ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/cp932_sources.py ${CMAKE_SOURCE_DIR} ${root} ${ARGN})
  execute_process(COMMAND ${convert} COMMAND_ERROR_IS_FATAL ANY)
  if(NOT TARGET porpor_cp932_sources)
    add_custom_target(porpor_cp932_sources COMMAND ${convert} COMMENT "Copying the game sources with Shift-JIS texts")
  endif()
  set(files)
  foreach(d ${ARGN})
    # A source added or removed configures again, so the copies follow.
    file(GLOB_RECURSE watched CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h)
    file(GLOB_RECURSE part ${root}/${d}/*.cpp)
    list(APPEND files ${part})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
  set(PORPOR_CP932_ROOT ${root} PARENT_SCOPE)
endfunction()
