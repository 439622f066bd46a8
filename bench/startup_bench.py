#!/usr/bin/env python3
"""The program's start-up against a bare Qt program of the same size, both started as a user
starts them, on an X server of their own, in turn: the time from the start of the process to the
first drawing into its window (the X server's DAMAGE extension tells it), its resident memory then,
and the processor time that the real program takes while it draws its numbers.

    startup_bench.py PROGRAM BARE_PROGRAM
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from virtual_display import start_display, stop  # noqa: E402

ROUNDS = 21
AIM = 1.10
CREATE_NOTIFY, SUBSTRUCTURE_NOTIFY_MASK, REPORT_NON_EMPTY = 16, 1 << 19, 3


class Display:
    """An X connection that hears of every window made on the screen and of its first drawing."""

    def __init__(self):
        self.x11, self.damage = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXdamage.so.1")
        pointer, window = ctypes.c_void_p, ctypes.c_ulong
        self.x11.XOpenDisplay.restype, self.x11.XOpenDisplay.argtypes = pointer, [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = window
        for function, arguments in ((self.x11.XDefaultRootWindow, []), (self.x11.XPending, []), (self.x11.XFlush, []),
                                    (self.x11.XConnectionNumber, []), (self.x11.XNextEvent, [pointer]),
                                    (self.x11.XSelectInput, [window, ctypes.c_long]),
                                    (self.damage.XDamageCreate, [window, ctypes.c_int]),
                                    (self.damage.XDamageQueryExtension, [pointer, pointer])):
            function.argtypes = [pointer] + arguments
        # A window that takes no drawing (Qt's input-only helpers) refuses a damage record; the
        # error is no fault of the measurement.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, pointer, pointer)(lambda connection, error: 0)
        self.x11.XSetErrorHandler(self.ignore)
        self.connection = self.x11.XOpenDisplay(None)
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.connection or not self.damage.XDamageQueryExtension(self.connection, ctypes.byref(base),
                                                                         ctypes.byref(error)):
            sys.exit("startup_bench: no X display with the DAMAGE extension")
        self.damage_notify = base.value
        self.x11.XSelectInput(self.connection, self.x11.XDefaultRootWindow(self.connection), SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.connection)
        self.event = (ctypes.c_long * 24)()

    def first_drawing(self, seconds=30):
        """The monotonic time of the first drawing into a window made from now on."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.x11.XPending(self.connection):
                self.x11.XNextEvent(self.connection, self.event)
                kind = ctypes.c_int.from_buffer(self.event).value
                if kind == CREATE_NOTIFY:  # XCreateWindowEvent: its window after type, serial, send_event, display, parent
                    self.damage.XDamageCreate(self.connection, self.event[5], REPORT_NON_EMPTY)
                    self.x11.XFlush(self.connection)
                elif kind == self.damage_notify:
                    return time.monotonic()
            select.select([self.x11.XConnectionNumber(self.connection)], [], [], 0.05)
        sys.exit("startup_bench: no window was drawn within %d s" % seconds)


def resident_kilobytes(pid):
    with open("/proc/%d/status" % pid) as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


def processor_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start(display, program, environment, drawing_seconds=0):
    """One start: milliseconds to the first drawing, resident KiB then, and the share of a core
    that the next seconds take, if asked."""
    began = time.monotonic()
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        drawn = display.first_drawing()
        resident = resident_kilobytes(process.pid)
        share = 0.0
        if drawing_seconds:
            before = processor_seconds(process.pid)
            time.sleep(drawing_seconds)
            share = (processor_seconds(process.pid) - before) / drawing_seconds
        return (drawn - began) * 1000, resident, share
    finally:
        process.kill()
        process.wait()


def judged(what, found, aim, unit="the bare program"):
    print("%-32s %5.2fx %s (aim: within %.2fx)%s" % (what, found, unit, aim, "" if found <= aim else "  MISSED"))


def main():
    program, bare = (os.path.abspath(path) for path in sys.argv[1:3])
    server, name = start_display()
    try:
        os.environ["DISPLAY"] = name
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LANGUAGE="")
        environment.pop("WAYLAND_DISPLAY", None)
        display = Display()
        runs = {"program": [], "bare": []}
        for _ in range(ROUNDS):  # in turn, so that both meet the same noise
            runs["program"].append(start(display, program, environment))
            runs["bare"].append(start(display, bare, environment))
        drawing = start(display, program, environment, drawing_seconds=5)[2]
    finally:
        stop(server)
    medians = {name: [statistics.median(run[part] for run in found) for part in (0, 1)] for name, found in runs.items()}
    print("start-up, process start to the window's first drawing (median of %d): program %.1f ms, bare program %.1f ms"
          % (ROUNDS, medians["program"][0], medians["bare"][0]))
    print("resident memory then: program %.0f KiB, bare program %.0f KiB" % (medians["program"][1], medians["bare"][1]))
    judged("start-up time", medians["program"][0] / medians["bare"][0], AIM)
    judged("resident memory", medians["program"][1] / medians["bare"][1], AIM)
    print("%-32s %5.2f%% of one core over 5 s (aim: below 1%%)%s"
          % ("processor while drawing", 100 * drawing, "" if drawing < 0.01 else "  MISSED"))


if __name__ == "__main__":
    main()
