# The install step: cmake --install build --prefix <prefix> puts the program
# in <prefix>/bin, its data files in <prefix>/share/quorva, and a desktop
# entry and an icon where desktops look for them (freedesktop.org: the
# applications folder and the hicolor icon theme).
install(TARGETS quorva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
  ${QUORVA_PROGRAM_DIR}/Finnish.db ${QUORVA_PROGRAM_DIR}/English.db
  ${QUORVA_PROGRAM_DIR}/English.wds ${QUORVA_PROGRAM_DIR}/finnish.wds
  ${QUORVA_PROGRAM_DIR}/Quorva.mph
  DESTINATION ${QUORVA_INSTALL_DATA_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorva.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The entry names the program by its full installed path, which is known only
# when the install runs (--prefix may differ from the configured prefix).
install(CODE "
  set(QUORVA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorva\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/quorva.desktop.in\" \"${CMAKE_BINARY_DIR}/generated/quorva.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/generated/quorva.desktop\")
")
