# Language level, warnings and instrumentation, the same for every target.

set(LOOMHALL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(LOOMHALL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(LOOMHALL_ENGINE_ONLY "Build only the Lisp engine, which needs no third-party library" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The static libraries end up inside the plug-ins, which export nothing but their entries.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Headers are named from the top of the tree, so an include shows which layer it reaches for.
include_directories(${PROJECT_SOURCE_DIR})

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in ordinary std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # It does not see that a collector root takes itself off the chain as it goes out of scope.
  add_compile_options(-Wno-dangling-pointer)
endif()

if(WIN32)
  add_compile_definitions(NOMINMAX)
endif()

if(LOOMHALL_SANITIZERS)
  add_compile_options(-fsanitize=${LOOMHALL_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LOOMHALL_SANITIZERS})
endif()
if(LOOMHALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
