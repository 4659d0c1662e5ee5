#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are present.
# As root it installs what is missing; otherwise it names the command to run.
set -euo pipefail

packages=(g++ cmake ninja-build make dpkg-dev file libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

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
