# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# GoogleTest for the Windows tests, built with the cross compiler from the sources Debian ships in
# the googletest package, under the same GTest:: names find_package(GTest) gives on Linux.
set(TINTARO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
if(NOT EXISTS ${TINTARO_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not in ${TINTARO_GTEST_SOURCE} "
                        "(Debian: apt-get install googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${TINTARO_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its own code is not held to the project's warnings.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
foreach(target IN ITEMS gtest gtest_main)
    if(NOT TARGET GTest::${target})
        add_library(GTest::${target} ALIAS ${target})
    endif()
endforeach()
include(GoogleTest)

# Every test runs under Wine, through the preset's CMAKE_CROSSCOMPILING_EMULATOR
# (tools/wine-run.sh), in a scratch Wine prefix. The fixture makes the prefix and keeps one Wine
# server up for the run, which halves each test's start, then ends it and removes the prefix.
set(TINTARO_WINE_RUN ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
add_test(NAME wine_start COMMAND ${TINTARO_WINE_RUN} --start)
add_test(NAME wine_stop COMMAND ${TINTARO_WINE_RUN} --stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# For gtest_discover_tests: the tests are listed when CTest starts rather than after each build,
# so that building needs no Wine (nor leaves a prefix behind); time for the first run, which makes
# the prefix; and the fixture.
set(TINTARO_GTEST_DISCOVERY_OPTIONS DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES FIXTURES_REQUIRED wine)

#   tintaro_wine_qtests(<test>...)
# Qt Test binaries print nothing through Wine's pipe unless told to write a file: the wrapper
# gives them one (-o FILE,txt) and prints it, when TINTARO_QTEST=1.
function(tintaro_wine_qtests)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION "TINTARO_QTEST=set:1")
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine)
endfunction()
