# cpack -G DEB: a Debian package of what cmake --install puts under /usr.
# The libraries the programs link, and Qt WebEngine's QtWebEngineProcess with
# them, are found by dpkg-shlibdeps; the font is named here, because no tool
# can find it in the binaries.
set(CPACK_PACKAGE_NAME tikora)
set(CPACK_PACKAGE_VENDOR "Tikora 开发组")
set(CPACK_PACKAGE_CONTACT "Tikora 开发组 <support@tikora.cn>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam practice with a local question bank")
set(CPACK_PACKAGE_DESCRIPTION
    "Tikora helps candidates prepare a written exam: chapters with answers hidden\n"
    "or shown, favourites, search, random mock exams, grading, a test history and\n"
    "practice of the questions once answered wrong. The shipped bank is for the\n"
    "national computer rank examination, level 2, C++ programming.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tikora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.tikora.cn/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pages and dialogs are Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
# Qt's own dialogs in Chinese, and the platform plugins beyond X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-qpa-plugins")

set(CPACK_GENERATOR DEB)
include(CPack)
