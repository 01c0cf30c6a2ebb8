#!/usr/bin/env bash
# Installs a configured build into a temporary prefix, then builds and runs the
# host program of examples/package-check against the installed package twice:
# once through find_package(rebardata), once through pkg-config. Fails when
# either cannot be built or does not run clean.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: scripts/check-package.sh path/to/build}
jobs=${2:-$(nproc)}
work=$(mktemp -d "${TMPDIR:-/tmp}/rebardata-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }

echo "-- host with find_package"
cmake -S examples/package-check -B "$work/cmake-host" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/cmake-host" -j "$jobs"
"$work/cmake-host/package_check"

echo "-- host with pkg-config"
pcdir=$(dirname "$(find "$prefix" -name rebardata.pc -print -quit)")
export PKG_CONFIG_PATH="$pcdir"
libdir=$(pkg-config --variable=libdir rebardata)
# shellcheck disable=SC2046  # the flags are meant to split
c++ -std=c++17 -Wall -Wextra -Werror -o "$work/pc-host" examples/package-check/main.cpp \
  $(pkg-config --cflags --libs rebardata) -Wl,-rpath,"$libdir"
"$work/pc-host"
