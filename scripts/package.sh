#!/usr/bin/env bash
# Builds the Debian package kelto_VERSION_ARCH.deb into the current folder (or the one given), from a
# build of its own in build-package/ (no tests, no benchmarks; the package strips the debug
# information, and the build type matches the development build's, so ccache can serve it):
#   scripts/package.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
source "$root/scripts/deps.sh"
kelto_install_deps
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-package" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELTO_TESTS=OFF -DKELTO_BENCH=OFF "${launcher[@]}"
cmake --build "$root/build-package" -j "$(nproc)"
(cd "$root/build-package" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/kelto_*.deb
