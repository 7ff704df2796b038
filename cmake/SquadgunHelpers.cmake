# squadgun_library(NAME SOURCES ... DEPS ...): one facility = one static library.
# Includes are rooted at the repository top, so code writes #include "platform/core/game_object.h".
function(squadgun_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_definitions(${name} PUBLIC SQUADGUN_ASSET_DIR="${SQUADGUN_ASSET_DIR}")
  squadgun_use_precompiled(${name} sg_lsan_suppressions)
endfunction()

# squadgun_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
# Tests run with the working directory at the build folder; SQUADGUN_ASSET_DIR points at assets/.
# Games they start keep their logs under the build folder, not in the player's state folder.
function(squadgun_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # Every test carries the sanitizer suppressions of leaks that are not ours (fontconfig), in sg_test_base.
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} sg_test_base GTest::gtest GTest::gmock GTest::gtest_main)
  squadgun_use_precompiled(${name} sg_test_base)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SQUADGUN_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state")
endfunction()

# squadgun_test_library(NAME SOURCES ... DEPS ...): helpers several test executables share, built
# once for all of them.
function(squadgun_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} GTest::gtest)
  squadgun_use_precompiled(${name} sg_test_base)
endfunction()

# squadgun_bench(NAME SOURCES ... DEPS ...): a Google Benchmark executable (not part of CTest).
function(squadgun_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  squadgun_use_precompiled(${name} sg_lsan_suppressions)
endfunction()
