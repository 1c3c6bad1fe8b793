# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Tintaro for Windows: one folder that runs wherever it is put, packed as a portable zip and as an
# NSIS installer (the "windows" package preset makes both). The folder holds
#   Tintaro.exe, qt.conf, the Qt and MinGW runtime DLLs,
#   plugins/platforms/qwindows.dll, plugins/styles/qwindowsvistastyle.dll,
#   translations/qtbase_ja.qm (Qt's own Japanese texts), LICENSE.txt and licenses/.

install(TARGETS tintaro RUNTIME DESTINATION .)

# Every DLL goes in stripped, as a copy made at build time: Qt's own from the cross Qt, MinGW's
# from the compiler. The program and its DLLs are then 25 MB where they were 58 MB.
set(runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/runtime)
set(runtime_files)
#   tintaro_windows_runtime(<file> <folder in the package>)
function(tintaro_windows_runtime source folder)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: the Qt that tools/build-windows-qt.sh builds "
                            "has it")
    endif()
    get_filename_component(name ${source} NAME)
    set(output ${runtime_dir}/${folder}/${name})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime_dir}/${folder}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${output} ${source}
        DEPENDS ${source}
        COMMENT "Stripping ${name}"
        VERBATIM)
    install(FILES ${output} DESTINATION ${folder})
    set(runtime_files ${runtime_files} ${output} PARENT_SCOPE)
endfunction()

foreach(module IN ITEMS Core Gui Widgets)
    tintaro_windows_runtime(${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${module}.dll .)
endforeach()
foreach(plugin IN ITEMS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
    get_filename_component(folder ${plugin} DIRECTORY)
    tintaro_windows_runtime(${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin} plugins/${folder})
endforeach()
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(found ${found} REALPATH)
    tintaro_windows_runtime(${found} .)
endforeach()
add_custom_target(tintaro_windows_runtime ALL DEPENDS ${runtime_files})

# Qt looks for its plugins and translations by these paths from the program's folder, rather than
# from the folder Qt was built into.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
     "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

# Qt's Japanese texts, staged beside the cross Qt by tools/build-windows-qt.sh from Debian's
# qt6-translations-l10n.
set(qtbase_ja ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ja.qm)
if(NOT EXISTS ${qtbase_ja})
    message(FATAL_ERROR "${qtbase_ja} is missing: the Qt that tools/build-windows-qt.sh builds "
                        "has it")
endif()
install(FILES ${qtbase_ja} DESTINATION translations)

# The MIT notice travels with every copy, and so do the licences of the libraries shipped beside
# the program: Qt under the LGPL 3, MinGW's libstdc++ and libgcc under the GPL 3 with the GCC
# runtime exception, libwinpthread under the MIT licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/windows/THIRD-PARTY.txt DESTINATION licenses)
foreach(licence IN ITEMS LGPL-3 GPL-3)
    if(EXISTS /usr/share/common-licenses/${licence})
        install(FILES /usr/share/common-licenses/${licence} DESTINATION licenses
                RENAME ${licence}.txt)
    endif()
endforeach()

# --- CPack ---------------------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME Tintaro)
set(CPACK_PACKAGE_VENDOR "The Tintaro developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "choose a web page's background and text colours")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tintaro/tintaro")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
set(CPACK_PACKAGE_FILE_NAME "Tintaro-${PROJECT_VERSION}-windows-x86_64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tintaro)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP NSIS)

# The zip unpacks to one folder, Tintaro-VERSION-windows-x86_64\, that runs where it lies.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer: 64-bit and Unicode throughout (an x86 stub would install into the 32-bit
# Program Files and registry view), into Program Files\Tintaro, with a Start-menu entry and an
# uninstaller that Settings > Apps lists. /S installs without a question.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Tintaro ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Tintaro")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES Tintaro Tintaro)
set(CPACK_NSIS_INSTALLED_ICON_NAME Tintaro.exe)
set(CPACK_NSIS_MUI_ICON ${TINTARO_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TINTARO_WINDOWS_ICON})
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")

include(CPack)
