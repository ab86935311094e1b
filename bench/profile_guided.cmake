# Profile-guided optimisation of the core with GCC (QUORVA_PROFILE_GUIDED,
# on in the set-up commands of quorva.sh, off by default for developers'
# builds: a change of any source makes a new profile, and a new profile
# recompiles the whole core).
#
# A second build of the same sources, <build>/profile-training, compiles the
# core with counters and runs bench/profile_training.cpp on our own texts
# (the benchmark's made-up sentences and words, the development sets; never
# the news corpus) against the data files of this build. The core of this
# build is then compiled with the counts (-fprofile-use): which branches are
# taken, which calls are hot. Code the training does not reach is optimised
# as without a profile (-fprofile-partial-training).
#
# The program (not the tests, tools and window program, which link the same
# core) is also optimised across the core's files when it is linked
# (QUORVA_PROGRAM_LINK_TIME): the core's objects carry the compiler's
# intermediate code beside their machine code, and every other executable
# links the machine code as usual. The translations are the same either
# way; only the speed differs.
#
# Included from the top-level CMakeLists right after quorva_core is defined.
# In the training build (QUORVA_PROFILE_STAGE=generate) it defines the
# training program and its run; the caller then stops.

if(QUORVA_PROFILE_STAGE STREQUAL "generate")
  # Every counter file is named for its object's path below this build's
  # folder, so the optimised build, with the same layout below its own
  # folder, finds each of its objects' counts.
  target_compile_options(quorva_core PRIVATE -fprofile-generate=${QUORVA_PROFILE_DIR}
                         -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-update=single)
  add_executable(quorva_profile_training ${CMAKE_SOURCE_DIR}/bench/profile_training.cpp)
  target_link_libraries(quorva_profile_training PRIVATE quorva_core)
  target_link_options(quorva_profile_training PRIVATE -fprofile-generate)
  target_include_directories(quorva_profile_training PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  # Old counts are removed first: counts add up over runs.
  set(stamp ${QUORVA_PROFILE_DIR}/trained.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVA_PROFILE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVA_PROFILE_DIR}
    COMMAND quorva_profile_training ${QUORVA_TRAINING_DATA_DIR}
            ${CMAKE_SOURCE_DIR}/bench/quality/fi-en.tsv ${CMAKE_SOURCE_DIR}/bench/quality/en-fi.tsv
            ${CMAKE_SOURCE_DIR}/data/help/finnish.txt ${CMAKE_SOURCE_DIR}/data/help/english.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS quorva_profile_training ${CMAKE_SOURCE_DIR}/bench/quality/fi-en.tsv
            ${CMAKE_SOURCE_DIR}/bench/quality/en-fi.tsv ${CMAKE_SOURCE_DIR}/bench/bench_texts.h
            ${CMAKE_SOURCE_DIR}/data/help/finnish.txt ${CMAKE_SOURCE_DIR}/data/help/english.txt
            ${QUORVA_TRAINING_DATA_DIR}/Quorva.sums
    COMMENT "Training run of the profile-guided build"
    VERBATIM)
  add_custom_target(profile_training_run ALL DEPENDS ${stamp})
  return()
endif()

option(QUORVA_PROFILE_GUIDED "Optimise the core with a profile of a training run (GCC, two builds)" OFF)
if(NOT QUORVA_PROFILE_GUIDED)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(STATUS "Profile-guided build needs GCC: the core is built without a profile")
  return()
endif()

include(ExternalProject)
set(QUORVA_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile)
set(profile_stamp ${QUORVA_PROFILE_DIR}/trained.stamp)
set(training_cmake_args
  -DQUORVA_PROFILE_STAGE=generate
  -DQUORVA_PROFILE_DIR=${QUORVA_PROFILE_DIR}
  -DQUORVA_TRAINING_DATA_DIR=${QUORVA_PROGRAM_DIR}
  -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
  -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
  # The counts fit only code compiled the same way, in the same batches.
  "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
  -DQUORVA_UNITY_BUILD=${QUORVA_UNITY_BUILD}
  -DQUORVA_UNITY_BATCH_SIZE=${QUORVA_UNITY_BATCH_SIZE})
if(CMAKE_BUILD_TYPE)
  string(TOUPPER ${CMAKE_BUILD_TYPE} build_type)
  list(APPEND training_cmake_args "-DCMAKE_CXX_FLAGS_${build_type}=${CMAKE_CXX_FLAGS_${build_type}}")
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND training_cmake_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
cmake_host_system_information(RESULT training_jobs QUERY NUMBER_OF_LOGICAL_CORES)
set(QUORVA_PROFILE_TRAINING_JOBS ${training_jobs} CACHE STRING "Jobs of the training build of the profile-guided build")
ExternalProject_Add(profile_training
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/profile-training
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS ${training_cmake_args}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}/profile-training -j ${QUORVA_PROFILE_TRAINING_JOBS}
  # The inner build runs every time (a no-op when nothing changed); the
  # core is compiled again only when the training ran again.
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS ${profile_stamp}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD TRUE)

target_compile_options(quorva_core PRIVATE -fprofile-use=${QUORVA_PROFILE_DIR}
                       -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training
                       -Wno-missing-profile)
option(QUORVA_PROGRAM_LINK_TIME "Optimise the program across the core's files at its link (profile-guided build)" ON)
set(QUORVA_PROGRAM_LINK_TIME_JOBS auto CACHE STRING "Parallel jobs of the program's link-time optimisation")
if(QUORVA_PROGRAM_LINK_TIME)
  target_compile_options(quorva_core PRIVATE -flto=auto -ffat-lto-objects)
  # GCC optimises at the link whenever an object holds intermediate code, so
  # every executable but the one marked QUORVA_LINK_TIME (the program) is
  # told not to.
  add_link_options($<IF:$<BOOL:$<TARGET_PROPERTY:QUORVA_LINK_TIME>>,-flto=${QUORVA_PROGRAM_LINK_TIME_JOBS},-fno-lto>)
endif()
# The benchmarks link the core's machine code, which runs about 5 % slower
# than the program's optimisation across files. For figures that say what
# the program does, they can be linked as the program is (another
# optimisation across the whole core at each benchmark's link: minutes of
# CPU, so not in the test command's build).
option(QUORVA_BENCH_LINK_TIME "Link the benchmarks with the program's link-time optimisation" OFF)
# A compiler cache would not see a new profile: the core is compiled without
# one, and with the precompiled header a build without a cache has.
set_target_properties(quorva_core PROPERTIES CXX_COMPILER_LAUNCHER "")
if(NOT QUORVA_PRECOMPILED_HEADERS)
  target_precompile_headers(quorva_core PRIVATE ${QUORVA_COMMON_HEADERS}
    ${CMAKE_SOURCE_DIR}/src/runtime/text.h ${CMAKE_SOURCE_DIR}/src/runtime/safe_array.h)
endif()
get_target_property(core_sources quorva_core SOURCES)
set_source_files_properties(${core_sources} TARGET_DIRECTORY quorva_core PROPERTIES OBJECT_DEPENDS ${profile_stamp})
add_dependencies(quorva_core profile_training)
# The training reads the data files of this build; their manifest is
# written after every one of them (and the run is made again when it changes).
add_dependencies(profile_training data_manifest)
