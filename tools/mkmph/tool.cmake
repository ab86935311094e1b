# mkmph: writes the messages file Quorva.mph into the program's folder from
# the readable sources under data/ (word-table parts, messages, help texts)
# and, when the dictionary tool provides them, the synonym lines. It is built
# from the few sources it needs, so it does not wait for the whole library.
add_executable(mkmph
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_SOURCE_DIR}/src/lexicon/messages_file_writer.cpp
  ${CMAKE_SOURCE_DIR}/src/lexicon/word_tables_format.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/text.cpp)
target_include_directories(mkmph PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(QUORVA_MPH_FILE ${QUORVA_PROGRAM_DIR}/Quorva.mph)
file(GLOB QUORVA_MPH_TABLE_PARTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/wordtables/*.txt)
set(QUORVA_MPH_ARGS --data ${CMAKE_SOURCE_DIR}/data --out ${QUORVA_MPH_FILE})
set(QUORVA_MPH_DEPENDS mkmph ${QUORVA_MPH_TABLE_PARTS}
  ${CMAKE_SOURCE_DIR}/data/messages/english.txt
  ${CMAKE_SOURCE_DIR}/data/messages/finnish.txt
  ${CMAKE_SOURCE_DIR}/data/help/english.txt
  ${CMAKE_SOURCE_DIR}/data/help/finnish.txt)
if(DEFINED QUORVA_SYNONYMS_FILE)
  list(APPEND QUORVA_MPH_ARGS --synonyms ${QUORVA_SYNONYMS_FILE})
  list(APPEND QUORVA_MPH_DEPENDS ${QUORVA_SYNONYMS_FILE})
endif()

add_custom_command(
  OUTPUT ${QUORVA_MPH_FILE}
  COMMAND mkmph ${QUORVA_MPH_ARGS}
  DEPENDS ${QUORVA_MPH_DEPENDS}
  COMMENT "Writing Quorva.mph"
  VERBATIM)
add_custom_target(quorva_mph ALL DEPENDS ${QUORVA_MPH_FILE})
