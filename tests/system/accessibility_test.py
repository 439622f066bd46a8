#!/usr/bin/env python3
"""What a screen reader meets, read through the real accessibility bus (AT-SPI 2): the program runs
on a virtual X display of its own, under the private D-Bus session that dbus-run-session gives
this script, with the AT-SPI bus beside it; the checks read the tree and listen for events as a
screen reader does.

    dbus-run-session -- accessibility_test.py PROGRAM DESKTOP_ENTRY
"""
import configparser
import os
import subprocess
import sys
import time
import unittest

from virtual_display import start_display, stop

PROGRAM = DESKTOP_ENTRY = ""  # from the command line
CAPTION = "www.vornalit.bg Математика - случайни числа, вид интервал"
EMPTY_BOUND = "Границата трябва да е поне 1."


SESSION = []  # the display and the accessibility bus, one for every program the tests run


def setUpModule():
    display, os.environ["DISPLAY"] = start_display()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    SESSION.extend([bus, display])
    time.sleep(0.5)


def tearDownModule():
    for process in SESSION:
        stop(process)


class BusCase(unittest.TestCase):
    """The program in a session of the class's language, and a screen reader's view of it."""
    SESSION = {"LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}  # no language: Bulgarian
    APPLICATION = "Ворналит"
    ARGUMENTS = []

    @classmethod
    def setUpClass(cls):
        # What a screen reader that is running tells Qt through the bus.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", **cls.SESSION)
        cls.program = subprocess.Popen([PROGRAM, *cls.ARGUMENTS], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import pyatspi  # only once the bus is there
        cls.atspi = pyatspi
        cls.frame = cls.find_frame()

    @classmethod
    def tearDownClass(cls):
        stop(cls.program)

    @classmethod
    def find_frame(cls):
        desktop = cls.atspi.Registry.getDesktop(0)
        for _ in range(100):
            for index in range(desktop.childCount):
                application = desktop.getChildAtIndex(index)
                if application is not None and application.name == cls.APPLICATION and application.childCount:
                    return application.getChildAtIndex(0)
            time.sleep(0.1)
        raise AssertionError("the program never reached the accessibility bus")

    def controls(self, parent=None):
        """Every control of the window, those inside the frame's panel too."""
        parent = parent or self.frame
        found = []
        for child in (parent.getChildAtIndex(index) for index in range(parent.childCount)):
            found.append(child)
            if child.getRoleName() == "panel":
                found += self.controls(child)
        return found

    def control(self, role, name):
        for control in self.controls():
            if control.getRoleName() == role and control.name == name:
                return control
        raise AssertionError("no %s named %r among %s" % (role, name, [(c.getRoleName(), c.name) for c in self.controls()]))

    def notifications_showing(self):
        return [control.name for control in self.controls() if control.getRoleName() == "notification"
                and control.getState().contains(self.atspi.STATE_SHOWING)]

    def showing_events(self, seconds, action):
        """The notifications' showing events for the given seconds after the action."""
        return [(shown, name) for _, role, name, shown in self.events(["object:state-changed:showing"], seconds, action)
                if role == "notification"]

    def events(self, kinds, seconds, action):
        """The (kind, role, name, detail) of each event of the kinds heard for the given seconds after the action."""
        from gi.repository import GLib
        heard = []

        def listener(event):
            try:
                heard.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
            except GLib.GError:  # a row that is gone by the time the event is read
                heard.append((event.type, "list item", None, event.detail1))

        for kind in kinds:
            self.atspi.Registry.registerEventListener(listener, kind)
        GLib.timeout_add(100, lambda: action() and False)
        GLib.timeout_add(int(seconds * 1000), lambda: self.atspi.Registry.stop() and False)
        self.atspi.Registry.start()
        for kind in kinds:
            self.atspi.Registry.deregisterEventListener(listener, kind)
        return heard

    def type_into(self, field, text):
        editable = field.queryEditableText()
        editable.setTextContents(text)
        return True

    def act(self, control, action):
        actions = control.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        self.assertIn(action, names, control.name)
        actions.doAction(names.index(action))



class ThroughTheBus(BusCase):
    def rows(self):
        listed = self.control("list", "Изтеглени числа")
        return [listed.getChildAtIndex(index).name for index in range(listed.childCount)]

    def test_the_menu_entry_names_the_window_s_class(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(DESKTOP_ENTRY, encoding="utf-8")
        window = subprocess.run(["xdotool", "search", "--name", "Математика"], capture_output=True, text=True,
                                check=True).stdout.split()[0]
        wm_class = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True,
                                  check=True).stdout
        self.assertIn('"%s"' % entry["Desktop Entry"]["StartupWMClass"], wm_class.split("=")[1].split(",")[-1])

    def test_accessibility_actions_choose_the_kind_and_run_and_pause_the_drawing(self):
        picture = self.control("image", "Картина на интервала")
        upper = lambda: [c for c in self.controls() if c.getRoleName() == "label" and c.name == "Горна граница"]
        for caption, description, two_bounds in (
                ("Над граница", "Допустими са числата над границата.", False),
                ("Между граници", "Допустими са числата между долната и горната граница.", True),
                ("Извън граници", "Допустими са числата под долната и над горната граница.", True),
                ("Под граница", "Допустими са числата под границата.", False)):
            option = self.control("radio button", caption)
            self.act(option, "Toggle")
            time.sleep(0.2)
            self.assertTrue(option.getState().contains(self.atspi.STATE_CHECKED), caption)
            self.assertEqual(picture.description, description, caption)
            self.assertEqual(bool(upper()) and upper()[0].getState().contains(self.atspi.STATE_SHOWING), two_bounds,
                             caption)

        self.act(self.control("push button", "Пауза"), "Press")
        time.sleep(0.2)
        paused = self.rows()
        time.sleep(1.2)
        self.assertEqual(self.rows(), paused, "Пауза stops the drawing")
        self.act(self.control("push button", "Изведи числа"), "Press")
        time.sleep(1.2)
        self.assertNotEqual(self.rows(), paused, "Изведи числа starts it again")

    def test_the_rolling_list_sends_no_focus_while_another_control_has_it(self):
        listed = self.control("list", "Изтеглени числа")
        button = self.control("push button", "Изведи числа")

        def click(control, fraction_down):
            box = control.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                            str(box.y + int(box.height * fraction_down)), "click", "1"], check=True)

        def visit_the_list_then_leave():
            click(listed, 0.1)  # the first row becomes the list's current row
            time.sleep(0.3)
            click(button, 0.5)
            return True

        heard = self.events(["focus:", "object:state-changed:focused"], 2.0, visit_the_list_then_leave)
        self.assertTrue({("focus:", "list"), ("focus:", "list item")} & {event[:2] for event in heard},
                        "the click reached the list")
        after_leaving = heard[[event[1] for event in heard].index("push button"):]
        self.assertEqual([event for event in after_leaving if event[1] == "list item"], [],
                         "the ticks move no focus to a row")

    def test_the_task_statement_takes_no_edit_through_the_bus(self):
        statement = self.control("text", "Задача")
        before = statement.queryText().getText(0, -1)
        self.assertTrue(before.startswith("Всеки алгоритъм"))
        self.assertTrue(statement.getState().contains(self.atspi.STATE_READ_ONLY))
        with self.assertRaises(NotImplementedError):
            statement.queryEditableText()
        self.assertEqual(statement.queryText().getText(0, -1), before)

    def test_a_bound_typed_slowly_stays_as_typed_until_the_editing_ends(self):
        """Real keys on the X display, with pauses in which the running timer ticks."""
        def bounds():
            return tuple(self.control("text", name).queryText().getText(0, -1)
                         for name in ("Долна граница", "Горна граница"))

        def keys(*names):
            for name in names:
                subprocess.run(["xdotool", "key", name], check=True)
                time.sleep(0.7)

        for kind, replace, typed, while_typing, after_tab in (
                ("Между граници", True, ["2", "0"], ("50", "20"), ("20", "50")),
                ("Извън граници", False, ["End"] + ["BackSpace"] * 3, ("50", ""), ("0", "50")),
                ("Между граници", True, ["minus", "5"], ("50", "-5"), ("5", "50")),
                ("Между граници", True, ["2", "comma", "5"], ("50", "2,5"), ("2,5", "50"))):
            self.type_into(self.control("text", "граница"), "50")
            self.act(self.control("radio button", kind), "Toggle")
            upper = self.control("text", "Горна граница")
            self.type_into(upper, "500")
            time.sleep(0.6)
            box = upper.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                            "click", "1"], check=True)
            if replace:
                keys("ctrl+a", "BackSpace")
            keys(*typed)
            self.assertEqual(bounds(), while_typing, typed)
            keys("Tab")
            self.assertEqual(bounds(), after_tab, typed)
            keys("Tab")  # on from the list, which the other tests want to see take the focus
            self.act(self.control("radio button", "Под граница"), "Toggle")

    def test_a_screen_reader_hears_what_stopped_the_numbers_once_and_then_no_more(self):
        self.assertEqual(self.frame.getRoleName(), "frame")
        self.assertEqual(self.frame.name, CAPTION)
        field = self.control("text", "граница")
        self.control("list", "Изтеглени числа")
        picture = self.control("image", "Картина на интервала")
        self.assertEqual(picture.description, "Допустими са числата под границата.")
        self.control("text", "Задача")
        self.assertEqual(self.notifications_showing(), [])

        # Three ticks and more with the same empty bound: one notification, not one a tick.
        heard = self.showing_events(1.8, lambda: self.type_into(field, ""))
        self.assertEqual(heard, [(1, EMPTY_BOUND)])
        self.assertEqual(self.notifications_showing(), [EMPTY_BOUND])

        heard = self.showing_events(1.2, lambda: self.type_into(field, "50"))
        self.assertEqual([shown for shown, _ in heard], [0])
        self.assertEqual(self.notifications_showing(), [])


class InAnEnglishSession(BusCase):
    SESSION = {"LANG": "en_GB.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    APPLICATION = "Vornalit"

    def test_a_screen_reader_meets_the_window_in_english(self):
        self.assertEqual(self.frame.name, "www.vornalit.bg Mathematics - random numbers, kind of interval")
        self.control("panel", "Kind of interval")
        self.control("radio button", "Outside bounds")
        self.control("list", "Drawn numbers")
        self.assertEqual(self.control("image", "Picture of the interval").description,
                         "The numbers below the bound are allowed.")
        heard = self.showing_events(1.8, lambda: self.type_into(self.control("text", "bound"), ""))
        self.assertEqual(heard, [(1, "The bound must be at least 1.")])


class WithPresetsOnTheCommandLine(BusCase):
    """The set-up of the seeded table's row of "between", which the page and the core draw too."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "helpers", "seeded_sequences.txt"), encoding="utf-8") as table:
        KIND, FIRST, SECOND, SEED, NUMBERS = next((*row.split(":")[0].split(), row.split(":")[1].split())
                                                  for row in table if row.startswith("between "))
    ARGUMENTS = ["--kind=" + KIND, "--lower=" + FIRST, "--upper=" + SECOND, "--seed=" + SEED, "--paused"]

    def test_the_window_starts_set_up_and_paused_and_draws_the_seeded_numbers(self):
        self.assertTrue(self.control("radio button", "Между граници").getState().contains(self.atspi.STATE_CHECKED))
        for name, text in (("Долна граница", self.FIRST), ("Горна граница", self.SECOND)):
            self.assertEqual(self.control("text", name).queryText().getText(0, -1), text)
        listed = self.control("list", "Изтеглени числа")
        rows = lambda: [listed.getChildAtIndex(index).name for index in range(listed.childCount)]
        time.sleep(1.1)
        self.assertEqual(rows(), [" "] * 7, "a paused start draws nothing")
        self.act(self.control("push button", "Изведи числа"), "Press")
        time.sleep(2.2)
        self.act(self.control("push button", "Пауза"), "Press")
        drawn = [row for row in rows() if row != " "]
        self.assertGreaterEqual(len(drawn), 3)
        self.assertEqual(drawn, self.NUMBERS[:len(drawn)])


if __name__ == "__main__":
    PROGRAM, DESKTOP_ENTRY = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    suite = unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
