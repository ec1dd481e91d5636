"""urgent.py PORT: a web and an FTP server on free ports of 127.0.0.1 that send a byte of urgent
data where the client waits for something else. The byte never comes among the ordinary ones.

Connects to PORT of 127.0.0.1, where the test waits, and sends there a line of the two ports, the
web server's first. Serves until the test closes that connection.
The web server reads the first bytes of each request and sends an urgent byte. For a request of
"/hello" it then reads the rest of the head, and a moment later sends a whole reply of "hello";
from any other it reads nothing more. The FTP server serves an empty folder to "ann", whose
password is "secret". On the data connection of an upload to "urgent..." it sends an urgent byte,
and reads nothing. A connection that the server reads no more is let go after DRIPPING seconds, so
that a client that is stuck shows as one that is late, and not as one that never ends.
"""

import logging
import os
import socket
import sys
import tempfile
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

DRIPPING = 30
# Seconds between the urgent byte and the reply that follows it, so that the client has seen the
# byte before the reply comes.
PAUSE = 0.2
URGENT = b"!"


def let_go_later(connection):
    threading.Timer(DRIPPING, connection.close).start()


def answer(client):
    try:
        head = client.recv(4096)
        client.send(URGENT, socket.MSG_OOB)
        if not head.startswith(b"GET /hello "):
            return let_go_later(client)
        with client:
            while b"\r\n\r\n" not in head:
                more = client.recv(4096)
                if not more:
                    return
                head += more
            time.sleep(PAUSE)
            client.sendall(b"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello")
    except OSError:
        client.close()


def serve_web(listener):
    while True:
        client, _ = listener.accept()
        threading.Thread(target=answer, args=(client,), daemon=True).start()


class Ftp(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    # Whether the data connection of the upload that was asked for is to have an urgent byte.
    urgent = False

    def ftp_STOR(self, file, mode="w"):
        if not os.path.basename(file).startswith("urgent"):
            return super().ftp_STOR(file, mode)
        self.urgent = True
        self.respond("125 Data connection already open. Transfer starting.")
        return self.send_urgent()

    def _on_dtp_connection(self):
        super()._on_dtp_connection()
        self.send_urgent()

    # The data connection may come before the command that it is for, or after it. Once it has its
    # byte, it is out of the server's hands: nothing reads it until it is let go.
    def send_urgent(self):
        channel = self.data_channel
        if channel is None or not self.urgent:
            return
        channel.socket.send(URGENT, socket.MSG_OOB)
        channel.del_channel()
        if channel._idler is not None:
            channel._idler.cancel()
        let_go_later(channel.socket)
        self.data_channel = None
        self.urgent = False


logging.basicConfig(level=logging.CRITICAL)
folder = tempfile.TemporaryDirectory()
Ftp.authorizer.add_user("ann", "secret", folder.name, perm="elradfmw")
ftp = FTPServer(("127.0.0.1", 0), Ftp)
threading.Thread(target=ftp.serve_forever, daemon=True).start()
web = socket.create_server(("127.0.0.1", 0))
threading.Thread(target=serve_web, args=(web,), daemon=True).start()
try:
    with socket.create_connection(("127.0.0.1", int(sys.argv[1]))) as test:
        test.sendall(b"%d %d\n" % (web.getsockname()[1], ftp.address[1]))
        while test.recv(1024):
            pass
except OSError:
    pass
folder.cleanup()
os._exit(0)
