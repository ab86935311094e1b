# The install step: cmake --install build --prefix <prefix> puts the program
# (quorva and its window program quorva-window) in <prefix>/bin, its data
# files in <prefix>/share/quorva, and a desktop entry and an icon where
# desktops look for them (freedesktop.org: the applications folder and the
# hicolor icon theme).
# The windows show the same icon, read from the program's folder (and so from
# the installed data folder).
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorva.svg ${QUORVA_PROGRAM_DIR}/quorva.svg COPYONLY)
install(TARGETS quorva quorva-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's folder holds the executable and the data files the build
# writes for it: all of it but the executable goes to the data folder, and
# never a user database or a hidden file left there by an earlier version.
install(DIRECTORY ${QUORVA_PROGRAM_DIR}/ DESTINATION ${QUORVA_INSTALL_DATA_DIR}
  PATTERN quorva EXCLUDE
  PATTERN quorva-window EXCLUDE
  PATTERN "*.oma" EXCLUDE
  PATTERN "*.oma.*" EXCLUDE
  PATTERN ".*" EXCLUDE)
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
