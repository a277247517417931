#!/usr/bin/python3
"""SOCKS 5 test proxy on 127.0.0.1 that asks for a user name and password (RFC 1929).

Connects only to loopback addresses. Prints "LISTENING <port>" once it accepts connections,
writes one line a login and a connection to the log file, and runs until killed.
"""
import argparse
import ipaddress
import socket
import socketserver
import struct
import sys
import threading

NO_AUTH, USER_PASSWORD, NO_METHOD = 0x00, 0x02, 0xFF


def read_exact(sock, count):
    data = b""
    while len(data) < count:
        chunk = sock.recv(count - len(data))
        if not chunk:
            raise ConnectionError("closed early")
        data += chunk
    return data


def loopback(host):
    if host == "localhost":
        return True
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def pipe(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    finally:
        for sock in (source, target):
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Handler(socketserver.BaseRequestHandler):
    def log(self, line):
        with self.server.log_lock, open(self.server.log_path, "a", encoding="utf-8") as log:
            log.write(line + "\n")

    def handle(self):
        client = self.request
        try:
            version, count = read_exact(client, 2)
            methods = read_exact(client, count)
            if version != 5:
                return
            if USER_PASSWORD not in methods:
                self.log("refused: the client offered no user and password")
                client.sendall(bytes([5, NO_METHOD]))
                return
            client.sendall(bytes([5, USER_PASSWORD]))
            _, length = read_exact(client, 2)
            user = read_exact(client, length).decode("utf-8", "replace")
            (length,) = read_exact(client, 1)
            password = read_exact(client, length).decode("utf-8", "replace")
            if (user, password) != (self.server.user, self.server.password):
                self.log(f"login refused: {user}")
                client.sendall(bytes([1, 1]))
                return
            self.log(f"login: {user}")
            client.sendall(bytes([1, 0]))

            _, command, _, kind = read_exact(client, 4)
            if kind == 1:
                host = socket.inet_ntoa(read_exact(client, 4))
            elif kind == 3:
                (length,) = read_exact(client, 1)
                host = read_exact(client, length).decode("ascii", "replace")
            elif kind == 4:
                host = socket.inet_ntop(socket.AF_INET6, read_exact(client, 16))
            else:
                return
            (port,) = struct.unpack("!H", read_exact(client, 2))
            if command != 1 or not loopback(host):
                self.log(f"not allowed: {host}:{port}")
                client.sendall(bytes([5, 2, 0, 1, 0, 0, 0, 0, 0, 0]))
                return
            try:
                upstream = socket.create_connection((host, port), timeout=10)
            except OSError:
                client.sendall(bytes([5, 5, 0, 1, 0, 0, 0, 0, 0, 0]))
                return
            upstream.settimeout(None)
            self.log(f"connect: {host}:{port}")
            bound_host, bound_port = upstream.getsockname()[:2]
            client.sendall(bytes([5, 0, 0, 1]) + socket.inet_aton(bound_host) + struct.pack("!H", bound_port))
            back = threading.Thread(target=pipe, args=(upstream, client), daemon=True)
            back.start()
            pipe(client, upstream)
            back.join()
            upstream.close()
        except (ConnectionError, OSError):
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    server = Server(("127.0.0.1", args.port), Handler)
    server.user, server.password = args.user, args.password
    server.log_path, server.log_lock = args.log, threading.Lock()
    print(f"LISTENING {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
