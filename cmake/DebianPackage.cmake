# The Debian package, made by `cpack -G DEB` from the deb preset's build.
# What only the one who builds it can give, the maintainer, and what is made at
# package time, the changelog, are settled when cpack runs: by
# DebianPackageConfig.cmake before the files are staged and by
# DebianPackageFiles.cmake once they are.

set(TAMBRELL_MAINTAINER "" CACHE STRING
    "The package's maintainer, \"Name <address>\"; empty: DEBFULLNAME and DEBEMAIL from the environment")
if(TAMBRELL_SYSTEM_LIBRARIES AND TAMBRELL_MAINTAINER STREQUAL ""
   AND ("$ENV{DEBFULLNAME}" STREQUAL "" OR "$ENV{DEBEMAIL}" STREQUAL ""))
  message(WARNING "cpack -G DEB will stop until a maintainer is set: "
                  "-DTAMBRELL_MAINTAINER=\"Name <address>\", or DEBFULLNAME and DEBEMAIL in the environment")
endif()

set(CPACK_PACKAGE_NAME tambrell)
set(CPACK_PACKAGE_VENDOR "The TAMBRELL project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive unit converter for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "TAMBRELL converts numbers, decimals, fractions or arithmetic expressions\n\
between US, Canadian and British customary units, metric units with any\n\
number of metric prefixes, time and calendar units, US and Canadian dollars\n\
and temperature scales: 299 units over seven dimensions, with the\n\
dimensionality of any unit specification on request.\n\
\n\
It runs as a full-screen dialogue with fifteen help screens, as the same\n\
dialogue in plain lines (for terminals without cursor addressing and for\n\
screen readers), as a plain transcript when used from a pipe, answers one\n\
request from the shell (tambrell 10 km miles), and reads scripts of\n\
requests on standard input.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/DebianPackageConfig.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianPackageFiles.cmake)
# What those two scripts read.
if(TAMBRELL_SYSTEM_LIBRARIES AND TAMBRELL_DPKG_BUILDFLAGS)
  set(CPACK_TAMBRELL_PACKAGE_BUILD ON)
else()
  set(CPACK_TAMBRELL_PACKAGE_BUILD OFF)
endif()
set(CPACK_TAMBRELL_MAINTAINER "${TAMBRELL_MAINTAINER}")
set(CPACK_TAMBRELL_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_TAMBRELL_OBJCOPY "${CMAKE_OBJCOPY}")
include(CPack)
