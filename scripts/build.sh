#!/usr/bin/env bash
# Builds the library (RelWithDebInfo, warnings as errors) into build/default.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
if [ -x build/default/examples/example_host ]; then
  build/default/examples/example_host
fi
