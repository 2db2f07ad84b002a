# Bakes the music and sound effects from the sources in assets/music into
# ${PORPOR_DATA_DIR}/oto and YAYO: song tables -> MIDI -> fluidsynth -> lame.
# Each file is its own command, so editing one song re-renders only that song.

# The tools and the sound font are the build machine's own, also when the game
# itself is cross-compiled (the browser build searches its sysroot otherwise).
find_program(PORPOR_PYTHON3 python3 NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_FLUIDSYNTH fluidsynth NO_CMAKE_FIND_ROOT_PATH)
find_program(PORPOR_LAME lame NO_CMAKE_FIND_ROOT_PATH)
find_file(PORPOR_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
foreach(tool PORPOR_PYTHON3 PORPOR_FLUIDSYNTH PORPOR_LAME PORPOR_SOUNDFONT)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not found: the music bake needs python3, fluidsynth, lame and "
                        "timgm6mb-soundfont (run ./setup.sh)")
  endif()
endforeach()

set(PORPOR_MUSIC_SRC ${CMAKE_CURRENT_LIST_DIR}/music)
set(PORPOR_MUSIC_WORK ${CMAKE_BINARY_DIR}/music_work)
set(PORPOR_MUSIC_OUTPUTS)

# song module = baked file (the final battle's music hides in YAYO under a picture-like name)
set(PORPOR_SONGS
  field.py=oto/field.mp3
  mati.py=oto/mati.mp3
  danjon.py=oto/danjon.mp3
  teki.py=oto/teki.mp3
  final_battle.py=YAYO/00.poru)
foreach(row IN LISTS PORPOR_SONGS)
  string(REPLACE "=" ";" pair "${row}")
  list(GET pair 0 module)
  list(GET pair 1 out)
  add_custom_command(
    OUTPUT ${PORPOR_DATA_DIR}/${out}
    COMMAND ${PORPOR_PYTHON3} ${PORPOR_MUSIC_SRC}/bake.py ${PORPOR_MUSIC_SRC}/${module} ${PORPOR_DATA_DIR}/${out}
            --work ${PORPOR_MUSIC_WORK} --fluidsynth ${PORPOR_FLUIDSYNTH} --lame ${PORPOR_LAME}
            --soundfont ${PORPOR_SOUNDFONT}
    DEPENDS ${PORPOR_MUSIC_SRC}/${module} ${PORPOR_MUSIC_SRC}/bake.py ${PORPOR_MUSIC_SRC}/compose.py
    COMMENT "Baking music ${out}"
    VERBATIM)
  list(APPEND PORPOR_MUSIC_OUTPUTS ${PORPOR_DATA_DIR}/${out})
endforeach()

set(PORPOR_EFFECTS hitP hitT blocked wayout beside)
list(TRANSFORM PORPOR_EFFECTS PREPEND ${PORPOR_DATA_DIR}/oto/ OUTPUT_VARIABLE PORPOR_EFFECT_FILES)
list(TRANSFORM PORPOR_EFFECT_FILES APPEND .mp3)
add_custom_command(
  OUTPUT ${PORPOR_EFFECT_FILES}
  COMMAND ${PORPOR_PYTHON3} ${PORPOR_MUSIC_SRC}/hits.py ${PORPOR_DATA_DIR}/oto
          --work ${PORPOR_MUSIC_WORK} --lame ${PORPOR_LAME}
  DEPENDS ${PORPOR_MUSIC_SRC}/hits.py
  COMMENT "Synthesising the sound effects"
  VERBATIM)
list(APPEND PORPOR_MUSIC_OUTPUTS ${PORPOR_EFFECT_FILES})

add_custom_target(porpor_music ALL DEPENDS ${PORPOR_MUSIC_OUTPUTS})
