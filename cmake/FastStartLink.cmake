# The link of the program built from source, chosen for the shortest start:
# linked -static-pie, nothing is mapped or bound by the dynamic loader (a
# one-shot answer comes sooner than with only the C++ runtime linked in:
# bench/README.md), and the unwinder still finds the sorted frame table of
# the program itself. A plain -static link starts slower: the first exception then sorts
# every frame description. Where the toolchain cannot link a program with
# these libraries that way, the C++ runtime alone is linked in, so that only
# libc and libm are loaded at start-up.
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

cmake_push_check_state(RESET)
set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
set(CMAKE_REQUIRED_LIBRARIES ${TAMBRELL_NCURSESW} ${TAMBRELL_TINFO})
set(CMAKE_REQUIRED_INCLUDES ${TAMBRELL_CURSES_INCLUDE})
set(CMAKE_REQUIRED_QUIET ON)
# What the program needs of a static link: the C++ runtime with exceptions,
# the terminal library, and the address of a global from position-independent
# code.
check_cxx_source_compiles([[
#include <curses.h>
#include <stdexcept>
#include <string>
std::string kept = "x";
int main(int argc, char**) {
  try {
    if (argc > 1) throw std::runtime_error(kept);
  } catch (const std::exception&) {
    return 1;
  }
  return newterm(nullptr, stdout, stdin) == nullptr;
}
]] TAMBRELL_LINKS_STATIC_PIE)
cmake_pop_check_state()

if(TAMBRELL_LINKS_STATIC_PIE)
  target_link_options(tambrell PRIVATE -static-pie)
else()
  message(STATUS "-static-pie is not available here; linking the C++ runtime in")
  target_link_options(tambrell PRIVATE -static-libstdc++ -static-libgcc)
endif()
