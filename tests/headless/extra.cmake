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
