# plimmo_module(<target> [DEPS <targets...>] [LIBS <link items...>] [INCLUDES <dirs...>])
# One library per source folder: every .cpp of the folder and of its detail/ subfolder.
# Includes are written from the repository root: #include "engine/scene/Object.h".
function(plimmo_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS;INCLUDES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
  endif()
endfunction()

# plimmo_resource_roots_beside(<folder>)
# Writes the roots file that engine::Resources reads beside a program of the build tree in <folder>:
# the shipped resources/, then the generated folder, each relative to <folder>. It is never installed.
function(plimmo_resource_roots_beside folder)
  file(RELATIVE_PATH shipped ${folder} ${CMAKE_SOURCE_DIR}/resources)
  file(RELATIVE_PATH generated ${folder} ${PLIMMO_GENERATED_DIR})
  file(CONFIGURE OUTPUT ${folder}/plimmo-resource-roots.txt
    CONTENT "# Resource roots of the programs in this folder, written by the build.\n${shipped}\n${generated}\n")
endfunction()

# plimmo_test(<name> [DEPS <targets...>])
# One test program per source folder: every .cpp of tests/<folder>/, run through CTest.
function(plimmo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} plimmo_test_support GTest::gmock GTest::gtest_main)
  # Tests may read the shipped resources and the generated art and sounds: through engine::Resources
  # like the program, or by these two folders directly (only tests have them compiled in).
  if(TARGET plimmo_assets)
    add_dependencies(test_${name} plimmo_assets)
  endif()
  plimmo_resource_roots_beside(${CMAKE_CURRENT_BINARY_DIR})
  target_compile_definitions(test_${name} PRIVATE PLIMMO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PLIMMO_GENERATED_DIR="${PLIMMO_GENERATED_DIR}")
  # intercept_tls_get_addr=0: the leak checker of this toolchain follows the dynamic TLS record of a
  # thread that has already ended (one of the GL driver's) and crashes at exit; without the interception
  # it scans static TLS and stacks only.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
