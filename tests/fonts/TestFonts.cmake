# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# The faces that the tests which compare pixels draw with, and no other. Which installed face
# answers a character (U+2067 in a label's line, a fallback for a Japanese glyph) decides the
# pixels, and a machine with more fonts (fonts-noto-core comes with Ghostscript and LibreOffice)
# would answer differently: the tests get a fontconfig configuration of their own that sees only
# links to these files, gathered in the build folder.
set(TINTARO_FONT_ROOT /usr/share/fonts CACHE PATH "Where Debian installs the tests' faces")
set(TINTARO_TEST_FONTS_DIR ${PROJECT_BINARY_DIR}/tests/fonts)
set(TINTARO_TEST_FONTS_CONF ${TINTARO_TEST_FONTS_DIR}/fonts.conf)

file(REMOVE_RECURSE ${TINTARO_TEST_FONTS_DIR}/faces)
file(MAKE_DIRECTORY ${TINTARO_TEST_FONTS_DIR}/faces)

#   tintaro_add_test_faces(<Debian package> <folder under TINTARO_FONT_ROOT> <file or glob>...)
function(tintaro_add_test_faces package folder)
    set(faces)
    foreach(pattern IN LISTS ARGN)
        file(GLOB found ${TINTARO_FONT_ROOT}/${folder}/${pattern})
        if(NOT found)
            if("$ENV{TINTARO_REQUIRE_ALL_TESTS}" STREQUAL "1")
                message(FATAL_ERROR "${TINTARO_FONT_ROOT}/${folder}/${pattern} not found, and "
                                    "TINTARO_REQUIRE_ALL_TESTS=1 requires every face the tests "
                                    "draw with (Debian: apt-get install ${package})")
            endif()
            message(STATUS "${folder}/${pattern} not found (Debian package ${package}): the "
                           "tests that draw with it fail")
        endif()
        list(APPEND faces ${found})
    endforeach()
    foreach(face IN LISTS faces)
        get_filename_component(name ${face} NAME)
        file(CREATE_LINK ${face} ${TINTARO_TEST_FONTS_DIR}/faces/${name} SYMBOLIC)
    endforeach()
endfunction()

# The window's face, under the names DesignFont looks for.
tintaro_add_test_faces(fonts-ipafont-gothic opentype/ipafont-gothic ipag.ttf ipagp.ttf)
# Qt's own texts (menus, tooltips) and the Arabic of the right-to-left checks: the six faces of
# fonts-dejavu-core, without the extra ones some desktops add.
tintaro_add_test_faces(fonts-dejavu-core truetype/dejavu DejaVuSans.ttf DejaVuSans-Bold.ttf
    DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf DejaVuSerif.ttf DejaVuSerif-Bold.ttf)
# Faces with a leading, which a label's line spacing is checked with.
tintaro_add_test_faces(fonts-urw-base35 opentype/urw-base35 *.otf)

configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${TINTARO_TEST_FONTS_CONF} @ONLY)

# Gives the tests the faces above through FONTCONFIG_FILE; beside whatever ENVIRONMENT they set,
# in either order.
#   tintaro_use_test_fonts(<test>...)
function(tintaro_use_test_fonts)
    set_property(TEST ${ARGN} APPEND PROPERTY
        ENVIRONMENT_MODIFICATION "FONTCONFIG_FILE=set:${TINTARO_TEST_FONTS_CONF}")
endfunction()
