# The dictionary generator's sources in this test read gzip data with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(tests_tools PRIVATE ZLIB::ZLIB ${CMAKE_DL_LIBS})
# The fault tool rebuilds the program for a test that runs it from inside.
find_program(QUORVA_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TARGET quorva AND QUORVA_SYSTEM_PYTHON3)
  add_test(NAME seedfaults_rebuilds_what_a_test_runs
    COMMAND ${QUORVA_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/tools/seedfaults_rebuilds.py
            ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(seedfaults_rebuilds_what_a_test_runs PROPERTIES LABELS ${name} TIMEOUT 300)
endif()
