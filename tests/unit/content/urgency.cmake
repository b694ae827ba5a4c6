# The advice to see a doctor: the shared jaundice rule wherever jaundice comes
# up, and the eye chart's cards and warning strip saying the same of each sign.
tcm_gtest(content_urgency_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/urgency_test.cpp LIBS Qt6::Core)
target_compile_definitions(content_urgency_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
