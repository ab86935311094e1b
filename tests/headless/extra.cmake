# The program itself in headless mode, with no display at all.
if(TARGET quorva)
  add_test(NAME headless_binary_without_display
    COMMAND sh -c "printf 'Talo on suuri.\\n' | env -u DISPLAY -u WAYLAND_DISPLAY \"$0\" --headless" $<TARGET_FILE:quorva>)
  set_tests_properties(headless_binary_without_display PROPERTIES
    LABELS ${name} PASS_REGULAR_EXPRESSION "[A-Za-z]" TIMEOUT 120)
endif()
