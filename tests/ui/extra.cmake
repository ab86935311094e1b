# The smoke test of the real window: the program under a virtual display sets a
# pane through the model and reads it from the widget, types, clicks Translate
# and reads the other pane; it shows every window in both interface languages
# and checks that no caption is clipped and that every window lies on the
# screen; it drives the keys, popups and message boxes through the real
# widgets; it saves a word pair into a user's folder of its own
# (XDG_DATA_HOME) and translates with it.
if(TARGET quorva)
  # Each run starts with an empty user's folder of its own.
  add_test(NAME smoke_real_window
    COMMAND sh -c "rm -rf \"$XDG_DATA_HOME\" && exec xvfb-run -a -s '-screen 0 1920x1080x24' \"$0\" --self-test"
            $<TARGET_FILE:quorva>)
  set_tests_properties(smoke_real_window PROPERTIES LABELS ${name} TIMEOUT 180
    ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-user-data/smoke_real_window")
  # The same offscreen, on a 1920 x 1080 screen at 100 % and at 200 % scaling,
  # and on smaller screens: every window fits the screen and lies on it.
  foreach(setting 1920x1080:1 1920x1080:2 1600x1000:1 1600x1000:2 1366x768:1)
    string(REPLACE ":" ";" parts ${setting})
    list(GET parts 0 screen)
    list(GET parts 1 scale)
    math(EXPR percent "${scale} * 100")
    if(screen STREQUAL "1920x1080")
      set(test_name window_captions_fit_at_${percent}_percent)
      set(screen_file ${CMAKE_CURRENT_SOURCE_DIR}/ui/offscreen_screen.json)
    else()
      set(test_name window_fits_${screen}_at_${percent}_percent)
      set(screen_file ${CMAKE_CURRENT_SOURCE_DIR}/ui/offscreen_screen_${screen}.json)
    endif()
    add_test(NAME ${test_name}
      COMMAND sh -c "rm -rf \"$XDG_DATA_HOME\" && exec \"$0\" --self-test" $<TARGET_FILE:quorva>)
    set_tests_properties(${test_name} PROPERTIES LABELS ${name} TIMEOUT 180
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen_file};QT_SCALE_FACTOR=${scale};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-user-data/${test_name}")
  endforeach()
endif()
