# mkdict: the dictionary files "Finnish.db", "English.db", "English.wds" and
# "finnish.wds" in the program's folder, and the synonym lines of the
# messages file (QUORVA_SYNONYMS_FILE, UTF-8, read by the messages writer),
# built from the Debian packages dict-freedict-fin-eng, dict-freedict-eng-fin
# and wordnet-base and from our inputs in data/dictionary/.
find_package(ZLIB REQUIRED)

set(MKDICT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(MKDICT_LIB_SOURCES
  ${MKDICT_DIR}/agent_nouns.cpp
  ${MKDICT_DIR}/builder_english_word_forms.cpp
  ${MKDICT_DIR}/builder_finnish_verb_forms.cpp
  ${MKDICT_DIR}/builder_finnish_word_forms.cpp
  ${MKDICT_DIR}/builder_names.cpp
  ${MKDICT_DIR}/builder_read_sources.cpp
  ${MKDICT_DIR}/builder_sense_pruning.cpp
  ${MKDICT_DIR}/builder_sense_scores.cpp
  ${MKDICT_DIR}/builder_write.cpp
  ${MKDICT_DIR}/cleaning.cpp
  ${MKDICT_DIR}/dictd_source.cpp
  ${MKDICT_DIR}/dictionary_builder.cpp
  ${MKDICT_DIR}/english_forms.cpp
  ${MKDICT_DIR}/finnish_forms.cpp
  ${MKDICT_DIR}/finnish_spelling.cpp
  ${MKDICT_DIR}/inputs.cpp
  ${MKDICT_DIR}/wordnet_source.cpp)

add_executable(mkdict ${MKDICT_DIR}/main.cpp ${MKDICT_LIB_SOURCES} ${CMAKE_SOURCE_DIR}/src/runtime/text.cpp
               ${CMAKE_SOURCE_DIR}/src/lexicon/given_names.cpp)
target_include_directories(mkdict PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(mkdict PRIVATE ZLIB::ZLIB ${CMAKE_DL_LIBS})

list(APPEND QUORVA_TOOLS_TEST_SOURCES ${MKDICT_LIB_SOURCES})

set(MKDICT_FREEDICT_DIR /usr/share/dictd)
set(MKDICT_WORDNET_DIR /usr/share/wordnet)
set(MKDICT_DATA_DIR ${CMAKE_SOURCE_DIR}/data/dictionary)
set(MKDICT_PACKAGE_FILES
  ${MKDICT_FREEDICT_DIR}/freedict-fin-eng.index ${MKDICT_FREEDICT_DIR}/freedict-fin-eng.dict.dz
  ${MKDICT_FREEDICT_DIR}/freedict-eng-fin.index ${MKDICT_FREEDICT_DIR}/freedict-eng-fin.dict.dz
  ${MKDICT_WORDNET_DIR}/index.noun ${MKDICT_WORDNET_DIR}/data.noun ${MKDICT_WORDNET_DIR}/verb.exc
  ${MKDICT_WORDNET_DIR}/noun.exc
  ${MKDICT_WORDNET_DIR}/cntlist.rev)
# A missing package is reported by mkdict itself when the build runs, with the
# package's name; a file dependency on it would only say that no rule makes it.
set(MKDICT_PACKAGE_DEPENDS "")
foreach(f ${MKDICT_PACKAGE_FILES})
  if(EXISTS ${f})
    list(APPEND MKDICT_PACKAGE_DEPENDS ${f})
  else()
    message(WARNING "mkdict: ${f} is missing; install dict-freedict-fin-eng, dict-freedict-eng-fin and wordnet-base")
  endif()
endforeach()
file(GLOB MKDICT_DATA_FILES CONFIGURE_DEPENDS ${MKDICT_DATA_DIR}/*.txt)

set(QUORVA_SYNONYMS_FILE ${QUORVA_GENERATED_DIR}/synonyms.txt)
set(MKDICT_OUTPUTS
  ${QUORVA_PROGRAM_DIR}/Finnish.db ${QUORVA_PROGRAM_DIR}/English.db
  ${QUORVA_PROGRAM_DIR}/English.wds ${QUORVA_PROGRAM_DIR}/finnish.wds
  ${QUORVA_SYNONYMS_FILE})
add_custom_command(
  OUTPUT ${MKDICT_OUTPUTS}
  COMMAND mkdict --freedict ${MKDICT_FREEDICT_DIR} --wordnet ${MKDICT_WORDNET_DIR} --data ${MKDICT_DATA_DIR}
          --out ${QUORVA_PROGRAM_DIR} --synonyms ${QUORVA_SYNONYMS_FILE}
          --report ${QUORVA_GENERATED_DIR}/dictionary_report.txt
  DEPENDS mkdict ${MKDICT_PACKAGE_DEPENDS} ${MKDICT_DATA_FILES}
  COMMENT "Building the dictionary files"
  VERBATIM)
add_custom_target(dictionary_files ALL DEPENDS ${MKDICT_OUTPUTS})
