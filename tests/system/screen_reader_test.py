#!/usr/bin/env python3
"""What the Orca screen reader says of the window: Orca runs with its speech off and its debug log
on, in the private D-Bus session that dbus-run-session gives this script, beside the program on a
virtual X display of its own; what Orca would have spoken is read from its log.

    dbus-run-session -- screen_reader_test.py PROGRAM
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from virtual_display import start_display, stop

PROGRAM = ""  # from the command line
EMPTY_BOUND = "Границата трябва да е поне 1."


class WithOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.log = os.path.join(cls.folder, "orca.log")
        cls.display, os.environ["DISPLAY"] = start_display()
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        cls.orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(cls.folder, "prefs"), "--disable", "speech",
                                     "--debug-file", cls.log], env=dict(os.environ, HOME=cls.folder),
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
    def spoken(cls):
        with open(cls.log, encoding="utf-8", errors="replace") as log:
            return re.findall(r"SPEECH OUTPUT: '([^']*)'", log.read())

    @classmethod
    def wait_for_log(cls, text, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.path.exists(cls.log) and text in open(cls.log, encoding="utf-8", errors="replace").read():
                return
            time.sleep(0.2)
        raise AssertionError("Orca's log never showed %r" % text)

    def test_the_failure_line_is_spoken_as_it_shows(self):
        # To the bound field, where the pupil empties it; the window has the keyboard from the start.
        subprocess.run(["xdotool", "key", "--delay", "100", "Tab", "Tab", "End", "BackSpace", "BackSpace", "BackSpace"], check=True)
        time.sleep(3)  # a few ticks
        # Orca writes its log in blocks; it is whole once Orca has ended.
        stop(self.orca)
        self.assertIn("notification " + EMPTY_BOUND, self.spoken())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(WithOrca)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
