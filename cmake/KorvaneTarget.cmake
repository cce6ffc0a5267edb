# One place for the language standard, warnings and sanitizer flags of every
# target, so that no target drifts from the others.

set(KORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=all)

# The fuzz build instruments every target for coverage and checks it with the
# same sanitizers; the harnesses add libFuzzer's own main (fuzz/).
set(KORVANE_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=all)

function(korvane_target target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Werror)
  # The default optimised build keeps line tables only: enough for profiles
  # and backtraces, at a fifth less compile time than full debug information.
  # A Debug build keeps everything for the debugger.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  if(KORVANE_SANITIZE)
    # Line tables are all a sanitizer's report needs to name the place.
    target_compile_options(${target} PRIVATE ${KORVANE_SANITIZER_FLAGS} -g1)
    target_link_options(${target} PRIVATE ${KORVANE_SANITIZER_FLAGS})
  endif()
  if(KORVANE_FUZZ)
    target_compile_options(${target} PRIVATE ${KORVANE_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A test executable: one ctest case per GoogleTest case.
function(korvane_test target)
  add_executable(${target} ${ARGN})
  korvane_target(${target})
  # Test code checks behaviour, not speed: -O1 and line tables only compile
  # it in about two thirds of the time of -O2 with full debug information,
  # and failures still point at their lines. The code under test keeps the
  # build's own level.
  target_compile_options(${target} PRIVATE -g1 $<$<NOT:$<CONFIG:Debug>>:-O1>)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# A loadable component: a shared library placed in the component directory,
# with no "lib" prefix, so that its file name is the library name it
# registers under (Vantric.so, Ostrel.so, ...).
function(korvane_component target library_name)
  add_library(${target} MODULE ${ARGN})
  korvane_target(${target})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${library_name}
    LIBRARY_OUTPUT_DIRECTORY ${KORVANE_COMPONENT_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
