#!/usr/bin/env bash
# Runs every test in the default build, checks that the shared library exports
# no internal namespace, installs it into a temporary prefix and builds and
# runs a host program against the installed package (find_package and
# pkg-config); then every test in the sanitizer build, then each fuzz target
# briefly. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}  # JOBS=4 on a shared machine
for preset in default asan; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    echo "== exported symbols"
    scripts/check-exports.sh build/default/librebardata.so
    echo "== installed package"
    scripts/check-package.sh build/default "$jobs"
  fi
done
echo "== fuzz"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
