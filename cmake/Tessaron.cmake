# Helpers that keep each module's CMakeLists to a few lines.
#
#   tessaron_module(engine_core DEPS ...)   static library from the *.cpp of the current folder
#   tessaron_test(engine_core_tests DEPS ...) GoogleTest program from the *.cpp of the current folder
#   tessaron_add_subdirs([EXCLUDE name...])  add every child folder that has a CMakeLists.txt

function(tessaron_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} tessaron_warnings)
endfunction()

function(tessaron_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock tessaron_warnings)
  target_compile_definitions(${name} PRIVATE
    TESSARON_ASSETS_DIR="${TESSARON_ASSETS_DIR}"
    TESSARON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The test presets set the headless drivers and the sanitizer suppressions.
  # Parameterised cases carry names of their own (the name generator of each suite); without
  # NO_PRETTY_VALUES ctest would print each case's parameter bytes after its name.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

function(tessaron_add_subdirs)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(child ${list} DIRECTORY)
    get_filename_component(name ${child} NAME)
    if(NOT name IN_LIST ARG_EXCLUDE)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

#   tessaron_bench(core_bench DEPS ...)      Google Benchmark program from the *.cpp of the current folder
function(tessaron_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark tessaron_warnings)
  target_compile_definitions(${name} PRIVATE TESSARON_ASSETS_DIR="${TESSARON_ASSETS_DIR}")
endfunction()
