# The eye chart's SVG source: every word but the title banner lies where the
# viewer can scroll it into view, and is large enough to read.
tcm_gtest(content_eye_chart_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/eye_chart_test.cpp LIBS Qt6::Core)
target_compile_definitions(content_eye_chart_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
