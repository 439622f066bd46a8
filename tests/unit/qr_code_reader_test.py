#!/usr/bin/env python3
"""The share tool's QR codes read by a phone's reader (zbarimg): at every level of correction, the
longest text of every version, 1 to 40, reads back whole.

    qr_code_reader_test.py QR_CODE_PICTURES
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

PICTURES = ""  # from the command line


class QrCode(unittest.TestCase):
    def test_every_version_at_every_level_reads_back(self):
        with tempfile.TemporaryDirectory() as folder:
            for level in "LMQH":
                subprocess.run([PICTURES, level, folder], check=True)
            texts = sorted(pathlib.Path(folder).glob("*.txt"))
            self.assertEqual(len(texts), 4 * 40)
            for text in texts:
                with self.subTest(code=text.stem):
                    read = subprocess.run(["zbarimg", "--raw", "-q", "-Sdisable", "-Sqrcode.enable",
                                           str(text.with_suffix(".pbm"))], capture_output=True)
                    self.assertEqual(read.stdout.decode().rstrip("\n"), text.read_text())


if __name__ == "__main__":
    PICTURES = sys.argv.pop(1)
    unittest.main()
