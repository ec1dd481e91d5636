#!/usr/bin/python3
"""Times Kestrow's export against zlib alone, and holds the ratios against their targets.

    bench/export.py [--plain FILE.psd] [--shadowed FILE.psd]

Without arguments it builds its own documents: 24 layers of 900 x 700 pixels, plain and with a drop
shadow of blur 30 on each. Times are the least CPU time of several runs. Needs python3-olefile.
"""
import argparse
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import olefile

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
RUNS = 7
LAYERS = 24
BLUR = 30


def provide(path, given, *arguments):
    """Puts the given document at the path, or else one of our own."""
    if given:
        shutil.copy(given, path)
    else:
        subprocess.run([BUILD / "bench/make_large_document", path, *map(str, arguments)], check=True)
    return path


def export(document):
    """Returns the CPU seconds and the peak memory in bytes."""
    process = subprocess.Popen([BUILD / "bin/easel", "export", document],
                               env={**os.environ, "EASEL_HOME": str(document.parent)})
    _, status, usage = os.wait4(process.pid, 0)
    if status:
        sys.exit(f"cannot export {document.name}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024


def bitmaps(flash_file):
    """Yields the pixels of each bitmap."""
    with olefile.OleFileIO(flash_file) as storage:
        for (name,) in storage.listdir():
            if name.startswith("Media"):
                stream = storage.openstream(name)
                stream.seek(26)
                packed = bytearray()
                while size := struct.unpack("<H", stream.read(2))[0]:
                    packed += stream.read(size)
                yield zlib.decompressobj().decompress(packed)


def deflate(flash_file):
    """Returns the CPU seconds that zlib needs for the file's pixels, and their size."""
    seconds = size = 0
    for pixels in bitmaps(flash_file):
        start = time.process_time()
        zlib.compress(pixels, 1)
        seconds += time.process_time() - start
        size += len(pixels)
    return seconds, size


def main():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("--plain", help="a document without effects")
    parser.add_argument("--shadowed", help="the same document with drop shadows")
    arguments = parser.parse_args()
    subprocess.run(["cmake", "--build", BUILD, "--target", "easel", "make_large_document"],
                   check=True, stdout=subprocess.DEVNULL)

    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        documents = [provide(folder / "plain.psd", arguments.plain, LAYERS),
                     provide(folder / "shadowed.psd", arguments.shadowed, LAYERS, BLUR),
                     provide(folder / "few.psd", None, LAYERS // 2),
                     provide(folder / "many.psd", None, LAYERS * 2)]
        # A child's peak memory starts from its parent's, so it is taken while we are still small.
        _, peak = export(documents[0])
        # Taking turns spreads the machine's moods over all the figures alike.
        rounds = [[*map(export, documents), deflate(f"{documents[0]}.fla")] for _ in range(RUNS)]
    (plain, _), (shadowed, _), (few, _), (many, _), (floor, size) = map(min, zip(*rounds))

    print(f"zlib alone takes {floor:.3f} s for {size / 1e6:.0f} MB of pixels")
    results = [("time without effects / zlib's", plain / floor, 1.5),
               ("peak memory / pixels", peak / size, 1.5),
               ("time with shadows / zlib's", shadowed / floor, 5),
               ("time for a layer of 48 / of 12", many / few / 4, 1.15)]
    for what, ratio, target in results:
        print(f"{what:34}{ratio:6.2f}  (at most {target}){'' if ratio <= target else '  MISSED'}")
    return any(ratio > target for _, ratio, target in results)


if __name__ == "__main__":
    sys.exit(main())
