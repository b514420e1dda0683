# Shared helpers for the project's targets.

# Warnings as errors on our own code only; libraries come in as SYSTEM includes.
# g++ 12 with -O3 reports -Wrestrict inside libstdc++'s own string concatenation ("\"" + text + "\""), a false report
# of that version's optimiser (GCC bugs 105329 and 105651) that no source change of ours can avoid everywhere; it is
# turned off for g++ 12 alone, so that other versions still check our copies.
function(orbolith_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A static library made of every source in a folder (globbed, so new files need no CMake edit),
# linked to the libraries that follow the folder. A folder with no source yet is an interface library.
function(orbolith_folder_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}/src")
  if(sources)
    orbolith_warnings(${target})
  endif()
  if(ARGN)
    target_link_libraries(${target} ${scope} ${ARGN})
  endif()
endfunction()

# A GoogleTest executable made of every *Test.cpp under a tests folder, registered with CTest. Its main()
# (tests/support/TestMain.cpp) sets the headless drivers and the paths of the assets and the built game, since
# CTest's per-test environment cannot carry several variables through test discovery.
function(orbolith_test_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
  orbolith_warnings(${target})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_compile_definitions(${target} PRIVATE
    ORBOLITH_TEST_ASSETS="${ORBOLITH_SOURCE_ASSETS}"
    ORBOLITH_TEST_EXE="$<TARGET_FILE:orbolith>")
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# The sanitizer build: every target of the tree is built with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the first report of either stops the program, so a test that trips one fails.
if(ORBOLITH_SANITIZE)
  set(ORBOLITH_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${ORBOLITH_SANITIZER_FLAGS})
  add_link_options(${ORBOLITH_SANITIZER_FLAGS})
  add_compile_definitions(ORBOLITH_SANITIZE=1)

  # Linked into every executable made after this point: the game, the tests, the benchmarks and the fuzzers.
  set(ORBOLITH_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/SanitizerSupport.cpp.in" "${CMAKE_BINARY_DIR}/SanitizerSupport.cpp" @ONLY)
  add_library(orbolith_sanitizer_support INTERFACE)
  target_sources(orbolith_sanitizer_support INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_BINARY_DIR}/SanitizerSupport.cpp>")
  link_libraries(orbolith_sanitizer_support)
endif()

# The fuzzing build: our code carries libFuzzer's coverage hooks; only the fuzz executables link its driver.
if(ORBOLITH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORBOLITH_FUZZ needs clang++ (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
