#!/usr/bin/env python3
"""Times opening many files and loading a large one with the Lisp engine.

    bench/open_files.py [LOOMLISP...]

For each engine given (the one in build/bin unless told otherwise): the processor time of opening
and closing a small file 20,000 times, for reading and for writing, through OPEN-INPUT-FILE,
OPEN-OUTPUT-FILE and CALL-WITH-INPUT-FILE, and of a LOAD of a 16 MiB text of definitions. Each
figure is the least of several runs, taken in turn for the engines. Opening a file so that the
programs it starts do not inherit it should cost nothing more.
"""
import os
import pathlib
import subprocess
import sys
import tempfile

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
OPENINGS = 20000
LARGE_TEXT = 16 << 20
RUNS = 7


def cpu_seconds(command):
    with subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL) as child:
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command} failed")
    return usage.ru_utime + usage.ru_stime


def programs(folder):
    small = folder / "small"
    small.write_text("a line\n")
    opening = folder / "opening.scm"
    opening.write_text(f"""
(define (open-many n)
  (when (> n 0)
    (close-port (open-input-file "{small}"))
    (close-port (open-output-file "{folder / 'written'}"))
    (call-with-input-file "{small}" read-line)
    (open-many (- n 1))))
(open-many {OPENINGS})
""")
    large = folder / "large.scm"
    with large.open("w") as text:
        line, written = 0, 0
        while written < LARGE_TEXT:
            definition = f'(define v{line % 1000} (list {line} "a string of some length" 3.5))\n'
            text.write(definition)
            written += len(definition)
            line += 1
    loading = folder / "loading.scm"
    loading.write_text(f'(load "{large}")\n')
    return {"open and close": opening, "a large LOAD": loading}


def main():
    engines = sys.argv[1:] or [str(BUILD / "bin/loomlisp")]
    with tempfile.TemporaryDirectory() as folder:
        for task, program in programs(pathlib.Path(folder)).items():
            rounds = [[cpu_seconds([engine, program]) for engine in engines] for _ in range(RUNS)]
            for engine, seconds in zip(engines, map(min, zip(*rounds))):
                print(f"{task:16}{seconds:8.3f}s  {engine}")


if __name__ == "__main__":
    main()
