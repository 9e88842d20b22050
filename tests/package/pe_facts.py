#!/usr/bin/python3
"""What a PE image is, as pefile reads it, in the words check_zip.sh writes from objdump's
reading: one line each for the characteristics, the subsystem, the exports by name, the
imports (each DLL with its ordinals, or its names), and the sections with their permissions.

Usage: pe_facts.py IMAGE
"""
import sys

import pefile

SUBSYSTEMS = {2: "gui", 3: "console"}


def permissions(section):
    c = section.Characteristics
    return ("r" if c & 0x40000000 else "-") + ("w" if c & 0x80000000 else "-") + ("x" if c & 0x20000000 else "-")


def main(path):
    pe = pefile.PE(path)
    print(f"characteristics 0x{pe.FILE_HEADER.Characteristics:04x}")
    print(f"subsystem {SUBSYSTEMS.get(pe.OPTIONAL_HEADER.Subsystem, pe.OPTIONAL_HEADER.Subsystem)}")
    exports = sorted(s.name.decode() for s in getattr(pe, "DIRECTORY_ENTRY_EXPORT", None).symbols if s.name) \
        if hasattr(pe, "DIRECTORY_ENTRY_EXPORT") else []
    print("exports " + " ".join(exports))
    for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
        by = sorted((str(i.ordinal) if i.import_by_ordinal else i.name.decode()) for i in entry.imports)
        by.sort(key=lambda x: (not x.isdigit(), int(x) if x.isdigit() else 0, x))
        print(f"imports {entry.dll.decode()} " + " ".join(by))
    for section in pe.sections:
        name = section.Name.rstrip(b"\0").decode()
        if not name.startswith((".debug", "/")):  # debug sections, some by long names
            print(f"section {name} {permissions(section)}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pe_facts.py IMAGE")
    main(sys.argv[1])
