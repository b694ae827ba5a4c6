# The chart sources: text sizes that read on screen, and the footer every
# chart carries.
tcm_gtest(chart_legibility_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/chart_legibility_test.cpp LIBS Qt6::Core)
target_compile_definitions(chart_legibility_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
