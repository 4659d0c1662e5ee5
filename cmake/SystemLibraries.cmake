# The link of the Debian package: ncursesw, its terminfo library and the C++
# runtime as the system's shared libraries, so that the distribution's
# security updates reach the program. Included where the libraries are found,
# before any target links them.

find_library(TAMBRELL_SHARED_NCURSESW NAMES libncursesw.so REQUIRED)
find_library(TAMBRELL_SHARED_TINFO NAMES libtinfo.so REQUIRED)
set(TAMBRELL_NCURSESW ${TAMBRELL_SHARED_NCURSESW})
set(TAMBRELL_TINFO ${TAMBRELL_SHARED_TINFO})

# Whatever static link the build from source asks for (a static C++ runtime,
# a static executable), it is taken out of the program's link once the whole
# project has been read.
function(tambrell_drop_static_link)
  get_target_property(options tambrell LINK_OPTIONS)
  if(options)
    list(FILTER options EXCLUDE REGEX "(^|[ ,:])-static")
    set_target_properties(tambrell PROPERTIES LINK_OPTIONS "${options}")
  endif()
  string(REGEX REPLACE "(^| )-static[^ ]*" "" flags "${CMAKE_EXE_LINKER_FLAGS}")
  set(CMAKE_EXE_LINKER_FLAGS "${flags}" PARENT_SCOPE)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tambrell_drop_static_link)
