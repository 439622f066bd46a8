#!/usr/bin/env python3
"""The program as a shell meets it, with no display at all: --help and --version answer, and
without a display the program says so in one line and ends with status 1. Its lines come in the
window's language: in the original where the session names none, and in each of po/LINGUAS.

    command_line_test.py PROGRAM PO_DIR
"""
import os
import re
import subprocess
import sys
import unittest

from catalogue_check import codes, translation

PROGRAM = ""  # from the command line
PO_DIR = ""
# A session that names no language, whatever the machine's: the program speaks the original.
NO_DISPLAY = dict({name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM")},
                  LANG="C.UTF-8", LANGUAGE="", LC_ALL="", LC_MESSAGES="")


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], env=NO_DISPLAY, capture_output=True, text=True, timeout=20)


def filled(pattern, *values):
    return re.sub(r"%([1-9])", lambda place: values[int(place.group(1)) - 1], pattern)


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
        return program.stderr.read().splitlines()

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
                lines = started.stderr.splitlines()
                self.assertEqual(len(lines), 1, started.stderr)
                self.assertTrue(lines[0].startswith("vornalit: дисплеят не може да бъде отворен: "), lines[0])


    def test_an_unknown_language_is_named_in_one_line_and_the_window_opens(self):
        for asked in ("xx", "", "../../en", "en\x1b[2J"):
            with self.subTest(asked=asked):
                lines = self.complaints_of_an_open_window("--language=" + asked)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("vornalit: няма каталог за езика"), lines[0])

    def test_a_bad_or_unknown_option_is_named_in_one_line_and_the_window_opens(self):
        for options, starts in ((["--kind=sideways"], "vornalit: kind е below, above, between или outside, а не \"sideways\""),
                                (["--bound=1234"], "vornalit: границата \"1234\" е по-дълга"),
                                (["--upper=abc"], "vornalit: границата \"abc\" не е число"),
                                (["--seed=-3"], "vornalit: seed е цяло число от 0 до 4294967295, а не \"-3\""),
                                (["--seed=2.5"], "vornalit: seed е цяло число от 0 до 4294967295, а не \"2.5\""),
                                (["--kind=below", "--kind=above"], "vornalit: kind е дадено повече от веднъж"),
                                (["--bound=1", "--lower=2"], "vornalit: bound е дадено повече от веднъж"),
                                (["--zoom=110"], "vornalit: --zoom приема една от стъпките на мащаба"),
                                (["--kind=\x1b[2J<b>"], "vornalit: kind е below, above, between или outside, а не \"\\x1b[2J<b>\""),
                                (["--bound=../.."], "vornalit: границата \"../..\" е по-дълга"),
                                (["--sideways"], "vornalit: няма опция \"sideways\"; пропуска се"),
                                # A word after one dash that is none of Qt's options is named whole.
                                (["-kind=above"], "vornalit: няма опция \"-kind=above\"; пропуска се"),
                                (["-kind=between", "-reverse"], "vornalit: няма опция \"-kind=between\"; пропуска се"),
                                (["--language=en", "--language=bg"], "vornalit: language е дадено повече от веднъж"),
                                # The option named as it was given, and what is no option named too.
                                (["--lower=1", "--lower=2"], "vornalit: lower е дадено повече от веднъж"),
                                (["--paused=1"], "vornalit: опцията \"--paused\" не приема стойност; пропуска се"),
                                (["--kind"], "vornalit: опцията \"--kind\" иска стойност; пропуска се"),
                                (["between"], "vornalit: \"between\" не е опция; пропуска се"),
                                (["--", "--kind=above"], "vornalit: \"--kind=above\" не е опция; пропуска се"),
                                # Characters as they are, whatever their script.
                                (["--kind=между"], "vornalit: kind е below, above, between или outside, а не \"между\""),
                                (["--bound=éé"], "vornalit: границата \"éé\" не е число")):
            with self.subTest(options=options):
                lines = self.complaints_of_an_open_window(*options)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(starts), lines[0])

    def test_help_and_complaints_come_in_the_language_of_the_window(self):
        for code in codes(PO_DIR):
            with self.subTest(language=code):
                def line(context, original, *values):
                    return filled(translation(PO_DIR, code, context, original), *values)
                helped = run("--language=" + code, "--help").stdout
                self.assertIn(line("Command line", "Числови интервали, показани с псевдослучайни числа."), helped)
                self.assertIn(line("Command line", "Отваря прозореца на цял екран."), " ".join(helped.split()))
                stands = "%1; остава стойността по подразбиране"
                self.assertEqual(
                    self.complaints_of_an_open_window("--language=" + code, "--seed=x", "--zoom=110", "--sideways"),
                    ["vornalit: " + line("Command line", "%1; пропуска се", line("Command line", "няма опция %1", '"sideways"')),
                     "vornalit: " + line("Preset", stands, line("Preset", "seed е цяло число от 0 до %2, а не %1",
                                                                 '"x"', "4294967295")),
                     "vornalit: " + line("Preset", stands, line("Command line", "--zoom приема една от стъпките на мащаба, а не %1",
                                                                 '"110"'))])

    def test_every_fault_is_named(self):
        self.assertEqual(self.complaints_of_an_open_window("--foo", "--zoom"),
                         ["vornalit: няма опция \"foo\"; пропуска се", "vornalit: опцията \"--zoom\" иска стойност; пропуска се"])

    def test_qt_own_options_are_qt_own(self):
        # Qt takes its options and their values itself; the window opens without a word about them.
        for options in (["-reverse"], ["-style", "fusion"], ["-stylesheet", "/nonexistent.qss"], ["--style=fusion"],
                        ["-platformtheme", "x", "--kind=above"], ["-qwindowgeometry", "300x200+0+0"]):
            with self.subTest(options=options):
                lines = [line for line in self.complaints_of_an_open_window(*options) if line.startswith("vornalit:")]
                self.assertEqual(lines, [])

    def test_help_lists_the_presets(self):
        for option in ("--help", "--help-all"):
            with self.subTest(option=option):
                self.assertIn("--kind <KIND>", run(option).stdout)
        listed = run("--help").stdout
        for option in ("--kind <KIND>", "--bound, --lower <TEXT>", "--upper <TEXT>", "--seed <N>", "--paused",
                       "--zoom <PERCENT>", "--full-screen", "--share", "--page-address <URL>"):
            self.assertIn(option, listed)


if __name__ == "__main__":
    PROGRAM, PO_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(WithoutADisplay)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
