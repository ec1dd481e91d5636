# 64-bit Windows, whose programs run here under Wine.

set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(WINDOWS_PROCESSOR x64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

cmake_path(SET CMAKE_CROSSCOMPILING_EMULATOR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine)
