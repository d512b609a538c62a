#!/usr/bin/env bash
# The installed layout works: the build is installed into a temporary prefix,
# every program, the expert and the desktop entries are where they belong, the
# installed MakeCatalogue loads no Qt, and the installed ide, started offscreen
# by its desktop entry's command with the installed Brimvex.so registered in a
# registry of the test's own, makes the user's catalogue folder with its three
# tables, loads the expert and ends cleanly when told to.
#
#   InstalledIdeTest.sh BUILD_DIR
set -euo pipefail
build=${1:?the build folder}
readonly load_timeout=30  # seconds for the ide to report on the expert

work=$(mktemp -d)
ide_pid=""
cleanup() {
  [[ -n $ide_pid ]] && kill "$ide_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "installed ide: $*" >&2
  [[ -f $work/ide.log ]] && cat "$work/ide.log" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/ide bin/Lorrim bin/Veskard bin/MakeCatalogue lib/component-suite/experts/Brimvex.so \
  share/applications/ide.desktop share/applications/Lorrim.desktop share/applications/Veskard.desktop; do
  [[ -e $prefix/$file ]] || fail "$file is not installed"
done
"$(dirname "$0")/../support/LinksNoQt.sh" "$prefix/bin/MakeCatalogue" >/dev/null || fail "the installed MakeCatalogue loads Qt"

expert=$prefix/lib/component-suite/experts/Brimvex.so
mkdir -p "$work/config/component-suite" "$work/folder"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Borland\\C++Builder\\1.0\\Experts]\r\n"Brimvex"="%s"\r\n\r\n' \
  "$expert" >"$work/config/component-suite/HKEY_CURRENT_USER.reg"

# The entry's command, its program taken from the prefix (a menu finds it on PATH).
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$prefix/share/applications/ide.desktop")"
[[ ${command[0]} == ide ]] || fail "the desktop entry does not start ide: ${command[*]}"
command[0]=$prefix/bin/ide
(cd "$work/folder" && XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen \
  exec "${command[@]}") >"$work/ide.log" 2>&1 &
ide_pid=$!
loaded="ide: Expert \"Brimvex\" loaded from \"$expert\""
for ((waited = 0; waited < load_timeout * 10; ++waited)); do
  grep -q '^ide: Expert' "$work/ide.log" && break
  kill -0 "$ide_pid" 2>/dev/null || fail "the ide ended before it reported on the expert"
  sleep 0.1
done
[[ $(grep '^ide: ' "$work/ide.log") == "$loaded" ]] || fail "the ide did not load the installed expert"
for table in Names.dbf Methods.dbf Props.dbf; do
  [[ -f $work/data/component-suite/catalogue/$table ]] || fail "the first start from the menu made no $table"
done
[[ -z $(ls -A "$work/folder") ]] || fail "the start from the menu wrote into the current directory"

kill -TERM "$ide_pid"
status=0
wait "$ide_pid" || status=$?
ide_pid=""
[[ $status -eq 0 ]] || fail "the ide ended with $status after SIGTERM"
echo "installed ide: loaded $expert and ended cleanly"
