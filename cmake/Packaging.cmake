# Install layout and packages. Linux: /usr/bin/vlr16 with its data in share/vlr16/data, a
# menu entry, icons, AppStream metadata and a man page, packed as a .deb by
# scripts/package.sh (cpack -G DEB). Windows: vlr16.exe with a data folder beside it, the Qt
# libraries and plugins and the compiler's run-time libraries, packed by cpack -G NSIS and,
# as an MSI package, by cpack -G External (scripts/windows.sh).
set(VLR16_APP_ID kz.edu.vlr16)
set(VLR16_LICENSE GPL-3.0-or-later) # SPDX, as REUSE.toml and the package's copyright say
# The project has no mail address yet: the maintainer is named without one (lintian's tag
# for it is overridden in packaging/linux/vlr16.lintian-overrides).
set(VLR16_PACKAGE_CONTACT "vlr16 developers" CACHE STRING "Maintainer of the packages")
set(VLR16_DEB_RELEASE 1) # the Debian revision: version 1.0-1
set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)

if(WIN32)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION bin/data)
  # What the program loads, named here (a cross build has no windeployqt): the Qt libraries,
  # the window-system and style plugins, and the compiler's run-time libraries.
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                $<TARGET_FILE:Qt6::PrintSupport> DESTINATION bin)
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION bin/platforms)
  if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION bin/styles)
  endif()
  # Qt's translation of its own dialogs for each language whose row names one (the Kazakh row
  # names the Russian one, which Kazakh students read: Qt has none in Kazakh), as on Linux,
  # where the package recommends qt6-translations-l10n. The kit of a cross build has none: the
  # build machine's Qt of the same version gives them. qt.conf points Qt at them.
  set(qt_translations)
  foreach(code IN LISTS VLR16_LANGUAGES)
    list(APPEND qt_translations ${VLR16_LANGUAGE_${code}_QT_TRANSLATION})
  endforeach()
  list(REMOVE_DUPLICATES qt_translations)
  foreach(name IN LISTS qt_translations)
    find_file(VLR16_QT_TRANSLATION_${name} ${name}.qm
              PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT VLR16_QT_TRANSLATION_${name})
      message(FATAL_ERROR "Qt's ${name}.qm is not found: install qt6-translations-l10n")
    endif()
    install(FILES ${VLR16_QT_TRANSLATION_${name}} DESTINATION bin/translations)
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/qt.conf
       CONTENT "[Paths]\nPrefix = .\nTranslations = translations\n")
  install(FILES ${CMAKE_BINARY_DIR}/packaging/qt.conf DESTINATION bin)
  if(MINGW)
    install(FILES ${VLR16_MINGW_RUNTIME} DESTINATION bin)
  else()
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION bin)
    include(InstallRequiredSystemLibraries)
  endif()
else()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/vlr16/data)

  # The menu entry and the AppStream metadata in every language (cmake/Languages.cmake): the
  # English texts untranslated, each other language's from its translation.
  vlr16_desktop_key(VLR16_DESKTOP_NAME Name "program name")
  vlr16_desktop_key(VLR16_DESKTOP_GENERIC_NAME GenericName "kind of program")
  vlr16_desktop_key(VLR16_DESKTOP_COMMENT Comment "menu comment")
  vlr16_desktop_key(VLR16_DESKTOP_KEYWORDS Keywords "search keywords")
  configure_file(${linux_dir}/${VLR16_APP_ID}.desktop.in
                 ${CMAKE_BINARY_DIR}/packaging/${VLR16_APP_ID}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${VLR16_APP_ID}.desktop
          DESTINATION share/applications)

  vlr16_metainfo_elements(VLR16_METAINFO_NAME name "program name")
  vlr16_metainfo_elements(VLR16_METAINFO_SUMMARY summary "summary")
  vlr16_metainfo_elements(first p "description")
  vlr16_metainfo_elements(second p "description, second paragraph")
  set(VLR16_METAINFO_DESCRIPTION "${first}\n${second}")
  list(TRANSFORM VLR16_LANGUAGES REPLACE "(.+)" "    <lang>\\1</lang>"
       OUTPUT_VARIABLE VLR16_METAINFO_LANGUAGES)
  list(JOIN VLR16_METAINFO_LANGUAGES "\n" VLR16_METAINFO_LANGUAGES)
  configure_file(${linux_dir}/${VLR16_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/packaging/${VLR16_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${VLR16_APP_ID}.metainfo.xml
          DESTINATION share/metainfo)

  # The man page, compressed as Debian installs man pages; it names the languages and their
  # theory texts.
  vlr16_english_list(VLR16_MAN_LANGUAGES ${VLR16_ENGLISH_NAMES})
  vlr16_roff_escape(VLR16_MAN_LANGUAGES "${VLR16_MAN_LANGUAGES}")
  vlr16_man_theory_files(VLR16_MAN_THEORY_FILES VLR16_MAN_SITE_THEORY_FILES)
  configure_file(${linux_dir}/vlr16.1.in ${CMAKE_BINARY_DIR}/packaging/vlr16.1 @ONLY)
  execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/vlr16.1
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/vlr16.1.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/vlr16.1.gz DESTINATION share/man/man1)

  # Debian's documentation of the package: the licence (DEP-5), the changelog dated with the
  # release, and lintian's overrides, each with its reason.
  set(VLR16_DEB_VERSION ${PROJECT_VERSION}-${VLR16_DEB_RELEASE})
  execute_process(COMMAND date -u -R -d "${VLR16_RELEASE_DATE} 12:00"
                  OUTPUT_VARIABLE VLR16_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${linux_dir}/changelog.Debian.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
                 @ONLY)
  execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${linux_dir}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
          DESTINATION share/doc/vlr16)
  install(FILES ${linux_dir}/vlr16.lintian-overrides DESTINATION share/lintian/overrides
          RENAME vlr16)

  # The icon: the program's emblem as it is, and rendered at 48 and 128 pixels at build time.
  set(emblem ${PROJECT_SOURCE_DIR}/src/widgets/art/emblem.svg)
  install(FILES ${emblem} DESTINATION share/icons/hicolor/scalable/apps
          RENAME ${VLR16_APP_ID}.svg)
  set(icons)
  foreach(size 48 128)
    set(icon ${CMAKE_BINARY_DIR}/packaging/icons/${size}/${VLR16_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:vlr16_rendericon> ${emblem} ${size} ${icon}
      DEPENDS vlr16_rendericon ${emblem}
      COMMENT "Rendering the ${size} px icon" VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(vlr16_icons ALL DEPENDS ${icons})
endif()

set(CPACK_PACKAGE_NAME vlr16)
set(CPACK_PACKAGE_VENDOR "${VLR16_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_CONTACT "${VLR16_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Virtual laboratory work 16 in electrical safety")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
  set(CPACK_GENERATOR NSIS)
else()
  set(CPACK_GENERATOR DEB)
endif()

# .deb: vlr16_<version>_<arch>.deb, its Depends from dpkg-shlibdeps plus what the program
# loads without linking it: the fonts that stand in for Times New Roman and Arial, the bench's
# DejaVu, and Qt's window-system plugins.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VLR16_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-croscore, fonts-dejavu-core, qt6-qpa-plugins")
# Qt's translations of its own dialogs (file, print, page setup) that the languages' rows name;
# without them the dialogs stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
vlr16_english_list(languages ${VLR16_ENGLISH_NAMES})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A program for removing the static charge of a filter capacitor through
discharge circuits with Г- and П-shaped filters: theory, a live model of the
laboratory bench, the discharge-resistor formula, charts of the discharge time
and a printed report.
Its languages: ${languages}.")

# Windows installer (NSIS): a Start menu entry and an uninstaller; the students' C:\ZELVO\
# is theirs and stays.
set(CPACK_PACKAGE_INSTALL_DIRECTORY vlr16)
set(CPACK_PACKAGE_EXECUTABLES vlr16 "Virtual laboratory work 16")
set(CPACK_NSIS_DISPLAY_NAME "Virtual laboratory work 16")
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\vlr16.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
if(WIN32)
  # The installer and the uninstaller carry the program's own icon (src/app/CMakeLists.txt).
  set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/src/app/vlr16.ico)
  set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/src/app/vlr16.ico)
  # The MSI package, for labs that deploy by Group Policy: cpack -G External stages these same
  # install rules, and packaging/windows/msi.cmake has msitools' wixl pack the staged files as
  # vlr16-<version>-win64.msi (packaging/windows/vlr16.wxs) with the names, version and icon
  # above.
  set(CPACK_EXTERNAL_ENABLE_STAGING ON)
  set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/msi.cmake)
  set(CPACK_VLR16_MSI_SOURCE ${PROJECT_SOURCE_DIR}/packaging/windows/vlr16.wxs)
  set(CPACK_VLR16_MSI_ICON ${CMAKE_BINARY_DIR}/src/app/vlr16.ico)
  # MinGW's strip writes the time it runs into each program and library it strips; with the
  # release date instead (SOURCE_DATE_EPOCH, read at cpack time), the NSIS installer and the
  # MSI package hold the same bytes, and a package made again the same ones. Where `date`
  # cannot tell the date (a native Windows build without it), the time of packing stays.
  execute_process(COMMAND date -u -d "${VLR16_RELEASE_DATE} 12:00" +%s
                  OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND release_epoch MATCHES "^[0-9]+$")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/release-time.cmake
         CONTENT "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})\nendif()\n")
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/release-time.cmake)
  endif()
endif()
if(CMAKE_CROSSCOMPILING)
  # Debian's NSIS makes 64-bit installers too, and Debian's Wine (wine64) runs only 64-bit
  # programs; a 64-bit program needs no 32-bit installer. CPack has no setting for NSIS's
  # Target (its makensis arguments are split at spaces): CMake's own installer template with
  # that one line added.
  file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
  string(REPLACE ";General\n" ";General\n\n  Target amd64-unicode\n" nsis_template
         "${nsis_template}")
  file(WRITE ${CMAKE_BINARY_DIR}/packaging/nsis/NSIS.template.in "${nsis_template}")
  set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/packaging/nsis)
endif()

include(CPack)
