#!/usr/bin/env python3
"""What the Orca screen reader says of the window: Orca runs with its speech off and its debug log
on, in the private D-Bus session that dbus-run-session gives this script, beside the program on a
virtual X display of its own; what Orca would have spoken is read from its log.

    dbus-run-session -- screen_reader_test.py PROGRAM
"""
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unittest

from gi.repository import Gio, GLib

from virtual_display import start_display, stop

PROGRAM = ""  # from the command line
EMPTY_BOUND = "Границата трябва да е поне 1."


class WithOrca(unittest.TestCase):
    """Every wait is for what it waits for, however long a loaded machine takes; the deadlines only
    end a test that would never see it."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.display, os.environ["DISPLAY"] = start_display()
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.wait_for_the_accessibility_bus()
        # Orca's log is a terminal, which Python writes a line at a time, where a file would be
        # written in blocks: each line can be read as soon as Orca has it.
        cls.log, terminal = pty.openpty()
        tty.setraw(terminal)
        cls.logged = ""
        threading.Thread(target=cls.read_log, daemon=True).start()
        cls.orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(cls.folder, "prefs"), "--disable", "speech",
                                     "--debug-file", os.ttyname(terminal)], env=dict(os.environ, HOME=cls.folder),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.wait_for_log("Startup complete")
        cls.program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.wait_for_log("SPEECH OUTPUT: 'www.vornalit.bg")

    @classmethod
    def tearDownClass(cls):
        for process in (cls.program, cls.orca, cls.bus, cls.display):
            stop(process)
        shutil.rmtree(cls.folder)

    @classmethod
    def wait_for_the_accessibility_bus(cls, seconds=60):
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        deadline = time.monotonic() + seconds
        while True:
            try:
                session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                  Gio.DBusCallFlags.NONE, 1000)
                return
            except GLib.Error:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    @classmethod
    def read_log(cls):
        while True:
            try:
                cls.logged += os.read(cls.log, 65536).decode("utf-8", errors="replace")
            except OSError:
                return

    @classmethod
    def spoken(cls):
        return re.findall(r"SPEECH OUTPUT: '([^']*)'", cls.logged)

    @classmethod
    def wait_for_log(cls, text, seconds=120):
        deadline = time.monotonic() + seconds
        while text not in cls.logged:
            if time.monotonic() > deadline:
                raise AssertionError("Orca's log never showed %r" % text)
            time.sleep(0.2)

    def test_the_failure_line_is_spoken_as_it_shows(self):
        # To the bound field, where the pupil empties it; the window has the keyboard from the start.
        subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Tab", "End", "BackSpace", "BackSpace", "BackSpace"], check=True)
        self.wait_for_log("notification " + EMPTY_BOUND)
        self.assertIn("notification " + EMPTY_BOUND, self.spoken())

    def test_the_share_tool_is_spoken_as_a_dialog_by_its_name(self):
        subprocess.run(["xdotool", "key", "ctrl+l"], check=True)
        self.wait_for_log("SPEECH OUTPUT: 'Сподели")
        subprocess.run(["xdotool", "key", "Escape"], check=True)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(WithOrca)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
