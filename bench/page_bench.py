#!/usr/bin/env python3
"""The page as its users meet it, against a bare page (one label and one radio button), measured in
one run in headless Chromium, the two in turn: its size, part by part, and the cost of each language
(from a build of the page in English alone); its first contentful paint on a first open in a fresh
browser profile and on the same browser's second open; the time to its first number; and the first
open again over a slow network (DevTools' Slow 3G) and on a processor slowed four times.

    page_bench.py PAGE ENGLISH_ONLY_PAGE
"""
import functools
import http.server
import os
import re
import shutil
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from chromium import start_browser  # noqa: E402

ROUNDS = 9
SIZE_AIM = 90 * 1024
LANGUAGE_AIM = 3.5 * 1024
FIRST_OPEN_AIM = 1.4
SECOND_OPEN_AIM = 1.1
TICK_MILLISECONDS = 500
BARE_PAGE = """<!DOCTYPE html>
<html lang="bg"><head><meta charset="utf-8"><title>Ворналит</title></head>
<body><label>Ворналит</label><label><input type="radio" name="kind" checked>Под граница</label></body></html>
"""
# The first contentful paint, once there is one, and for the page the time of its first number.
PAINTED = """
var done = arguments[0];
(function wait() {
    var paint = performance.getEntriesByName('first-contentful-paint')[0];
    if (!paint) return setTimeout(wait, 5);
    done(paint.startTime);
})();"""
FIRST_NUMBER = """
var done = arguments[0];
(function wait() {
    var rows = [...document.querySelectorAll('#NumbersList li')];
    if (!rows.some(function (row) { return row.textContent.trim(); })) return setTimeout(wait, 1);
    done(performance.now());
})();"""
# DevTools' Slow 3G.
SLOW_3G = {"offline": False, "latency": 2000, "downloadThroughput": 50000, "uploadThroughput": 50000}


def sizes(page):
    text = open(page, encoding="utf-8").read()
    script = re.search(r"<script>(.*)</script>", text, re.S).group(1)
    # The compressed parts are the script's long strings, whose digits hold no quote.
    packed = sum(len(part) for part in re.findall(r'"([^"\\]{4096,})"', script))
    icon = re.search(r'<link rel="icon"[^>]*>', text).group(0)
    style = re.search(r"<style>(.*)</style>", text, re.S).group(1)
    parts = {
        "WebAssembly and pictures, compressed": packed,
        "its JavaScript glue and the page's own script": len(script.encode()) - packed,
        "the icon": len(icon.encode()),
        "style": len(style.encode()),
    }
    parts["the rest of the HTML (the messages)"] = len(text.encode()) - sum(parts.values())
    return len(text.encode()), parts


class Served:
    """The folder on this machine alone, as a school's site would serve the page: cached for an
    hour, so that a second open is a visit with the browser's cache warm, for both pages alike."""

    def __init__(self, folder):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def end_headers(self):
                self.send_header("Cache-Control", "max-age=3600")
                super().end_headers()

            def log_message(self, *arguments):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, name):
        return "http://127.0.0.1:%d/%s" % (self.server.server_port, name)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def opened(url, network=None, processor=1, first_number=False):
    """The first contentful paint of a first open in a fresh profile, of a second open, and the
    time to the first number, in milliseconds."""
    driver = start_browser()
    try:
        if network:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", network)
        if processor != 1:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": processor})
        driver.get(url)
        first = driver.execute_async_script(PAINTED)
        number = driver.execute_async_script(FIRST_NUMBER) if first_number else None
        driver.get(url)
        second = driver.execute_async_script(PAINTED)
        return first, second, number
    finally:
        driver.quit()


def judged(what, found, aim, against):
    print("%-40s %5.2fx %s (aim: within %.2fx)%s" % (what, found, against, aim, "" if found <= aim else "  MISSED"))


def main():
    page, english = (os.path.abspath(path) for path in sys.argv[1:3])
    total, parts = sizes(page)
    print("page size: %.1f KiB" % (total / 1024))
    for name, size in parts.items():
        print("  %-48s %7.1f KiB" % (name, size / 1024))
    # The messages for a browser that cannot run the page stand in every language.
    languages = len(set(re.findall(r'<p lang="([^"]+)"', open(page, encoding="utf-8").read())))
    per_language = (total - os.path.getsize(english)) / max(languages - 2, 1)  # beyond the original and English
    print("each language beyond English: %.2f KiB (%d languages; English alone %.1f KiB)"
          % (per_language / 1024, languages, os.path.getsize(english) / 1024))

    folder = tempfile.mkdtemp()
    served = Served(folder)
    try:
        shutil.copy(page, os.path.join(folder, "vornalit.html"))
        with open(os.path.join(folder, "bare.html"), "w", encoding="utf-8") as bare:
            bare.write(BARE_PAGE)
        cases = {"": {}, " over Slow 3G": {"network": SLOW_3G}, " on a processor 4x slower": {"processor": 4}}
        found = {}
        for case, conditions in cases.items():
            runs = {"page": [], "bare": []}
            for _ in range(ROUNDS if not case else 3):
                runs["page"].append(opened(served.url("vornalit.html"), first_number=not case, **conditions))
                runs["bare"].append(opened(served.url("bare.html"), **conditions))
            found[case] = {name: [statistics.median(run[part] for run in values) for part in (0, 1)]
                           + ([statistics.median(run[2] for run in values)] if name == "page" and not case else [])
                           for name, values in runs.items()}
    finally:
        served.close()
        shutil.rmtree(folder)

    print("first contentful paint, first open in a fresh profile and second open (median of %d, in ms):" % ROUNDS)
    for case, times in found.items():
        print("  %-40s page %7.1f and %7.1f, bare page %7.1f and %7.1f"
              % ("served" + case, times["page"][0], times["page"][1], times["bare"][0], times["bare"][1]))
    print("  first number: %.1f ms after navigation (the first tick comes %d ms after the window)"
          % (found[""]["page"][2], TICK_MILLISECONDS))
    print()
    judged("page size", total / SIZE_AIM, 1.0, "the aim of 90 KiB")
    judged("each language beyond English", per_language / LANGUAGE_AIM, 1.0, "the aim of 3.5 KiB")
    for case, times in found.items():
        judged("first open" + case, times["page"][0] / times["bare"][0], FIRST_OPEN_AIM, "the bare page")
        judged("second open" + case, times["page"][1] / times["bare"][1], SECOND_OPEN_AIM, "the bare page")
    first_number = found[""]["page"][2] / (found[""]["bare"][0] + TICK_MILLISECONDS)
    judged("first number", first_number, FIRST_OPEN_AIM, "the bare page's paint and one tick")


if __name__ == "__main__":
    main()
