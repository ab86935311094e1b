# mkmanifest: the manifest "Quorva.sums" of the data files in the program's
# folder (each file's size and checksum), written after every data file, so
# the program can tell a damaged data file at start-up.
add_executable(mkmanifest ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_include_directories(mkmanifest PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)

set(QUORVA_MANIFEST_FILE ${QUORVA_PROGRAM_DIR}/Quorva.sums)
set(QUORVA_MANIFEST_INPUTS
  ${QUORVA_PROGRAM_DIR}/Finnish.db ${QUORVA_PROGRAM_DIR}/English.db
  ${QUORVA_PROGRAM_DIR}/English.wds ${QUORVA_PROGRAM_DIR}/finnish.wds
  ${QUORVA_PROGRAM_DIR}/Quorva.mph
  ${QUORVA_PROGRAM_DIR}/Finnish.idx ${QUORVA_PROGRAM_DIR}/English.idx)
add_custom_command(
  OUTPUT ${QUORVA_MANIFEST_FILE}
  COMMAND mkmanifest --out ${QUORVA_MANIFEST_FILE} ${QUORVA_MANIFEST_INPUTS}
  DEPENDS mkmanifest ${QUORVA_MANIFEST_INPUTS}
  COMMENT "Writing the manifest of the data files"
  VERBATIM)
add_custom_target(data_manifest ALL DEPENDS ${QUORVA_MANIFEST_FILE})
