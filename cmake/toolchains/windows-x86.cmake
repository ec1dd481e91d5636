# 32-bit Windows.

set(CMAKE_SYSTEM_PROCESSOR i686)
set(WINDOWS_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# With SSE2 arithmetic, results are those of the 64-bit builds. It wants more of the stack's
# alignment than the host and the system promise when they call us.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
