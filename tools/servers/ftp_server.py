#!/usr/bin/python3
"""FTP test server on 127.0.0.1 for the publishing tests: plain, explicit TLS or implicit TLS.

Prints "LISTENING <port>" once it accepts connections. Runs until killed.
"""
import argparse
import errno
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class NoOverwriteFS(AbstractedFS):
    """Refuses to rename onto an existing file, as some servers do."""

    def rename(self, src, dst):
        if os.path.exists(dst):
            raise OSError(17, "File exists")
        os.rename(src, dst)


class QuotaFile:
    """A file open for writing that fails, as a full disk quota does, past a number of bytes."""

    def __init__(self, file, limit):
        self._file, self._left = file, limit

    def write(self, data):
        if len(data) > self._left:
            self._file.write(data[: self._left])
            self._left = 0
            raise OSError(errno.EDQUOT, os.strerror(errno.EDQUOT))
        self._left -= len(data)
        return self._file.write(data)

    def __getattr__(self, name):
        return getattr(self._file, name)


def quota_fs(base, limit):
    class QuotaFS(base):
        def open(self, filename, mode):
            file = super().open(filename, mode)
            return QuotaFile(file, limit) if ("w" in mode or "a" in mode) else file

    return QuotaFS


def refusing_dot_files(base):
    """Refuses to write any name that starts with a dot, as pure-ftpd's ProhibitDotFilesWrite."""

    def guard(command):
        original = getattr(base, command)

        def checked(self, path, *args, **kwargs):
            if os.path.basename(path).startswith("."):
                self.respond("553 Prohibited file name: %s" % os.path.basename(path))
                return None
            return original(self, path, *args, **kwargs)

        return checked

    return type("DotFileRefusingHandler", (base,), {c: guard(c) for c in ("ftp_STOR", "ftp_APPE", "ftp_RNTO", "ftp_MKD")})


class PlainLoginRefusingHandler(TLS_FTPHandler):
    """Refuses a login before AUTH TLS with the reply vsftpd and pure-ftpd give."""

    def ftp_USER(self, line):
        if not self._ssl_established:
            self.respond("530 Non-anonymous sessions must use encryption.")
            return
        return super().ftp_USER(line)


class EagerTLSDTPHandler(TLS_DTPHandler):
    """Lets a client make the data connection's handshake before it sends the transfer
    command (libcurl does); pyftpdlib would take the early traffic for a hang-up."""

    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        if not self.receive and not self._initialized:
            return False
        return super().readable()

    def handle_read(self):
        # Records already decrypted by OpenSSL are invisible to select(): read them now, or
        # the end of an upload is lost when the client closes right after sending it.
        super().handle_read()
        while self.receive and not self._closed and self._ssl_established and self.socket.pending():
            super().handle_read()


class ImplicitTLSHandler(TLS_FTPHandler):
    def handle(self):
        self.secure_connection(self.ssl_context)
        super().handle()


def only_one_connection(handler):
    """A server that lets in its first control connection and no other after it."""
    class OnlyOne(handler):
        seen = False

        def handle(self):
            if OnlyOne.seen:
                self.handle_max_cons()
                return
            OnlyOne.seen = True
            super().handle()

    return OnlyOne


def tls_context(cert, key):
    from OpenSSL import SSL

    ctx = SSL.Context(SSL.TLS_SERVER_METHOD)
    ctx.use_certificate_chain_file(cert)
    ctx.use_privatekey_file(key)
    # Clients offer to resume the control connection's session on the data connection;
    # pyftpdlib cannot resume, so the server always makes a full handshake.
    ctx.set_options(SSL.OP_NO_TICKET)
    ctx.set_session_cache_mode(SSL.SESS_CACHE_OFF)
    return ctx


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--user", default="user")
    p.add_argument("--password", default="secret")
    p.add_argument("--tls", choices=["none", "explicit", "implicit"], default="none")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--no-overwrite-rename", action="store_true")
    p.add_argument("--read-limit", type=int, default=0, help="upload bytes per second")
    p.add_argument("--refuse-dot-files", action="store_true", help="553 for names starting with a dot")
    p.add_argument("--quota", type=int, default=0, help="a written file fails past this many bytes")
    p.add_argument("--require-tls", action="store_true", help="530 for a login without AUTH TLS")
    p.add_argument("--refuse-stat", action="store_true", help="502 for STAT, as servers without it answer")
    p.add_argument("--one-connection", action="store_true",
                   help="421 for every control connection after the first")
    a = p.parse_args()

    auth = DummyAuthorizer()
    auth.add_user(a.user, a.password, a.root, perm="elradfmwMT")
    if a.tls == "none":
        handler = FTPHandler
    else:
        handler = ImplicitTLSHandler if a.tls == "implicit" else TLS_FTPHandler
        if a.require_tls:
            handler = PlainLoginRefusingHandler
        handler.certfile = a.cert
        handler.keyfile = a.key
        handler.ssl_context = tls_context(a.cert, a.key)
        handler.dtp_handler = EagerTLSDTPHandler
    handler.authorizer = auth
    handler.passive_ports = None
    handler.permit_foreign_addresses = False
    if a.no_overwrite_rename:
        handler.abstracted_fs = NoOverwriteFS
    if a.quota:
        handler.abstracted_fs = quota_fs(handler.abstracted_fs, a.quota)
    if a.refuse_dot_files:
        handler = refusing_dot_files(handler)
    if a.refuse_stat:
        handler = type("StatRefusingHandler", (handler,),
                       {"ftp_STAT": lambda self, *args: self.respond("502 Command not implemented.")})
    if a.read_limit:
        dtp = ThrottledDTPHandler
        dtp.read_limit = a.read_limit
        handler.dtp_handler = dtp
    import logging
    logging.basicConfig(level=logging.WARNING)
    if a.one_connection:
        handler = only_one_connection(handler)
    server = FTPServer(("127.0.0.1", a.port), handler)
    print("LISTENING %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
