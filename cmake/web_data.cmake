# cmake -DFROM=DESKTOP_BUILD -DTO=DATA_DIR -DSTAMP=FILE -P web_data.cmake:
# copies the baked gazou, oto and YAYO of a desktop build for the browser's
# data package, without the saved game and temporary files runs leave in YAYO.
foreach(dir gazou oto YAYO)
  file(GLOB files ${FROM}/${dir}/*)
  list(FILTER files EXCLUDE REGEX "/(55\\.poru|[^/]*\\.dat|[^/]*\\.tmp)$")
  file(COPY ${files} DESTINATION ${TO}/${dir})
endforeach()
file(TOUCH ${STAMP})
