#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would see it:
#   check_package.sh BUILD_DIR WORKBENCH_DRIVER.so
# lintian finds no error, the menu entry and the AppStream data validate, and the program, unpacked
# into a tree that is mounted read-only (a bind mount in a private mount namespace: file modes stop
# nothing for root), imports, filters and runs the workbench with every file it makes under $HOME.
set -euo pipefail
build=$(cd "$1" && pwd)
driver=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kelto-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- the package ---
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/kelto_*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no library dependencies from shlibdeps"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports errors"; }
grep '^[EW]:' "$work/lintian.log" || true

root=$work/root
dpkg -x "$deb" "$root"
app_id=$(basename "$root"/usr/share/applications/*.desktop .desktop)
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "AppStream metadata"
for f in icons/hicolor/48x48/apps/$app_id.png icons/hicolor/128x128/apps/$app_id.png \
  icons/hicolor/256x256/apps/$app_id.png icons/hicolor/scalable/apps/$app_id.svg \
  man/man1/kelto.1.gz man/man1/kelto-workbench.1.gz doc/kelto/copyright; do
  [ -s "$root/usr/share/$f" ] || fail "missing /usr/share/$f"
done
[ "$(readlink "$root/usr/bin/kelto")" = /opt/kelto/kelto ] || fail "/usr/bin/kelto"
[ "$(readlink "$root/usr/bin/kelto-workbench")" = /opt/kelto/Starter ] || fail "/usr/bin/kelto-workbench"
zcat "$root/usr/share/man/man1/kelto.1.gz" | grep -q 'import FILE' || fail "manual page without the commands"

# --- the installed program on a read-only tree ---
mkdir -p "$work/cli-home" "$work/gui-home"
# The settings of a run: every digit, sums 10 to 12 (205 direct bets).
printf '%s\r\n' '[投注信息]' '投注期号=2026225' '[投注号码]' '第一位(百)=0123456789' \
  '第二位(十)=0123456789' '第三位(个)=0123456789' '[投注类型]' '类型=1' '组选类型=0' '[过滤]' \
  '常规过滤=和数值:10-12;' | iconv -f UTF-8 -t GBK >"$work/sums.ksx"

# The read-only tree needs a private mount namespace; where the sandbox refuses one, the package
# checks above stand and this part is reported as skipped (exit 77), not as passed.
if ! unshare -m true 2>/dev/null; then
  echo "SKIP: no private mount namespace here (unshare -m refused); the read-only run was not made"
  exit 77
fi

listing() { (cd "$root" && find . -printf '%p %s %T@\n' | sort); }
listing >"$work/tree-before"
export work root driver
unshare -m bash -euo pipefail -c '
fail() { echo "FAIL: $*" >&2; exit 1; }
mount --bind "$root" "$root"
mount -o remount,ro,bind "$root"
if touch "$root/opt/kelto/probe" 2>/dev/null; then fail "the tree is not read-only"; fi
k=$root/opt/kelto/kelto
unset XDG_DATA_HOME XDG_CONFIG_HOME
export LC_ALL=C.UTF-8

export HOME=$work/cli-home
"$k" paths | tee "$work/paths"
grep -qx "program: $root/opt/kelto" "$work/paths" || fail "kelto paths: program"
grep -qx "data: $HOME/.local/share/kelto" "$work/paths" || fail "kelto paths: data"
grep -qx "configuration: $HOME/.config/kelto" "$work/paths" || fail "kelto paths: configuration"
version=$(sed -n "s:.*<Version>\(.*\)</Version>.*:\1:p" "$root/opt/kelto/Data/SoftInfo.xml")
[ "$("$k" --version)" = "kelto $version" ] || fail "kelto --version"
"$k" import "$root/opt/kelto/Data/pl3_history.csv" | tee "$work/import"
grep -q "^imported 7699," "$work/import" || fail "kelto import"
[ -s "$HOME/.local/share/kelto/Data/3dkt.db" ] || fail "no database under HOME"
cmp "$HOME/.config/kelto/SoftInfo.xml" "$root/opt/kelto/Data/SoftInfo.xml" || fail "SoftInfo.xml copy"
"$k" filter --settings "$work/sums.ksx" >"$work/bets"
[ "$(grep -c . "$work/bets")" = 205 ] || fail "kelto filter: $(grep -c . "$work/bets") bets"

# The workbench opens on the shipped draws (its first start fills the database) and saves a setup.
export HOME=$work/gui-home
QT_QPA_PLATFORM=offscreen LD_PRELOAD=$driver KELTO_DRIVER_LOG=$work/driver.log \
  timeout 300 "$root/opt/kelto/Starter" || { cat "$work/driver.log"; fail "the workbench run"; }
cat "$work/driver.log"
grep -q "^message:" "$work/driver.log" && fail "a message box came up"
grep -q "^save: $HOME/.local/share/kelto/Schemas " "$work/driver.log" || fail "save folder"
saved=$HOME/.local/share/kelto/Schemas/2026225投注设置.ksx
[ -s "$saved" ] || fail "no saved setup (the next issue after the shipped draws is 2026225)"
iconv -f GBK -t UTF-8 "$saved" | grep -q "^投注期号=2026225" || fail "saved setup"
[ -s "$HOME/.local/share/kelto/~Temp.ksx" ] || fail "no ~Temp.ksx under HOME"
'
# The tree is as unpacked (the read-only mount saw to that; this says so if it ever did not).
listing | diff "$work/tree-before" - || fail "the tree changed"
echo "package checks passed"
