# Read by cpack before it stages the files (CPACK_PROJECT_CONFIG_FILE). The
# Debian package comes only from the deb preset's build, and it names the
# maintainer given by whoever builds it, never one made up here.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(tambrell_package_command
    "cmake --preset deb && cmake --build --preset deb && (cd build/deb && cpack -G DEB)")
if(NOT CPACK_TAMBRELL_PACKAGE_BUILD)
  message(FATAL_ERROR "The Debian package is made from the deb preset's build (the system's "
                      "shared libraries, Debian's build flags):\n  ${tambrell_package_command}")
endif()

set(tambrell_maintainer "${CPACK_TAMBRELL_MAINTAINER}")
if(tambrell_maintainer STREQUAL "" AND NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(tambrell_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(tambrell_maintainer STREQUAL "")
  message(FATAL_ERROR "The Debian package needs a maintainer, \"Name <address>\". Give it when configuring:\n"
                      "  cmake --preset deb -DTAMBRELL_MAINTAINER=\"Your Name <your address>\"\n"
                      "or in the environment, as dch and dh_make read it:\n"
                      "  export DEBFULLNAME=\"Your Name\" DEBEMAIL=\"your address\"\n"
                      "then run cpack -G DEB again.")
endif()
if(NOT tambrell_maintainer MATCHES "^[^<>,]*[^<>, ] <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR "The maintainer \"${tambrell_maintainer}\" is not in the form \"Name <address>\".")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${tambrell_maintainer}")
