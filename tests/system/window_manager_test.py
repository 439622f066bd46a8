#!/usr/bin/env python3
"""The window under a real window manager (openbox) on a virtual X display, driven with real keys:
F11 puts it in the window manager's full screen, the form filling it; Escape returns it; and a
full screen that the window manager itself is asked for fills the screen the same way.

    window_manager_test.py PROGRAM
"""
import os
import subprocess
import sys
import time
import unittest

from virtual_display import start_display, stop, wait_for

PROGRAM = ""  # from the command line
SCREEN = (1280, 1024)
TITLE_COLOUR = "srgb(255,192,128)"


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def windows_named(name):
    """The windows whose names hold the text. xdotool fails where it finds none, and where a window
    that another program is still making or closing vanishes while it reads the names: none, then."""
    found = subprocess.run(["xdotool", "search", "--name", name], capture_output=True, text=True)
    return found.stdout.split() if found.returncode == 0 else []


class UnderOpenbox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display, os.environ["DISPLAY"] = start_display(SCREEN)
        cls.manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        cls.program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        assert wait_for(lambda: windows_named("Математика"))
        cls.window = windows_named("Математика")[0]

    @classmethod
    def tearDownClass(cls):
        for process in (cls.program, cls.manager, cls.display):
            stop(process)

    def size(self):
        lines = output("xdotool", "getwindowgeometry", self.window).splitlines()
        return tuple(int(number) for number in lines[-1].split()[-1].split("x"))

    def full_screen(self):
        return "_NET_WM_STATE_FULLSCREEN" in output("xprop", "-id", self.window, "_NET_WM_STATE")

    def key(self, name):
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window, "key", name], check=True)

    def colour_at(self, x, y):
        return output("sh", "-c", "import -window root png:- | convert png:- -format '%%[pixel:p{%d,%d}]' info:"
                      % (x, y))

    def test_f11_is_the_window_manager_s_full_screen_and_escape_returns(self):
        self.key("F11")
        self.assertTrue(wait_for(lambda: self.full_screen() and self.size() == SCREEN), self.size())
        time.sleep(0.3)
        self.assertEqual(self.colour_at(SCREEN[0] // 2, 5), TITLE_COLOUR, "the form fills the screen")
        self.key("Escape")
        self.assertTrue(wait_for(lambda: not self.full_screen() and self.size() == (481, 424)), self.size())

    def test_a_full_screen_the_window_manager_is_asked_for_fills_it_too(self):
        subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", "add,fullscreen"], check=True)
        self.assertTrue(wait_for(lambda: self.full_screen() and self.size() == SCREEN), self.size())
        time.sleep(0.3)
        self.assertEqual(self.colour_at(SCREEN[0] // 2, 5), TITLE_COLOUR, "the form fills the screen")
        subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", "remove,fullscreen"], check=True)
        self.assertTrue(wait_for(lambda: not self.full_screen() and self.size() == (481, 424)), self.size())

    def test_the_window_opens_at_the_zoom_or_full_screen_that_the_command_line_asks_for(self):
        for options, size in ((["--zoom=150"], (722, 636)), (["--full-screen"], SCREEN)):
            program = subprocess.Popen([PROGRAM, *options, "--kind=above"], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                self.assertTrue(wait_for(lambda: len(windows_named("Математика")) == 2))
                window = [found for found in windows_named("Математика") if found != self.window][0]
                geometry = lambda: tuple(int(number) for number in output("xdotool", "getwindowgeometry", window)
                                         .splitlines()[-1].split()[-1].split("x"))
                self.assertTrue(wait_for(lambda: geometry() == size), (options, geometry()))
            finally:
                stop(program)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(UnderOpenbox)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
