#!/usr/bin/python3
"""Times large transfers from servers, and measures their peak memory.

    xvfb-run -a -s -noreset bench/server_download.py [MEBIBYTES]

An HTTP and an FTP server on 127.0.0.1 hold a file of MEBIBYTES (400 unless told otherwise) and an
archive that holds a small member and that many mebibytes of stored zeros. Each figure is the least
elapsed time, and the peak memory of that run, of several runs of an `easel open` whose script
reads the file whole, or the archive's member, with WX-GET-URL-AS-STRING. Needs python3-pyftpdlib.
"""
import os
import pathlib
import sys
import tempfile

from easel_script import build_easel, run_script
from server_member import FILLER_BLOCK, make_archive, serve

RUNS = 3


def run(script, folder):
    """The elapsed seconds and the peak memory in bytes of a run of the script."""
    elapsed, peak, printed = run_script(script, folder, {"TMPDIR": str(folder / "temporary")})
    if printed != "#t":
        sys.exit(f"this run failed:\n{script}")
    return elapsed, peak


def hold(remote, mebibytes):
    """Makes the folder with the two files in it, and returns it."""
    remote.mkdir()
    with open(remote / "large", "wb") as large:
        for _ in range(mebibytes):
            large.write(os.urandom(FILLER_BLOCK))
    make_archive(remote / "large.zip", mebibytes)
    return remote


def main():
    mebibytes = int(sys.argv[1]) if len(sys.argv) > 1 else 400
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        servers = serve(hold(folder / "remote", mebibytes))
        (folder / "temporary").mkdir()
        build_easel()
        size = mebibytes * FILLER_BLOCK
        scripts = {
            "web, whole": f'(display (= (string-length (wx-get-url-as-string "{servers["http"]}'
                          f'large")) {size}))',
            "web, member": f'(display (equal? (wx-get-url-as-string "{servers["http"]}'
                           f'large.zip#zip:m") "the member"))',
            "ftp, whole": f'(display (= (string-length (wx-get-url-as-string "{servers["ftp"]}'
                          f'large")) {size}))',
            "ftp, member": f'(display (equal? (wx-get-url-as-string "{servers["ftp"]}'
                           f'large.zip#zip:m") "the member"))',
        }
        # The first run in a display takes far more than any after it.
        run("(display #t)", folder)
        for label, script in scripts.items():
            elapsed, peak = min(run(script, folder) for _ in range(RUNS))
            print(f"{label:15} {elapsed:6.2f} s, peak {peak / 1e6:6.0f} MB for {mebibytes} MiB")


if __name__ == "__main__":
    main()
