#!/usr/bin/env python3
"""The share tool of the real program on a virtual X display under a window manager, driven with
real keys: a phone's reader (zbarimg) reads the address from what the screen shows, at the normal
size and at a projector's zoom, in every language; Ctrl+L opens and closes the tool, and Escape
closes it; an address that is no web address is named on stderr and no code is shown.

    share_test.py PROGRAM PO_DIR
"""
import os
import subprocess
import sys
import time
import unittest

import catalogue_check
from virtual_display import start_display, stop, wait_for

PROGRAM = ""  # from the command line
PO = ""
SCREEN = (1920, 1080)
LESSON = ["--kind=between", "--lower=10", "--upper=20", "--seed=2026"]
PAGE = "https://school.example/vornalit.html?room=7"
SHARED = PAGE + "&kind=between&lower=10&upper=20&seed=2026&paused=1"


def read_code():
    """The address that a phone's reader finds on the screen, empty where it finds none."""
    shot = subprocess.run(["import", "-window", "root", "png:-"], capture_output=True, check=True).stdout
    read = subprocess.run(["zbarimg", "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-"], input=shot,
                          capture_output=True)
    return read.stdout.decode().strip()


class ShareTool(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display, os.environ["DISPLAY"] = start_display(SCREEN)
        cls.manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    @classmethod
    def tearDownClass(cls):
        stop(cls.manager)
        stop(cls.display)

    def start(self, *options):
        program = subprocess.Popen([PROGRAM, *LESSON, *options], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(stop, program)
        return program

    def test_a_phone_reads_the_address_in_every_language_at_the_normal_size_and_on_a_projector(self):
        for code in ["bg"] + catalogue_check.codes(PO):
            for zoom in ("100", "200"):
                program = self.start("--language=" + code, "--zoom=" + zoom, "--share", "--page-address=" + PAGE)
                expected = SHARED + "&lang=" + code.replace("_", "-")
                self.assertTrue(wait_for(lambda: read_code() == expected), "%s at %s %%: %r" % (code, zoom, read_code()))
                stop(program)

    def test_its_key_opens_and_closes_it_and_escape_closes_it(self):
        self.start("--page-address=" + PAGE)
        self.assertTrue(wait_for(lambda: subprocess.run(["xdotool", "search", "--name", "Математика"],
                                                        capture_output=True).returncode == 0))
        window = subprocess.run(["xdotool", "search", "--name", "Математика"], capture_output=True,
                                text=True).stdout.split()[0]
        self.assertEqual(read_code(), "")
        for closing in ("ctrl+l", "Escape"):
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "ctrl+l"], check=True)
            self.assertTrue(wait_for(lambda: read_code() == SHARED), read_code())
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", closing], check=True)
            self.assertTrue(wait_for(lambda: read_code() == ""), closing)

    def test_an_address_that_is_no_web_address_is_named_and_shows_no_code(self):
        program = self.start("--language=en", "--share", "--page-address=file:///home/teacher/vornalit.html")
        time.sleep(2)
        self.assertEqual(read_code(), "")
        stop(program)
        self.assertIn('vornalit: --page-address takes a web address (http: or https:), not "file:///home/teacher/vornalit.html"',
                      program.stderr.read().splitlines())


if __name__ == "__main__":
    PROGRAM, PO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
