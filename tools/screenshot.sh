#!/bin/sh
# Renders the workbench window offscreen, in a typical state (digits picked, bets generated, one filter
# row on and filtered), and saves it as a PNG: tools/screenshot.sh [build-folder] [out.png]
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/docs/workbench.png}
cmake --build "$build" --target workbench_window_tests -j2 >/dev/null
mkdir -p "$(dirname "$out")"
case "$out" in /*) ;; *) out=$(pwd)/$out ;; esac
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 KELTO_SCREENSHOT="$out" \
  "$build/tests/workbench/window/workbench_window_tests" \
  --gtest_filter='WorkbenchWindowTest.FitsASmallScreen' >/dev/null
echo "$out"
