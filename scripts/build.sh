#!/usr/bin/env bash
# Configures and builds the suite into the build folder given first; the other
# arguments go to CMake. The programs and their data files end up in <folder>/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:?usage: scripts/build.sh <build folder> [cmake options...]}
shift
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$folder" -j"$(nproc)"
