#!/usr/bin/env bash
# Installs what is missing, builds Trimora and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh run
cmake --preset release
cmake --build --preset release --target trimora
exec build/release/bin/trimora
