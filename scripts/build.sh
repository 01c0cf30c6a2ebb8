#!/usr/bin/env bash
# Builds the library, its tests and benchmarks (RelWithDebInfo, warnings as
# errors) into build/default.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}  # JOBS=4 on a shared machine
cmake --preset default
cmake --build --preset default -j "$jobs"
