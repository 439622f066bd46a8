#!/usr/bin/env python3
"""The one-file page in headless Chromium, through WebDriver. Every test opens the file from a
folder that holds nothing else, as a teacher opens it from a USB stick.

    page_test.py PAGE OUTPUT_FOLDER SUITE
"""
import base64
import contextlib
import functools
import html
import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import catalogue_check
import polib
from chromium import start_browser
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from webkit import WebKit

PAGE = OUTPUT = ""  # from the command line
# How long a wait may take before the test fails: long, since another test run may share the machine;
# each wait ends as soon as what it waits for has happened.
PATIENCE = 60
# The auditing tools, which `npm ci` installs beside the sources.
NODE_MODULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "node_modules")

# The window description: name, left, top, width, height in twips (the options inside KindFrame),
# and whether the control shows once the first kind is chosen.
CONTROLS = [
    ("Title", 600, 0, 5895, 375, True),
    ("KindFrame", 240, 360, 2295, 1575, True),
    ("BelowOption", 120, 300, 2055, 300, True),
    ("AboveOption", 120, 600, 2055, 300, True),
    ("BetweenOption", 120, 900, 2055, 300, True),
    ("OutsideOption", 120, 1200, 2055, 300, True),
    ("LowerBoundLabel", 1320, 3600, 1815, 375, True),
    ("LowerBound", 3120, 3600, 615, 405, True),
    ("UpperBoundLabel", 4800, 3600, 1815, 375, False),
    ("UpperBound", 4200, 3600, 615, 405, False),
    ("NumbersList", 240, 2040, 975, 2055, True),
    ("ShowNumbersButton", 3000, 600, 1815, 375, True),
    ("PauseButton", 4920, 1080, 1815, 375, True),
    ("Picture", 1680, 2040, 4815, 1575, True),
    ("BelowDiagram", 5520, 1680, 975, 735, False),
    ("OutsideDiagram", 5880, 2040, 975, 735, False),
    ("TaskStatement", 120, 4200, 6975, 2055, True),
    ("Quotation", 600, 4680, 6735, 1815, False),
]
COLOURS = {"MainForm": "rgb(192, 192, 255)", "Title": "rgb(255, 192, 128)", "LowerBoundLabel": "rgb(255, 192, 128)",
           "BetweenOption": "rgb(128, 128, 255)", "ShowNumbersButton": "rgb(0, 255, 0)", "PauseButton": "rgb(255, 0, 0)"}
CAPTION = " Математика - случайни числа, вид интервал"
SAVED_AS_ONE_FILE = ("Това копие е запазено като един файл (MHTML), в който браузърът не пуска скриптове. "
                     "Запазете страницата като HTML файл.")
PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "po")



def tag(code):
    """A catalogue's code as BCP 47 writes it, as the page's lang attributes do: pt-BR for pt_BR."""
    return code.replace("_", "-")


# The controls that stand in a row, by their place: the kinds' options and diagrams by the kind.
KIND_OPTIONS = ["BelowOption", "AboveOption", "BetweenOption", "OutsideOption"]
DIAGRAMS = ["BelowDiagram", "AboveDiagram", "BetweenDiagram", "OutsideDiagram"]

# A field's text set as an edit sets it: the page hears of it through the input event.
TYPE_INTO = "function typeInto(field, text) { field.value = text; field.dispatchEvent(new Event('input')); }\n"

class PageCase(unittest.TestCase):
    @classmethod
    def open_browser(cls):
        """The browser that the case's tests share, and what ends it."""
        driver = start_browser()
        return driver, driver.quit

    @classmethod
    def setUpClass(cls):
        cls.driver, cls.end_browser = cls.open_browser()
        cls.folder = tempfile.mkdtemp()

    @classmethod
    def tearDownClass(cls):
        cls.end_browser()
        shutil.rmtree(cls.folder)

    def emulate(self, browser, width, height, touch=True, mobile=True):
        """The browser's view as a device's of that size, with a touch screen where asked."""
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": mobile})
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})

    @contextlib.contextmanager
    def emulated(self, browser, width, height, touch=False):
        """The browser as a phone of that size for the block, and as it was after it."""
        self.emulate(browser, width, height, touch)
        try:
            yield
        finally:
            browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def setUp(self):
        shutil.copy(PAGE, os.path.join(self.folder, "vornalit.html"))
        self.open_in(self.driver)

    def assert_in_one_column(self, browser, name):
        """The window's controls in one column as wide as the view: nothing scrolls sideways, each
        control's target at least 24 px a side and 44 px tall for the options and buttons, its text
        at least 16 px, the picture whole at its own size, and the tab order the window's."""
        self.assertEqual(browser.execute_script("return document.body.className"), "Column", name)
        width = browser.execute_script("return innerWidth")
        self.assertLessEqual(browser.execute_script("return document.documentElement.scrollWidth"), width, name)
        controls = browser.execute_script("""
            return [...document.querySelectorAll('#MainForm > *, #MainForm .OptionButton, #PageTools button, #PageTools select')]
                .filter(e => e.getClientRects().length && e.id !== 'FailureLine')
                .map(e => [e.id, e.className, e.getBoundingClientRect().toJSON(), parseFloat(getComputedStyle(e).fontSize)]);""")
        for control, kind, box, text in controls:
            self.assertGreaterEqual(box["left"], 0, (name, control))
            self.assertLessEqual(box["right"], width + 0.5, (name, control))
            self.assertGreaterEqual(min(box["width"], box["height"]), 24, (name, control))
            self.assertGreaterEqual(text, 16, (name, control))
            if kind in ("OptionButton", "CommandButton"):
                self.assertGreaterEqual(box["height"], 44, (name, control))
        picture = browser.execute_script("return document.querySelector('#Picture img').getBoundingClientRect().toJSON()")
        self.assertEqual((picture["width"], picture["height"]), (300, 100), name)
        self.assertLessEqual(picture["right"], width, name)
        browser.execute_script("document.getElementById('TaskStatement').focus()")
        tabbed = []
        for _ in range(5):
            ActionChains(browser).send_keys(Keys.TAB).perform()
            tabbed.append(browser.execute_script("var e = document.activeElement; return e.id || e.parentElement.id"))
        self.assertEqual(tabbed, ["BelowOption", "LowerBound", "NumbersList", "ShowNumbersButton", "PauseButton"], name)

    def assert_shows_that_the_statement_goes_on(self, browser):
        """A shade along the foot of the statement's box while more text lies below, gone at its end;
        the text itself is made transparent, so that only the box's background counts."""
        browser.execute_script("document.getElementById('TaskStatement').style.color = 'transparent'")
        shaded = foot_of_the_statement(browser)
        browser.execute_script("var box = document.getElementById('TaskStatement'); box.scrollTop = box.scrollHeight")
        time.sleep(0.2)
        self.assertLess(shaded, 0.9)
        self.assertGreater(foot_of_the_statement(browser), 0.99, "at the end, no shade")

    def open_in(self, browser, query=""):
        """The page's copy opened in the browser, once its window is up."""
        browser.get("file://" + os.path.join(self.folder, "vornalit.html") + query)
        WebDriverWait(browser, PATIENCE).until(
            lambda driver: driver.execute_script("return !!document.querySelector('#KindFrame input:checked')"))

    def violations(self, rules=None):
        with open(os.path.join(NODE_MODULES, "axe-core", "axe.min.js"), encoding="utf-8") as engine:
            self.js(engine.read())
        return self.driver.execute_async_script("""
            var done = arguments[1];
            axe.run(document, {rules: arguments[0]}).then(function (results) {
                done(results.violations.map(function (v) { return v.id + ': ' + v.nodes.map(function (n) { return n.target; }); }));
            }, function (error) { done(['axe failed: ' + error]); });""", rules or {})

    def assert_fully_accessible(self, report):
        """Lighthouse's report scores accessibility 1, with no audit of its own failing."""
        with open(report, encoding="utf-8") as file:
            result = json.load(file)
        failing = [audit for audit, found in result["audits"].items()
                   if found["scoreDisplayMode"] == "binary" and found["score"] != 1]
        self.assertEqual((result["categories"]["accessibility"]["score"], failing), (1, []))

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def rows(self):
        return self.js("return [...document.querySelectorAll('#NumbersList li')].map(row => row.textContent)")

    def text(self, name):
        return self.js("return document.getElementById(arguments[0]).value", name)

    def shown(self, name):
        return self.js("return document.getElementById(arguments[0]).getClientRects().length > 0", name)

    def click_option(self, index):
        self.element(KIND_OPTIONS[index]).click()

    def type_into(self, name, text):
        """Types the text as a bound and ends the editing with Enter, so that ticks write back."""
        field = self.element(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)
        field.send_keys(Keys.ENTER)

    def pause(self):
        self.element("PauseButton").click()

    def tick(self):
        self.js("_vornalit_tick()")

    def failure(self):
        return self.element("FailureLine").text

    def focused(self):
        return self.js("var e = document.activeElement; return e.id || e.parentElement.id")


class PageLayout(PageCase):
    def test_the_window_and_its_controls_stand_where_the_description_puts_them(self):
        self.assertEqual(self.driver.title, "www.vornalit.bg" + CAPTION)
        form = self.js("return document.getElementById('MainForm').getBoundingClientRect().toJSON()")
        self.assertEqual((form["width"], form["height"]), (481, 424))
        for name, left, top, width, height, visible in CONTROLS:
            self.assertEqual(self.shown(name), visible, name)
            if not visible:
                continue
            box = self.js("""var e = document.getElementById(arguments[0]);
                             var r = e.getBoundingClientRect(), p = e.parentElement.getBoundingClientRect();
                             return [r.left - p.left, r.top - p.top, r.width, r.height];""", name)
            for got, twips in zip(box, (left, top, width, height)):
                self.assertAlmostEqual(got, twips / 15, delta=1, msg=name)
        for name, colour in COLOURS.items():
            self.assertEqual(self.js("return getComputedStyle(document.getElementById(arguments[0])).backgroundColor",
                                     name), colour, name)
        font = self.js("var s = getComputedStyle(document.getElementById('LowerBound')); return [s.fontFamily, s.fontSize]")
        self.assertTrue(font[0].startswith('"Liberation Serif", Tinos, "Times New Roman"'), font)
        self.assertEqual(font[1], "16px")
        self.assertEqual(self.element("KindFrame").text.splitlines()[0], "Вид интервал")
        self.assertEqual(self.element("ShowNumbersButton").text, "Изведи числа")
        self.assertEqual(self.element("Title").text, "Ворналит")

        self.pause()
        shot = os.path.join(OUTPUT, "page.png")
        self.assertTrue(self.driver.save_screenshot(shot))
        with open(shot, "rb") as picture:
            width, height = struct.unpack(">II", picture.read(24)[16:24])
        self.assertGreaterEqual((width, height), (481, 424))

    def test_starts_with_the_first_kind_and_draws_a_number_about_every_half_second(self):
        self.assertEqual(self.focused(), "TaskStatement")
        self.assertEqual(self.element("LowerBoundLabel").text, "граница")
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("50", "500"))
        self.assertEqual(len(self.rows()), 7)
        # performance.now() counts from the navigation; the first tick comes 500 ms after the start.
        first, second = self.driver.execute_async_script("""
            var done = arguments[0], list = document.getElementById('NumbersList'), times = [];
            new MutationObserver(function () {
                times.push(performance.now());
                if (times.length === 2) done(times);
            }).observe(list, {childList: true});""")
        self.assertTrue(450 <= first <= 1500, first)
        self.assertAlmostEqual(second - first, 500, delta=60)
        self.assertNotEqual(self.rows()[-1], " ")
        self.assertEqual(self.rows()[0], " ")

    def test_works_from_the_keyboard_in_the_order_of_the_tab_indexes(self):
        keys = ActionChains(self.driver)

        def tabbed(count):
            names = []
            for _ in range(count):
                keys.send_keys(Keys.TAB).perform()
                names.append(self.focused())
            return names

        self.assertEqual(tabbed(5), ["BelowOption", "LowerBound", "NumbersList", "ShowNumbersButton", "PauseButton"])
        self.element("LowerBound").click()
        keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused(), "BelowOption")
        keys.send_keys(Keys.ARROW_DOWN).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.focused(), "BetweenOption")
        self.assertTrue(self.shown("UpperBound"), "the arrows choose the kind")
        self.assertEqual(tabbed(3), ["LowerBound", "UpperBound", "NumbersList"])
        self.assertEqual(self.js("return document.querySelector('label[for=\"LowerBound\"]').id"), "LowerBoundLabel")
        self.assertEqual(self.js("return document.getElementById('FailureLine').getAttribute('role')"), "status")

    def test_the_file_names_itself_before_any_script_runs(self):
        with open(PAGE, encoding="utf-8") as page:
            head = page.read().split("<body>")[0]
        self.assertEqual(html.unescape(re.search("<title>(.*)</title>", head).group(1)), "www.vornalit.bg" + CAPTION)
        self.assertIn('<meta name="description" content="Видове числови интервали, показани със случайни числа">', head)

    def test_a_narrow_view_gets_the_window_in_one_column(self):
        for width, height in ((320, 640), (360, 740), (390, 844)):
            with self.emulated(self.driver, width, height, touch=True):
                self.open_in(self.driver)
                self.assert_in_one_column(self.driver, "%d px upright" % width)
        zoomed = start_browser(window_size=(1280, 800), zoom=4)
        try:
            self.open_in(zoomed)
            self.assert_in_one_column(zoomed, "1280 px at 400 %")
        finally:
            zoomed.quit()
        self.open_in(self.driver)
        self.assertEqual(self.js("return document.body.className"), "", "a wide view keeps the window's arrangement")

    def test_makes_no_request_and_writes_nothing_to_the_console(self):
        time.sleep(1.2)  # a few ticks
        self.assertEqual([entry for entry in self.driver.get_log("browser")], [])
        requested = [entry["message"] for entry in self.driver.get_log("performance")
                     if '"Network.requestWillBeSent"' in entry["message"]]
        for message in requested:
            self.assertTrue('"url":"file://' in message or '"url":"data:' in message, message[:300])
        # The policy in the file itself refuses a request even if something asked for one.
        refused = self.driver.execute_async_script("""
            var done = arguments[0];
            fetch('http://127.0.0.1:9/').then(function () { done('fetched'); }, function () { done('refused'); });""")
        self.assertEqual(refused, "refused")
        # Nor does it write markup from a text: Trusted Types refuse it, and a refused one would break the page.
        self.assertIn("require-trusted-types-for 'script'", self.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content"))
        self.assertEqual(self.driver.execute_async_script("""
            var done = arguments[0];
            try { document.body.insertAdjacentHTML('beforeend', '<b></b>'); done('written'); }
            catch (refused) { done('refused'); }"""), "refused")


class PageBehaviour(PageCase):
    def test_each_kind_has_its_layout_and_picture(self):
        self.pause()
        paused = self.rows()
        picture = "var i = document.querySelector(arguments[0] + ' img'); return [i.src, i.style.objectPosition, i.width, i.height]"
        pictures = [self.js(picture, "#" + DIAGRAMS[kind]) for kind in range(4)]
        self.assertEqual(len(set(map(tuple, pictures))), 4)
        self.assertEqual(pictures[3][1:], ["0px -300px", 300, 100])
        for kind, lower, two in ((2, "Долна граница", True), (3, "Долна граница", True), (0, "граница", False),
                                 (1, "граница", False), (1, "граница", False), (3, "Долна граница", True)):
            self.click_option(kind)
            self.assertEqual(self.element("LowerBoundLabel").text, lower)
            self.assertEqual(self.shown("UpperBound"), two)
            self.assertEqual(self.shown("UpperBoundLabel"), two)
            self.assertEqual(self.js(picture, "#Picture"), pictures[kind])
        self.assertEqual(self.element("UpperBoundLabel").text, "Горна граница")
        self.assertEqual(self.js("return document.getElementById('Picture').getAttribute('aria-description')"),
                         "Допустими са числата под долната и над горната граница.")
        self.assertEqual(self.rows(), paused, "choosing a kind draws nothing")

    def test_ticks_order_the_bounds_into_the_shown_and_the_hidden_field(self):
        self.pause()
        self.type_into("LowerBound", "900")
        self.tick()
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("500", "900"))
        self.assertTrue(0 <= int(self.rows()[-1]) < 500)
        self.click_option(2)
        self.assertEqual(self.element("UpperBound").get_attribute("value"), "900")
        for _ in range(7):
            self.tick()
        self.assertTrue(all(500 <= int(row) < 900 for row in self.rows()), self.rows())

    def test_typing_stops_at_the_limit_but_written_texts_stay_whole(self):
        self.pause()
        self.click_option(2)
        self.type_into("LowerBound", "1234")
        self.assertEqual(self.text("LowerBound"), "123")
        self.type_into("UpperBound", "12345")
        self.assertEqual(self.text("UpperBound"), "1234")

        self.type_into("LowerBound", "1e9")
        self.type_into("UpperBound", "500")
        self.tick()
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("500", "1000000000"))
        def paste(text):
            self.js("var f = document.getElementById('UpperBound'); f.focus(); f.select();")
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

        paste("1234567890")
        self.assertEqual(self.text("UpperBound"), "1000000000", "a paste is held to the limit whatever the field held")
        field = self.element("UpperBound")
        field.send_keys(Keys.END, "7")
        self.assertEqual(self.text("UpperBound"), "1000000000")
        field.send_keys(Keys.BACKSPACE)
        self.assertEqual(self.text("UpperBound"), "100000000", "a written text can be shortened")
        paste("77")
        self.assertEqual(self.text("UpperBound"), "77")

    def test_a_bound_typed_slowly_stays_as_typed_until_the_editing_ends(self):
        """Real keys, with pauses in which the running timer ticks, as a slow typist meets it."""
        between_keys = 0.7
        for kind, replace, keys, while_typing, after_tab in (
                (2, True, ["2", "0"], ("50", "20"), ("20", "50")),
                (3, False, [Keys.END] + [Keys.BACKSPACE] * 3, ("50", ""), ("0", "50")),
                (2, True, ["-", "5"], ("50", "-5"), ("5", "50")),
                (2, True, ["2", ",", "5"], ("50", "2,5"), ("2,5", "50"))):
            self.open_in(self.driver)
            self.click_option(kind)
            typing = ActionChains(self.driver).click(self.element("UpperBound"))
            if replace:
                typing.key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).send_keys(Keys.BACKSPACE)
            for key in keys:
                typing.pause(between_keys).send_keys(key)
            typing.pause(between_keys).perform()
            self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), while_typing, keys)
            self.assertNotEqual(self.rows()[-1], " ", "the numbers rolled on while the pupil typed")
            ActionChains(self.driver).send_keys(Keys.TAB).pause(between_keys).perform()
            self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), after_tab, keys)

    def test_a_row_that_does_not_fit_is_drawn_smaller_never_cut(self):
        self.pause()
        # The longest numbers that the rules draw from bounds a pupil can type: 9 digits above 5e8,
        # 10 on the upper side of 2e9.
        for kind, lower, upper, digits in ((1, "5e8", "9e8", 9), (3, "50", "2e9", 10)):
            self.click_option(kind)
            self.js(TYPE_INTO + "typeInto(document.getElementById('LowerBound'), arguments[0]);"
                    "typeInto(document.getElementById('UpperBound'), arguments[1]);", lower, upper)
            for _ in range(50):
                self.tick()
                if any(len(row) == digits for row in self.rows()):
                    break
            self.assertTrue(any(len(row) == digits for row in self.rows()), self.rows())
            cut = self.js("""return [...document.querySelectorAll('#NumbersList li')]
                                 .filter(row => row.scrollWidth > row.clientWidth).map(row => row.textContent)""")
            self.assertEqual(cut, [], (kind, lower, upper, self.rows()))

    def test_a_paste_loses_line_breaks_blanks_and_invisible_marks(self):
        self.pause()
        for pasted, taken in ((" 120 ", "120"), ("\u200e50", "50"), ("7\r\n", "7"), ("\u200e", "")):
            self.js("var f = document.getElementById('LowerBound'); f.focus(); f.select();")
            self.driver.execute_cdp_cmd("Input.insertText", {"text": pasted})
            self.assertEqual(self.text("LowerBound"), taken, repr(pasted))

    def test_a_failed_tick_is_shown_and_clears_once_the_input_is_mended(self):
        self.pause()
        paused = self.rows()  # a loaded machine may have drawn before the pause
        self.type_into("LowerBound", "")
        self.tick()
        self.assertEqual(self.failure(), "Границата трябва да е поне 1.")
        self.assertEqual(self.rows(), paused, "a failed draw leaves the list as it was")
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('FailureLine')).color"),
                         "rgb(160, 0, 0)")
        marks = "return ['LowerBound', 'UpperBound'].map(n => [document.getElementById(n).getAttribute('aria-invalid'), " \
                "document.getElementById(n).getAttribute('aria-describedby')])"
        self.assertEqual(self.js(marks), [["true", "FailureLine"], [None, None]], "the field shown is marked wrong")
        self.type_into("LowerBound", "50")
        self.tick()
        self.assertEqual(self.failure(), "")
        self.assertNotEqual(self.rows()[-1], " ")
        self.assertEqual(self.js(marks), [[None, None], [None, None]])

    def test_pause_and_resume(self):
        self.pause()
        paused = self.rows()
        self.click_option(1)
        time.sleep(1.1)
        self.assertEqual(self.rows(), paused, "pausing and choosing leave the list alone")
        self.element("ShowNumbersButton").click()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.rows() != paused)
        self.assertTrue(50 <= int(self.rows()[-1]) < 250, "the first tick after resuming draws the kind chosen")

    def test_the_task_statement_is_locked_and_the_quotation_hidden(self):
        statement = self.text("TaskStatement")
        lines = statement.split("\n")
        self.assertEqual(len(lines), 11)
        self.assertTrue(lines[0].startswith("Всеки алгоритъм за изчисление работи с данни"))
        self.assertIn("интервал -  т.е.", lines[0])
        self.assertEqual(lines[-2], "Автоматично се генерират псевдослучайни числа, чийто стойности са в избрания числов интервал.")
        self.element("TaskStatement").send_keys("abc", Keys.DELETE, Keys.BACKSPACE)
        self.assertEqual(self.text("TaskStatement"), statement)
        self.assertFalse(self.shown("Quotation"))
        self.assertTrue(self.text("Quotation").startswith("Неприятното в това да си първият"))


class PageAudits(PageCase):
    UNSUPPORTED = "Ворналит не може да се отвори"

    def test_the_accessibility_engine_finds_no_violation(self):
        for code in ["bg"] + catalogue_check.codes(PO):
            self.open_in(self.driver, "?lang=" + code)
            self.assertEqual(self.violations(), [], code)
            title = catalogue_check.translation(PO, code, "Title", "Ворналит")
            self.assertEqual(self.js("return document.querySelector('main').id"), "MainForm")
            self.assertEqual(self.js("return document.querySelector('main').getAttribute('aria-label')"),
                             self.js("return document.title.slice(document.title.indexOf(' ') + 1)"),
                             "the window's region is named by its title, without the address")
            self.assertEqual(self.js("return getComputedStyle(document.getElementById('Language')).fontSize"), "16px")
            self.assertEqual(self.js("return document.querySelector('h1').textContent"), title)
        # In one column, every target a finger hits is large enough too (WCAG 2.5.8). The window's
        # own arrangement keeps the option rows of 20 px that its description gives them.
        with self.emulated(self.driver, 360, 740):
            self.open_in(self.driver)
            self.assertEqual(self.violations({"target-size": {"enabled": True}}), [])

    def test_lighthouse_scores_the_page_on_a_phone_fully_accessible(self):
        # Lighthouse takes no file: address, so the folder is served on this machine alone.
        server = subprocess.Popen([sys.executable, "-m", "http.server", "0", "--bind", "127.0.0.1"], cwd=self.folder,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
            report = os.path.join(OUTPUT, "lighthouse.json")
            subprocess.run(["node", os.path.join(NODE_MODULES, "lighthouse", "cli", "index.js"),
                            "http://127.0.0.1:%s/vornalit.html" % port, "--only-categories=accessibility",
                            "--form-factor=mobile", "--output=json", "--output-path=" + report, "--quiet",
                            "--chrome-flags=--headless=new --no-sandbox --disable-gpu"],
                           env=dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium"),
                           check=True, timeout=120)
        finally:
            server.terminate()
            server.wait()
        self.assert_fully_accessible(report)

    def test_the_html_checker_finds_no_error(self):
        checked = subprocess.run(["java", "-jar", os.path.join(NODE_MODULES, "vnu-jar", "build", "dist", "vnu.jar"),
                                  "--errors-only", PAGE], capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def opened_with(self, before_load):
        """The page opened anew after the script runs first in every new document."""
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        try:
            self.driver.get(self.driver.current_url)
            time.sleep(0.5)
            return self.element("Screen").text
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})
            self.driver.get_log("browser")

    def test_a_browser_that_cannot_run_the_window_says_so_instead_of_showing_nothing(self):
        for case, before_load in (
                ("no WebAssembly", "delete globalThis.WebAssembly;"),
                ("no DecompressionStream", "delete globalThis.DecompressionStream;"),
                # An engine that compiles WebAssembly, but lacks what this module needs.
                ("compilation refused",
                 "WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('refused'));")):
            shown = self.opened_with(before_load)
            self.assertTrue(shown.startswith(self.UNSUPPORTED), case)
            self.assertIn("WebAssembly", shown, case)
            self.assertIn("Firefox 113", shown, case)
            self.assertFalse(self.js("return !!document.getElementById('MainForm')"), case)
            self.assertFalse(self.element("Blocked").is_displayed(), case)

    def test_with_scripts_off_the_page_says_they_are_needed(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get(self.driver.current_url)
            time.sleep(0.3)
            shown = self.element("Screen").text
            self.assertFalse(self.element("Blocked").is_displayed(), "no word of a site's policy")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
        self.assertTrue(shown.startswith(self.UNSUPPORTED), shown)
        self.assertIn("JavaScript", shown)

    def test_a_sites_policy_that_blocks_the_script_or_its_webassembly_is_named(self):
        """The page served by a site whose Content-Security-Policy header forbids more than the page's own."""
        policy = {}

        class Served(http.server.SimpleHTTPRequestHandler):
            def end_headers(self):
                self.send_header("Content-Security-Policy", policy["header"])
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *arguments):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Served, directory=self.folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            for header, runs in (("default-src 'self'", False), ("script-src 'self' 'unsafe-inline'", False),
                                 ("script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'", True)):
                with self.subTest(header):
                    policy["header"] = header
                    self.driver.get("http://127.0.0.1:%d/vornalit.html" % server.server_port)
                    time.sleep(0.5)
                    self.assertEqual(self.js("return !!document.querySelector('#KindFrame input:checked')"), runs)
                    self.assertEqual(self.element("Blocked").is_displayed(), not runs)
                    self.assertFalse(self.element("Unsupported").is_displayed(), "the browser is not too old")
                    if not runs:
                        self.assertTrue(self.element("Blocked").text.startswith(self.UNSUPPORTED))
                        self.assertIn("Content-Security-Policy", self.element("Blocked").text)
                    self.driver.get_log("browser")
        finally:
            server.shutdown()
            server.server_close()
        self.open_in(self.driver)
        self.assertFalse(self.element("Blocked").is_displayed(), "a page that starts says nothing of policies")

    def test_a_saved_copy_opens_one_window_or_says_why_it_cannot(self):
        self.open_in(self.driver, "?kind=between")
        for code in ["bg"] + catalogue_check.codes(PO):
            with self.subTest(code):
                self.driver.execute_script(
                    "document.getElementById('Language').value = arguments[0];"
                    "document.getElementById('Language').dispatchEvent(new Event('change'))", tag(code))
                # "Webpage, Complete": the page as it stands, its script in it.
                complete = os.path.join(self.folder, "complete-%s.html" % code)
                with open(complete, "w", encoding="utf-8") as page:
                    page.write("<!DOCTYPE html>\n" + self.js("return document.documentElement.outerHTML"))
                # "Single file": MHTML, which the browser opens with no script.
                single = os.path.join(self.folder, "single-%s.mhtml" % code)
                with open(single, "w", encoding="utf-8") as page:
                    page.write(self.driver.execute_cdp_cmd("Page.captureSnapshot", {"format": "mhtml"})["data"])
                browser = start_browser()
                try:
                    browser.get("file://" + complete)
                    WebDriverWait(browser, PATIENCE).until(lambda driver: driver.execute_script(
                        "return !!document.querySelector('#KindFrame input:checked')"))
                    built = browser.execute_script("""
                        const ids = [...document.querySelectorAll('[id]')].map((element) => element.id);
                        return [document.querySelectorAll('main').length, ids.length - new Set(ids).size,
                                document.querySelectorAll('#KindFrame input').length,
                                document.getElementById('Language').options.length]""")
                    self.assertEqual(built, [1, 0, 4, 1 + len(catalogue_check.codes(PO))])
                    WebDriverWait(browser, PATIENCE).until(lambda driver: driver.execute_script(
                        "return [...document.querySelectorAll('#NumbersList li')].some((row) => row.textContent.trim())"))
                    browser.get("file://" + single)
                    time.sleep(0.5)
                    browser.save_screenshot(os.path.join(OUTPUT, "single-file-%s.png" % code))
                    # The copy runs no script to ask what it shows: the browser's layout tells the texts it draws.
                    shown = browser.execute_cdp_cmd("DOMSnapshot.captureSnapshot", {"computedStyles": []})
                    drawn = [shown["strings"][index] for document in shown["documents"]
                             for index in document["layout"]["text"] if index >= 0]
                    self.assertNotIn(catalogue_check.translation(PO, code, "ShowNumbersButton", "Изведи числа"), drawn,
                                     "no frozen window")
                    words = [text for text in drawn if "MHTML" in text]
                    message = catalogue_check.translation(PO, code, "Unsupported, saved as one file",
                                                          SAVED_AS_ONE_FILE)
                    self.assertEqual(words, [message])
                finally:
                    browser.quit()


def contrast(first, second):
    """The contrast of two colours given as "rgb(r, g, b)", as WCAG measures it."""
    def luminance(colour):
        channels = [int(part) / 255 for part in colour[colour.index("(") + 1:colour.index(")")].split(",")[:3]]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class PageOnDevices(PageCase):
    """The page as its users' devices and habits meet it; some cases open their own browser."""
    CAPTIONED = "#MainForm .Label, #MainForm .OptionButton, #MainForm .CommandButton, #MainForm .Frame > span"
    # The spacing that WCAG 1.4.12 asks a page to survive.
    TEXT_SPACING = ("document.addEventListener('DOMContentLoaded', function () {"
                    " var s = document.createElement('style'); s.textContent = '* { line-height: 1.5 !important;"
                    " letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }';"
                    " document.head.appendChild(s); });")

    def text_pixels(self, browser):
        """The screen pixels of the window's 16 px text: its CSS size, scaled, times the zoom."""
        return browser.execute_script("""var form = document.getElementById('MainForm');
            return 16 * form.getBoundingClientRect().width / form.offsetWidth * devicePixelRatio;""")

    def test_browser_zoom_enlarges_the_window_and_the_page_scrolls(self):
        for zoom in (1, 2, 3, 4, 5):
            browser = start_browser(window_size=(1366, 768), zoom=zoom)
            try:
                self.open_in(browser)
                self.assertAlmostEqual(self.text_pixels(browser), 16 * zoom, delta=0.5, msg=zoom)
                self.assertEqual(browser.execute_script("return [scrollX, scrollY]"), [0, 0],
                                 "the page opens at its top, though the statement takes the focus")
                if zoom == 4:
                    self.assertGreater(browser.execute_script("return document.scrollingElement.scrollHeight"),
                                       browser.execute_script("return innerHeight"))
                    browser.execute_script("window.scrollTo(0, 1e6)")
                    self.assertGreater(browser.execute_script("return scrollY"), 0, "past the viewport the page scrolls")
            finally:
                browser.quit()

    def window_and_tools(self, browser):
        return browser.execute_script("""return ['MainForm', 'PageTools'].map(
            name => document.getElementById(name).getBoundingClientRect().toJSON());""")

    def assert_filled_with_the_tools_below(self, browser, name):
        """The window as large as fits with the tools below it, grown as much and covering none of it."""
        form, tools = self.window_and_tools(browser)
        width, height = browser.execute_script("return [innerWidth, innerHeight]")
        scale = form["width"] / 481
        self.assertLessEqual(form["bottom"], tools["top"], name)
        self.assertLessEqual(tools["bottom"], height + 0.5, name)
        self.assertAlmostEqual(max(form["width"] / width, (tools["bottom"] - form["top"]) / height), 1, delta=0.02,
                               msg=name)
        self.assertAlmostEqual(browser.execute_script(
            "return parseFloat(getComputedStyle(document.getElementById('FullScreen')).fontSize)"), 16 * scale,
            delta=0.1, msg=name)

    def test_full_screen_fills_a_board_and_returns(self):
        # As large as fits the screen that full screen gives (headless Chromium's is its own).
        browser = start_browser(window_size=(1920, 1080))
        grown = lambda driver: self.text_pixels(driver) > 16.5
        try:
            self.open_in(browser)
            button = browser.find_element(By.ID, "FullScreen")
            self.assertEqual((button.text, button.get_attribute("aria-pressed")), ("Цял екран", "false"))
            button.click()
            WebDriverWait(browser, PATIENCE).until(lambda driver: driver.execute_script("return !!document.fullscreenElement"))
            WebDriverWait(browser, PATIENCE).until(grown)
            self.assertEqual((button.text, button.get_attribute("aria-pressed")), ("Изход от цял екран", "true"),
                             "in full screen the button is the way out")
            self.assert_filled_with_the_tools_below(browser, "full screen")
            form = browser.execute_script("return document.getElementById('MainForm').getBoundingClientRect().toJSON()")
            self.assertAlmostEqual(form["left"] + form["width"] / 2, browser.execute_script("return innerWidth / 2"),
                                   delta=2, msg="centred")
            self.assertEqual(browser.execute_script("return getComputedStyle(document.body).backgroundColor"),
                             "rgb(192, 192, 255)")
            button.click()
            WebDriverWait(browser, PATIENCE).until(lambda driver: abs(self.text_pixels(driver) - 16) < 0.5)
            self.assertEqual((button.text, button.get_attribute("aria-pressed")), ("Цял екран", "false"))

            browser.fullscreen_window()  # the browser's own full screen, as F11 gives it
            WebDriverWait(browser, PATIENCE).until(grown)
            self.assert_filled_with_the_tools_below(browser, "the browser's full screen")
        finally:
            browser.quit()

    def test_a_touch_screen_is_filled_on_16_9_4_3_and_5_4_alike(self):
        browser = start_browser()
        try:
            for width, height in ((1920, 1080), (1080, 1920), (1024, 768), (768, 1024), (1280, 1024)):
                self.emulate(browser, width, height, touch=True)
                self.open_in(browser)
                self.assert_filled_with_the_tools_below(browser, "%dx%d" % (width, height))
            self.emulate(browser, 1280, 800, touch=False, mobile=False)
            self.open_in(browser)
            self.assertEqual(self.window_and_tools(browser)[0]["width"], 481, "a mouse-driven screen keeps the normal size")
        finally:
            browser.quit()

    def test_an_on_screen_keyboard_that_takes_the_height_leaves_the_window_as_it_was(self):
        browser = start_browser()
        scale = lambda: self.window_and_tools(browser)[0]["width"] / 481
        try:
            self.emulate(browser, 1024, 768, touch=True)  # a tablet, which the window fills
            self.open_in(browser)
            before = scale()
            browser.find_element(By.ID, "LowerBound").click()
            self.emulate(browser, 1024, 400, touch=True)  # the keyboard comes up
            time.sleep(0.3)
            self.assertAlmostEqual(scale(), before, delta=0.001)
            self.assertEqual(browser.execute_script("return document.activeElement.id"), "LowerBound")
            browser.execute_script("document.activeElement.blur()")
            self.emulate(browser, 1024, 500, touch=True)  # a resize with no field typed in fits anew
            WebDriverWait(browser, PATIENCE).until(lambda driver: scale() < before)
            self.assertGreaterEqual(scale(), 1, "never below the normal size")
        finally:
            browser.quit()

    def test_a_browser_without_full_screen_for_pages_shows_no_such_button(self):
        browser = start_browser()
        try:
            browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
                "delete Element.prototype.requestFullscreen; delete Element.prototype.webkitRequestFullscreen;")})
            self.open_in(browser)
            self.assertFalse(browser.find_element(By.ID, "FullScreen").is_displayed())
            self.assertTrue(browser.find_element(By.ID, "Language").is_displayed())
            self.assertEqual(browser.get_log("browser"), [])
        finally:
            browser.quit()

    def test_a_frame_that_its_host_does_not_allow_full_screen_shows_no_such_button(self):
        # A school's learning platform shows the page from its own site in a frame of another
        # origin: 127.0.0.1 holds the page, localhost the host's page around it.
        server = subprocess.Popen([sys.executable, "-m", "http.server", "0", "--bind", "127.0.0.1"], cwd=self.folder,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
            # A host page of its own for each case, which no cache gives for the other.
            for host, allow, shown in (("refusing.html", "", False), ("allowing.html", ' allow="fullscreen"', True)):
                with self.subTest(allow=allow):
                    with open(os.path.join(self.folder, host), "w", encoding="utf-8") as page:
                        page.write('<!DOCTYPE html><title>Host</title><iframe src="http://127.0.0.1:%s/vornalit.html"%s'
                                   ' width="900" height="700"></iframe>' % (port, allow))
                    self.driver.get("http://localhost:%s/%s" % (port, host))
                    self.driver.switch_to.frame(self.driver.find_element(By.TAG_NAME, "iframe"))
                    try:
                        WebDriverWait(self.driver, PATIENCE).until(lambda driver: driver.execute_script(
                            "return !!document.querySelector('#KindFrame input:checked')"))
                        self.assertEqual(self.element("FullScreen").is_displayed(), shown)
                        self.assertTrue(self.element("Language").is_displayed())
                    finally:
                        self.driver.switch_to.default_content()
        finally:
            server.terminate()
            server.wait()

    def test_large_fonts_lose_nothing_and_a_larger_default_grows_the_window(self):
        for fonts, grown in (({"minimum_font_size": 24}, None), ({"default_font_size": 24}, 1.5),
                             ({"default_font_size": 32}, 2)):
            browser = start_browser(window_size=(1280, 800), fonts=fonts)
            try:
                self.open_in(browser, "?paused=1&kind=outside")
                browser.execute_script("for (var tick = 0; tick < 9; ++tick) _vornalit_tick();")
                cut = browser.execute_script("""
                    return [...document.querySelectorAll(arguments[0] + ', #FailureLine, #NumbersList li')]
                        .filter(e => e.getClientRects().length
                                     && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))
                        .map(e => (e.id || e.parentElement.id) + ' ' + e.textContent);""", self.CAPTIONED)
                self.assertEqual(cut, [], fonts)
                rows = browser.execute_script("""var list = document.getElementById('NumbersList').getBoundingClientRect();
                    return [...document.querySelectorAll('#NumbersList li')].map(
                        row => [row.textContent, row.getBoundingClientRect().bottom <= list.bottom + 0.5]);""")
                self.assertEqual(len(rows), 7)
                self.assertEqual([shown for _, shown in rows], [True] * 7, (fonts, "all seven rows, the newest last"))
                self.assertTrue(rows[-1][0].strip(), "the newest row holds a number")
                if grown:
                    self.assertAlmostEqual(self.text_pixels(browser), 16 * grown, delta=0.5, msg=fonts)
                else:
                    self.assertEqual(browser.execute_script("return document.body.className"), "Column", fonts)
            finally:
                browser.quit()

    def test_captions_fit_without_times_new_roman_and_with_text_spacing(self):
        fonts = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "helpers", "fonts-without-times-twins.conf")
        browser = start_browser(window_size=(360, 640), environment={"FONTCONFIG_FILE": fonts})
        original = "Двете граници трябва да са поне 1."
        languages = [("bg", original)] + [(code, catalogue_check.translation(PO, code, "FailureLine", original))
                                          for code in catalogue_check.codes(PO)]
        try:
            for spacing, (code, message) in ((spacing, language) for language in languages for spacing in (False, True)):
                added = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                {"source": self.TEXT_SPACING}) if spacing else None
                self.open_in(browser, "?lang=" + code)
                browser.execute_script(TYPE_INTO + "document.getElementById('PauseButton').click();"
                                       "document.getElementById('OutsideOption').firstChild.click();"
                                       "typeInto(document.getElementById('LowerBound'), '');"
                                       "typeInto(document.getElementById('UpperBound'), '');"
                                       "_vornalit_tick();")
                self.assertEqual(browser.find_element(By.ID, "FailureLine").text, message)
                overflowing = browser.execute_script("""
                    return [...document.querySelectorAll(arguments[0] + ', #FailureLine')]
                        .filter(e => e.getClientRects().length && e.scrollWidth > e.clientWidth)
                        .map(e => (e.id || e.parentElement.id) + ': ' + e.scrollWidth + ' > ' + e.clientWidth);""",
                                                     self.CAPTIONED)
                self.assertEqual(overflowing, [], "spacing %s %s" % (spacing, code))
                if added:
                    browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                            {"identifier": added["identifier"]})
        finally:
            browser.quit()

    def test_no_translation_needs_more_than_a_small_shrink_at_the_normal_size(self):
        # Shrinking is for what a machine's fonts and a user's text spacing do; a translation too
        # long for its room at the normal size is a fault of the translation. The bounds left empty
        # show each kind's failure line.
        for code in ["bg"] + catalogue_check.codes(PO):
            self.open_in(self.driver, "?lang=%s&paused=1" % code)
            for kind in range(4):
                self.click_option(kind)
                self.js(TYPE_INTO + "typeInto(document.getElementById('LowerBound'), '');"
                        "typeInto(document.getElementById('UpperBound'), ''); _vornalit_tick();")
                shrunk = self.js("""
                    var normal = parseFloat(getComputedStyle(document.getElementById('MainForm')).fontSize);
                    return [...document.querySelectorAll(arguments[0] + ', #FailureLine')]
                        .filter(e => e.getClientRects().length && parseFloat(getComputedStyle(e).fontSize) < 0.9 * normal)
                        .map(function (e) {
                            var shown = e.style.fontSize;
                            e.style.fontSize = '';
                            var line = [e.id || e.parentElement.id, e.textContent, e.scrollWidth, e.clientWidth];
                            e.style.fontSize = shown;
                            return line;
                        });""", self.CAPTIONED)
                self.assertEqual(["%s: %s, %r, needs %d px, and its room is %d px" % (code, entry_of(code, name, text), text,
                                                                                    needed, room)
                                  for name, text, needed, room in shrunk], [], "kind %d" % kind)

    def test_undo_after_a_write_back_never_splices_texts(self):
        self.pause()
        field = self.element("LowerBound")
        field.click()
        field.send_keys(Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, "900", Keys.ENTER)
        self.tick()
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("500", "900"))
        keys = ActionChains(self.driver)
        for _ in range(2):
            keys.key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.text("LowerBound"), "500", "undo after the write-back does nothing")
        for _ in range(2):
            keys.key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.text("LowerBound"), "500")
        # The pupil's own edits after it undo and redo as ever.
        field.send_keys(Keys.BACKSPACE, "7")
        keys.key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertLessEqual(len(self.text("LowerBound")), 3)
        self.assertTrue("500".startswith(self.text("LowerBound")) or self.text("LowerBound") == "507", self.text("LowerBound"))

    def test_an_input_method_is_held_to_the_typing_limit(self):
        self.pause()
        self.click_option(2)
        for name, composed, limit in (("LowerBound", "123456", 3), ("UpperBound", "9876543", 4)):
            self.js("var f = document.getElementById(arguments[0]); f.focus(); f.select();", name)
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {"text": composed, "selectionStart": len(composed),
                                                                    "selectionEnd": len(composed)})
            self.driver.execute_cdp_cmd("Input.insertText", {"text": composed})
            self.assertEqual(self.text(name), composed[:limit], name)
            self.assertEqual(self.element(name).get_attribute("inputmode"), "decimal")

    PAPERS = {"A4": (8.27, 11.69), "Letter": (8.5, 11)}

    def assert_prints_one_clean_page(self, browser, state):
        """On A4 and Letter, upright and across: one page, the window, and below it the whole
        statement, whose box and focus ring the window leaves out."""
        statement = browser.find_element(By.ID, "TaskStatement").get_attribute("value")
        browser.execute_script("document.getElementById('TaskStatement').focus()")
        for (paper, (width, height)), landscape in ((paper, landscape) for paper in self.PAPERS.items()
                                                    for landscape in (False, True)):
            name = "%s, %s%s" % (state, paper, " landscape" if landscape else "")
            pdf = printed(browser, "page", paperWidth=width, paperHeight=height, landscape=landscape)
            pages = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
            self.assertRegex(pages, r"Pages:\s+1\n", name)
            text = " ".join(subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                                           check=True).stdout.split())
            self.assertIn("Ворналит", text)
            for line in filter(None, statement.split("\n")):
                self.assertIn(" ".join(line.split()), text, name)
            first = statement.split()[0]
            self.assertEqual(text.count(first), 1, "%s: the statement once, not its cut box too" % name)
            words = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
            tops = {word: float(top) for top, word in re.findall(r'yMin="([\d.]+)"[^>]*>([^<]*)<', words)}
            bottoms = [float(bottom) for bottom, word in re.findall(r'yMax="([\d.]+)">([^<]*)<', words) if word == "50"]
            self.assertLess(max(bottoms), tops[first], "%s: the statement starts below the window" % name)

    def printed_picture(self, name):
        """The printout on A4, as pdftoppm draws it."""
        pdf = printed(self.driver, name)
        subprocess.run(["pdftoppm", "-r", "96", "-png", "-singlefile", pdf, os.path.join(OUTPUT, name)], check=True)
        return os.path.join(OUTPUT, name + ".png")

    def test_a_printout_holds_the_window_and_the_whole_task_statement_from_any_state(self):
        self.assert_prints_one_clean_page(self.driver, "an ordinary window")
        # The focus ring that the keyboard shows is not printed: the page is the same without it.
        self.open_in(self.driver, "?paused=1&seed=7")
        self.js("document.activeElement.blur()")
        unfocused = self.printed_picture("unfocused")
        ActionChains(self.driver).send_keys(Keys.TAB).send_keys(Keys.TAB).perform()
        self.assertEqual(self.focused(), "LowerBound")
        compared = subprocess.run(["compare", "-metric", "AE", unfocused, self.printed_picture("focused"), "null:"],
                                  capture_output=True, text=True)
        self.assertEqual(compared.stderr.split()[0], "0", "pixels that differ with a control focused")
        with self.emulated(self.driver, 360, 640):
            self.assert_prints_one_clean_page(self.driver, "a phone")
        self.driver.find_element(By.ID, "FullScreen").click()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: driver.execute_script("return !!document.fullscreenElement"))
        try:
            self.assert_prints_one_clean_page(self.driver, "full screen")
        finally:
            self.driver.execute_script("document.exitFullscreen()")
        zoomed = start_browser(zoom=3)
        try:
            self.open_in(zoomed)
            self.assert_prints_one_clean_page(zoomed, "300 % zoom")
        finally:
            zoomed.quit()

    def test_the_statement_shows_that_it_goes_on(self):
        self.assert_shows_that_the_statement_goes_on(self.driver)

    def test_the_focus_ring_stands_out_on_every_colour_it_sits_on(self):
        self.pause()
        self.js("document.getElementById('TaskStatement').focus()")
        keys = ActionChains(self.driver)
        for expected in ("BelowOption", "LowerBound", "NumbersList", "ShowNumbersButton", "PauseButton"):
            keys.send_keys(Keys.TAB).perform()
            self.assertEqual(self.focused(), expected)
            ring, behind, own = self.js("""var e = document.activeElement, s = getComputedStyle(e);
                var holder = e.closest('.OptionButton') || e.parentElement;
                return [[s.outlineStyle, s.outlineWidth, s.outlineColor], getComputedStyle(holder).backgroundColor,
                        s.backgroundColor];""")
            self.assertEqual(ring[:2], ["solid", "2px"], expected)
            for colour in (behind, own):
                if colour != "rgba(0, 0, 0, 0)":
                    self.assertGreaterEqual(contrast(ring[2], colour), 3, "%s on %s" % (expected, colour))


CYRILLIC = re.compile("[\u0400-\u04ff]")


class PageLanguages(PageCase):
    """The page in the reader's language: the browser's, the address's, or the one chosen on it."""
    # Every text of the page that a reader sees or assistive technology reads, but the chooser's
    # name of each language in itself.
    TEXTS = """return [document.title, document.getElementById('MainForm').innerText,
        document.getElementById('TaskStatement').value, document.getElementById('Quotation').value,
        ...[...document.querySelectorAll('[aria-label], [aria-description]')].map(
            e => (e.getAttribute('aria-label') || '') + ' ' + (e.getAttribute('aria-description') || '')),
        document.getElementById('FullScreen').textContent, document.getElementById('LanguageLabel').textContent,
        document.getElementById('PrintedStatement').textContent, ...[...document.images].map(i => i.alt)]"""

    def assert_english(self, browser):
        self.assertEqual(browser.execute_script("return document.documentElement.lang"), "en")
        self.assertEqual(browser.title, "www.vornalit.bg Mathematics - random numbers, kind of interval")
        for text in browser.execute_script(self.TEXTS):
            self.assertIsNone(CYRILLIC.search(text), text)

    def test_follows_the_browsers_languages(self):
        # "qaa" to "qtz" are ISO 639's codes for local use, which no catalogue will have: a reader
        # who wants only such languages gets English.
        for wanted, english in (("qaa-QM,qaa,en-US,en", True), ("en-GB", True), ("bg,en", False), ("qaa", True)):
            browser = start_browser(language=wanted)
            try:
                self.open_in(browser)
                if english:
                    self.assert_english(browser)
                else:
                    self.assertEqual(browser.execute_script("return document.documentElement.lang"), "bg", wanted)
                    self.assertEqual(browser.title, "www.vornalit.bg" + CAPTION)
                self.assertEqual(browser.get_log("browser"), [])
            finally:
                browser.quit()

    def test_the_address_names_the_language_and_an_unknown_one_gives_the_browsers(self):
        self.open_in(self.driver, "?lang=en")
        self.assert_english(self.driver)
        self.pause()
        self.click_option(2)
        self.type_into("LowerBound", "7,5")
        self.type_into("UpperBound", "2")
        self.tick()
        self.assertEqual([self.text("LowerBound"), self.text("UpperBound")], ["2", "7.5"])
        self.type_into("LowerBound", "0")
        self.type_into("UpperBound", "0")
        self.tick()
        self.assertEqual(self.failure(), "The bounds differ by less than 1.")
        self.driver.get_log("browser")
        # An unknown language is named in one line of the console, as the desktop names it on stderr.
        for unknown, quoted in (("?lang=qaa", '\\"qaa\\"'), ("?lang=", '\\"\\"'), ("?lang=%3Cb%3E", '\\"\\u003Cb>\\"')):
            self.open_in(self.driver, unknown)
            self.assertEqual(self.js("return document.documentElement.lang"), "bg", unknown)
            self.assertEqual(self.element("KindFrame").get_attribute("aria-label"), "Вид интервал")
            lines = [entry["message"] for entry in self.driver.get_log("browser")]
            self.assertEqual(len(lines), 1, lines)
            self.assertIn("Vornalit: няма каталог за езика " + quoted, lines[0])
        browser = start_browser(language="en-GB")
        try:
            self.open_in(browser, "?lang=qaa")
            self.assert_english(browser)
        finally:
            browser.quit()

    def test_a_language_chosen_on_the_page_stays_across_a_reload(self):
        chooser = self.element("Language")
        try:
            self.js("arguments[0].value = 'en'; arguments[0].dispatchEvent(new Event('change'))", chooser)
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: "lang=en" in driver.current_url)
            self.driver.refresh()
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: driver.execute_script(
                "return document.documentElement.lang") == "en")
            self.assert_english(self.driver)
            self.open_in(self.driver)  # an address without the language: the page kept it
            self.assert_english(self.driver)
        finally:
            self.js("localStorage.clear()")

    def test_the_chooser_switches_every_text_at_once_and_keeps_the_window_as_it_was(self):
        chooser = self.element("Language")
        # The original first, then every language of po/LINGUAS, each named in itself, in the order
        # of those names.
        entries = self.js("return [...arguments[0].options].map(o => o.lang + ' ' + o.textContent)", chooser)
        self.assertEqual(entries[0], "bg Български")
        self.assertCountEqual(entries[1:], ["%s %s" % (tag(code), own_name(code)) for code in catalogue_check.codes(PO)])
        names = [entry.split(" ", 1)[1] for entry in entries[1:]]
        self.assertEqual(names, sorted(names), "in the order of their characters")
        self.click_option(3)
        self.type_into("LowerBound", "")
        self.type_into("UpperBound", "")
        self.tick()
        before = [self.rows(), self.text("LowerBound"), self.text("UpperBound")]
        self.assertEqual(self.failure(), "Двете граници трябва да са поне 1.")
        self.js("arguments[0].value = 'en'; arguments[0].dispatchEvent(new Event('change'))", chooser)
        self.assert_english(self.driver)
        self.assertEqual(self.element("OutsideOption").text, "Outside bounds")
        self.assertEqual(self.element("LowerBoundLabel").text, "Lower bound")
        self.assertEqual(self.failure(), "Both bounds must be at least 1.")
        self.assertTrue(self.js("return document.querySelector('#OutsideOption input').checked"))
        self.assertEqual([self.rows(), self.text("LowerBound"), self.text("UpperBound")], before)
        self.type_into("LowerBound", "20")
        self.type_into("UpperBound", "500")
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.rows()[-1] != before[0][-1])  # still drawing
        self.js("arguments[0].value = 'bg'; arguments[0].dispatchEvent(new Event('change'))", chooser)
        self.assertEqual(self.js("return document.documentElement.lang"), "bg")
        self.assertEqual(self.element("OutsideOption").text, "Извън граници")
        self.assertEqual(self.driver.title, "www.vornalit.bg" + CAPTION)

    def test_every_text_in_every_language_has_a_face_that_draws_its_letters(self):
        """The browser draws a letter in the first face that fontconfig finds for it; with none, it
        draws a box. The faces are those that the project's package list installs."""
        letters = set()
        for code in catalogue_check.codes(PO):
            self.open_in(self.driver, "?lang=" + tag(code))
            letters |= {letter for text in self.js(self.TEXTS) for letter in text if not letter.isspace()}
        lacking = [letter for letter in sorted(letters) if not subprocess.run(
            ["fc-list", ":charset=%x" % ord(letter), "family"], capture_output=True, text=True, check=True).stdout]
        self.assertEqual(lacking, [], "no face here has these letters")

    # Where each control stands in its container, and where what it draws inside: an option's
    # indicator and text, a list row's text, the page's tools.
    PLACES = """const box = (e) => { const r = e.getBoundingClientRect(), p = e.parentElement.getBoundingClientRect();
                                 return [r.left - p.left, r.right - p.left, r.top - p.top, p.width]; };
        const range = document.createRange(); range.selectNodeContents(document.querySelector('#NumbersList li'));
        const row = range.getBoundingClientRect(), list = document.getElementById('NumbersList').getBoundingClientRect();
        return {controls: Object.fromEntries([...document.querySelectorAll('#MainForm > *, .Frame > .OptionButton')]
                                             .filter(e => !e.hidden).map(e => [e.id, box(e)])),
                indicator: box(document.querySelector('#BelowOption input')),
                row: [row.left - list.left, list.right - row.right],
                tools: [document.getElementById('FullScreen').getBoundingClientRect().left,
                        document.getElementById('Language').getBoundingClientRect().left],
                dir: document.documentElement.dir};"""

    def test_a_right_to_left_language_mirrors_the_window_and_the_tools(self):
        codes = [code for code in catalogue_check.codes(PO)
                 if catalogue_check.translation(PO, code, "Direction", "ltr") == "rtl"]
        if not codes:
            self.skipTest("no language of po/LINGUAS runs right to left")
        self.click_option(2)
        plain = self.js(self.PLACES)
        self.assertEqual(plain["dir"], "ltr")
        for code in codes:
            for chosen in (False, True):
                if chosen:  # from the chooser, on a page that opened left to right
                    self.open_in(self.driver, "?kind=between")
                    self.js("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('change'))",
                            self.element("Language"), tag(code))
                else:
                    self.open_in(self.driver, "?kind=between&lang=" + tag(code))
                mirrored = self.js(self.PLACES)
                self.assertEqual(mirrored["dir"], "rtl", code)
                picture_shift = mirrored["controls"]["Picture"][0] - plain["controls"]["Picture"][0]
                self.assertLess(picture_shift, 0, code)
                self.assertEqual(mirrored["controls"].keys(), plain["controls"].keys(), code)
                for name, (left, right, top, across) in plain["controls"].items():
                    # The bound row stays in the number line's order under the picture, as it moves.
                    under_the_line = name.endswith(("Bound", "BoundLabel"))
                    expected = left + picture_shift if under_the_line else across - right
                    self.assertAlmostEqual(mirrored["controls"][name][0], expected, delta=1, msg="%s %s" % (code, name))
                    self.assertEqual(mirrored["controls"][name][2], top, "%s %s" % (code, name))
                self.assertLess(mirrored["controls"]["LowerBound"][0], mirrored["controls"]["UpperBound"][0], code)
                indicator_left, _, _, option_width = mirrored["indicator"]
                self.assertGreater(indicator_left, option_width / 2, "%s: the option's indicator on its right" % code)
                self.assertLess(mirrored["row"][1], mirrored["row"][0], "%s: a row's number stands right" % code)
                self.assertGreater(mirrored["tools"][0], mirrored["tools"][1], "%s: full screen first, on the right" % code)
                self.assertEqual(self.driver.get_log("browser"), [])
        self.js("localStorage.clear()")

    def test_the_chooser_comes_after_the_window_in_the_tab_order_and_fits_a_phone(self):
        self.element("PauseButton").click()
        keys = ActionChains(self.driver)
        focused = []
        for _ in range(4):
            keys.send_keys(Keys.TAB).perform()
            focused.append(self.js("return document.activeElement.id"))
        self.assertEqual(focused[:3], ["FullScreen", "Share", "Language"])
        with self.emulated(self.driver, 360, 640):
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.js("return innerWidth") == 360)
            tools = self.js("return document.getElementById('PageTools').getBoundingClientRect().toJSON()")
            form = self.js("return document.getElementById('MainForm').getBoundingClientRect().toJSON()")
            self.assertLessEqual(tools["right"], 360)
            self.assertGreaterEqual(tools["top"], form["bottom"], "below the window, covering none of it")


def read_code(browser):
    """The address that a phone's reader finds in what the browser shows, empty where it finds none."""
    shot = base64.b64decode(browser.get_screenshot_as_base64())
    read = subprocess.run(["zbarimg", "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-"], input=shot, capture_output=True)
    return read.stdout.decode().strip()


class PageShare(PageCase):
    """The share tool, on the page served from a site, read back by a phone's reader."""
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=cls.folder)
        handler.log_message = lambda *arguments: None
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.site = "http://127.0.0.1:%d/vornalit.html" % cls.server.server_port

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        super().tearDownClass()

    def served(self, browser, query):
        browser.get(self.site + query)
        WebDriverWait(browser, PATIENCE).until(
            lambda driver: driver.execute_script("return !!document.querySelector('#KindFrame input:checked')"))

    def share(self):
        self.element("Share").click()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.js("return document.getElementById('ShareTool').open"))

    def test_a_phone_reads_the_lesson_in_every_language_and_draws_the_boards_rows(self):
        for code in ["bg"] + catalogue_check.codes(PO):
            for scale in (1, 2):  # the normal size, and a projector's zoom
                with self.emulated(self.driver, 1280 // scale, 900 // scale):
                    self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": 1280 // scale, "height": 900 // scale, "deviceScaleFactor": scale, "mobile": False})
                    self.served(self.driver, "?room=7&kind=between&lower=10&upper=20&lang=" + tag(code))
                    self.share()
                    address = read_code(self.driver)
                    self.assertEqual(address, self.js("return document.getElementById('ShareAddress').textContent"))
                    self.assertTrue(address.startswith(self.site + "?room=7&kind=between&lower=10&upper=20&seed="),
                                    "%s at %d: %r" % (code, scale, address))
                    self.assertTrue(address.endswith("&paused=1&lang=" + tag(code)), address)
            self.assertEqual(self.rows(), [" "] * 7, "the board starts its rows again")
            for _ in range(7):
                self.tick()
            board = self.rows()
            phone = start_browser()
            try:
                phone.get(address)
                WebDriverWait(phone, PATIENCE).until(
                    lambda driver: driver.execute_script("return !!document.querySelector('#KindFrame input:checked')"))
                for _ in range(7):
                    phone.execute_script("_vornalit_tick()")
                self.assertEqual(phone.execute_script(
                    "return [...document.querySelectorAll('#NumbersList li')].map(row => row.textContent)"), board, code)
            finally:
                phone.quit()

    def test_it_is_a_dialog_that_keeps_the_focus_and_closes_as_a_reader_expects(self):
        self.served(self.driver, "")
        for closing in ("escape", "outside", "close"):
            self.element("Share").send_keys(Keys.ENTER)
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.js("return document.getElementById('ShareTool').open"))
            self.assertEqual(self.js("return document.activeElement.closest('dialog').id"), "ShareTool")
            for _ in range(6):  # the focus goes round inside the tool
                ActionChains(self.driver).send_keys(Keys.TAB).perform()
                self.assertEqual(self.js("var d = document.activeElement.closest('dialog'); return d ? d.id : "
                                         "document.activeElement.tagName"), "ShareTool")
            if closing == "escape":
                ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
            elif closing == "outside":
                tool = self.js("return document.getElementById('ShareTool').getBoundingClientRect().toJSON()")
                for kind in ("mousePressed", "mouseReleased"):
                    self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                        "type": kind, "x": tool["left"] - 5, "y": tool["top"] + 5, "button": "left", "clickCount": 1})
            else:
                self.element("ShareClose").click()
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: not self.js("return document.getElementById('ShareTool').open"))
            self.assertEqual(self.focused(), "Share", closing)
        self.share()
        self.assertEqual(self.violations(), [])
        name = self.js("return document.getElementById(document.getElementById('ShareTool').getAttribute('aria-labelledby')).textContent")
        self.assertEqual(name, "Сподели")

    def test_lighthouse_finds_the_open_tool_fully_accessible(self):
        report = os.path.join(OUTPUT, "lighthouse-share.json")
        subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "lighthouse_snapshot.mjs"),
                        self.site, "#Share", report],
                       env=dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium"),
                       check=True, timeout=120)
        self.assert_fully_accessible(report)

    def test_from_a_file_it_says_that_no_phone_can_follow_and_gives_the_address_as_text(self):
        self.open_in(self.driver, "?kind=outside&seed=9")
        self.share()
        self.assertEqual(read_code(self.driver), "")
        self.assertEqual(self.js("return document.getElementById('ShareFromFile').textContent"), catalogue_check.translation(
            PO, "bg", "Share, from a file", "Страницата е отворена от файл, който телефоните не могат да отворят: сложете я на "
            "уеб сайт и споделете адреса ѝ."))
        self.assertTrue(self.js("return document.getElementById('ShareAddress').textContent").endswith(
            "vornalit.html?kind=outside&lower=50&upper=500&seed=9&paused=1"))


def seeded_sequences():
    """The table that every face draws from: (kind, first field, second field, seed, numbers)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "helpers", "seeded_sequences.txt"), encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                presets, numbers = line.split(":")
                yield (*presets.split(), numbers.split())


class PagePresets(PageCase):
    KINDS = ["below", "above", "between", "outside"]

    def checked_kind(self):
        return self.js("return [...document.querySelectorAll('#KindFrame input')].findIndex(radio => radio.checked)")

    def warnings(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def test_the_address_sets_up_the_kind_the_bounds_the_seed_and_a_paused_start(self):
        for kind, first, second, seed, numbers in seeded_sequences():
            name = "lower" if self.KINDS.index(kind) >= 2 else "bound"
            self.open_in(self.driver, "?kind=%s&%s=%s&upper=%s&seed=%s&paused=1" % (kind, name, first, second, seed))
            self.assertEqual(self.checked_kind(), self.KINDS.index(kind))
            self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), (first, second))
            time.sleep(1.1)
            self.assertEqual(self.rows(), [" "] * 7, "a paused start draws nothing")
            drawn = []
            for _ in numbers:
                self.tick()
                drawn.append(self.rows()[-1])
            self.assertEqual(drawn, numbers, kind)
            self.assertEqual(self.warnings(), [])

    def test_bad_presets_keep_their_defaults_and_say_so_on_the_console(self):
        for query, lines in (("?kind=sideways", 1), ("?bound=1234", 1), ("?upper=12345", 1), ("?bound=abc", 1),
                             ("?seed=-1", 1), ("?seed=1.5", 1), ("?kind=above&kind=below", 1), ("?bound=&upper=7", 0),
                             ("?bound=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E", 1), ("?upper=..%2F..", 1),
                             ("?kind=%3Cb%3E&paused=yes", 2)):
            self.open_in(self.driver, query + "&lang=bg")  # the lines come in the window's language
            logged = self.warnings()
            self.assertEqual(len(logged), lines, (query, logged))
            self.assertTrue(all("остава стойността по подразбиране" in line for line in logged), logged)
            self.assertNotIn("SEVERE", " ".join(logged))
            self.assertEqual(self.checked_kind(), 0, query)
            self.assertIn(self.text("LowerBound"), ("50", ""), query)
            self.assertIn(self.text("UpperBound"), ("500", "7"), query)
            self.assertEqual(self.js("return document.querySelectorAll('img[src=x]').length"), 0)

    def test_without_presets_nothing_changes_and_the_address_stays(self):
        self.assertEqual(self.checked_kind(), 0)
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("50", "500"))
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.rows()[-1] != " ")
        self.assertEqual(self.js("return location.search"), "")

    def test_the_address_keeps_its_hosts_own_parameters_and_fragment(self):
        self.open_in(self.driver, "?id=42&kind=between&lower=10&lang=bg&upper=20#part2")
        self.click_option(3)
        WebDriverWait(self.driver, PATIENCE).until(
            lambda driver: driver.current_url.endswith("?id=42&kind=outside&lower=10&upper=20&lang=bg#part2"))

    def test_without_a_seed_each_open_draws_its_own_sequence(self):
        sequences = set()
        for _ in range(3):
            self.open_in(self.driver, "?paused=1")
            for _ in range(7):
                self.tick()
            sequences.add(tuple(self.rows()))
        self.assertEqual(len(sequences), 3, "the browser's randomness seeds every open")

    def test_a_ticks_swap_of_the_bounds_reloads_as_it_was_shown(self):
        self.open_in(self.driver, "?kind=between&lower=1e5&upper=1&seed=3&lang=bg")
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.text("UpperBound") == "100000")
        drawn_first = lambda: ([row for row in self.rows() if row != " "] + [None])[0]  # until seven have rolled in
        first = WebDriverWait(self.driver, PATIENCE).until(lambda driver: drawn_first())
        address = lambda: self.js("return location.search")
        WebDriverWait(self.driver, PATIENCE).until(
            lambda driver: address() == "?kind=between&lower=1&upper=1e5&seed=3&lang=bg", address())
        self.driver.refresh()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: drawn_first())
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("1", "1e5"))
        self.assertEqual(drawn_first(), first, "the same seed and bounds draw the same first number")

    def test_the_address_follows_the_window_and_a_reload_keeps_it(self):
        self.open_in(self.driver, "?seed=7")
        self.click_option(2)
        self.type_into("LowerBound", "10")
        self.type_into("UpperBound", "20")
        self.pause()
        address = lambda: self.js("return location.search")
        WebDriverWait(self.driver, PATIENCE).until(
            lambda driver: address() == "?kind=between&lower=10&upper=20&seed=7&paused=1&lang=bg", address())
        chooser = self.element("Language")
        chooser.click()
        chooser.find_element(By.CSS_SELECTOR, "option[value=en]").click()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: address().endswith("&lang=en"), address())
        self.driver.refresh()
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.checked_kind() == 2)
        self.assertEqual((self.text("LowerBound"), self.text("UpperBound")), ("10", "20"))
        self.assertEqual(self.js("return document.documentElement.lang"), "en")
        time.sleep(1.1)
        self.assertEqual(self.rows(), [" "] * 7, "still paused")


class PageSoak(PageCase):
    def test_thousands_of_ticks_of_random_input(self):
        self.pause()
        self.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        before = self.metrics()
        result = self.js(TYPE_INTO + """
            var texts = ['', '-', '+', '0', '1', '50', '-90', 'abc', '2,5', '9e9', '1e99', '1e999', '0.4', '.',
                         'e5', '999', '7', '1E+', '-0', ',', '1000000000', 'Ворналит'];
            var seed = 5;
            function pick(count) { seed = seed * 48271 % 2147483647; return seed % count; }
            var list = document.getElementById('NumbersList'), line = document.getElementById('FailureLine');
            var kind = 0, atFailure = null, draws = 0, failures = 0, faults = [];
            function input() {
                return [kind, document.getElementById('LowerBound').value, document.getElementById('UpperBound').value].join('|');
            }
            var heapBefore = _malloc(64);
            for (var step = 0; step < 20000; ++step) {
                var action = pick(4);
                if (action === 0) {
                    kind = pick(4);
                    document.querySelectorAll('#KindFrame input')[kind].click();
                } else if (action === 1) {
                    typeInto(document.getElementById(['LowerBound', 'UpperBound'][pick(2)]), texts[pick(texts.length)]);
                } else {
                    var newest = list.lastElementChild;
                    var sameInput = line.textContent !== '' && input() === atFailure;
                    _vornalit_tick();
                    if (list.lastElementChild !== newest) {
                        ++draws;
                        if ((line.textContent === '') === sameInput) faults.push('message after a draw, step ' + step);
                    } else {
                        ++failures;
                        atFailure = input();
                        if (line.textContent === '') faults.push('no message after a failure, step ' + step);
                    }
                }
                if (list.children.length !== 7) faults.push('rows at step ' + step);
            }
            return {draws: draws, failures: failures, faults: faults.slice(0, 5), heapGrowth: _malloc(64) - heapBefore};
        """)
        self.assertEqual(result["faults"], [])
        self.assertGreater(result["draws"], 1000)
        self.assertGreater(result["failures"], 1000)
        self.assertLess(result["heapGrowth"], 4096, "the WebAssembly heap does not grow from tick to tick")
        self.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        after = self.metrics()
        self.assertEqual(after["Nodes"], before["Nodes"])
        self.assertLess(after["JSHeapUsedSize"], before["JSHeapUsedSize"] + 1_000_000)
        self.assertEqual(self.driver.get_log("browser"), [])

    def metrics(self):
        self.driver.execute_cdp_cmd("Performance.enable", {})
        return {metric["name"]: metric["value"]
                for metric in self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}


def own_name(code):
    """The language's name in itself, as its catalogue gives it."""
    return catalogue_check.own_name(polib.pofile(os.path.join(PO, code + ".po")))


def printed(browser, name, **paper):
    """The page printed with its backgrounds, on A4 unless the paper is given, as a PDF file."""
    pdf = os.path.join(OUTPUT, name + ".pdf")
    with open(pdf, "wb") as file:
        file.write(base64.b64decode(browser.execute_cdp_cmd("Page.printToPDF", dict(paper, printBackground=True))["data"]))
    return pdf


def entry_of(code, control, text):
    """The catalogue's entry that a control shows, by its context and its original."""
    catalogue = os.path.join(PO, code + ".po")
    for entry in polib.pofile(catalogue) if os.path.exists(catalogue) else []:
        if entry.msgctxt and entry.msgctxt.split(",")[0] == control and entry.msgstr == text:
            return 'msgctxt "%s" msgid "%s"' % (entry.msgctxt, entry.msgid)
    return 'msgctxt "%s"' % control


def foot_of_the_statement(browser):
    """How light the strip along the foot of the statement's box is, inside its border, from 0 to 1."""
    # The whole view's picture, cut to the box: WebKit's driver takes no picture of one element.
    shot = os.path.join(OUTPUT, "statement.png")
    browser.save_screenshot(shot)
    left, top, width, height = browser.execute_script("""var box = document.getElementById('TaskStatement').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].map(value => Math.round(value * devicePixelRatio));""")
    return float(subprocess.run(["convert", shot, "-crop", "%dx4+%d+%d" % (width - 40, left + 10, top + height - 8),
                                 "-colorspace", "Gray", "-format", "%[fx:mean]", "info:"], capture_output=True,
                                text=True, check=True).stdout)


class PageInWebKit(PageCase):
    """The engine of Safari, iPads and GNOME Web, where the page must work as in Chromium."""

    @classmethod
    def open_browser(cls):
        browser = WebKit()
        return browser.driver, browser.quit

    def test_the_statement_shows_that_it_goes_on(self):
        self.assert_shows_that_the_statement_goes_on(self.driver)

    def test_a_narrow_view_gets_the_window_in_one_column(self):
        self.driver.set_window_size(360, 740)
        try:
            WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.js("return innerWidth") < 481)
            self.open_in(self.driver)
            self.assert_in_one_column(self.driver, "WebKit, %d px" % self.js("return innerWidth"))
        finally:
            self.driver.set_window_size(900, 800)

    def test_draws_and_keeps_a_language_chosen_on_the_page_across_a_reload(self):
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: self.rows()[-1].strip())
        code = catalogue_check.codes(PO)[-1]
        name = own_name(code)
        self.js("var c = document.getElementById('Language'); c.value = arguments[0];"
                "c.dispatchEvent(new Event('change'))", tag(code))
        WebDriverWait(self.driver, PATIENCE).until(lambda driver: "lang=" + tag(code) in driver.current_url)
        self.driver.refresh()
        WebDriverWait(self.driver, PATIENCE).until(
            lambda driver: self.js("return document.documentElement.lang") == tag(code))
        self.open_in(self.driver)
        self.assertEqual(self.js("return document.documentElement.lang"), tag(code), "kept in the browser's storage")
        self.assertEqual(self.js("var c = document.getElementById('Language'); return c.options[c.selectedIndex].text"),
                         name)


if __name__ == "__main__":
    PAGE, OUTPUT = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(globals()[sys.argv[3]])
    outcome = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if outcome.wasSuccessful() else 1)
