#!/usr/bin/env bash
# Installs what is missing, builds the program folder (not the tests), and starts the program.
# The program's draw database starts with the shipped draw history (data/pl3_history.csv);
# ./run.sh draws.csv starts it with that draw history instead. Either only when it holds no draw yet.
set -euo pipefail
draws=""
if [ $# -gt 0 ]; then
  draws=$(realpath -- "$1")  # before the cd below, so a relative path still works
  shift
fi
cd "$(dirname "$0")"
source scripts/deps.sh
kelto_install_deps
kelto_build app  # the program folder only; ./test.sh builds and runs the tests
build/app/kelto import "${draws:-build/app/Data/pl3_history.csv}" --if-empty
if [ -x build/app/Starter ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. Run the workbench under a virtual display:  xvfb-run -a ./run.sh" >&2
    exit 1
  fi
  exec build/app/Starter "$@"
fi
# Until the workbench window exists the command-line tool is the program.
exec build/app/kelto --help
