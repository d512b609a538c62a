#!/usr/bin/env bash
# RegisterExpert from the command line: the value written under the experts key
# of the registry in XDG_CONFIG_HOME, replaced by a second write, a usage error
# for a wrong call, and an empty library refused with a message and no write.
#   RegisterExpertTest.sh REGISTER_EXPERT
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
[[ $(ls -A "$work"/*) == HKEY_CURRENT_USER.reg ]] || { echo "left behind: $(ls -A "$work"/*)"; exit 1; }
if "$tool" Brimvex 2>/dev/null; then echo "a call without the library was taken"; exit 1; fi
before=$(cat "$work"/*/HKEY_CURRENT_USER.reg)
if message=$("$tool" Empty "" 2>&1); then echo "an empty library was taken"; exit 1; fi
[[ $message == "RegisterExpert: The expert's library location is empty" ]] || { echo "told: $message"; exit 1; }
[[ $(cat "$work"/*/HKEY_CURRENT_USER.reg) == "$before" ]] || { echo "the registry was written"; exit 1; }
