#!/usr/bin/env python3
"""The page's size, part by part, and its start-up against a bare page, both measured in one run
in headless Chromium: from navigation until the window is ready (the first kind chosen) and
painted, median of many fresh loads of each, alternating.

    page_bench.py PAGE
"""
import base64
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from chromium import start_browser  # noqa: E402

ROUNDS = 31
SIZE_AIM = 128 * 1024
TIME_AIM = 1.10
BARE_PAGE = """<!DOCTYPE html>
<html lang="bg"><head><meta charset="utf-8"><title>Ворналит</title></head>
<body><label>Ворналит</label><label><input type="radio" name="kind" checked>Под граница</label></body></html>
"""
# Waits until the first option is chosen, then for the frame after it to be painted.
READY_AND_PAINTED = """
var done = arguments[0];
(function wait() {
    if (!document.querySelector('input[type=radio]:checked')) return requestAnimationFrame(wait);
    requestAnimationFrame(function () { setTimeout(function () { done(performance.now()); }, 0); });
})();"""


def sizes(page):
    text = open(page, encoding="utf-8").read()
    script = re.search(r"<script>(.*)</script>", text, re.S).group(1)
    wasm = re.search(r"atob\(['\"]([A-Za-z0-9+/=]*)['\"]\)", script).group(1)
    pictures = "".join(re.findall(r"data-(?:drawing|words-[\w-]+)='[^']*'", text))  # the drawing, every language's words
    icon = re.search(r'<link rel="icon"[^>]*>', text).group(0)
    style = re.search(r"<style>(.*)</style>", text, re.S).group(1)
    parts = {
        "WebAssembly (base64)": len(wasm),
        "its JavaScript glue and the page's own script": len(script.encode()) - len(wasm),
        "the pictures and the icon": len(pictures.encode()) + len(icon.encode()),
        "style": len(style.encode()),
    }
    parts["the rest of the HTML"] = len(text.encode()) - sum(parts.values())
    return len(text.encode()), len(base64.b64decode(wasm)), parts


def start_up(driver, url):
    driver.get(url)
    return driver.execute_async_script(READY_AND_PAINTED)


def main():
    page = os.path.abspath(sys.argv[1])
    total, wasm_bytes, parts = sizes(page)
    print("page size: %.1f KiB (the WebAssembly itself %.1f KiB)" % (total / 1024, wasm_bytes / 1024))
    for name, size in parts.items():
        print("  %-48s %7.1f KiB" % (name, size / 1024))

    folder = tempfile.mkdtemp()
    try:
        shutil.copy(page, os.path.join(folder, "vornalit.html"))
        with open(os.path.join(folder, "bare.html"), "w", encoding="utf-8") as bare:
            bare.write(BARE_PAGE)
        driver = start_browser()
        try:
            times = {"page": [], "bare": []}
            for _ in range(ROUNDS):
                for name, file in (("page", "vornalit.html"), ("bare", "bare.html")):
                    times[name].append(start_up(driver, "file://" + os.path.join(folder, file)))
        finally:
            driver.quit()
    finally:
        shutil.rmtree(folder)

    page_ms, bare_ms = statistics.median(times["page"]), statistics.median(times["bare"])
    print("start-up, navigation to the window ready and painted (median of %d): page %.1f ms, bare page %.1f ms"
          % (ROUNDS, page_ms, bare_ms))
    print("%-32s %5.2fx the aim of 128 KiB%s" % ("page size", total / SIZE_AIM,
                                                  "" if total <= SIZE_AIM else "  MISSED"))
    print("%-32s %5.2fx the bare page (aim: within %.2fx)%s" % ("start-up time", page_ms / bare_ms, TIME_AIM,
                                                               "" if page_ms / bare_ms <= TIME_AIM else "  MISSED"))


if __name__ == "__main__":
    main()
