# Bakes every picture of the game from the drawings in assets/art into
# ${PORPOR_DATA_DIR}/gazou (24-bit BMP, magenta = transparent) and YAYO (PNG
# named .poru). One script renders all of them in a few seconds.

# The build machine's own tools, also when the game itself is cross-compiled.
find_program(PORPOR_PYTHON3 python3 NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_RSVG rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_CONVERT convert HINTS /usr/bin NO_CMAKE_FIND_ROOT_PATH)
foreach(tool PORPOR_PYTHON3 PORPOR_RSVG PORPOR_CONVERT)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not found: the art bake needs python3, rsvg-convert (librsvg2-bin) "
                        "and ImageMagick's convert (run ./setup.sh)")
  endif()
endforeach()

set(PORPOR_ART_SRC ${CMAKE_CURRENT_LIST_DIR}/art)
file(GLOB PORPOR_ART_SOURCES CONFIGURE_DEPENDS ${PORPOR_ART_SRC}/*.py)
# Re-list the outputs whenever a drawing changes: the script is the one list of names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PORPOR_ART_SOURCES})
execute_process(
  COMMAND ${PORPOR_PYTHON3} ${PORPOR_ART_SRC}/bake_art.py --list
  OUTPUT_VARIABLE PORPOR_ART_NAMES OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE PORPOR_ART_LIST_RESULT)
if(NOT PORPOR_ART_LIST_RESULT EQUAL 0)
  message(FATAL_ERROR "assets/art/bake_art.py --list failed")
endif()
set(PORPOR_ART_OUTPUTS)
foreach(name IN LISTS PORPOR_ART_NAMES)
  list(APPEND PORPOR_ART_OUTPUTS ${PORPOR_DATA_DIR}/${name})
endforeach()

add_custom_command(
  OUTPUT ${PORPOR_ART_OUTPUTS}
  COMMAND ${PORPOR_PYTHON3} ${PORPOR_ART_SRC}/bake_art.py ${PORPOR_DATA_DIR}
          --work ${CMAKE_BINARY_DIR}/art_work --rsvg ${PORPOR_RSVG} --convert ${PORPOR_CONVERT}
  DEPENDS ${PORPOR_ART_SOURCES}
  COMMENT "Baking pictures into gazou and YAYO"
  VERBATIM)
add_custom_target(porpor_art ALL DEPENDS ${PORPOR_ART_OUTPUTS})
