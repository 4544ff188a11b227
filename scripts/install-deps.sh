#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when missing.
set -euo pipefail
packages=(
  build-essential     # compilers and make
  cmake               # the build
  qt6-base-dev        # find_package(Qt6 Core Gui Widgets PrintSupport Test)
  qt6-charts-dev      # find_package(Qt6 Charts)
  libqt6opengl6-dev   # Qt6Charts' CMake package needs Qt6OpenGL, and nothing pulls it in
  libgl1-mesa-dev     # OpenGL headers that Qt6Gui's CMake package looks for
  fonts-liberation    # Arial and Times New Roman stand-ins for windows and reports
  fonts-dejavu-core   # the desktop's sans-serif, the windows' default font (else fontconfig picks a monospace one)
  poppler-utils       # pdftotext, pdftoppm and pdfinfo, for the tests that read and render printed reports
  libgtest-dev        # find_package(GTest)
  libgmock-dev        # GoogleMock, beside GTest
  libbenchmark-dev    # find_package(benchmark)
  clang-14            # the fuzz targets of tests/fuzz (libFuzzer needs clang)
  libclang-rt-14-dev  # clang's libFuzzer and sanitizer runtimes (only recommended by clang-14)
  xvfb                # xvfb-run and Xvfb, to start the programs on a virtual display
  xauth               # needed by xvfb-run
  desktop-file-utils  # desktop-file-validate, for the test of the installed desktop entries
  xdotool             # presses a button of the installed launcher in the test of the installed suite
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
