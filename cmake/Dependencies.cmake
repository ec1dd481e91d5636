# The libraries that we build on, under the same names on every platform:
#
#   wx::wx  ZLIB::ZLIB  exif::exif  gmp::gmp  CLI11::CLI11  GTest::gmock  GTest::gtest_main
#
# and gsf::gsf where there is no OLE. Their headers count as the system's, so they raise no warnings.

if(CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/dependencies/Cross.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/dependencies/Native.cmake)
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/dependencies/Windows.cmake)
endif()
