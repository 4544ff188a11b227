#!/usr/bin/env bash
# Installs what is missing, builds the programs into build/ and starts the suite.
# The tests build in build-tests/ (see test.sh), so neither spoils the other.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF
# The launcher starts the programs beside it, from any folder.
exec build/bin/tarvisk-morrek-db
