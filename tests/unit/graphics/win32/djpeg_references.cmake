# Writes djpeg's decode of each JPEG file given to OUT/<file name>.ppm, with
# the program's settings. Arguments: DJPEG, OUT, FILES (a list).
file(MAKE_DIRECTORY ${OUT})
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${DJPEG} -dct float -rgb -ppm -outfile ${OUT}/${name}.ppm ${file}
                  RESULT_VARIABLE rc ERROR_QUIET)
  # 2 is djpeg's "decoded, with warnings" (a file cut short).
  if(NOT rc EQUAL 0 AND NOT rc EQUAL 2)
    message(FATAL_ERROR "djpeg failed (${rc}) on ${file}")
  endif()
endforeach()
