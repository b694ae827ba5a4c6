# The face-zone picture rendered as the generator renders it: each label on the
# face inside its zone's fill, clear of every line, and no two zones' fills
# alike. Needs the generators' SVG
# rendering, so it is built wherever they are.
if(TARGET tcm_content_common)
  tcm_gtest(face_labels_tests OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/face_labels_test.cpp
            LIBS tcm_content_common ENV QT_QPA_PLATFORM=offscreen)
  target_compile_definitions(face_labels_tests PRIVATE TCM_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
endif()
