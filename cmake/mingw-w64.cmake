# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-thread compilers, which
# std::thread and std::mutex need). Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HYD_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HYD_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HYD_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HYD_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${HYD_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${HYD_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers of the target only (mingw's zlib; a cross-built Qt or minizip given in
# CMAKE_PREFIX_PATH is searched as a root of its own); programs that run during the build come
# from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${HYD_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# zlib linked in, not a DLL to ship beside the programs.
set(ZLIB_USE_STATIC_LIBS ON)

# Programs built here run under wine: the tests through CTest, the data converter during the build.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(HYD_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  if(HYD_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HYD_WINE})
  endif()
endif()
