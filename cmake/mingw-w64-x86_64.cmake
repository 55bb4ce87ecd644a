# Cross-compiling for 64-bit Windows with Debian's mingw-w64, used for Qt itself and for the
# programs (scripts/windows.sh). The posix flavour of the compilers is the one with std::thread
# and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALD_MINGW_TRIPLET}-windres)

# Look for libraries, headers and packages only among the Windows ones, never the build
# machine's: mingw-w64's own and the folders given in CMAKE_FIND_ROOT_PATH (scripts/windows.sh
# gives its Qt and GoogleTest for Windows there). Programs, though, are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TALD_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
