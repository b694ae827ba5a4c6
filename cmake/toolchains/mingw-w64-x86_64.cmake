# Cross-compiles for 64-bit Windows 10 and later with Debian's mingw-w64
# (g++-mingw-w64-x86-64-posix: the POSIX thread model, which std::thread and
# std::mutex need). Programs link the C++ and GCC runtimes and winpthread
# statically, so each .exe stands alone.
#
#   cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10.0)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TCM_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TCM_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TCM_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${TCM_MINGW_TARGET}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# Libraries and headers from the target's root only; programs run at build
# time (nasm, djpeg) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${TCM_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10 is the oldest system the program supports: its API, no older.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
