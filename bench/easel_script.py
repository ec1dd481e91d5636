"""One run of `easel open` on a Lisp script, as the benchmarks measure it."""
import os
import pathlib
import subprocess
import sys
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"


def build_easel():
    """Builds easel, and the plug-ins that it runs, as they stand."""
    subprocess.run(["cmake", "--build", BUILD, "--target", "easel"],
                   check=True, stdout=subprocess.DEVNULL)


def run_script(script, folder, environment=None):
    """The elapsed seconds, the peak memory in bytes and what the script printed. The run's home is
    the folder; a run that fails ends the benchmark."""
    path = folder / "script.lsp"
    path.write_text(script)
    start = time.perf_counter()
    process = subprocess.Popen([BUILD / "bin/easel", "open", "--script", path],
                               stdout=subprocess.PIPE,
                               env={**os.environ, "EASEL_HOME": str(folder), **(environment or {})})
    printed = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status:
        sys.exit(f"easel failed on {script!r}")
    return elapsed, usage.ru_maxrss * 1024, printed.decode().strip()
