# 32-bit Linux under an emulator: the way to run the engine with 32-bit words on any machine.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)

# The same arithmetic as on 32-bit Windows. Without 64-bit offsets, reading a folder fails on the
# numbers that a 64-bit kernel hands through the emulator.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -D_FILE_OFFSET_BITS=64")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
