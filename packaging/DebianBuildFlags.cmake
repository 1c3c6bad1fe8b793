# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Debian's usual hardening for the program that goes into the packages: fortified libc calls, the
# stack protector and a read-only relocation table bound at start-up, exactly as dpkg-buildflags
# gives them to every Debian package (hardening=+all adds -z now to its default -z relro).
# CMake reads CXXFLAGS and LDFLAGS only from the environment of a first configure, and never
# CPPFLAGS, so the flags are asked for here instead.

find_program(TINTARO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TINTARO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR
            "TINTARO_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian: apt-get install dpkg-dev)")
endif()

foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    # From the source folder, so that its -ffile-prefix-map strips this checkout's path.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${TINTARO_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE debian_${kind}
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Ahead of the build type's own flags, so Release keeps its -O3 over Debian's -O2.
string(PREPEND CMAKE_CXX_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${debian_LDFLAGS} ")
message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${debian_LDFLAGS}")
