#!/usr/bin/env bash
# The layer check stops the build, before anything compiles and whichever
# target is built, at every way a layer can reach a layer it may not use: an
# include in quotes, in angle brackets or by a relative path, and a link
# that makes a cycle. Each edit is made in a copy of the source tree.
# Usage: layer_check_test.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree"
tar -C "$source" --exclude=./build --exclude=./.git --exclude=./fuzz/corpus -cf - . | tar -C "$tree" -xf -

passed=0
failed=0
fail() {
  failed=$((failed + 1))
  printf 'FAILED %s\n' "$1"
  sed 's/^/  | /' "$work/output" | tail -n 20
}
configure() {  # configure TREE BUILD
  cmake -S "$1" -B "$2" -G Ninja -DTAMBRELL_BUILD_TESTS=OFF -DTAMBRELL_BUILD_BENCH=OFF >"$work/output" 2>&1
}
# expect_stop NAME: the last step failed with the check's message, nothing compiled.
expect_stop() {
  local status=$1 name=$2
  if ((status == 0)); then
    fail "$name: the build went on"
  elif ! grep -q "Layer check:" "$work/output"; then
    fail "$name: the build failed, but not by the layer check"
  elif grep -q "Building CXX" "$work/output"; then
    fail "$name: something compiled before the check stopped the build"
  else
    passed=$((passed + 1))
  fi
}

build=$work/build
if ! configure "$tree" "$build"; then
  fail "the unchanged tree configures"
  exit 1
fi
if cmake --build "$build" --target tambrell_layer_includes >"$work/output" 2>&1; then
  passed=$((passed + 1))
else
  fail "the unchanged tree passes the check"
fi

# include_case NAME FILE LINE TARGET: FILE gets LINE, TARGET alone is built.
include_case() {
  local name=$1 file=$tree/$2 line=$3 target=$4
  cp "$file" "$work/kept"
  printf '%s\n' "$line" >>"$file"
  cmake --build "$build" --target "$target" >"$work/output" 2>&1
  expect_stop $? "$name"
  cp "$work/kept" "$file"
}
include_case "quotes, the program alone" src/console/screen.cpp '#include "units/unit_database.hpp"' tambrell
include_case "angle brackets, one library" src/console/screen.hpp '#include <engine/engine.hpp>' tambrell_console
include_case "a relative path, one library" src/units/spelling_text.hpp '#include "../help/help.hpp"' tambrell_units
include_case "a relative path to a file that is not there" src/engine/result.cpp '#include "../terminal/none.hpp"' tambrell_engine

# A link back to a later layer, included too, so that the includes and the
# links agree and only the order of the layers is broken: a cycle with units.
cp -a "$tree" "$work/cycle"
sed -i 's/^tambrell_library(console)$/tambrell_library(console PRIVATE units)/' "$work/cycle/CMakeLists.txt"
printf '#include "units/unit_database.hpp"\n' >>"$work/cycle/src/console/screen.cpp"
if ! grep -q '^tambrell_library(console PRIVATE units)$' "$work/cycle/CMakeLists.txt"; then
  fail "the cycle edit found its line in CMakeLists.txt"
else
  configure "$work/cycle" "$work/cycle-build" && cmake --build "$work/cycle-build" --target tambrell_console >>"$work/output" 2>&1
  expect_stop $? "a link that makes a cycle"
fi

echo "$passed passed, $failed failed"
((failed == 0))
