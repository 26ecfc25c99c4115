#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# ./run.sh draws.csv first imports that draw history when the program's database holds no draw yet.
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
if [ -n "$draws" ]; then
  build/app/kelto import "$draws" --if-empty
fi
if [ -x build/app/Starter ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Run the workbench under a virtual display:  xvfb-run -a ./run.sh" >&2
    exit 1
  fi
  exec build/app/Starter "$@"
fi
# Until the workbench window exists the command-line tool is the program.
exec build/app/kelto --help
