# Precompiled headers. The third-party headers nearly every source reaches (nlohmann-json through
# the reflection, spdlog and fmt, glm, the common standard headers; GoogleTest in the tests) cost
# more to parse than most of our sources do themselves, so a build tree parses them twice: once for
# the libraries and benchmarks, once for the tests. squadgun_library, squadgun_test and
# squadgun_bench attach every target to its precompiled set; a new source or folder needs nothing.
# A precompiled header must be built with the flags and macros of the sources that reuse it, so
# every such target also links sg_precompiled_deps, which brings those libraries' macros
# (SPDLOG_*, FMT_*). CMake builds with -Winvalid-pch: a target whose flags do not fit the set is
# named in the build's warnings (and compiles without it).
# -DSQUADGUN_PCH=OFF builds without, which also shows a source leaning on a header it does not
# include. Behind ccache it is off unless asked for: ccache caches a source compiled with a
# precompiled header only under sloppiness settings it lacks by default, so every source would miss.
set(pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(pch_default OFF)
endif()
option(SQUADGUN_PCH "Precompile the third-party headers shared by most sources" ${pch_default})

set(SQUADGUN_PCH_HEADERS
  <algorithm> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
  <vector>
  <nlohmann/json.hpp> <spdlog/spdlog.h> <fmt/format.h>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

add_library(sg_precompiled_deps INTERFACE)
target_link_libraries(sg_precompiled_deps INTERFACE nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt glm::glm)
# glib's and SDL's compile flags bring -pthread (it defines _REENTRANT, which glibc's headers
# no longer heed); every target takes it, so the set fits the renderer's sources as well.
target_compile_options(sg_precompiled_deps INTERFACE -pthread)

# The sanitizer suppressions every executable carries, as objects so the linker keeps them; the
# library set is compiled along with them. The tests carry their own copy, sg_test_base, which
# compiles the test set.
add_library(sg_lsan_suppressions OBJECT ${CMAKE_SOURCE_DIR}/platform/render/lsan_suppressions.cpp)
target_link_libraries(sg_lsan_suppressions PRIVATE sg_precompiled_deps)
if(SQUADGUN_TESTS)
  add_library(sg_test_base OBJECT ${CMAKE_SOURCE_DIR}/platform/render/lsan_suppressions.cpp)
  target_link_libraries(sg_test_base PRIVATE sg_precompiled_deps GTest::gtest)
endif()
if(SQUADGUN_PCH)
  target_precompile_headers(sg_lsan_suppressions PRIVATE ${SQUADGUN_PCH_HEADERS})
  if(SQUADGUN_TESTS)
    target_precompile_headers(sg_test_base PRIVATE ${SQUADGUN_PCH_HEADERS} <gtest/gtest.h>)
  endif()
endif()

# squadgun_use_precompiled(TARGET HOST): TARGET's sources start from HOST's precompiled headers.
function(squadgun_use_precompiled target host)
  target_link_libraries(${target} PRIVATE sg_precompiled_deps)
  if(SQUADGUN_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()
