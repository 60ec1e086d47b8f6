#!/usr/bin/python3
"""An RFC 2217 server from Python's serial package in front of a serial
device: serial.rfc2217.PortManager handles the Telnet side, this loop
carries the bytes between one connection at a time and the device.
PortManager's own log (the line settings it took, the purges) goes to
standard error, for the tests to look at.

  rfc2217_peer.py DEVICE PORT
"""
import logging
import select
import socket
import sys

import serial
import serial.rfc2217


class LocalLine(serial.Serial):
    """A pseudo-terminal has no modem lines; the server reports them idle,
    as ser2net does for a port configured "local"."""

    cts = property(lambda self: False)
    dsr = property(lambda self: False)
    ri = property(lambda self: False)
    cd = property(lambda self: False)


class Connection:
    """The socket as PortManager writes to it."""

    def __init__(self, sock):
        self.sock = sock

    def write(self, data):
        self.sock.sendall(data)


def main():
    device, port = sys.argv[1], int(sys.argv[2])
    logging.basicConfig(stream=sys.stderr, level=logging.INFO, format='%(message)s')
    log = logging.getLogger('peer')
    line = LocalLine(device, baudrate=1200, timeout=0)
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(('127.0.0.1', port))
    server.listen(1)
    while True:
        conn, _ = server.accept()
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        manager = serial.rfc2217.PortManager(line, Connection(conn), logger=log)
        try:
            while True:
                ready, _, _ = select.select([conn, line.fileno()], [], [], 1.0)
                if conn in ready:
                    data = conn.recv(1024)
                    if not data:
                        break
                    line.write(b''.join(manager.filter(data)))
                if line.fileno() in ready:
                    data = line.read(line.in_waiting or 1)
                    if data:
                        conn.sendall(b''.join(manager.escape(data)))
        except OSError:
            pass
        conn.close()


if __name__ == '__main__':
    main()
