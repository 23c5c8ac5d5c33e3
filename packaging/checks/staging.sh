#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and runs the installed
# programs from there: the command line on a small catalog with an HTML
# export, and the window (offscreen) checking that its help, translations
# and pictures load from the staged files, not from the build or the sources.
# Usage: staging.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
stage=$work/stage
rm -rf "$work"
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data \
  XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/home/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "staging: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
usr=$stage/usr
for file in bin/quillerbrooke bin/quillerbrooke-cli \
  share/applications/quillerbrooke.desktop share/mime/packages/quillerbrooke.xml \
  share/icons/hicolor/scalable/apps/quillerbrooke.svg share/icons/hicolor/48x48/apps/quillerbrooke.png \
  share/icons/hicolor/256x256/apps/quillerbrooke.png \
  share/man/man1/quillerbrooke.1.gz share/man/man1/quillerbrooke-cli.1.gz \
  share/bash-completion/completions/quillerbrooke-cli share/bash-completion/completions/quillerbrooke \
  share/quillerbrooke/help/en/quillerbrooke.qch share/quillerbrooke/help/de/quillerbrooke.qch \
  share/quillerbrooke/help/ru/quillerbrooke.qch share/quillerbrooke/translations/quillerbrooke_de.qm \
  share/quillerbrooke/translations/quillerbrooke_ru.qm share/quillerbrooke/images/file.gif \
  share/quillerbrooke/images/folder.gif; do
  [ -s "$usr/$file" ] || fail "not installed: $file"
done
ls "$usr"/share/metainfo/*.metainfo.xml >/dev/null || fail "not installed: the metainfo file"
# The file type registers as the system's triggers would register it.
update-mime-database "$usr/share/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database failed"
grep -q "application/x-quillerbrooke-catalog:\*\.sav" "$usr/share/mime/globs2" || fail "*.sav is no catalog"

# The command line: version, a catalog built and read back, an HTML export
# with the pictures from the staged share folder.
cli=$usr/bin/quillerbrooke-cli
[ "$("$cli" --version)" = "quillerbrooke-cli $version" ] || fail "quillerbrooke-cli --version"
"$cli" --help | grep -q "export-html" || fail "quillerbrooke-cli --help"
printf '%s' '{"format":"quillerbrooke-catalog","version":1,"categories":[
 {"name":"Software","type":"discs","discs":[{"name":"Tools","comment":"",
  "tree":[[0,"TOOLS",1,1],[1,"readme.txt",3,3]]}]}]}' | "$cli" build - "$work/sample.sav"
"$cli" info "$work/sample.sav" | grep -q "Tools" || fail "quillerbrooke-cli info"
"$cli" export-html "$work/sample.sav" "$work/html" >"$work/export.out" 2>&1 ||
  { cat "$work/export.out"; fail "quillerbrooke-cli export-html"; }
grep -q "Image files are not found" "$work/export.out" && fail "export-html found no pictures"
cmp -s "$work/html/images/file.gif" "$usr/share/quillerbrooke/images/file.gif" ||
  fail "export-html did not copy the pictures"

# The window: version, help, and every file it reads found under the stage.
gui=$usr/bin/quillerbrooke
"$gui" --version | grep -qx "quillerbrooke $version" || fail "quillerbrooke --version"
"$gui" --help | grep -q -- "--check-installation" || fail "quillerbrooke --help"
"$gui" --check-installation >"$work/check.out" 2>"$work/check.err" ||
  { cat "$work/check.out" "$work/check.err"; fail "quillerbrooke --check-installation"; }
cat "$work/check.out"
for what in "help en" "help ru" "help de" "translation ru" "translation de" "HTML pictures"; do
  grep -q "^$what: $usr/share/quillerbrooke/" "$work/check.out" || fail "$what not loaded from the stage"
done
# A loaded translation gives the program's description in its language.
grep "^translation de:" "$work/check.out" | grep -q '"[^"]*"' || fail "no German text"
grep "^translation de:" "$work/check.out" | grep -q '"Disc catalogue"' && fail "German text not translated"
echo "staging: all installed files found"
