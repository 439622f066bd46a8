#!/usr/bin/env python3
"""The program as a shell meets it, with no display at all: --help and --version answer, and
without a display the program says so in one line and ends with status 1.

    command_line_test.py PROGRAM
"""
import os
import subprocess
import sys
import unittest

PROGRAM = ""  # from the command line
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM")}


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], env=NO_DISPLAY, capture_output=True, text=True, timeout=20)


class WithoutADisplay(unittest.TestCase):
    def complaints_of_an_open_window(self, *options):
        """What the program says on stderr when started with the options on Qt's offscreen platform,
        where its window must stay open."""
        program = subprocess.Popen([PROGRAM, *options], env=dict(NO_DISPLAY, QT_QPA_PLATFORM="offscreen"),
                                   stderr=subprocess.PIPE, text=True)
        try:
            self.assertRaises(subprocess.TimeoutExpired, program.wait, 1.5)  # the window stays open
        finally:
            program.kill()
        return [line for line in program.stderr.read().splitlines() if not line.startswith("QStandardPaths:")]

    def test_help_and_version_need_no_display(self):
        for option, expected in (("--help", "--version"), ("-h", "--language <CODE>"), ("--version", "vornalit 1.0.0")):
            with self.subTest(option=option):
                answered = run(option)
                self.assertEqual(answered.returncode, 0, answered.stderr)
                self.assertIn(expected, answered.stdout)

    def test_without_a_display_the_program_says_so_in_one_line(self):
        # On Wayland without XDG_RUNTIME_DIR, libwayland writes a line of its own before Qt fails.
        for environment in ({}, {"DISPLAY": ":99"}, {"QT_QPA_PLATFORM": "wayland"}):
            with self.subTest(environment=environment):
                started = subprocess.run([PROGRAM], env=dict(NO_DISPLAY, **environment), capture_output=True,
                                         text=True, timeout=20)
                self.assertEqual(started.returncode, 1)
                lines = [line for line in started.stderr.splitlines() if not line.startswith("QStandardPaths:")]
                self.assertEqual(len(lines), 1, started.stderr)
                self.assertTrue(lines[0].startswith("vornalit: cannot open the display"), lines[0])


    def test_an_unknown_language_is_named_in_one_line_and_the_window_opens(self):
        for asked in ("xx", "", "../../en", "en\x1b[2J"):
            with self.subTest(asked=asked):
                lines = self.complaints_of_an_open_window("--language=" + asked)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("vornalit: no catalogue for the language"), lines[0])

    def test_a_bad_or_unknown_option_is_named_in_one_line_and_the_window_opens(self):
        for options, starts in ((["--kind=sideways"], "vornalit: the kind \"sideways\""),
                                (["--bound=1234"], "vornalit: the bound \"1234\" is longer"),
                                (["--upper=abc"], "vornalit: the bound \"abc\" is not a number"),
                                (["--seed=-3"], "vornalit: the seed \"-3\""),
                                (["--seed=2.5"], "vornalit: the seed \"2.5\""),
                                (["--kind=below", "--kind=above"], "vornalit: kind is given more than once"),
                                (["--bound=1", "--lower=2"], "vornalit: bound is given more than once"),
                                (["--zoom=110"], "vornalit: --zoom takes one of the zoom steps"),
                                (["--kind=\x1b[2J<b>"], "vornalit: the kind \"\\x1b[2J<b>\""),
                                (["--bound=../.."], "vornalit: the bound \"../..\" is longer"),
                                (["--sideways"], "vornalit: there is no option \"sideways\"; it is left out")):
            with self.subTest(options=options):
                lines = self.complaints_of_an_open_window(*options)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(starts), lines[0])

    def test_help_lists_the_presets(self):
        listed = run("--help").stdout
        for option in ("--kind <KIND>", "--bound, --lower <TEXT>", "--upper <TEXT>", "--seed <N>", "--paused",
                       "--zoom <PERCENT>", "--full-screen"):
            self.assertIn(option, listed)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(WithoutADisplay)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
