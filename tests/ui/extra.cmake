# The smoke test of the real window: the program under a virtual display sets a
# pane through the model and reads it from the widget, types, clicks Translate
# and reads the other pane.
if(TARGET quorva)
  add_test(NAME smoke_real_window COMMAND xvfb-run -a $<TARGET_FILE:quorva> --self-test)
  set_tests_properties(smoke_real_window PROPERTIES LABELS ${name} TIMEOUT 180)
endif()
