# The whole description loader: stream in, the main window built on Qt's
# offscreen platform or a read error out. Seeded with the real description, a
# small one with every control and value kind of it, and the damaged one the
# widget tests embed; its dictionary adds the names a description uses
# (classes, controls, properties, handlers) to the stream tags.
set(loader_seeds ${CMAKE_CURRENT_BINARY_DIR}/seeds/loader_fuzz)
set(loader_seed_files ${loader_seeds}/Unit1.stream ${loader_seeds}/broken.stream ${loader_seeds}/small.stream)
add_custom_command(
  OUTPUT ${loader_seed_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${loader_seeds}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/src/ui/Unit1.stream
          ${CMAKE_SOURCE_DIR}/tests/fixtures/forms/broken.stream ${loader_seeds}
  COMMAND tcm-formc ${CMAKE_CURRENT_LIST_DIR}/loader_seed.form ${loader_seeds}/small.stream
          --depfile ${CMAKE_CURRENT_BINARY_DIR}/loader_seed.stream.d
  DEPENDS tcm_ui_stream tcm-formc ${CMAKE_BINARY_DIR}/src/ui/Unit1.stream
          ${CMAKE_SOURCE_DIR}/tests/fixtures/forms/broken.stream ${CMAKE_CURRENT_LIST_DIR}/loader_seed.form
  DEPFILE ${CMAKE_CURRENT_BINARY_DIR}/loader_seed.stream.d
  VERBATIM)
add_custom_target(loader_fuzz_seeds DEPENDS ${loader_seed_files})

set(loader_dict ${CMAKE_CURRENT_BINARY_DIR}/loader.dict)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/stream.dict ${CMAKE_CURRENT_LIST_DIR}/loader_names.dict)
file(READ ${CMAKE_CURRENT_LIST_DIR}/stream.dict stream_tokens)
file(READ ${CMAKE_CURRENT_LIST_DIR}/loader_names.dict loader_names)
file(WRITE ${loader_dict} "${stream_tokens}${loader_names}")

# The real description is 2.7 MB: inputs may be larger than libFuzzer's
# default 1 MB, or it would be cut short as a seed.
tcm_fuzz_target(loader_fuzz SOURCE ${CMAKE_CURRENT_LIST_DIR}/loader_fuzz.cpp LIBS tcm_ui tcm_no_resources
  DICT ${loader_dict} CORPUS ${loader_seeds} ARGS -max_len=4194304)
add_dependencies(loader_fuzz loader_fuzz_seeds)
