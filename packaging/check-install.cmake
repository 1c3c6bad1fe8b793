# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Installs the built project into STAGE/root (as DESTDIR, under PREFIX) and checks that exactly
# the expected files land there: a stray header, library or misplaced icon fails as surely as a
# missing one.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DPREFIX=/usr -DBINDIR=bin -DDATAROOTDIR=share
#         -DMANDIR=share/man -DAPP_ID=... -DICON_SIZES=32,48 -DVERSION=1.0.0
#         -DCHANGELOG=.../changelog.Debian.in -P check-install.cmake

foreach(var IN ITEMS BUILD_DIR STAGE PREFIX BINDIR DATAROOTDIR MANDIR APP_ID ICON_SIZES VERSION
                     CHANGELOG)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(root ${STAGE}/root)
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${root})

set(ENV{DESTDIR} ${root})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

string(REGEX REPLACE "^/" "" prefix ${PREFIX})
set(share ${prefix}/${DATAROOTDIR})
set(expected
    ${prefix}/${BINDIR}/tintaro
    ${share}/applications/${APP_ID}.desktop
    ${share}/metainfo/${APP_ID}.metainfo.xml
    ${share}/doc/tintaro/copyright
    ${share}/doc/tintaro/changelog.gz
    ${prefix}/${MANDIR}/man1/tintaro.1.gz)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT found)
if(NOT found STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "installed files differ from the expected list\n"
                        "missing:\n  ${missing}\nunexpected:\n  ${extra}")
endif()

set(binary ${root}/${prefix}/${BINDIR}/tintaro)
file(READ ${binary} magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
    message(FATAL_ERROR "${binary} is not an ELF file")
endif()
execute_process(COMMAND test -x ${binary} RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "${binary} is not executable")
endif()

# A PNG opens with its 8-byte signature and then the IHDR chunk: length, "IHDR", width, height.
foreach(size IN LISTS ICON_SIZES)
    set(icon ${root}/${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${icon} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 32 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a0000000d49484452")
        message(FATAL_ERROR "${icon} is not a PNG")
    endif()
    string(SUBSTRING "${head}" 32 8 width_hex)
    string(SUBSTRING "${head}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

# Software centres show the first (newest) release as the version; a version bump must add its
# entry at the top.
file(READ ${root}/${share}/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()

file(STRINGS ${CHANGELOG} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^tintaro \\(${VERSION}\\) ")
    message(FATAL_ERROR "the Debian changelog's newest entry is '${newest}', not ${VERSION}")
endif()

message(STATUS "installed as expected under ${root}")
