#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
kelto_install_deps
kelto_build
if [ -x build/app/Starter ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Run the workbench under a virtual display:  xvfb-run -a ./run.sh" >&2
    exit 1
  fi
  exec build/app/Starter "$@"
fi
# Until the workbench window exists the command-line tool is the program.
exec build/app/kelto --help
