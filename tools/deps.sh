#!/usr/bin/env bash
# Installs the Debian packages Keepbreaker needs, if any is missing.
#   tools/deps.sh          what building and playing need
#   tools/deps.sh --test   also what the whole test suite needs
set -euo pipefail
PACKAGES=(
  cmake g++ make pkg-config ninja-build
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev fonts-dejavu-core
  nlohmann-json3-dev
  binutils dpkg  # tools/package: strip, objdump, dpkg-deb (its test runs in the suite)
)
# Tests: GoogleTest, Google Benchmark, clang for the fuzz target, the reference save-file
# serializer (mono) for the compatibility test, and a virtual display for windowed screenshots.
if [ "${1:-}" = "--test" ]; then
  PACKAGES+=(libgtest-dev libgmock-dev libbenchmark-dev clang mono-mcs mono-runtime xvfb xauth)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "Not root and no sudo: please install these packages: ${missing[*]}" >&2
    exit 1
  fi
  echo "Not running as root: using sudo for apt-get." >&2
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
