#!/usr/bin/env bash
# Each program and the expert are built with Debian's hardening, as readelf
# shows it: a position-independent executable (a shared library is so by
# nature), a read-only relocation segment bound at start (GNU_RELRO, BIND_NOW),
# the stack protector's check, and fortified C library calls.
#
#   HardeningTest.sh FILE...
set -euo pipefail
export LC_ALL=C  # readelf speaks the locale's language
[[ $# -gt 0 ]] || { echo "usage: HardeningTest.sh FILE..." >&2; exit 2; }

failed=0
for file in "$@"; do
  name=$(basename "$file")
  header=$(readelf -hW "$file")
  dynamic=$(readelf -dW "$file")
  segments=$(readelf -lW "$file")
  imports=$(readelf --dyn-syms -W "$file" | awk '$7 == "UND" { print $8 }')
  missing=()
  if ! grep -q 'Type:[[:space:]]*DYN' <<<"$header"; then
    missing+=("position independence")
  elif [[ $name != *.so ]] && ! grep -Eq 'FLAGS_1.*\bPIE\b' <<<"$dynamic"; then
    missing+=(PIE)
  fi
  grep -q GNU_RELRO <<<"$segments" || missing+=("-z relro")
  grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*\bNOW\b' <<<"$dynamic" || missing+=("-z now")
  grep -q '^__stack_chk_fail@' <<<"$imports" || missing+=(-fstack-protector-strong)
  fortified=$(grep -E '^__[a-z0-9_]+_chk@' <<<"$imports" | grep -v '^__stack_chk_fail@' || true)
  [[ -n $fortified ]] || missing+=(_FORTIFY_SOURCE)
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "$name lacks: ${missing[*]}" >&2
    failed=1
  else
    echo "$name: position-independent, relro, now, stack protector, fortified"
  fi
done
exit "$failed"
