#!/bin/sh
# The `app` target must build the runnable program folder and nothing of the tests, benchmarks or fuzz
# targets: ./run.sh relies on it for a short first build.
# Usage: app_target_check.sh NINJA BUILD_DIR
set -eu
outputs=$("$1" -C "$2" -t commands app | grep -oE ' -o [^ ]+' | sed 's/^ -o //')
for need in app/Starter app/kelto app/Bin/Forms/KeltoMain.so app/Bin/libkelto_common.so; do
  echo "$outputs" | grep -qx "$need" || { echo "app does not build $need"; exit 1; }
done
extra=$(echo "$outputs" | grep -E '^(tests|bench|fuzz)/' || true)
if [ -n "$extra" ]; then
  echo "app builds test, benchmark or fuzz outputs:"; echo "$extra" | head; exit 1
fi
