"""elsewhere.py FOLDER TALLY: an FTP server for that folder on a free port of 127.0.0.1, whose
replies to PASV name 127.0.0.2 and a port where a listener takes every connection, adding a byte to
the file TALLY for each before it closes it.

Prints the port and serves until nobody reads its output any more.
"""

import logging
import os
import select
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

FOLDER, TALLY = sys.argv[1:]
listener = socket.create_server(("127.0.0.2", 0))


def count():
    while True:
        connection, _ = listener.accept()
        with open(TALLY, "ab") as tally:
            tally.write(b"x")
        connection.close()


class Elsewhere(FTPHandler):
    authorizer = DummyAuthorizer()
    masquerade_address = "127.0.0.2"
    passive_ports = [listener.getsockname()[1]]


logging.basicConfig(level=logging.CRITICAL)
open(TALLY, "wb").close()
Elsewhere.authorizer.add_anonymous(FOLDER)
ftp = FTPServer(("127.0.0.1", 0), Elsewhere)
for job in count, ftp.serve_forever:
    threading.Thread(target=job, daemon=True).start()
print(ftp.address[1], flush=True)

reader_gone = select.poll()
reader_gone.register(sys.stdout, select.POLLERR)
reader_gone.poll()
os._exit(0)
