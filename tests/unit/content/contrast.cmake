# Every text on the pictures and glyphs stands out from what lies behind it
# (WCAG AA, 4.5:1), judged pixel by pixel on the rendered SVG sources.
find_package(Qt6 REQUIRED COMPONENTS Svg)
tcm_gtest(content_contrast_tests OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/contrast_test.cpp LIBS Qt6::Gui Qt6::Svg)
target_compile_definitions(content_contrast_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
