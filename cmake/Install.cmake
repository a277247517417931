# Install rules and the Debian package. An installed Tickerine is laid out as a Linux desktop
# expects: the programs in bin/, the shipped data in share/tickerine/ (found from bin/ as
# ../share/tickerine; see src/common/InstalledLayout.h), the desktop entry, AppStream
# metadata, icons and the manual page where the desktop and man look for them.
include(GNUInstallDirs)

set(TK_APP_ID com.velmora.Tickerine)
set(TK_LINUX_DATA ${PROJECT_SOURCE_DIR}/data/linux)

install(TARGETS tickerine tickerine-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds its data as ../share/tickerine from bin/; other layouts would lose it.
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "Tickerine installs into bin/ and share/ below the prefix")
endif()
# The modules (the preview's browser, the network libraries' part, the keyring's, the command line's network
# and drawing halves) are the programs' own, so they lie in a folder of their own below the library folder;
# the programs look for them there relative to their bin/ folder. Where the system has a multiarch library folder, it is
# that one (as for /usr): the modules are no libraries for the linker's cache, and CPack would
# call ldconfig from the package's scripts for anything directly below lib/.
set(TK_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tickerine)
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(TK_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/tickerine)
endif()
install(TARGETS tickerine-preview tickerine-net tickerine-keychain tickerine-cli-net tickerine-cli-gui LIBRARY DESTINATION ${TK_MODULE_INSTALL_DIR})
file(RELATIVE_PATH TK_MODULE_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${TK_MODULE_INSTALL_DIR})
target_compile_definitions(tk_app PRIVATE TK_PREVIEW_MODULE_FOLDER="${TK_MODULE_FOLDER}")
target_compile_definitions(tk_cli PRIVATE TK_CLI_MODULE_DIR="${TK_MODULE_FOLDER}")
target_compile_definitions(tk_platform PRIVATE TK_NET_MODULE_DIR="${TK_MODULE_FOLDER}")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/program/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tickerine
  PATTERN .keep EXCLUDE)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of ticker settings files, which the desktop entry opens ("Open with").
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${TK_APP_ID}.xml)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rendered from the SVG whenever that changes:
#   rsvg-convert -w 256 -h 256 data/linux/com.velmora.Tickerine.svg -o data/linux/com.velmora.Tickerine.png
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Manual pages, the changelog and the copyright file as Debian keeps them: man pages and the
# changelog compressed with gzip -9n (no name or time stamp, so every build gives the same
# bytes), the copyright file as it is.
set(TK_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(TK_COMPRESSED_DOCS "")
foreach(doc tickerine.1 tickerine-cli.1 changelog)
  add_custom_command(OUTPUT ${TK_DOC_DIR}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_DOC_DIR}
    COMMAND gzip -9nc ${TK_LINUX_DATA}/${doc} > ${TK_DOC_DIR}/${doc}.gz
    DEPENDS ${TK_LINUX_DATA}/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND TK_COMPRESSED_DOCS ${TK_DOC_DIR}/${doc}.gz)
endforeach()
add_custom_target(tk_docs ALL DEPENDS ${TK_COMPRESSED_DOCS})
install(FILES ${TK_DOC_DIR}/tickerine.1.gz ${TK_DOC_DIR}/tickerine-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Named after the package, not the project (GNUInstallDirs would say "Tickerine").
install(FILES ${TK_DOC_DIR}/changelog.gz ${TK_LINUX_DATA}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tickerine)

# `cpack -G DEB` in a Release build folder: tickerine_<version>_<arch>.deb for /usr, its
# library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tickerine)
set(CPACK_PACKAGE_VENDOR "Velmora Software")
set(CPACK_PACKAGE_CONTACT "Velmora Software <support@velmora-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design a scrolling news ticker for your web site and publish it by FTP")
set(CPACK_PACKAGE_DESCRIPTION "Tickerine authors the scrolling news ticker on a web site: tick RSS feeds
or write news entries, design the ticker on a live canvas, and upload the
settings, HTML page, HTML5 player and PHP loader by FTP, FTPS or SFTP.
tickerine-cli does the same from scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.velmora-software.example/tickerine/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's window-system plugins (X11 and
# Wayland) and SVG plugin (the tool bar's images), the desktop's opener for the manual, links
# and folders, and the stand-ins the Designer draws for the web-safe faces a visitor's browser has.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, libqt6svg6, xdg-utils, fonts-liberation2, fonts-dejavu-core")
# Qt's own translations of its dialogs (file dialog, message box buttons); without them those
# dialogs stay English while the program's own texts are translated.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
include(CPack)

# The package test: builds the package and holds it to lintian. Meant for a Release build (the
# flags it checks are those of Release); CI registers it in its Release build, which has no
# other tests: `ctest -L package` there.
option(TK_PACKAGE_TEST "Register the test that builds the Debian package and runs lintian on it" OFF)
if(TK_PACKAGE_TEST)
  enable_testing()
  add_test(NAME package.lintian COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/lintian.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package.lintian PROPERTIES LABELS package TIMEOUT 1200)
endif()
