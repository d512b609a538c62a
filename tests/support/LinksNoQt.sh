#!/usr/bin/env bash
# A command-line program of the suite runs where no Qt is installed: the
# dynamic loader lists no Qt library for it, directly or through another.
#
#   LinksNoQt.sh PROGRAM
set -euo pipefail
program=${1:?the program}

libraries=$(ldd "$program")
if qt=$(grep -i 'libqt' <<<"$libraries"); then
  echo "$program loads Qt:" >&2
  echo "$qt" >&2
  exit 1
fi
echo "$program loads no Qt library"
