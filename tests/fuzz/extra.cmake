# The fuzz targets are built by the build, with clang and the sanitizers, as
# a project of their own (tests/fuzz/fuzzer) in <build>/fuzz: the bounded fuzz
# run of the tests then spends its time fuzzing, not compiling. Without clang
# and libFuzzer nothing is built and the run is skipped.
set(QUORVA_FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz)
find_program(QUORVA_CLANGXX clang++)
set(QUORVA_FUZZ_AVAILABLE FALSE)
if(QUORVA_CLANGXX)
  set(probe_dir ${CMAKE_BINARY_DIR}/fuzz_probe)
  file(MAKE_DIRECTORY ${probe_dir})
  file(WRITE ${probe_dir}/probe.cpp
    "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(
    COMMAND ${QUORVA_CLANGXX} -fsanitize=fuzzer,address,undefined probe.cpp -o probe
    WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(QUORVA_FUZZ_AVAILABLE TRUE)
  endif()
endif()

if(QUORVA_FUZZ_AVAILABLE)
  include(ExternalProject)
  # No compiler launcher: a compiler cache cannot keep the objects of a
  # build with a precompiled header, which saves more here (see fuzzer/).
  set(fuzz_cmake_args -DCMAKE_CXX_COMPILER=${QUORVA_CLANGXX} -DCMAKE_BUILD_TYPE=Fuzz
      -DQUORVA_UNITY_BUILD=${QUORVA_UNITY_BUILD} -DQUORVA_UNITY_BATCH_SIZE=${QUORVA_UNITY_BATCH_SIZE})
  # Every source change reaches the targets: the inner build runs each time
  # (a no-op when nothing changed), by default with as many jobs as the
  # machine has.
  cmake_host_system_information(RESULT fuzz_jobs QUERY NUMBER_OF_LOGICAL_CORES)
  set(QUORVA_FUZZ_BUILD_JOBS ${fuzz_jobs} CACHE STRING "Jobs of the build of the fuzz targets")
  ExternalProject_Add(fuzz_targets
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzzer
    BINARY_DIR ${QUORVA_FUZZ_BUILD}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS ${fuzz_cmake_args}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${QUORVA_FUZZ_BUILD} -j ${QUORVA_FUZZ_BUILD_JOBS}
    BUILD_ALWAYS TRUE
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD TRUE)
endif()

# The bounded fuzz run: 20 seconds for each target, after the saved inputs.
add_test(NAME fuzz_translate_bounded
  COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzz.sh --prebuilt ${CMAKE_SOURCE_DIR} ${QUORVA_FUZZ_BUILD} 20
          ${QUORVA_PROGRAM_DIR})
set_tests_properties(fuzz_translate_bounded PROPERTIES
  LABELS fuzz SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
