# The libraries that Debian installs as source text, which therefore serve any target.

# The link keeps the rest of this machine's headers out of the cross compiler's sight.
set(borrowed_headers ${PROJECT_BINARY_DIR}/dependencies/include)
file(MAKE_DIRECTORY ${borrowed_headers})
file(CREATE_LINK /usr/include/CLI ${borrowed_headers}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${borrowed_headers})

# add_googletest_library(name folder source library...): built only if a test program asks for it.
function(add_googletest_library name folder source)
  set(root /usr/src/googletest/${folder})
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${root}/src/${source})
  add_library(GTest::${name} ALIAS ${name})
  target_include_directories(${name} SYSTEM PUBLIC ${root}/include PRIVATE ${root})
  target_compile_options(${name} PRIVATE -w)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

add_googletest_library(gtest googletest gtest-all.cc)
add_googletest_library(gtest_main googletest gtest_main.cc gtest)
add_googletest_library(gmock googlemock gmock-all.cc gtest)
