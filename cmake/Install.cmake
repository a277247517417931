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
# The modules (the preview's browser, the command line's network half) are the programs' own,
# so they lie in a folder of their own below the library folder; the programs look for them
# there relative to their bin/ folder.
install(TARGETS tickerine-preview tickerine-cli-net LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tickerine)
file(RELATIVE_PATH TK_MODULE_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tickerine)
target_compile_definitions(tk_app PRIVATE TK_PREVIEW_MODULE_FOLDER="${TK_MODULE_FOLDER}")
target_compile_definitions(tk_cli PRIVATE TK_CLI_MODULE_DIR="${TK_MODULE_FOLDER}")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/program/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tickerine
  PATTERN .keep EXCLUDE)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rendered from the SVG whenever that changes:
#   rsvg-convert -w 256 -h 256 data/linux/com.velmora.Tickerine.svg -o data/linux/com.velmora.Tickerine.png
install(FILES ${TK_LINUX_DATA}/${TK_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${TK_LINUX_DATA}/tickerine-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# `cpack -G DEB` in a Release build folder: tickerine_<version>_<arch>.deb for /usr, its
# library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tickerine)
set(CPACK_PACKAGE_VENDOR "Velmora Software")
set(CPACK_PACKAGE_CONTACT "Velmora Software <support@velmora-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design a scrolling news ticker for your web site and publish it by FTP")
set(CPACK_PACKAGE_DESCRIPTION "Tickerine authors the scrolling news ticker on a web site: tick RSS feeds \
or write news entries, design the ticker on a live canvas, and upload the settings, HTML page, \
HTML5 player and PHP loader by FTP, FTPS or SFTP. tickerine-cli does the same from scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.velmora-software.example/tickerine/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's window-system and SVG plugins
# (the tool bar's images), the desktop's opener for the manual, links and folders, and the
# stand-ins the Designer draws for the web-safe faces a visitor's browser has.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, xdg-utils, fonts-liberation2, fonts-dejavu-core")
include(CPack)
