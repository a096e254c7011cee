# Shared compile settings for our own code. Third-party headers come in as SYSTEM includes
# through their imported targets, so the warnings (and -Werror) apply to our code only.
add_library(lexora_warnings INTERFACE)
target_compile_options(lexora_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual
  # Off for tests and benchmarks (see lexora_quiet_inlining_warnings).
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:LEXORA_QUIET_INLINING>>>:-Wnull-dereference>)
if(LEXORA_WERROR)
  target_compile_options(lexora_warnings INTERFACE -Werror)
endif()
# Designated initialisers that leave members at their defaults are the house style.
target_compile_options(lexora_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-missing-field-initializers>)
# GCC 12 at -O2/-O3 reports "literal" + std::string as an overlapping memcpy inside libstdc++
# (GCC bug 105329, fixed in GCC 13): the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(lexora_warnings INTERFACE -Wno-restrict)
endif()

# The fuzz tree instruments all of our code for coverage and the sanitizers, so the fuzz
# targets link the very libraries the game does; only the targets link libFuzzer's main.
if(LEXORA_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES Clang)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(LEXORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Tests and benchmarks are built at -O3 too; there GCC 12 inlines the containers of their
# fixtures deeply and reports null dereferences on paths that cannot run. The game's own
# code keeps the warning.
function(lexora_quiet_inlining_warnings name)
  set_target_properties(${name} PROPERTIES LEXORA_QUIET_INLINING ON)
endfunction()

# lexora_library(NAME SOURCES... [DEPS ...]) : a static library of one area, with src/ as
# the include root so headers are included as "area/Header.h".
function(lexora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE lexora_warnings)
endfunction()

# lexora_test(NAME SOURCES... DEPS ... [LABELS ...]) : one GoogleTest executable per test
# folder, registered with CTest test by test.
function(lexora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock lexora_warnings)
  lexora_quiet_inlining_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    LEXORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LEXORA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}")
endfunction()

# lexora_bench(NAME SOURCES... DEPS ...) : a Google Benchmark program in the build's bench/.
function(lexora_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark lexora_warnings)
  lexora_quiet_inlining_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    LEXORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LEXORA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# lexora_unavailable_test(NAME REASON) : stands in for a test whose tool is missing on this
# machine. It fails with the reason (and the way to get the tool) in its output, so a
# missing package never passes for a test that ran.
function(lexora_unavailable_test name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "${name} cannot run: ${reason}")
  set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
endfunction()
