#!/usr/bin/env bash
# Installs what is missing, builds the programs into build/ and starts the suite.
# The tests build in build-tests/ (see test.sh), so neither spoils the other.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF
# The launcher starts the programs of its current folder: start it there.
cd build/bin && exec ./tarvisk-morrek-db
