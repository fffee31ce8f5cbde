#!/usr/bin/env python3
"""Start-up of the whole program as a user meets it: from the process start
to the main window mapped on the X display, and the memory the process holds
once idle after it.

    DISPLAY=:N startup_on_screen.py [--runs N] PROGRAM [PROGRAM ...]

Each run starts the program on a scratch data folder (copied database in
place, as at every start after the first), polls the display's window tree
until the main window is mapped, waits a second, reads the resident memory
and ends the program. The programs take turns, run by run; the median of
each is printed. Needs xwininfo and a running X server (Xvfb)."""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

TITLE = "rates effective"


def mapped(window_title):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return any(window_title in line for line in tree.splitlines())


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(program, data_dir):
    env = dict(os.environ, TOLLWISE_DATA_DIR=data_dir, TOLLWISE_OUTPUT_DIR=data_dir)
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while not mapped(TITLE):
            if process.poll() is not None:
                raise RuntimeError(f"{program} ended before its window was shown")
            if time.monotonic() - start > 30:
                raise RuntimeError(f"{program} showed no window in 30 s")
        shown = time.monotonic() - start
        time.sleep(1.0)
        memory = resident_kib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return shown, memory


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    figures = {p: ([], []) for p in args.programs}
    for program in args.programs:  # a first start of each, not counted
        with tempfile.TemporaryDirectory() as data_dir:
            one_run(program, data_dir)
    for _ in range(args.runs):
        for program in args.programs:
            data_dir = tempfile.mkdtemp()
            try:
                shown, memory = one_run(program, data_dir)  # copies the database
                shown, memory = one_run(program, data_dir)  # starts on the copy
            finally:
                shutil.rmtree(data_dir, ignore_errors=True)
            figures[program][0].append(shown)
            figures[program][1].append(memory)
    for program, (shown, memory) in figures.items():
        print(f"{program}: window on screen {statistics.median(shown) * 1000:.0f} ms "
              f"(min {min(shown) * 1000:.0f}, max {max(shown) * 1000:.0f}), "
              f"resident at idle {statistics.median(memory) / 1024:.0f} MiB")


if __name__ == "__main__":
    main()
