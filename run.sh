#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Each game's draw database starts with its shipped draw history (data/pl3_history.csv for 排列三,
# data/fc3d_history.csv for 福彩3D); ./run.sh draws.csv starts 排列三 with that draw history instead.
# Either only when the database holds no draw yet.
set -euo pipefail
draws=""
if [ $# -gt 0 ]; then
  draws=$(realpath -- "$1")  # before the cd below, so a relative path still works
  shift
fi
cd "$(dirname "$0")"
source scripts/deps.sh
kelto_install_deps
kelto_build
build/app/kelto import "${draws:-build/app/Data/pl3_history.csv}" --if-empty --game pl3
build/app/kelto import build/app/Data/fc3d_history.csv --if-empty --game fc3d
if [ -x build/app/Starter ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Run the workbench under a virtual display:  xvfb-run -a ./run.sh" >&2
    exit 1
  fi
  exec build/app/Starter "$@"
fi
# Until the workbench window exists the command-line tool is the program.
exec build/app/kelto --help
