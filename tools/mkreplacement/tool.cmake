# mkreplacement: the source file of the prepared post-editing tables (the
# English and the Finnish one), which the program and the window program link
# (see src/postedit/prepared_replacement_table.h). A program linked without it
# prepares each table at its first sentence, with the same result.
add_executable(mkreplacement ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/replacement_table.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/prepared_replacement_table.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/polish_english_table_first_half.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/polish_english_table_second_half.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/polish_final_phrases.cpp
  ${CMAKE_SOURCE_DIR}/src/postedit/polish_finnish_table.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/text.cpp)
target_include_directories(mkreplacement PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
