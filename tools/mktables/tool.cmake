# mktables: the tables files "Finnish.tbl" and "English.tbl" beside the
# dictionary index files: the headword table of every bucket, made as the
# program makes it, so a bucket used for the first time is not scanned. The
# program works without them (and says so), building each table when first
# used.
add_executable(mktables ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_SOURCE_DIR}/src/dictionary/headword_index.cpp
  ${CMAKE_SOURCE_DIR}/src/dictionary/index_file.cpp
  ${CMAKE_SOURCE_DIR}/src/sentence/lookup_state.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/text.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/channels.cpp)
target_include_directories(mktables PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)

set(QUORVA_TABLES_FILES "")
foreach(language Finnish English)
  set(index_file ${QUORVA_PROGRAM_DIR}/${language}.db)
  set(tables_file ${QUORVA_PROGRAM_DIR}/${language}.tbl)
  add_custom_command(
    OUTPUT ${tables_file}
    COMMAND mktables ${index_file} ${tables_file}
    DEPENDS mktables ${index_file}
    COMMENT "Writing ${language}.tbl"
    VERBATIM)
  list(APPEND QUORVA_TABLES_FILES ${tables_file})
endforeach()
add_custom_target(headword_tables ALL DEPENDS ${QUORVA_TABLES_FILES})
