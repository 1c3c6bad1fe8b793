# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix). The
# posix flavour, not win32: its libstdc++ has std::thread and std::mutex, which Qt's Core needs.
# Used for the cross Qt (tools/build-windows-qt.sh) and for Tintaro itself (the "windows" preset),
# so that both are built by the same compiler and link the same runtime DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TINTARO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TINTARO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TINTARO_MINGW_TRIPLE}-g++-posix)
# CMake takes the binutils' prefix from the compiler's name, and the "-posix" suffix hides it.
set(CMAKE_RC_COMPILER ${TINTARO_MINGW_TRIPLE}-windres)
set(CMAKE_AR /usr/bin/${TINTARO_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${TINTARO_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP /usr/bin/${TINTARO_MINGW_TRIPLE}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP /usr/bin/${TINTARO_MINGW_TRIPLE}-objdump CACHE FILEPATH "")

# Headers and libraries from the MinGW tree (and from the cross Qt, which its own config adds);
# programs, such as the host's moc and python3, from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TINTARO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

