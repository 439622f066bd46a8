"""Headless Chromium through WebDriver, as the page's tests and benchmark use it."""
import math
import os
import shutil

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start_browser(window_size=(900, 800), zoom=1.0, environment=None, language="bg", fonts=None):
    """A browser whose windows are of the given size, that open pages at the given browser zoom and
    that asks for pages in the given language (the reader's languages, most wanted first, separated by
    commas); environment, if given, is added to the browser's own (a font configuration, say), and
    fonts are the reader's font settings ({"minimum_font_size": 24}, {"default_font_size": 32})."""
    options = webdriver.ChromeOptions()
    # Without the background services Chromium would try, and fail, to reach the network.
    for argument in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=%d,%d" % window_size):
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium does not start as root with its sandbox
    options.add_argument("--lang=" + language.split(",")[0])
    preferences = {"intl": {"accept_languages": language}, "webkit": {"webprefs": fonts or {}}}
    if zoom != 1.0:
        # Chromium keeps a zoom as a level, 1.2 to the power of the level.
        preferences["partition"] = {"default_zoom_level": {"x": math.log(zoom) / math.log(1.2)}}
    options.add_experimental_option("prefs", preferences)
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service(shutil.which("chromedriver"), env=dict(os.environ, **(environment or {})))
    return webdriver.Chrome(service=service, options=options)
