# The Debian package: `cpack -G DEB` in the build folder (scripts/package does
# the whole build) writes quillerbrooke_VERSION_ARCH.deb. The libraries it
# needs come from the programs themselves (dpkg-shlibdeps); what they load at
# run time without linking it is named below.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillerbrooke)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillerbrooke maintainers")
set(CPACK_PACKAGE_CONTACT "Quillerbrooke maintainers <maintainers@users.noreply.c-seed-946433d9.example>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disc catalogue for the desktop and the command line")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillerbrooke keeps a catalog of CDs, DVDs and folders, so that they can be\n"
  "browsed and searched without the disc: file trees with the descriptions and\n"
  "MP3 tags of the files, lists of books and films, lending, HTML export,\n"
  "catalog comparison and spreadsheet exchange. The package holds the desktop\n"
  "program (English, German and Russian, with help) and quillerbrooke-cli for\n"
  "scripts.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# Debian programs live under /usr whatever the build was configured for; the
# programs find their files from where they are.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver of the help window's index (a plugin, so not linked; the
# SVG plugins come with the linked libqt6svg6), and the platform plugins
# (X11 is in libqt6gui6; Wayland and the rest are recommended); udisks2
# unmounts discs the user may not unmount.
if(TARGET quillerbrooke)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, udisks2")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# Menus, file types and icon caches are refreshed by the triggers of
# desktop-file-utils, shared-mime-info and the icon theme; no scripts needed.

include(CPack)
