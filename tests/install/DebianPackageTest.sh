#!/usr/bin/env bash
# The Debian package: cpack makes it from the build, it holds the installed
# layout under /usr with a manual page for each program, its dependencies name
# the Qt runtime packages, the fonts and Qt's translations, it recommends Qt's
# Wayland platform, its desktop entries pass desktop-file-validate and name
# icons it holds, and lintian finds neither an error nor a warning in it, nor,
# for a hardened build, a program that lacks a hardening feature.
#
#   DebianPackageTest.sh BUILD_DIR [--hardened]
set -euo pipefail
build=${1:?the build folder}
hardened=${2:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "debian package: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
packages=("$work"/*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "cpack made no single package"
package=${packages[0]}

depends=$(dpkg-deb -f "$package" Depends)
depended=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')  # the names, without versions
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-extra qt6-translations-l10n; do
  grep -qxF "$needed" <<<"$depended" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$package" Recommends)
[[ $recommends == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $recommends"
contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
for file in ./usr/bin/ide ./usr/bin/Lorrim ./usr/bin/Veskard ./usr/bin/MakeCatalogue \
  ./usr/lib/component-suite/experts/Brimvex.so ./usr/share/applications/ide.desktop \
  ./usr/share/applications/Lorrim.desktop ./usr/share/applications/Veskard.desktop \
  ./usr/share/man/man1/ide.1.gz ./usr/share/man/man1/Lorrim.1.gz ./usr/share/man/man1/Veskard.1.gz \
  ./usr/share/icons/hicolor/scalable/apps/component-suite-ide.svg \
  ./usr/share/icons/hicolor/scalable/apps/component-suite-lorrim.svg \
  ./usr/share/icons/hicolor/scalable/apps/component-suite-veskard.svg \
  ./usr/share/man/man1/MakeCatalogue.1.gz ./usr/share/doc/component-suite/copyright \
  ./usr/share/doc/component-suite/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
dpkg-deb -x "$package" "$work/root"
for entry in "$work"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" >"$work/validate.log" 2>&1 || fail "$(basename "$entry"): $(cat "$work/validate.log")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $work/root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$(basename "$entry") names no icon it holds: $icon"
done
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
if [[ $hardened == --hardened ]]; then
  ! grep ': hardening-' "$work/lintian.log" || fail "lintian finds a program without a hardening feature"
fi
echo "debian package: $(basename "$package"), Depends: $depends"
