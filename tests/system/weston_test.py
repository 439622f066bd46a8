#!/usr/bin/env python3
"""The window on Wayland as a user meets it: the program on Qt's Wayland platform in a Weston of
the test's own, which shows its output on a virtual X display. A real pointer clicks the buttons
of the window's own title bar, real keys zoom it, and screenshots of the display show what the
compositor shows.

    weston_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

from virtual_display import start_display, stop, wait_for

PROGRAM = ""  # from the command line
SCREEN = (1280, 1024)
# Weston's output leaves a strip of the display below it for the pointer to enter from, as a hand
# on the mouse brings it in. Weston's X11 backend follows the pointer only once it has entered its
# window, which a pointer that is inside the window from the start at times never does.
STRIP = 16
WINDOW_COLOUR = "srgb(192,192,255)"
NORMAL = (481, 424)
ZOOM_STEPS = (1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0)


class InWeston(unittest.TestCase):
    def setUp(self):
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        self.display, display_name = start_display((SCREEN[0], SCREEN[1] + STRIP))
        self.environment = dict(os.environ, DISPLAY=display_name, XDG_RUNTIME_DIR=self.runtime.name,
                                WAYLAND_DISPLAY="wayland-test")
        self.weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman", "--socket=wayland-test",
                                        "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1], "--idle-time=0"],
                                       env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertTrue(wait_for(lambda: os.path.exists(os.path.join(self.runtime.name, "wayland-test"))))
        time.sleep(1)  # the shell's panel
        # The keys go to Weston's window as they would on a desktop, not to whatever the pointer is over.
        self.run_on_display("xdotool", "search", "--sync", "--class", "Weston Compositor", "windowfocus")
        self.run_on_display("xdotool", "mousemove", "0", str(SCREEN[1] + STRIP // 2))
        self.program = subprocess.Popen([PROGRAM], env=dict(self.environment, QT_QPA_PLATFORM="wayland"),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        # The whole window, painted: a screenshot taken while the compositor paints shows part of it.
        self.assertTrue(wait_for(lambda: self.size_shown() == NORMAL), "the window shows: %s" % (self.form(),))
        time.sleep(0.5)

    def tearDown(self):
        alive = self.program.poll() is None
        stop(self.program)
        errors = self.program.stderr.read()
        self.program.stderr.close()
        for process in (self.weston, self.display):
            stop(process)
        self.runtime.cleanup()
        self.assertTrue(alive, "the program ended: " + errors)

    def run_on_display(self, *command, **options):
        return subprocess.run(command, env=self.environment, check=True, **options)

    def screenshot(self):
        return self.run_on_display("import", "-window", "root", "png:-", capture_output=True).stdout

    def form(self):
        """Where the form shows, as (x, y, width, height): the window colour's extent on the screen."""
        extent = self.run_on_display("convert", "png:-", "-fill", "black", "+opaque", WINDOW_COLOUR, "-format", "%@",
                                     "info:", input=self.screenshot(), capture_output=True).stdout.decode()
        size, x, y = extent.split("+")
        width, height = (int(number) for number in size.split("x"))
        return None if width <= 1 else (int(x), int(y), width, height)

    def size_shown(self):
        form = self.form()
        return (0, 0) if form is None else form[2:]

    def title_bar_button(self, from_right):
        """The centre of a button on the window's title bar, counted from the right (close is 0): the
        dark glyphs in the bar over the form's right end, as the eye finds them."""
        x, y, width, _ = self.form()
        left, top, band_height = x + width - 120, y - 28, 26
        band_width = min(126, SCREEN[0] - left)
        gray = self.run_on_display("convert", "png:-", "-crop", "%dx%d+%d+%d" % (band_width, band_height, left, top),
                                   "-colorspace", "gray", "-depth", "8", "gray:-", input=self.screenshot(),
                                   capture_output=True).stdout
        dark = [[gray[row * band_width + column] < 90 for row in range(band_height)] for column in range(band_width)]
        glyphs = []  # columns, from the right
        for column in reversed(range(band_width)):
            if any(dark[column]):
                if glyphs and glyphs[-1][-1] == column + 1:
                    glyphs[-1].append(column)
                else:
                    glyphs.append([column])
        columns = glyphs[from_right]
        rows = [row for column in columns for row in range(band_height) if dark[column][row]]
        return left + sum(columns) // len(columns), top + (min(rows) + max(rows)) // 2

    def click(self, point):
        self.run_on_display("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1")

    def rows_roll(self):
        """The list's part of the screen changes from one tick to the next."""
        x, y, _, _ = self.form()
        list_area = "%dx%d+%d+%d" % (56, 120, x + 20, y + 140)  # the seven rows of the normal-size form

        def rows():
            return self.run_on_display("convert", "png:-", "-crop", list_area, "gray:-", input=self.screenshot(),
                                       capture_output=True).stdout

        first = rows()
        time.sleep(1.1)
        return rows() != first

    def test_the_title_bar_s_maximise_button_fills_the_screen_and_restores(self):
        self.click(self.title_bar_button(1))
        self.assertTrue(wait_for(lambda: self.size_shown()[0] > SCREEN[0] - 20 and self.size_shown()[1] > 900),
                        self.form())
        self.click(self.title_bar_button(1))
        self.assertTrue(wait_for(lambda: self.size_shown() == NORMAL), self.form())
        self.assertTrue(self.rows_roll())

    def zooms_shown(self, key):
        """The zoom steps that the form shows whole, one after each press of the key, until a press
        changes nothing."""
        whole = {zoom: (round(NORMAL[0] * zoom), round(NORMAL[1] * zoom)) for zoom in ZOOM_STEPS}

        def step_shown():
            form = self.form()
            for zoom, size in whole.items():
                if form is not None and abs(form[2] - size[0]) <= 1 and abs(form[3] - size[1]) <= 1:
                    return zoom
            return None

        shown = [step_shown()]
        while True:
            self.run_on_display("xdotool", "key", key)
            if not wait_for(lambda: step_shown() not in (None, shown[-1]), 10):
                self.assertEqual(step_shown(), shown[-1], "the whole form shows: %s" % (self.form(),))
                return shown[1:]
            shown.append(step_shown())

    def test_every_zoom_step_shows_the_whole_form(self):
        x, y, width, _ = self.form()
        self.click((x + width // 2, y + 8))  # the title, which takes no click
        self.assertEqual(self.zooms_shown("ctrl+equal"), [1.25, 1.5, 1.75, 2.0], "as far as the screen has room")
        self.assertEqual(self.zooms_shown("ctrl+minus"), [1.75, 1.5, 1.25, 1.0])

if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
