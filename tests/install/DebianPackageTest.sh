#!/usr/bin/env bash
# The Debian package: cpack makes it from the build, it holds the installed
# layout under /usr, and its dependencies name the Qt runtime packages.
#
#   DebianPackageTest.sh BUILD_DIR
set -euo pipefail
build=${1:?the build folder}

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
for runtime in libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ $depends == *"$runtime "* || $depends == *"$runtime," || $depends == *"$runtime" ]] ||
    fail "Depends lacks $runtime: $depends"
done
contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
for file in ./usr/bin/ide ./usr/bin/Lorrim ./usr/bin/Veskard ./usr/bin/MakeCatalogue \
  ./usr/lib/component-suite/experts/Brimvex.so ./usr/share/applications/ide.desktop \
  ./usr/share/applications/Lorrim.desktop ./usr/share/applications/Veskard.desktop; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
echo "debian package: $(basename "$package"), Depends: $depends"
