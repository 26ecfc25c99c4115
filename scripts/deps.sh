#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only when one is missing,
# so a second run costs a dpkg query and nothing more. Sourced by run.sh and test.sh.
KELTO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libsqlitecpp-dev
  libpugixml-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei qt6-translations-l10n
  xvfb xauth
  poppler-utils
  dpkg-dev lintian desktop-file-utils appstream help2man librsvg2-bin
)

kelto_install_deps() {
  local missing=()
  local p
  for p in "${KELTO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || return 1
}

# Configures (once) and builds the tree in build/ with Ninja: the targets given (kelto_build app: the
# program folder alone), or everything.
kelto_build() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$root/build" -j "$(nproc)" --target "$@"
  else
    cmake --build "$root/build" -j "$(nproc)"
  fi
}
