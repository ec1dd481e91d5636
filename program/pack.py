#!/usr/bin/env python3
"""Builds core.sox from the stand-in program: the same bytes wherever and whenever it is run.

    pack.py LOOMLISP PROJECT_LOADER.lsp ARCHIVE
"""
import hashlib
import os
import pathlib
import subprocess
import sys
import tempfile
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
BLOCK = 16


def scrambled(text, key):
    """Each block combined with the first digits of the digest of its number, counted from the key."""
    pad = "".join(hashlib.md5(str(key + block).encode()).hexdigest()[:BLOCK]
                  for block in range(len(text) // BLOCK + 1))
    return bytes(a ^ b for a, b in zip(text, pad.encode()))


def compiled_members(loomlisp, loader):
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        report = subprocess.run([loomlisp, loader, HERE / "compile_modules.lsp"], cwd=folder,
                                env={**os.environ, "PROGRAM_MODULES": str(HERE / "modules")},
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=False)
        listing = folder / "modules.txt"
        if not listing.exists():
            sys.exit(report.stdout.decode(errors="replace"))
        members = {}
        for name, *key in map(str.split, listing.read_text().splitlines()):
            text = (folder / f"{name}.fsl").read_bytes()
            if key:
                members[f"{name}.fsx"] = scrambled(text, int(key[0]))
            else:
                members[f"{name}.fsl"] = text
        return members


def main(loomlisp, loader, archive):
    members = compiled_members(loomlisp, loader)
    with zipfile.ZipFile(archive, "w") as output:
        for name, contents in members.items():
            # A bare ZipInfo has a fixed date.
            output.writestr(zipfile.ZipInfo(name), contents, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main(*sys.argv[1:])
