"""expected.py FILE: draws every case of cases.txt, which the renderer's tests read too, and writes
what it drew to FILE.

expected.py --check: says which cases no longer draw the picture that their checksum pins.

Each line of FILE is a case's name, a tab, its bounds (left, top, right, bottom), a tab and its
pixels in hexadecimal, four bytes each (blue, green, red, alpha), row by row from the top.

The build writes FILE for the renderer's tests, which compare every case with it pixel by pixel.
To change what an effect draws, change it here first, from the behaviour it is to have, then the
renderer; the checksums that --check finds moved are then updated in cases.txt, with the reason.
"""

import sys
import zlib

from cases import CASES, subject
from effects import render


def drawn():
    layer = subject()
    for name, (effects, crc) in CASES.items():
        yield name, render(layer, effects), crc


def check():
    changed = [name for name, image, crc in drawn() if zlib.crc32(image.bytes()) != crc]
    for name, image, crc in drawn() if changed else []:
        if name in changed:
            print(f"{name}: 0x{zlib.crc32(image.bytes()):08X}, pinned 0x{crc:08X}")
    print(f"{len(CASES) - len(changed)} passed, {len(changed)} failed")
    return 1 if changed else 0


def write(path):
    with open(path, "w", encoding="ascii") as file:
        for name, image, _ in drawn():
            bounds = " ".join(str(edge) for edge in image.bounds)
            file.write(f"{name}\t{bounds}\t{image.bytes().hex()}\n")
    return 0


if __name__ == "__main__":
    sys.exit(check() if sys.argv[1:] == ["--check"] else write(sys.argv[1]))
