"""servers.py FOLDER: an FTP and an HTTP server for that folder, on free ports of 127.0.0.1.

Prints the two ports and serves until nobody reads its output any more.
The FTP server names another address in its replies to PASV, as one behind a router does, and
announces the size of what it sends, but not of files named "unsized...", and it refuses SIZE for
those named "unsized-unknown...". Transfers of files named "broken..." fail part of the way
through, those of "...cut" end half way as if all had gone well, and those of "stalled..." fall
silent, at once or, for "stalled-after-N...", after N bytes; nothing sent to "stalled..." is read,
though the data connection is held open. Transfers of "abandoned..." fall silent too, and are
called complete as soon as the client drops their data connection. Downloads of "reset..." break
their data connection off at once, and the server says so, and those of "slow..." send a byte each
0.2 s. For a file named "...over-N" the server claims N bytes more than it holds, wherever it names
the size. A data connection that the server has not let go of, as it does those of uploads to
"stalled...", and that carries nothing between two of its looks, DRIPPING seconds apart, is closed,
and so is its control connection.
At the same port of 127.0.0.3 a server greets with a line that never ends, at that of 127.0.0.4 with
a reply whose lines never end, and at that of 127.0.0.5 with a reply that never ends, a short line
each 0.2 s. At that of 127.0.0.6 a server takes each connection and neither reads from it nor says
anything, for 30 s, and then closes it.
"""

import collections
import errno
import http.server
import io
import logging
import os
import queue
import select
import socket
import struct
import sys
import threading
import time
import urllib.parse

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

FOLDER = sys.argv[1]
FETCHED = collections.Counter()
# Seconds for which a server drips, if the client stays that long, and between its drops.
DRIPPING = 30
DROP = 0.2


def drip(send, drop, times=int(DRIPPING / DROP)):
    """Sends the drop each DROP seconds until the client goes away, or so many have gone."""
    try:
        for _ in range(times):
            time.sleep(DROP)
            send(drop)
    except OSError:
        pass


class BrokenFile(io.FileIO):
    def read(self, size=-1):
        if self.tell() > 0:
            raise OSError(errno.EIO, "broken")
        return super().read(4)

    def write(self, data):
        raise OSError(errno.ENOSPC, "broken")


class CutFile(io.FileIO):
    def read(self, size=-1):
        left = max(0, os.fstat(self.fileno()).st_size // 2 - self.tell())
        return super().read(left if size < 0 else min(size, left))


class SlowFile(io.FileIO):
    def read(self, size=-1):
        # The server does nothing else meanwhile.
        time.sleep(DROP)
        return super().read(1)


class Files(AbstractedFS):
    def open(self, filename, mode):
        name = os.path.basename(filename)
        if name.startswith("broken"):
            return BrokenFile(filename, mode)
        if name.startswith("slow"):
            return SlowFile(filename, mode)
        return CutFile(filename, mode) if name.endswith("cut") else open(filename, mode)

    def listdir(self, path):
        return sorted(os.listdir(path))


class Data(DTPHandler):
    # A client that is stuck shows as one that is late, and not as one that never ends.
    timeout = DRIPPING


class Ftp(FTPHandler):
    abstracted_fs = Files
    dtp_handler = Data
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    use_sendfile = False
    masquerade_address = "127.0.0.2"
    announced = None

    def ftp_MKD(self, path):
        return self.close() if path.endswith("hang up") else super().ftp_MKD(path)

    stalled_after = None
    # What becomes of the next data connection: "deaf", "abandoned" or "reset".
    fate = None
    # Data connections that are open and never read: the client's writes fill them up.
    unheard = []

    @staticmethod
    def claimed_size(path):
        return os.path.getsize(path) + int(os.path.basename(path).partition("over-")[2] or 0)

    def ftp_SIZE(self, path):
        if os.path.basename(path).startswith("unsized-unknown"):
            return self.respond("502 Command not implemented.")
        if "over-" in os.path.basename(path):
            return self.respond("213 %d" % self.claimed_size(path))
        return super().ftp_SIZE(path)

    def ftp_RETR(self, file):
        name = os.path.basename(file)
        FETCHED[name] += 1
        if name.startswith(("stalled", "abandoned", "reset")):
            # The data connection is made, and falls silent after as many bytes as the name says.
            self.stalled_after = int(name.partition("-after-")[2] or 0)
            self.fate = next((fate for fate in ("abandoned", "reset") if name.startswith(fate)), None)
            self.respond("150 File status okay. About to open data connection.")
            self.send_before_stalling()
            return self.decide_fate()
        sized = os.path.isfile(file) and not name.startswith("unsized")
        self.announced = self.claimed_size(file) if sized else None
        return super().ftp_RETR(file)

    def ftp_STOR(self, file, mode="w"):
        if os.path.basename(file).startswith("stalled"):
            # The data connection is open, and nothing is read from it.
            self.fate = "deaf"
            self.respond("125 Data connection already open. Transfer starting.")
            return self.decide_fate()
        return super().ftp_STOR(file, mode)

    def _on_dtp_connection(self):
        super()._on_dtp_connection()
        self.send_before_stalling()
        self.decide_fate()

    # The data connection may come before the command that it is for, or after it.
    def send_before_stalling(self):
        if self.data_channel is None:
            return
        if self.stalled_after:
            self.data_channel.push(b"x" * self.stalled_after)
        self.stalled_after = None

    def decide_fate(self):
        channel = self.data_channel
        if channel is None or self.fate is None:
            return
        if self.fate == "deaf":
            # Out of the server's hands: nothing reads it, nothing closes it.
            channel.del_channel()
            if channel._idler is not None:
                channel._idler.cancel()
            Ftp.unheard.append(channel)
            self.data_channel = None
        elif self.fate == "reset":
            # It breaks the connection off at once, and says so.
            channel.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            channel.close()
            self.respond("426 Connection closed; transfer aborted.")
        else:
            # It hears the client go, and then says all went well.
            channel.receive = True
        self.fate = None

    def respond(self, resp, *rest, **options):
        # 125 when the data connection is open already, as a passive one is.
        if resp[:4] in ("125 ", "150 ") and self.announced is not None:
            resp = "%s Opening BINARY mode data connection (%d bytes)." % (resp[:3], self.announced)
            self.announced = None
        return super().respond(resp, *rest, **options)


class Http(http.server.BaseHTTPRequestHandler):
    """/SENT/ANNOUNCED sends that many bytes; an announced size of "none" is left out.

    Sending "silent" answers nothing, "stalled" only the headers and "stalled-after-N" N bytes more;
    "open" sends as many bytes as it announces and keeps the connection open. All of them wait until
    the client goes away, or for DRIPPING seconds at most. "remote" sends the file of the folder that
    ANNOUNCED names, and "fetched" how many times that file was asked for, here or by FTP.
    "status-N", "header-N" and "headers-N" send a whole reply whose head, line breaks included, is N
    bytes long, made so by a long status line, a long header line or many short header lines.
    "endless-status" and "endless-header" send a line that goes on, and "endless-headers" short
    header lines that go on, until the client goes away (or ENDLESS bytes have gone), and
    "streamed" how many bytes of them went. "dripping-head" sends a header line each DROP seconds,
    for DRIPPING seconds at most, and "dripping-body" the bytes of the body it announces, one each
    DROP seconds.
    "overstated" sends the file of the folder that ANNOUNCED names, and announces 4 GiB more.
    "lengths" sends 110 bytes with a Content-Length header for each part of ANNOUNCED between
    semicolons, that part its value: "lengths/110;110, 110" sends two.
    Asked as a proxy is, for a whole location, it answers for that location's server, and "host"
    sends the Host header that came with the request.
    """

    ENDLESS = 64 << 20
    streamed = queue.Queue()

    def do_GET(self):
        _, sent, announced = urllib.parse.urlsplit(self.path).path.split("/")
        if sent == "host":
            return self.send_whole(self.headers["Host"].encode())
        if sent == "silent":
            return self.await_departure()
        if sent.startswith("endless-"):
            return self.stream_endlessly(sent.partition("-")[2])
        if sent == "streamed":
            return self.send_whole(b"%d" % self.streamed.get(timeout=30))
        if sent == "fetched":
            return self.send_whole(b"%d" % FETCHED[announced])
        if sent in ("remote", "overstated"):
            if sent == "remote":
                FETCHED[announced] += 1
            with open(os.path.join(FOLDER, announced), "rb") as file:
                return self.send_whole(file.read(), over=(1 << 32 if sent == "overstated" else 0))
        if sent == "lengths":
            head = b"".join(b"Content-Length: %s\r\n" % value.encode()
                            for value in urllib.parse.unquote(announced).split(";"))
            return self.wfile.write(b"HTTP/1.0 200 OK\r\n" + head + b"\r\n" + b"x" * 110)
        if sent == "dripping-head":
            self.send_response(200)
            self.flush_headers()
            return drip(self.wfile.write, b"X-Drip: x\r\n")
        if sent == "dripping-body":
            self.send_response(200)
            self.send_header("Content-Length", announced)
            self.end_headers()
            return drip(self.wfile.write, b"x", int(announced))
        kind, _, length = sent.partition("-")
        if kind in ("status", "header", "headers"):
            return self.send_whole(b"xxx", kind, int(length))
        self.send_response(404 if sent == "missing" else 200)
        if announced != "none":
            self.send_header("Content-Length", announced)
        self.end_headers()
        if sent.isdigit() or sent == "missing":
            return self.wfile.write(b"x" * int(sent) if sent.isdigit() else b"not found")
        held = announced if sent == "open" else sent.partition("-after-")[2]
        self.wfile.write(b"x" * int(held or 0))
        self.wfile.flush()
        self.await_departure()

    def send_whole(self, body, padded=None, head_length=0, over=0):
        lines = [b"HTTP/1.0 200 OK", b"Content-Length: %d" % (len(body) + over)]
        # Each line and the empty one that ends the head have a line break of two bytes.
        padding = head_length - sum(len(line) + 2 for line in lines) - 2
        if padded == "status":
            lines[0] += b"O" * padding
        elif padded == "header":
            lines.append(b"X-Padding: " + b"p" * (padding - 13))
        elif padded == "headers":
            # Lines of 16 bytes, the first of them longer by what is left over.
            short = [b"X-Padding: " + b"p" * 3] * (padding // 16)
            short[0] += b"p" * (padding % 16)
            lines += short
        self.wfile.write(b"".join(line + b"\r\n" for line in lines) + b"\r\n" + body)

    def stream_endlessly(self, kind):
        self.connection.settimeout(10)
        start, more = {
            "status": (b"HTTP/1.0 200 ", b"x" * 65536),
            "header": (b"X-Endless: ", b"x" * 65536),
            "headers": (b"", b"X-Endless: x\r\n" * 4096),
        }[kind]
        sent = 0
        try:
            if kind != "status":
                self.send_response(200)
                self.flush_headers()
            self.wfile.write(start)
            while sent < self.ENDLESS:
                self.wfile.write(more)
                sent += len(more)
        except OSError:
            pass
        self.streamed.put(sent)

    def await_departure(self):
        # A client that is stuck shows as one that is late, and not as one that never ends.
        self.connection.settimeout(DRIPPING)
        try:
            while self.connection.recv(1024):
                pass
        except TimeoutError:
            pass

    def log_message(self, *_):
        pass


def greet_without_end(client, greeting, more):
    """Greets, and goes on until the client goes away; without more, a line at a time."""
    with client:
        try:
            client.sendall(greeting)
            if more is None:
                return drip(client.sendall, b"x\r\n220-")
            while True:
                client.sendall(more)
        except OSError:
            pass


def hold_unheard(listener):
    """Takes each connection, and leaves it alone for as long as a server drips."""
    while True:
        client, _ = listener.accept()
        threading.Timer(DRIPPING, client.close).start()


def serve_endless_greetings(listener, greeting, more):
    while True:
        client, _ = listener.accept()
        threading.Thread(
            target=greet_without_end, args=(client, greeting, more), daemon=True).start()


logging.basicConfig(level=logging.CRITICAL)
Ftp.authorizer.add_user("ann", "sécret", FOLDER, perm="elradfmw")
Ftp.authorizer.add_anonymous(FOLDER)
ftp = FTPServer(("127.0.0.1", 0), Ftp)
web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Http)
web.daemon_threads = True
for server in ftp, web:
    threading.Thread(target=server.serve_forever, daemon=True).start()
for address, greeting, more in ("127.0.0.3", b"220 ", b"x" * 65536), ("127.0.0.4", b"220-", b"x\r\n" * 16384):
    greeter = socket.create_server((address, ftp.address[1]))
    threading.Thread(
        target=serve_endless_greetings, args=(greeter, greeting, more), daemon=True).start()
dripper = socket.create_server(("127.0.0.5", ftp.address[1]))
threading.Thread(target=serve_endless_greetings, args=(dripper, b"220-", None), daemon=True).start()
unheard = socket.create_server(("127.0.0.6", ftp.address[1]))
threading.Thread(target=hold_unheard, args=(unheard,), daemon=True).start()
print(ftp.address[1], web.server_port, flush=True)

reader_gone = select.poll()
reader_gone.register(sys.stdout, select.POLLERR)
reader_gone.poll()
os._exit(0)
