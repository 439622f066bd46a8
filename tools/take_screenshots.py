#!/usr/bin/env python3
"""Takes the pictures that the AppStream metadata shows, from the real program and the real page:
the window in Bulgarian and in English at 150 % on a virtual X display, and the page on a phone in
headless Chromium, each within the 1000 x 700 that software centres ask for.

    take_screenshots.py PROGRAM PAGE FOLDER
"""
import os
import pathlib
import subprocess
import sys
import time

from chromium import start_browser
from virtual_display import start_display, stop, wait_for

# The same lesson in every picture: numbers between two bounds, drawn from one seed.
LESSON = {"kind": "between", "seed": "2026"}
ROLLING = 4  # seconds, for every row of the list to fill


def window(program, language, picture):
    display, name = start_display()
    environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LANGUAGE="", LANG="C.UTF-8")
    options = ["--%s=%s" % option for option in LESSON.items()]
    started = subprocess.Popen([program, "--language=" + language, "--zoom=150", *options], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def found():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "vornalit"], env=environment,
                                  capture_output=True, text=True).stdout.split()
        if not wait_for(found):
            sys.exit("take_screenshots.py: the window did not show")
        time.sleep(ROLLING)
        subprocess.run(["import", "-window", found()[0], picture], env=environment, check=True)
    finally:
        stop(started)
        stop(display)


def phone(page, picture):
    browser = start_browser(window_size=(360, 640))
    try:
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        query = "&".join("%s=%s" % option for option in LESSON.items())
        browser.get(page.resolve().as_uri() + "?" + query)
        time.sleep(ROLLING)
        browser.save_screenshot(str(picture))
    finally:
        browser.quit()


def main():
    program, page, folder = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    folder.mkdir(parents=True, exist_ok=True)
    for language in ("bg", "en"):
        window(program, language, folder / ("window-%s.png" % language))
    phone(page, folder / "page-phone.png")


if __name__ == "__main__":
    main()
