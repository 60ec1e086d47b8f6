# Installed layout and the Debian package.
#   bin/                          qd500nova, qd517ctl, qd517-emu
#   share/qd500nova/              MainPan.uir, the .lwl and .hlp files (the
#                                 program looks there, relative to itself,
#                                 when they are not beside it)
#   share/applications, share/metainfo, share/icons/hicolor,
#   share/man/man1, share/bash-completion/completions
include(GNUInstallDirs)

set(qd_data_dir ${CMAKE_INSTALL_DATADIR}/qd500nova)
set(qd_app_id org.qd500nova.QD500nova)
set(qd_res ${PROJECT_SOURCE_DIR}/resources)

foreach(tool IN ITEMS qd517ctl qd517-emu qd500nova)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET qd500nova)
  set(qd_data_files ${CMAKE_BINARY_DIR}/bin/MainPan.uir)
  foreach(lang IN ITEMS ger eng fra ned)
    list(APPEND qd_data_files ${CMAKE_BINARY_DIR}/bin/QD500${lang}.lwl)
  endforeach()
  foreach(letter IN ITEMS D E F N)
    list(APPEND qd_data_files ${CMAKE_BINARY_DIR}/bin/QD500_${letter}.hlp)
  endforeach()
  install(FILES ${qd_data_files} DESTINATION ${qd_data_dir})

  install(FILES ${qd_res}/desktop/${qd_app_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The types of configuration files and recordings, so that a file manager
  # opens them with the program (the desktop entry names both).
  install(FILES ${qd_res}/desktop/${qd_app_id}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME qd500nova.xml)
  configure_file(${qd_res}/desktop/${qd_app_id}.metainfo.xml
                 ${CMAKE_BINARY_DIR}/package/${qd_app_id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/${qd_app_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${qd_res}/icons/qd500nova.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  if(TARGET qd_icon_png)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/package/icons/
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  endif()
endif()

# Manual pages and the package's documents are installed compressed, as
# Debian's policy has them; -n keeps the name and time out of the archive so
# that the same sources give the same package.
find_program(QD_GZIP gzip)
function(qd_install_compressed source dest)
  get_filename_component(name ${source} NAME)
  if(QD_GZIP)
    add_custom_command(OUTPUT ${source}.gz
                       COMMAND ${QD_GZIP} -9nf -k ${source}
                       DEPENDS ${source}
                       COMMENT "Compressing ${name}"
                       VERBATIM)
    add_custom_target(qd_gz_${name} ALL DEPENDS ${source}.gz)
    install(FILES ${source}.gz DESTINATION ${dest})
  else()
    install(FILES ${source} DESTINATION ${dest})
  endif()
endfunction()

foreach(page IN ITEMS qd500nova qd517ctl qd517-emu)
  if(TARGET ${page} AND NOT WIN32)
    configure_file(${qd_res}/man/${page}.1 ${CMAKE_BINARY_DIR}/package/man/${page}.1 @ONLY)
    qd_install_compressed(${CMAKE_BINARY_DIR}/package/man/${page}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

if(NOT WIN32)
  # The folder marks an installed layout even without the windowed program's
  # data files: an installed qd517ctl keeps its settings in the user's folder.
  install(DIRECTORY DESTINATION ${qd_data_dir})
  set(qd_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/qd500nova)
  install(FILES ${qd_res}/debian/copyright DESTINATION ${qd_doc_dir})
  configure_file(${qd_res}/debian/changelog ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
  qd_install_compressed(${CMAKE_BINARY_DIR}/package/changelog ${qd_doc_dir})
endif()
if(TARGET qd517ctl)
  install(FILES ${qd_res}/completion/qd517ctl
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

# On Windows the installed folder is the program's folder: the data files go
# beside the programs, and windeployqt copies the Qt libraries and plugins
# they need next to them, and Qt's own translations into translations\,
# where Qt looks for them beside a program without a qt.conf.
if(WIN32 AND TARGET qd500nova)
  find_program(QD_WINDEPLOYQT windeployqt HINTS ${Qt6_DIR}/../../../bin)
  install(FILES ${qd_data_files} DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(QD_WINDEPLOYQT)
    install(CODE "execute_process(COMMAND \"${QD_WINDEPLOYQT}\" --release
                  \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qd500nova.exe\"
                  COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qd500nova)
set(CPACK_PACKAGE_VENDOR "QD500nova")
# The project has no public mail address; the reserved top-level domain
# .invalid says so rather than naming a host that might exist.
set(CPACK_PACKAGE_CONTACT "QD500nova developers <developers@qd500nova.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration and service tool for QD517 measuring transmitters")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "QD500nova reads, edits, files, checks and sends the configuration of QD517\n"
    "measuring transmitters over a serial port, shows and records measured values,\n"
    "simulates inputs and trip states and adjusts zero and span. It comes with\n"
    "qd517ctl, a command-line companion, and qd517-emu, a virtual QD517 on a\n"
    "pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so dpkg-shlibdeps cannot see them: the SVG image and
# icon engines draw the connection pictures and the icon (the X11 platform
# comes with libqt6gui6, which the libraries need anyway); Wayland's own
# platform is only recommended, X11 runs there too.
# Qt's own translations (qtbase_*.qm) give the file and print dialogs and
# the text fields' menus the window's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, bash-completion")
include(CPack)
