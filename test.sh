#!/usr/bin/env bash
# Installs what is missing, builds the suite with its tests and benchmarks into
# build-tests/ and runs every test. A build without tests fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build-tests -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd build-tests
# A build without tests must never pass as a green run.
if ! ctest -N | grep -q '^Total Tests: [1-9]'; then
  echo "test.sh: build-tests/ holds no tests (was the suite configured with SUITE_BUILD_TESTS=OFF?): nothing was tested" >&2
  exit 1
fi
ctest --output-on-failure --no-tests=error -j"$(nproc)"
