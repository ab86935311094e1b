# mkindex: the binary indexes "Finnish.idx" and "English.idx" beside the
# dictionary index files, written after them, so the program reads where each
# key's lines stand instead of splitting the index files at every start.
add_executable(mkindex ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_SOURCE_DIR}/src/dictionary/index_file.cpp)
target_include_directories(mkindex PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)

set(QUORVA_BINARY_INDEX_FILES "")
foreach(language Finnish English)
  set(index_file ${QUORVA_PROGRAM_DIR}/${language}.db)
  set(binary_file ${QUORVA_PROGRAM_DIR}/${language}.idx)
  add_custom_command(
    OUTPUT ${binary_file}
    COMMAND mkindex ${index_file} ${binary_file}
    DEPENDS mkindex ${index_file}
    COMMENT "Writing ${language}.idx"
    VERBATIM)
  list(APPEND QUORVA_BINARY_INDEX_FILES ${binary_file})
endforeach()
add_custom_target(binary_indexes ALL DEPENDS ${QUORVA_BINARY_INDEX_FILES})
