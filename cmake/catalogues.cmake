# The message catalogues: po/<code>.po becomes <out_dir>/catalogue_<code>.inc,
# the rows of a lookup table that lang/lang.cpp includes. Every build (the
# desktop, the browser, the fuzzer) makes them through this one function.
#
#   porpor_catalogues(TARGET OUT_DIR [ESCAPED] [PO_FILES file...])
#
# ESCAPED: every non-ASCII character written as octal escapes of its
# Shift-JIS bytes, for compilers without -fexec-charset=CP932 (clang, emcc).
# PO_FILES: the catalogues to make (default: every po/*.po).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(porpor_catalogues target out_dir)
  cmake_parse_arguments(arg "ESCAPED" "" "PO_FILES" ${ARGN})
  if(NOT arg_PO_FILES)
    file(GLOB arg_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  endif()
  file(MAKE_DIRECTORY ${out_dir})
  set(to_table ${CMAKE_SOURCE_DIR}/lang/po_to_table.py)
  foreach(po ${arg_PO_FILES})
    get_filename_component(code ${po} NAME_WE)
    set(inc ${out_dir}/catalogue_${code}.inc)
    if(arg_ESCAPED)
      set(escape ${CMAKE_SOURCE_DIR}/cmake/cp932_sources.py)
      add_custom_command(OUTPUT ${inc}
        COMMAND ${Python3_EXECUTABLE} ${to_table} ${po} ${inc}.utf8
        COMMAND ${Python3_EXECUTABLE} ${escape} --file ${inc}.utf8 ${inc}
        DEPENDS ${po} ${to_table} ${escape}
        COMMENT "Generating the catalogue table of ${code} from ${po}" VERBATIM)
    else()
      add_custom_command(OUTPUT ${inc}
        COMMAND ${Python3_EXECUTABLE} ${to_table} ${po} ${inc}
        DEPENDS ${po} ${to_table}
        COMMENT "Generating the catalogue table of ${code} from ${po}" VERBATIM)
    endif()
    target_sources(${target} PRIVATE ${inc})
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${out_dir})
endfunction()

# The CP932 <-> Unicode tables of the browser's text codes
# (media/web/web_text_codes.cpp), written from Python's cp932 codec
# (cmake/cp932_table.py) as OUT_DIR/cp932_table.inc for TARGET: the browser
# build compiles them, and the tests compile the browser's text codes
# natively with them.
#
#   porpor_cp932_table(TARGET OUT_DIR)
function(porpor_cp932_table target out_dir)
  file(MAKE_DIRECTORY ${out_dir})
  set(inc ${out_dir}/cp932_table.inc)
  add_custom_command(OUTPUT ${inc}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/cp932_table.py ${inc}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/cp932_table.py
    COMMENT "Writing the CP932 tables" VERBATIM)
  target_sources(${target} PRIVATE ${inc})
  target_include_directories(${target} BEFORE PRIVATE ${out_dir})
endfunction()
