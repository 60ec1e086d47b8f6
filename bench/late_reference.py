#!/usr/bin/python3
"""A plain adaptive client, for comparison with the link against a late device.

    late_reference.py PTY FRAMES LATENESS_MS

Sends the request frames of FRAMES (lines of qd517-emu's frame log, as
bench_late keeps them from the punctual run) one after the other over PTY
with pyserial, and prints the time taken against the line's limit,
exchanges x (83.3 ms + lateness). Its rule: a reply answers the request
whose command and address it echoes; the time-out starts at 0.2 s and then
follows the largest lateness seen from a request's first attempt (1.25 x +
0.1 s, at most 5 s); an attempt that times out is sent again, 30 attempts
at most.
"""
import sys
import time

import serial


def crc8(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8C if crc & 1 else crc >> 1
    return crc


def main():
    pty, frames_file, lateness_ms = sys.argv[1], sys.argv[2], int(sys.argv[3])
    frames = [bytes.fromhex("".join(line.split()[1:6])) for line in open(frames_file)]
    port = serial.Serial(pty, 1200, timeout=0.2)
    port.reset_input_buffer()
    lateness = 0.0
    attempts = 0
    start = time.monotonic()
    for frame in frames:
        first_sent = None
        for _ in range(30):
            attempts += 1
            port.write(frame)
            first_sent = first_sent or time.monotonic()
            port.timeout = min(5.0, 1.25 * lateness + 0.1) if lateness > 0.2 else 0.2
            reply = port.read(5)
            while len(reply) == 5 and (reply[:2] != frame[:2] or crc8(reply[:4]) != reply[4]):
                reply = port.read(5)  # an earlier request's, or junk
            if len(reply) == 5:
                lateness = max(lateness, time.monotonic() - first_sent)
                break
        else:
            print("failed at", frame.hex())
            return 1
    wall = time.monotonic() - start
    limit = len(frames) * (100 / 1200 + lateness_ms / 1000)
    print(f"{frames_file.rsplit('/', 1)[-1].split('.')[0]:8s} {lateness_ms:5d} ms  "
          f"{wall:7.2f} s  limit {limit:7.2f} s  ratio {wall / limit:.3f}  "
          f"{attempts} attempts for {len(frames)} exchanges")
    return 0


if __name__ == "__main__":
    sys.exit(main())
