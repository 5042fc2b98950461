# Cross-compiles a native Windows zefna.exe with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZEFNA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEFNA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEFNA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEFNA_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZEFNA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ runtimes and the thread library in, so it needs no DLL beyond
# the system's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
