#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are present.
# As root it installs what is missing; otherwise it names the command to run.
set -euo pipefail

# Beyond the build and the tests: --fuzz for the fuzz target, --package for
# checking the Debian package (lintian) and its installed man page (man-db).
packages=(g++ cmake ninja-build make dpkg-dev file libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux
          zsh fish)  # zsh and fish only to test their completion scripts
for flag in "$@"; do
  case $flag in
    --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    --package) packages+=(lintian man-db) ;;
    *) echo "usage: $0 [--fuzz] [--package]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" </dev/null || {
    apt-get update </dev/null && apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
  }
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
