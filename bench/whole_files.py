#!/usr/bin/env python3
"""Measures the primitives that write a user's file whole, onto a large earlier file.

    xvfb-run -a -s -noreset bench/whole_files.py [MEBIBYTES]

Each figure is the least elapsed time and the largest peak memory of several runs of an
`easel open` whose script makes one call: WX-COPY-FILE of a file of MEBIBYTES (50 unless told
otherwise), and WX-CONVERT-IMG-FORMAT of a BMP image of about that size to BMP and to PNG, each onto
an earlier file of the same size. A run of an empty script is the floor that they stand on.
"""
import pathlib
import struct
import sys
import tempfile

from easel_script import build_easel, run_script

RUNS = 5


def write_bmp(path, mebibytes):
    """A square 24-bit image of about that many mebibytes, in bands of grey."""
    side = int((mebibytes * (1 << 20) / 3) ** 0.5) // 4 * 4
    row_bytes = side * 3
    size = side * row_bytes
    # A row at a time: the peak memory of a child counts what this process held when it started.
    with path.open("wb") as image:
        image.write(struct.pack("<2sIHHI", b"BM", 54 + size, 0, 0, 54))
        image.write(struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, size, 2835, 2835, 0, 0))
        for row in range(side):
            image.write(bytes([row % 256]) * row_bytes)


def main():
    mebibytes = int(sys.argv[1]) if len(sys.argv) > 1 else 50
    build_easel()
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        source = folder / "source.bmp"
        write_bmp(source, mebibytes)
        size = source.stat().st_size
        calls = {
            "empty script": ("", None),
            "copy": (f'(display (wx-copy-file "{source}" "{folder}/copy"))', "copy"),
            "bmp to bmp": (f'(display (wx-convert-img-format "{source}" "{folder}/out.bmp"))',
                           "out.bmp"),
            "bmp to png": (f'(display (wx-convert-img-format "{source}" "{folder}/out.png"))',
                           "out.png"),
        }
        run_script("", folder)  # The first run in a display takes far more than any after it.
        for label, (script, target) in calls.items():
            rounds = []
            for _ in range(RUNS):
                if target:
                    with (folder / target).open("wb") as earlier:
                        earlier.truncate(size)
                rounds.append(run_script(script, folder))
            answers = {printed for _, _, printed in rounds}
            if target and answers != {"1"} and answers != {"0"}:
                sys.exit(f"{label} answers {answers}")
            if target and (folder / target).stat().st_blocks == 0:
                sys.exit(f"{label} leaves the earlier file")
            seconds = min(elapsed for elapsed, _, _ in rounds)
            peak = max(peak for _, peak, _ in rounds)
            print(f"{label:13} {seconds * 1000:7.0f} ms {peak / 1e6:7.0f} MB peak"
                  f"{'  answer ' + answers.pop() if target else ''}")


if __name__ == "__main__":
    main()
