#!/usr/bin/env python3
"""Times a whole run of Loomhall against a bare toolkit program that shows one dialog.

    xvfb-run -a -s -noreset bench/open.py

Each figure is the least elapsed time of several runs, taken in turn.
"""
import pathlib
import subprocess
import tempfile
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
RUNS = 15


def elapsed(command, check):
    start = time.perf_counter()
    subprocess.run(command, check=check)
    return time.perf_counter() - start


def main():
    with tempfile.NamedTemporaryFile(suffix=".lsp") as empty:
        # A toolkit program that ends in its start-up, as the bare one does, has a failing status.
        rounds = [(elapsed([BUILD / "bench/bare_dialog"], check=False),
                   elapsed([BUILD / "bin/easel", "open", "--script", empty.name], check=True))
                  for _ in range(RUNS)]
    bare, ours = map(min, zip(*rounds))
    print(f"bare dialog {bare * 1000:.0f} ms, easel open {ours * 1000:.0f} ms: "
          f"{ours / bare:.2f} times (at most 2)")


if __name__ == "__main__":
    main()
