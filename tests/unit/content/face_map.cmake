# The face-zone picture against the article it illustrates: the legend lists
# the article's zones in its order and marks the modern and later ones as the
# article does, and the face carries every one of them.
tcm_gtest(face_map_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/face_map_test.cpp LIBS Qt6::Core)
target_compile_definitions(face_map_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
