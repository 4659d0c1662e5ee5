# Debian's build flags as dpkg-buildflags gives them, with every hardening
# feature on: fortified functions, stack protector, full RELRO with immediate
# binding. A DEB_BUILD_MAINT_OPTIONS of the caller's comes after and wins.

find_program(TAMBRELL_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)

function(tambrell_dpkg_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
            ${TAMBRELL_DPKG_BUILDFLAGS_PROGRAM} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}  # its -ffile-prefix-map names this folder
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tambrell_dpkg_buildflags(CPPFLAGS tambrell_cppflags)
tambrell_dpkg_buildflags(CXXFLAGS tambrell_cxxflags)
tambrell_dpkg_buildflags(LDFLAGS tambrell_ldflags)
add_compile_options(${tambrell_cppflags} ${tambrell_cxxflags})
add_link_options(${tambrell_ldflags})
list(JOIN tambrell_cxxflags " " tambrell_compiling)
list(JOIN tambrell_ldflags " " tambrell_linking)
list(JOIN tambrell_cppflags " " tambrell_preprocessing)
message(STATUS "dpkg-buildflags: compiling with ${tambrell_preprocessing} ${tambrell_compiling}, linking with ${tambrell_linking}")
