#!/usr/bin/env python3
"""Times the main dialog's console on one long line against the same text in short lines.

    xvfb-run -a -s -noreset bench/console.py [CHARACTERS]

A script prints the text (50,000 characters unless told otherwise) in lines of 1,000, and then
another prints it as one line; each figure is the least elapsed time of several runs of
`easel open`, taken in turn. Text of words is what a downloaded page is like; one unbroken word
is the case where the toolkit itself has the most to do in laying the line out.
"""
import pathlib
import subprocess
import sys
import tempfile
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
LINE = 1000
RUNS = 3
TEXTS = {"words": "lorem ipsum dolor sit amet ", "unbroken word": "x"}


def script(piece, lines, breaking):
    """Lisp that prints the piece so many times, each time followed by a line break or not."""
    each = "(display piece) (newline)" if breaking else "(display piece)"
    return (f'(define piece "{piece}")\n'
            f"(do ((i 0 (+ i 1))) ((= i {lines})) {each})\n(newline)\n")


def elapsed(path):
    start = time.perf_counter()
    subprocess.run([BUILD / "bin/easel", "open", "--script", path], check=True,
                   stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    characters = int(sys.argv[1]) if len(sys.argv) > 1 else 50_000
    lines = max(1, characters // LINE)
    with tempfile.TemporaryDirectory() as folder:
        for name, unit in TEXTS.items():
            piece = (unit * LINE)[:LINE]
            paths = []
            for breaking in (True, False):
                path = pathlib.Path(folder, f"{breaking}.lsp")
                path.write_text(script(piece, lines, breaking))
                paths.append(path)
            rounds = [[elapsed(path) for path in paths] for _ in range(RUNS)]
            short, long = map(min, zip(*rounds))
            print(f"{name}, {lines * LINE} characters: {lines} lines {short * 1000:.0f} ms, "
                  f"one line {long * 1000:.0f} ms: {long / short:.2f} times")


if __name__ == "__main__":
    main()
