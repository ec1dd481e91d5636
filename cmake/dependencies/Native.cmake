# The libraries as the system has them installed.

find_package(PkgConfig REQUIRED)

function(import_package target package)
  pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
  add_library(${target} ALIAS PkgConfig::${package})
endfunction()

import_package(exif::exif libexif)
import_package(gmp::gmp gmp)
import_package(gsf::gsf libgsf-1)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS html core net base)
add_library(wx::wx INTERFACE IMPORTED)
target_include_directories(wx::wx INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx::wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx::wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx::wx INTERFACE ${wxWidgets_LIBRARIES})
