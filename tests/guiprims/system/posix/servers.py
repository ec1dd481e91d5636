"""servers.py FOLDER: an FTP and an HTTP server for that folder, on free ports of 127.0.0.1.

Prints the two ports and serves until nobody reads its output any more.
The FTP server names another address in its replies to PASV, as one behind a router does.
FTP transfers of files named "broken..." fail part of the way through.
"""

import errno
import http.server
import io
import logging
import os
import select
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

FOLDER = sys.argv[1]


class BrokenFile(io.FileIO):
    def read(self, size=-1):
        if self.tell() > 0:
            raise OSError(errno.EIO, "broken")
        return super().read(4)

    def write(self, data):
        raise OSError(errno.ENOSPC, "broken")


class Files(AbstractedFS):
    def open(self, filename, mode):
        broken = os.path.basename(filename).startswith("broken")
        return BrokenFile(filename, mode) if broken else open(filename, mode)

    def listdir(self, path):
        return sorted(os.listdir(path))


class Ftp(FTPHandler):
    abstracted_fs = Files
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    use_sendfile = False
    masquerade_address = "127.0.0.2"

    def ftp_MKD(self, path):
        return self.close() if path.endswith("hang up") else super().ftp_MKD(path)


class Http(http.server.BaseHTTPRequestHandler):
    """/SENT/ANNOUNCED sends that many bytes; an announced size of "none" is left out."""

    def do_GET(self):
        _, sent, announced = self.path.split("/")
        self.send_response(200 if sent.isdigit() else 404)
        if announced != "none":
            self.send_header("Content-Length", announced)
        self.end_headers()
        self.wfile.write(b"x" * int(sent) if sent.isdigit() else b"not found")

    def log_message(self, *_):
        pass


logging.basicConfig(level=logging.CRITICAL)
Ftp.authorizer.add_user("ann", "sécret", FOLDER, perm="elradfmw")
Ftp.authorizer.add_anonymous(FOLDER)
ftp = FTPServer(("127.0.0.1", 0), Ftp)
web = http.server.HTTPServer(("127.0.0.1", 0), Http)
for server in ftp, web:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(ftp.address[1], web.server_port, flush=True)

reader_gone = select.poll()
reader_gone.register(sys.stdout, select.POLLERR)
reader_gone.poll()
os._exit(0)
