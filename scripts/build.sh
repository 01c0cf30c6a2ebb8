#!/usr/bin/env bash
# Builds the library, its tests, benchmarks and the example host
# (RelWithDebInfo, warnings as errors) into build/default, then runs the
# example host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}  # JOBS=4 on a shared machine
cmake --preset default
cmake --build --preset default -j "$jobs"
# The example host makes a project in a temporary folder and prints each step.
build/default/examples/host/example_host
