#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF
cd build/bin && exec ./kiravel-db
