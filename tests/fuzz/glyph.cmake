# A button glyph: its bitmap read under the glyph bounds, then its mask.
# Seeded with the shipped glyphs and the bitmap reader's small seeds.
set(glyph_seeds ${CMAKE_CURRENT_BINARY_DIR}/seeds/glyph_fuzz)
file(COPY ${CMAKE_SOURCE_DIR}/content/glyphs/ DESTINATION ${glyph_seeds} FILES_MATCHING PATTERN "*.bmp")
file(COPY ${CMAKE_CURRENT_LIST_DIR}/corpus/bitmap/ DESTINATION ${glyph_seeds})
tcm_fuzz_target(glyph_fuzz SOURCE ${CMAKE_CURRENT_LIST_DIR}/glyph_fuzz.cpp LIBS tcm_graphics
  DICT ${CMAKE_CURRENT_LIST_DIR}/picture.dict CORPUS ${glyph_seeds} SECONDS 20)
