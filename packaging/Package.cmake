# The Debian package, made by CPack from what `cmake --install` lays out: `make package` writes
# build/tarnwick-farkle_<version>_<architecture>.deb. Installed under /usr, the program finds its
# help and scenery folders in /usr/share/tarnwick-farkle, beside /usr/bin.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick-farkle)
set(CPACK_PACKAGE_VENDOR "Tarnwick Software")
set(CPACK_PACKAGE_CONTACT "Tarnwick Software <support@tarnwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Farkle, the dice game, for one to eight players")
set(CPACK_PACKAGE_DESCRIPTION "Roll six dice, set aside the scoring ones and decide whether to roll
again or bank your points before a roll without a score takes them away.
Up to eight seats share the table, and any of them can be played by the
computer in one of five styles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarnwick.example/")
# The libraries the program links, found by dpkg-shlibdeps (SQLite's libsqlite3-0 for the record
# of games among them); and the two fonts its windows are laid out for (the design faces are
# mapped to them), which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (Yes, No, OK, Cancel) in the player's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
