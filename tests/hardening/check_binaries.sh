#!/usr/bin/env bash
# The shipped programs and libraries carry their hardening.
#   Linux (ELF): position-independent, RELRO bound at load (BIND_NOW), a stack that does not
#   execute, the stack protector's canary check linked in.
#   Windows (PE): DEP and ASLR (NX_COMPAT, DYNAMIC_BASE) and no section both writable and
#   executable.
# usage: check_binaries.sh FILE...
set -uo pipefail
status=0
fail() { echo "$1: $2" >&2; status=1; }

check_elf() {
  local f=$1 header segments dynamic symbols
  header=$(readelf -h "$f") segments=$(readelf -lW "$f") dynamic=$(readelf -dW "$f") symbols=$(readelf --dyn-syms -W "$f")
  grep -q 'Type: *DYN' <<<"$header" || fail "$f" "not position-independent"
  grep -q GNU_RELRO <<<"$segments" || fail "$f" "no RELRO segment"
  grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "$f" "relocations not bound at load (no BIND_NOW)"
  grep GNU_STACK <<<"$segments" | grep -q RWE && fail "$f" "executable stack"
  # Every program here keeps buffers on its stack somewhere; a library may not.
  if grep -q INTERP <<<"$segments"; then
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$f" "built without the stack protector"
    grep -q '_chk@' <<<"$symbols" || fail "$f" "built without _FORTIFY_SOURCE (no checked calls)"
  fi
}

check_pe() {
  local f=$1 flags
  flags=$(objdump -p "$f" | awk '/^DllCharacteristics/ {print $2}') || true
  (( 16#${flags:-0} & 0x40 )) || fail "$f" "no ASLR (DYNAMIC_BASE missing)"
  (( 16#${flags:-0} & 0x100 )) || fail "$f" "no DEP (NX_COMPAT missing)"
  # objdump -h prints each section's flags on the line after its name.
  objdump -h "$f" | awk 'NR > 5 && /^ *[0-9]+ / {name = $2; getline; if ($0 ~ /CODE/ && $0 !~ /READONLY/) print name}' |
    while read -r s; do fail "$f" "section $s is both writable and executable"; done
}

[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }
for f in "$@"; do
  [ -f "$f" ] || { fail "$f" "missing"; continue; }
  case $(head -c 4 "$f" | od -An -tx1 | tr -d ' ') in
    7f454c46) check_elf "$f" ;;
    4d5a*) check_pe "$f" ;;
    *) fail "$f" "neither an ELF nor a PE file" ;;
  esac
done
[ $status -eq 0 ] && echo "hardening: $# files checked"
exit $status
