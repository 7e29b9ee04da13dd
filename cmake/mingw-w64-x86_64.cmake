# The Windows game built on Debian: mingw-w64's GCC for 64-bit Windows, with posix threads (the
# win32-threads variant's libstdc++ has no std::mutex). The -posix compilers are named, since
# installing the other variant switches the plain command. SDL2 and libepoxy, cross-built by
# scripts/windows.sh, live in TAVRELLE_WINDOWS_DEPS (build-windows/deps by default).
#   cmake -S . -B build-windows/game -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
if(NOT TAVRELLE_WINDOWS_DEPS)
  set(TAVRELLE_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build-windows/deps)
endif()
get_filename_component(TAVRELLE_WINDOWS_DEPS ${TAVRELLE_WINDOWS_DEPS} ABSOLUTE)
# Passed on to CMake's test projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRELLE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TAVRELLE_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
