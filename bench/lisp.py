#!/usr/bin/env python3
"""Times the Lisp engine against Lua on the five programs in bench/lisp/.

    bench/lisp.py [LOOMLISP]

Each figure is the least processor time of several runs, taken in turn with Lua's.
"""
import os
import pathlib
import statistics
import subprocess
import sys

PROGRAMS = pathlib.Path(__file__).resolve().parent / "lisp"
LARGE_SEGMENTS = ["-%n262144", "-%v262144"]
RUNS = 5


def run(command):
    """The processor time that the command took, and what it printed."""
    with subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE) as child:
        output = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} failed with status {child.returncode}")
    return usage.ru_utime + usage.ru_stime, output


def best_times(commands):
    rounds = [[run(command) for command in commands] for _ in range(RUNS)]
    return [min(results) for results in zip(*rounds)]


def main():
    loomlisp = sys.argv[1] if len(sys.argv) > 1 else PROGRAMS.parents[1] / "build/bin/loomlisp"
    print(f"{'program':10}{'lua':>8}{'large segments':>18}{'default segments':>20}")
    ratios = []
    for source in sorted(PROGRAMS.glob("*.scm")):
        (lua, expected), *ours = best_times([["lua5.4", source.with_suffix(".lua")],
                                             [loomlisp, *LARGE_SEGMENTS, source],
                                             [loomlisp, source]])
        if any(expected not in output for _, output in ours):
            sys.exit(f"{source.name} does not print what its Lua twin does")
        large, default = (seconds / lua for seconds, _ in ours)
        ratios.append((large, default))
        print(f"{source.stem:10}{lua:7.2f}s{large:18.2f}{default:20.2f}")
    large, default = map(statistics.geometric_mean, zip(*ratios))
    print(f"{'geometric mean':18}{large:18.2f}{default:20.2f}")

    (fib, _), (start, _) = best_times([["lua5.4", PROGRAMS / "fib.lua"], [loomlisp]])
    print(f"start-up with the library: {start * 1000:.1f} ms, {start / fib:.3f} of Lua's fib")


if __name__ == "__main__":
    main()
