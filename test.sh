#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display.
# Usage: test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh run test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
