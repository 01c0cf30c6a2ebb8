#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping those already present.
set -euo pipefail

# The library needs SQLite, libxml2 and the ICU headers (the text codec);
# ICU is linked by the codec benchmark only; muparser is a benchmark's baseline
# only; binutils gives nm for the check of the exported symbols.
packages=(
  cmake ninja-build g++ binutils pkg-config
  clang libclang-rt-14-dev
  libsqlite3-dev libxml2-dev libmuparser-dev libicu-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages (install them as root): ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
