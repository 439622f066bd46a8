#!/usr/bin/env python3
"""The build's translation tools on a catalogue that a translator has left half done: what is
fuzzy or untranslated stays out of the table, so the window shows the original text there, and
the pictures' words fall back to the original's.

    catalogue_tools_test.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

SOURCES = ""  # from the command line
FACES = ["/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"]
HALF_DONE = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

msgctxt "KindFrame"
msgid "Вид интервал"
msgstr "Art des Intervalls"

#, fuzzy
msgctxt "PauseButton"
msgid "Пауза"
msgstr "Pause?"

msgctxt "ShowNumbersButton"
msgid "Изведи числа"
msgstr ""

msgctxt "Diagram, word"
msgid "Да"
msgstr "Ja"

msgid "Числови интервали"
msgstr "Zahlenintervalle"

msgctxt "Quotation"
msgid "a \"quoted\" line\n"
"and a back\\slash"
msgstr "eine \"zitierte\" Zeile\n"
"und ein Rück\\strich"
'''


class CatalogueTools(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.po = os.path.join(self.folder.name, "de.po")
        with open(self.po, "w", encoding="utf-8") as catalogue:
            catalogue.write(HALF_DONE)

    def tearDown(self):
        self.folder.cleanup()

    def run_tool(self, tool, *arguments):
        subprocess.run([sys.executable, os.path.join(SOURCES, "tools", tool), *arguments], check=True)

    def test_the_table_holds_only_finished_translations_of_the_program_s_texts(self):
        output = os.path.join(self.folder.name, "catalogues.cpp")
        self.run_tool("make_catalogues.py", "--original", "bg", "--po-dir", self.folder.name, "--output", output, "de")
        with open(output, encoding="utf-8") as table:
            source = table.read()
        keys, translations = source.split("kCatalogue_de{{")[0], source.split("kCatalogue_de{{")[1]
        self.assertIn('{"KindFrame", "Вид интервал"}', keys)
        self.assertIn('"Art des Intervalls"', translations)
        self.assertIn('"eine \\"zitierte\\" Zeile\\nund ein Rück\\\\strich"', source)
        for left_out in ("Pause?", "Изведи числа", "Zahlenintervalle"):
            self.assertNotIn(left_out, source)
        self.assertIn('Language("bg", {}, {}), Language("de", kKeys, kCatalogue_de)', source)

    def draw_pictures(self, faces=FACES):
        output = os.path.join(self.folder.name, "sheet.svg")
        drawn = subprocess.run([sys.executable, os.path.join(SOURCES, "tools", "make_pictures.py"),
                                "--sheet", os.path.join(SOURCES, "assets", "interval-diagrams.svg"),
                                "--catalogue", self.po, *(["--fonts", *faces] if faces else []), "--output", output],
                               capture_output=True, text=True)
        return drawn, output

    def test_the_pictures_draw_each_word_translated_or_not(self):
        drawn, output = self.draw_pictures()
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        sheet = ElementTree.parse(output).getroot()
        svg = "{http://www.w3.org/2000/svg}"
        for word in ("da", "ne"):
            paths = sheet.findall(".//%sg[@id='%s']/%spath" % (svg, word, svg))
            self.assertEqual(len(paths), 1, word)
            self.assertGreater(len(paths[0].get("d")), 100, word)
        self.assertEqual(len(sheet.findall(".//%suse" % svg)), 6, "the words stand where the original's do")

    def with_words(self, *words, language="de"):
        with open(self.po, "w", encoding="utf-8") as catalogue:
            catalogue.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: %s\\n"\n'
                            % language)
            for original, word in zip(("Да", "Не"), words):
                catalogue.write('\nmsgctxt "Diagram, word"\nmsgid "%s"\nmsgstr "%s"\n' % (original, word))

    def test_a_word_comes_from_the_first_face_that_has_its_letters_and_fits_or_stops_the_build(self):
        self.with_words("კი")  # letters that Liberation lacks and DejaVu has
        georgian, output = self.draw_pictures()
        self.assertEqual(georgian.returncode, 0, georgian.stderr)
        path = ElementTree.parse(output).getroot().find(".//{http://www.w3.org/2000/svg}g[@id='da']/")
        self.assertGreater(len(path.get("d")), 100)
        # The narrowest place of "Да" is 55 px, between the outside kind's left bound and its number line's end.
        self.with_words("Hayır")
        fitting, _ = self.draw_pictures()
        self.assertEqual(fitting.returncode, 0, fitting.stderr)
        # Every bad word of a catalogue is named in the one run.
        self.with_words("Zugelassen", "是")
        faults, _ = self.draw_pictures()
        self.assertNotEqual(faults.returncode, 0)
        self.assertEqual(faults.stderr.splitlines(), [
            "make_pictures.py: %s: the word 'Zugelassen' is 79 px wide, and the pictures have room for 55 px"
            " between their lines" % self.po,
            "make_pictures.py: %s: no bold serif face here has the letter '是' (U+662F) of the word '是';"
            " the Debian package fonts-noto-cjk has one" % self.po])

    def test_the_faces_of_debian_draw_every_script_that_the_package_list_brings(self):
        for language, words in (("ar", ("نعم", "لا")), ("zh_CN", ("是", "否")), ("ja", ("はい", "いいえ"))):
            self.with_words(*words, language=language)
            drawn, _ = self.draw_pictures(faces=None)
            self.assertEqual(drawn.returncode, 0, drawn.stderr)

    def test_the_package_recommends_the_faces_of_the_scripts_beyond_latin_greek_and_cyrillic(self):
        def recommended(*words):
            self.with_words(*words)
            return subprocess.run([sys.executable, os.path.join(SOURCES, "tools", "font_packages.py"), self.po],
                                  capture_output=True, text=True, check=True).stdout.strip()

        self.assertEqual(recommended("Ναι", "Да"), "")
        self.assertEqual(recommended("نعم", "はい"), "fonts-hosny-amiri, fonts-noto-cjk")
        self.assertEqual(recommended("כן", "Yes"), "fonts-noto-core")

    def test_a_word_is_shaped_joined_and_in_its_script_s_direction(self):
        sys.path.insert(0, os.path.join(SOURCES, "tools"))
        import make_pictures
        amiri = make_pictures.Face("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf", 0)
        isolated = {amiri.letters[ord(letter)] for letter in "نعملا"}
        yes = [name for name, *_ in amiri.shaped("نعم")]
        self.assertFalse(isolated & set(yes), yes)
        self.assertTrue(yes[0].startswith(amiri.letters[ord("م")]), "the last letter stands leftmost: %s" % yes)
        self.assertFalse(isolated & {name for name, *_ in amiri.shaped("لا")}, "lam and alef join")
        faces = make_pictures.faces_of("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", "zh_TW")
        self.assertEqual(faces[0].family, "Noto Serif CJK TC")

    def check(self, translations, flags=""):
        with open(os.path.join(self.folder.name, "LINGUAS"), "w", encoding="utf-8") as linguas:
            linguas.write("de\n")
        with open(self.po, "w", encoding="utf-8") as catalogue:
            catalogue.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
            for context, original, translation in translations:
                catalogue.write('\nmsgctxt "%s"\nmsgid "%s"\nmsgstr "%s"\n' % (context, original, translation)
                                if context else '\nmsgid "%s"\nmsgstr "%s"\n' % (original, translation))
            catalogue.write(flags)
        return subprocess.run([sys.executable, os.path.join(SOURCES, "tests", "helpers", "catalogue_check.py"),
                               self.folder.name], capture_output=True, text=True)

    def test_the_check_names_every_copy_and_every_keyword_list_that_is_not_one(self):
        check = self.check

        keywords = "интервал;граница;"
        good = check([("Language", "Български", "Deutsch"), ("PauseButton", "Пауза", "Pause"),
                      (None, keywords, "Intervall;Grenze;"), ("LowerBound", "50", "50"),
                      ("Preset", "%1 от %2", "%2: %1")])
        self.assertEqual((good.returncode, good.stderr), (0, ""))
        bad = check([("Language", "Български", "Deutsch"), ("PauseButton", "Пауза", "Пауза"),
                     ("KindFrame", "Вид интервал", "Вид интервал"), (None, keywords, "Intervall, Grenze"),
                     ("Preset", "%1 от %2", "%1 von %3")])
        self.assertEqual(bad.returncode, 1)
        faults = bad.stderr.splitlines()
        self.assertEqual(len(faults), 4, bad.stderr)
        self.assertIn('de.po:9: msgctxt "PauseButton" msgid "Пауза" is the Bulgarian original', faults[0])
        self.assertIn('msgctxt "KindFrame" msgid "Вид интервал" is the Bulgarian original', faults[1])
        self.assertIn('msgid "%s" is not a list of keywords' % keywords, faults[2])
        self.assertIn('msgctxt "Preset" msgid "%1 от %2" has the places %1 %2, and its translation \'%1 von %3\' others',
                      faults[3])
        # In a language of the same script an entry may well be the same.
        same_script = check([("Language", "Български", "Українська"), ("PauseButton", "Пауза", "Пауза")])
        self.assertEqual(same_script.returncode, 0, same_script.stderr)

    def test_the_check_names_each_entry_left_undone_or_broken_by_its_line(self):
        faults = self.check([("Language", "Български", "Deutsch\\nSprache"), ("PauseButton", "Пауза", ""),
                             ("ShowNumbersButton", "Изведи числа", "Zahlen\\nzeigen"),
                             ("TaskStatement", "ред\\nред", "Zeile\\nZeile")],
                            flags='\n#, fuzzy\nmsgctxt "KindFrame"\nmsgid "Вид интервал"\nmsgstr "Art"\n')
        self.assertEqual(faults.stderr.splitlines(), [
            '%s:5: msgctxt "Language" msgid "Български" is one line, and its translation \'Deutsch\\nSprache\' has a line break'
            % self.po,
            '%s:9: msgctxt "PauseButton" msgid "Пауза" has no translation' % self.po,
            '%s:13: msgctxt "ShowNumbersButton" msgid "Изведи числа" is one line, and its translation '
            '\'Zahlen\\nzeigen\' has a line break' % self.po,
            '%s:21: msgctxt "KindFrame" msgid "Вид интервал" is fuzzy: its translation \'Art\' waits for a look, '
            'then for its fuzzy mark to go' % self.po])
        # A catalogue that cannot be read is named in one line, and the others are still checked.
        with open(self.po, "a", encoding="utf-8") as catalogue:
            catalogue.write('\nnot a line of a catalogue\n')
        unreadable = subprocess.run([sys.executable, os.path.join(SOURCES, "tests", "helpers", "catalogue_check.py"),
                                     self.folder.name], capture_output=True, text=True)
        self.assertEqual(unreadable.returncode, 1)
        self.assertEqual(len(unreadable.stderr.splitlines()), 1, unreadable.stderr)
        self.assertTrue(unreadable.stderr.startswith(self.po + ": cannot be read: "), unreadable.stderr)


if __name__ == "__main__":
    SOURCES = os.path.abspath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(CatalogueTools)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
