# `cpack -G DEB` in the build folder turns what `cmake --install` puts in place into a Debian package. dpkg-shlibdeps
# names the packages of the libraries that the game links; what it loads by name at run time is listed by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brixolade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Brixolade developers <team@brixolade.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade-management game")
set(CPACK_PACKAGE_DESCRIPTION
    "Turn a corner shop with two cabinets into the best arcade in town. Pick the machines, tune their difficulty,\
 stock the cranes, make friends of your regulars, and take on the rival stores in fighting-game tournaments.\
 In English and Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brixolade.net/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads the window's GL context by name (GL, GLX, EGL and Mesa's drivers), and the game its HTTP and digest
# libraries; the text is drawn in VL Gothic; the peers' certificates and the calendar's time zones are read as files;
# links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libglx-mesa0, libegl1, libegl-mesa0, libgl1-mesa-dri, libcurl4, libssl3, fonts-vlgothic, ca-certificates, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
