# The advice to see a doctor: the shared jaundice rule wherever jaundice comes
# up, the eye chart's cards and warning strip saying the same of each sign,
# its grave signs seen the same day at the latest, no action off the one
# ladder, and the hand chart's bluish-purple palm and nail saying the same.
tcm_gtest(content_urgency_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/urgency_test.cpp LIBS Qt6::Core)
target_compile_definitions(content_urgency_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
