#!/usr/bin/env bash
# Builds the Debian package kelto_VERSION_ARCH.deb into the current folder (or the one given), from a
# release build of its own in build-package/ (no tests, no benchmarks):
#   scripts/package.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
source "$root/scripts/deps.sh"
kelto_install_deps
cmake -S "$root" -B "$root/build-package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKELTO_TESTS=OFF -DKELTO_BENCH=OFF
cmake --build "$root/build-package" -j "$(nproc)"
(cd "$root/build-package" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/kelto_*.deb
