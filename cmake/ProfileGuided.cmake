# Profile-guided optimisation (GCC): the program is first built with
# instrumentation in a build tree of its own, runs through a recorded
# session (bench/training_session.txt) and is then compiled again with the
# counts of that run, which tell the compiler the common paths of a request.
# Sets TAMBRELL_PROFILE_STAMP, the file that every object of the program
# depends on, and the compile options that read the profile.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(STATUS "Profile-guided optimisation needs GCC; building without it")
  return()
endif()

include(ExternalProject)
set(profile_dir ${CMAKE_BINARY_DIR}/profile)
set(training_dir ${CMAKE_BINARY_DIR}/training)
set(training_session ${PROJECT_SOURCE_DIR}/bench/training_session.txt)

# The object paths below each build directory are the same in both trees, so
# the counts are filed by those relative paths.
ExternalProject_Add(tambrell_training_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${training_dir}
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=${CMAKE_INTERPROCEDURAL_OPTIMIZATION}
    -DTAMBRELL_BUILD_TESTS=OFF
    -DTAMBRELL_BUILD_BENCH=OFF
    -DTAMBRELL_PROFILE_GUIDED=OFF
    "-DCMAKE_CXX_FLAGS=-fprofile-generate=${profile_dir} -fprofile-prefix-path=${training_dir} -fprofile-update=single"
    -DCMAKE_EXE_LINKER_FLAGS=-fprofile-generate
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${training_dir} --target tambrell
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${training_dir}/tambrell)

set(TAMBRELL_PROFILE_STAMP ${profile_dir}/trained)
add_custom_command(OUTPUT ${TAMBRELL_PROFILE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile_dir}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${training_dir}/tambrell -DINPUT=${training_session}
          -P ${PROJECT_SOURCE_DIR}/cmake/train.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${TAMBRELL_PROFILE_STAMP}
  DEPENDS ${training_dir}/tambrell ${training_session} ${PROJECT_SOURCE_DIR}/cmake/train.cmake
  COMMENT "Training run for profile-guided optimisation")
add_custom_target(tambrell_profile DEPENDS ${TAMBRELL_PROFILE_STAMP})
add_dependencies(tambrell_profile tambrell_training_build)

# Code that the session never reached is optimised as usual; an object
# without counts (tests, benchmarks) is compiled without them.
add_compile_options(-fprofile-use=${profile_dir} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                    -fprofile-partial-training -Wno-missing-profile)
