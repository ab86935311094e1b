# The bounded fuzz run, built apart from the program with clang (run_fuzz.sh).
# It builds nothing during the normal build; the test builds and runs it:
# 20 seconds for each of its three targets, one of them over the data files
# this build made.
add_test(NAME fuzz_translate_bounded
  COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzz.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/fuzz 20
          ${QUORVA_PROGRAM_DIR})
set_tests_properties(fuzz_translate_bounded PROPERTIES
  LABELS fuzz SKIP_RETURN_CODE 77 TIMEOUT 1500 RUN_SERIAL TRUE)
