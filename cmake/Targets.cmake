# The few shapes that the project's targets come in.

# Sets `result` to the C++ sources in and below the given folders.
function(sources_below result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Sets `result` to the C++ sources directly in the current folder.
function(sources_here result)
  file(GLOB found CONFIGURE_DEPENDS *.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_plugin(name file_name source...): a library that the host loads, and that exports nothing but
# the entries, whose names all start with PluginMain.
function(add_plugin name file_name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${file_name} SUFFIX "")
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    # So that Windows XP, where the hosts that Loomhall accepts ran too, loads it.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/os/win32/xp_imports.cpp)
  endif()
  if(NOT WIN32)
    # Hidden visibility does not reach the standard library's templates.
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: PluginMain*; local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
  endif()
endfunction()

# add_test_program(name LINK library...): every *_test.cpp in and below the current folder (or ONLY
# those named), and the SOURCES given, as one GoogleTest program whose cases CTest runs one by one.
# The tests of a folder posix/ or win32/ are only for that system.
function(add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ONLY;SOURCES;LINK")
  set(tests ${arg_ONLY})
  if(NOT tests)
    file(GLOB_RECURSE tests RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *_test.cpp)
    if(WIN32)
      list(FILTER tests EXCLUDE REGEX "(^|/)posix/")
    else()
      list(FILTER tests EXCLUDE REGEX "(^|/)win32/")
    endif()
  endif()
  add_executable(${name} ${tests} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK} test_support GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600)
endfunction()

# add_fuzzer(name source LINK library...): a libFuzzer program, in the fuzz preset only.
function(add_fuzzer name source)
  if(LOOMHALL_FUZZ)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()
