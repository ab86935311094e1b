# The program itself in headless mode, with no display at all.
if(TARGET quorva)
  add_test(NAME headless_binary_without_display
    COMMAND sh -c "printf 'Talo on suuri.\\n' | env -u DISPLAY -u WAYLAND_DISPLAY \"$0\" --headless" $<TARGET_FILE:quorva>)
  set_tests_properties(headless_binary_without_display PROPERTIES
    LABELS ${name} PASS_REGULAR_EXPRESSION "^The house is big" TIMEOUT 120)
endif()
# The command line and bad input through the real program.
if(TARGET quorva)
  add_test(NAME headless_command_line_and_bad_input
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/headless/command_line.sh $<TARGET_FILE:quorva>)
  set_tests_properties(headless_command_line_and_bad_input PROPERTIES LABELS ${name} TIMEOUT 300)
endif()
# Every word of the English-to-Finnish output is a Finnish word to voikko. The
# system's Python (Debian's, which holds python3-libvoikko), not one on PATH.
find_program(QUORVA_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TARGET quorva AND QUORVA_SYSTEM_PYTHON3)
  add_test(NAME headless_en_fi_output_words_are_finnish
    COMMAND ${QUORVA_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/headless/voikko_words.py
            $<TARGET_FILE:quorva> ${CMAKE_CURRENT_SOURCE_DIR}/headless/fixtures/voikko_sentences.en)
  set_tests_properties(headless_en_fi_output_words_are_finnish PROPERTIES LABELS ${name} TIMEOUT 300)
endif()
# Long lines of several shapes lose no number, and a long stretch without
# blanks is translated in time that grows with its length.
if(TARGET quorva)
  add_test(NAME headless_long_lines
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/headless/long_lines.sh $<TARGET_FILE:quorva>)
  set_tests_properties(headless_long_lines PROPERTIES LABELS ${name} TIMEOUT 600)
endif()
