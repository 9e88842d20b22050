#!/usr/bin/python3
"""Marks the resource section of a PE image read-only, as a native Windows linker leaves it.

GNU ld and objcopy always write .rsrc as writable; nothing in the gauge module writes to its
bitmaps, sounds or version record, so the section loses its write permission here, after the
link. Usage: pe_rsrc_readonly.py IMAGE
"""
import sys

import pefile

IMAGE_SCN_MEM_WRITE = 0x80000000


def main(path):
    pe = pefile.PE(path)
    sections = [s for s in pe.sections if s.Name.rstrip(b"\0") == b".rsrc"]
    if len(sections) != 1:
        sys.exit(f"{path}: {len(sections)} .rsrc sections, wanted one")
    sections[0].Characteristics &= ~IMAGE_SCN_MEM_WRITE
    data = pe.write()
    pe.close()
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pe_rsrc_readonly.py IMAGE")
    main(sys.argv[1])
