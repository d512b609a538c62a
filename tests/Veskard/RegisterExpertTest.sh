#!/usr/bin/env bash
# RegisterExpert from the command line: the value written under the experts key
# of the registry in XDG_CONFIG_HOME, replaced by a second write, and a usage
# error for a wrong call.   RegisterExpertTest.sh REGISTER_EXPERT
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work

value() { tr -d '\r' <"$work"/*/HKEY_CURRENT_USER.reg | grep -x "\"Brimvex\"=.*"; }
"$tool" Brimvex /first/Brimvex.so
"$tool" Brimvex /second/Brimvex.so
[[ $(value) == '"Brimvex"="/second/Brimvex.so"' ]] || { echo "registry holds: $(value)"; exit 1; }
tr -d '\r' <"$work"/*/HKEY_CURRENT_USER.reg | grep -qxF '[HKEY_CURRENT_USER\Software\Borland\C++Builder\1.0\Experts]' ||
  { echo "no experts key"; exit 1; }
if "$tool" Brimvex 2>/dev/null; then echo "a call without the library was taken"; exit 1; fi
