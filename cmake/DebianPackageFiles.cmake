# Run by cpack once the files are staged, before it makes the package
# (CPACK_PRE_BUILD_SCRIPTS): the last touches Debian's own tools give a package.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(tambrell_staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# The toolchain's version notes; nothing reads them at run time.
execute_process(COMMAND ${CPACK_TAMBRELL_OBJCOPY} --remove-section=.comment ${tambrell_staged}/bin/tambrell
                COMMAND_ERROR_IS_FATAL ANY)

# changelog.gz, CHANGELOG.md in Debian's changelog format.
set(tambrell_changelog ${tambrell_staged}/share/doc/tambrell/changelog)
execute_process(
  COMMAND sh ${CPACK_TAMBRELL_SOURCE_DIR}/scripts/debian-changelog.sh
          ${CPACK_TAMBRELL_SOURCE_DIR}/CHANGELOG.md tambrell "${CPACK_DEBIAN_PACKAGE_MAINTAINER}"
  OUTPUT_FILE ${tambrell_changelog}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9 -n -f ${tambrell_changelog} COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${tambrell_changelog}.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# What lintian is told to leave alone, each with its reason.
set(tambrell_overrides ${tambrell_staged}/share/lintian/overrides/tambrell)
file(MAKE_DIRECTORY ${tambrell_staged}/share/lintian/overrides)
file(COPY_FILE ${CPACK_TAMBRELL_SOURCE_DIR}/doc/lintian-overrides ${tambrell_overrides})
file(CHMOD ${tambrell_overrides} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
