# Stored strings to the held text of a locale's character set and back, under
# the sets the program meets; the first byte of an input picks the set.
tcm_fuzz_target(text_fuzz SOURCE ${CMAKE_CURRENT_LIST_DIR}/text_fuzz.cpp LIBS tcm_text
  CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/text SECONDS 20)
