#!/usr/bin/env python3
"""Memory of `kelto serve` under many concurrent clients: a scripted check, not a test.

    python3 bench/serve_memory.py build/app/kelto [--clients 200] [--seconds 30] [--hostile 40]

Imports the shared draw history into a temporary database, starts `kelto serve` on a free port and
runs the clients for the given time: most ask for the whole history (the largest answer) again and
again, alternating HEAD and GET; the hostile ones dribble request heads a byte a second, stream
endless bodies, or send thousands of header lines. The server's resident memory is sampled every
0.2 s; the peak (VmHWM) is printed at the end with the number of answers per kind. Target: under
50 MB resident.
"""
import argparse
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DRAWS = os.environ.get("KELTO_DRAWS", os.path.join(HERE, "..", "..", "shared", "data", "pl3_history.csv"))
REQUEST = "GET /webservice/softqihao.aspx?qihao=2004001&lottery=pl3 HTTP/1.1\r\nHost: x\r\n\r\n"


def status(sock):
    data = b""
    try:
        while len(data) < 16:
            chunk = sock.recv(4096)
            if not chunk:
                break
            data += chunk
        while sock.recv(65536):
            pass
    except OSError:
        pass
    return data[9:12].decode(errors="replace") or "none"


def normal(port, stop, counts, lock, index):
    method = "HEAD" if index % 2 else "GET"
    while not stop.is_set():
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=20) as s:
                s.sendall(REQUEST.replace("GET", method, 1).encode())
                code = status(s)
        except OSError:
            code = "error"
        with lock:
            counts[method + " " + code] = counts.get(method + " " + code, 0) + 1


def hostile(port, stop, counts, lock, index):
    kind = ("slow head", "endless body", "header flood")[index % 3]
    while not stop.is_set():
        code = "none"
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=20) as s:
                if kind == "slow head":
                    for byte in REQUEST[:-4].encode():
                        if stop.is_set():
                            break
                        s.sendall(bytes([byte]))
                        time.sleep(1)
                elif kind == "endless body":
                    s.sendall(b"POST / HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\n")
                    chunk = b"b" * 65536
                    for _ in range(16384):
                        s.sendall(chunk)
                else:
                    s.sendall(REQUEST[:-2].encode())
                    for i in range(60000):
                        s.sendall(("X-Header-%d: %s\r\n" % (i, "h" * 8000)).encode())
                code = status(s)
        except OSError:
            code = "cut"
        with lock:
            counts[kind + " " + code] = counts.get(kind + " " + code, 0) + 1


def rss_kb(pid, field):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kelto")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--hostile", type=int, default=40, help="how many of the clients are hostile")
    args = parser.parse_args()

    work = tempfile.mkdtemp()
    db = os.path.join(work, "draws.db")
    subprocess.run([args.kelto, "import", DRAWS, "--db", db], check=True, stdout=subprocess.DEVNULL)
    server = subprocess.Popen([args.kelto, "serve", "--db", db, "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    first = server.stdout.readline()
    port = int(first.split("127.0.0.1:")[1].split("/")[0])
    print("serving on port %d, pid %d; idle RSS %d KB" % (port, server.pid, rss_kb(server.pid, "VmRSS")))

    stop = threading.Event()
    counts, lock = {}, threading.Lock()
    threads = []
    for i in range(args.clients):
        target = hostile if i < args.hostile else normal
        t = threading.Thread(target=target, args=(port, stop, counts, lock, i), daemon=True)
        t.start()
        threads.append(t)
    peak = 0
    end = time.time() + args.seconds
    while time.time() < end:
        peak = max(peak, rss_kb(server.pid, "VmRSS"))
        time.sleep(0.2)
    hwm = rss_kb(server.pid, "VmHWM")
    stop.set()
    for t in threads:
        t.join(timeout=25)
    started = time.time()
    server.send_signal(signal.SIGINT)
    code = server.wait(timeout=30)
    print("clients %d (%d hostile) for %.0f s" % (args.clients, args.hostile, args.seconds))
    for key in sorted(counts):
        print("  %-22s %d" % (key, counts[key]))
    print("peak RSS sampled %.1f MB, VmHWM %.1f MB (target < 50 MB)" % (peak / 1024, hwm / 1024))
    print("stopped with exit %d %.2f s after SIGINT" % (code, time.time() - started))
    return 0 if hwm < 50 * 1024 else 1


if __name__ == "__main__":
    sys.exit(main())
