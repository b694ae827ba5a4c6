# The Debian package: `cpack -G DEB` in the build directory makes
# tcm-viewer_<version>_<arch>.deb from the install rules. Its library
# dependencies are read from the binary by dpkg-shlibdeps; the fonts it draws
# with are added by hand, since no binary names them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tcm-viewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${TCM_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${TCM_DEVELOPER} <${TCM_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference charts for reading the palm, the eye and the face")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A reference viewer for three inspection methods of traditional Chinese\n"
  "medicine: a wall chart of the palm and the fingernails, a wall chart of\n"
  "the eye, and a map of the face zones above an article in Chinese on\n"
  "reading the face. For study and reference only; not a substitute for a\n"
  "doctor's diagnosis.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TCM_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-wqy-microhei | fonts-noto-cjk")
# Qt draws on Wayland through this plugin; without it the program runs
# through the X server a Wayland desktop provides.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
