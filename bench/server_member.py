#!/usr/bin/python3
"""Measures the peak memory of reading a small member of a large archive on a server.

    xvfb-run -a -s -noreset bench/server_member.py [MEBIBYTES]

An HTTP and an FTP server on 127.0.0.1 hold two archives with the same small member: one of that
member alone, and one that also holds MEBIBYTES (400 unless told otherwise) of stored zeros. Each
figure is the peak memory of an `easel open` whose script reads the member with
WX-GET-URL-AS-STRING. What the archive's size adds should be next to nothing: the fetched archive
waits in a temporary file, not in memory. Each run also shows how long it took, how many requests
for the archive the server had, and the most that the files of the temporary folder that the run
held open came to, named or not: one copy of the archive. Needs python3-pyftpdlib.
"""
import functools
import http.server
import logging
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from easel_script import BUILD, build_easel

MEMBER = b"the member"
FILLER_BLOCK = 1 << 20
TARGET = 1.25


def make_archive(path, filler_mebibytes):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as archive:
        archive.writestr("m", MEMBER)
        if filler_mebibytes:
            with archive.open("filler", "w", force_zip64=True) as filler:
                for _ in range(filler_mebibytes):
                    filler.write(bytes(FILLER_BLOCK))


REQUESTS = {"http": 0, "ftp": 0}


class QuietWeb(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        REQUESTS["http"] += 1
        super().do_GET()

    def log_message(self, *_):
        pass


class CountingFtp(FTPHandler):
    def ftp_RETR(self, file):
        REQUESTS["ftp"] += 1
        return super().ftp_RETR(file)


def serve(folder):
    """Starts both servers on the folder, and returns their locations."""
    logging.basicConfig(level=logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(str(folder))
    CountingFtp.authorizer = authorizer
    ftp = FTPServer(("127.0.0.1", 0), CountingFtp)
    web = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietWeb, directory=str(folder)))
    for server in ftp, web:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    return {"http": f"http://127.0.0.1:{web.server_port}/",
            "ftp": f"ftp://127.0.0.1:{ftp.address[1]}/"}


def held_bytes(process, folder):
    """What the files of the folder that the process holds open come to."""
    held = 0
    descriptors = pathlib.Path(f"/proc/{process}/fd")
    try:
        for descriptor in descriptors.iterdir():
            try:
                if os.readlink(descriptor).startswith(f"{folder}/"):
                    held += descriptor.stat().st_size
            except OSError:
                pass
    except OSError:
        pass
    return held


def watch(process, folder, peak, done):
    while not done.wait(0.005):
        peak[0] = max(peak[0], held_bytes(process, folder))


def peak_of_reading(location, folder):
    """The peak memory in bytes of a run that reads the member at the location, the seconds that
    it took, the requests that the servers had meanwhile, and the peak of the bytes that it held in
    files of the temporary folder."""
    script = folder / "read.lsp"
    script.write_text(f'(display (wx-get-url-as-string "{location}#zip:m"))\n')
    temporary = folder / "temporary"
    temporary.mkdir(exist_ok=True)
    environment = {**os.environ, "EASEL_HOME": str(folder), "TMPDIR": str(temporary)}
    requests = sum(REQUESTS.values())
    started = time.monotonic()
    process = subprocess.Popen([BUILD / "bin/easel", "open", "--script", script],
                               stdout=subprocess.PIPE, env=environment)
    held, done = [0], threading.Event()
    watcher = threading.Thread(target=watch, args=(process.pid, temporary, held, done))
    watcher.start()
    printed = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - started
    done.set()
    watcher.join()
    if status or printed.rstrip(b"\n") != MEMBER:
        sys.exit(f"cannot read the member of {location}")
    if any(temporary.iterdir()):
        sys.exit(f"reading {location} leaves a temporary file behind")
    return usage.ru_maxrss * 1024, seconds, sum(REQUESTS.values()) - requests, held[0]


def main():
    mebibytes = int(sys.argv[1]) if len(sys.argv) > 1 else 400
    build_easel()
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        remote = folder / "remote"
        remote.mkdir()
        make_archive(remote / "small.zip", 0)
        make_archive(remote / "large.zip", mebibytes)
        servers = serve(remote)
        # The first run in a display takes far more than any after it.
        peak_of_reading(servers["http"] + "small.zip", folder)
        missed = False
        for protocol, server in servers.items():
            small, large = (peak_of_reading(server + archive, folder)
                            for archive in ("small.zip", "large.zip"))
            ratio = large[0] / small[0]
            missed |= ratio > TARGET
            print(f"{protocol:5} peak {small[0] / 1e6:6.0f} MB for the small archive, "
                  f"{large[0] / 1e6:6.0f} MB for {mebibytes} MiB: {ratio:5.2f} times "
                  f"(at most {TARGET}){'  MISSED' if ratio > TARGET else ''}")
            for name, (_, seconds, requests, held) in ("small", small), ("large", large):
                print(f"      {name:5} {seconds:6.2f} s, {requests} request(s) for the archive, "
                      f"{held / 1e6:6.0f} MB held in the temporary folder at most")
    return missed


if __name__ == "__main__":
    sys.exit(main())
