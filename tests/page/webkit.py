"""WebKitGTK's MiniBrowser through WebDriver, on a virtual display of its own: the engine of Safari
and of GNOME Web, for the page's tests."""
import glob
import os

from selenium import webdriver
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service
from virtual_display import start_display, stop


class WebKit:
    """The browser (driver), its WebDriver server and its X display, which quit() ends together."""

    def __init__(self, window_size=(900, 800)):
        self.display, name = start_display(window_size)
        # The driver server starts the browser, on the display that it is given.
        self.service = Service(env=dict(os.environ, DISPLAY=name))
        self.service.start()
        options = Options()
        options.binary_location = glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")[0]
        options.add_argument("--automation")
        self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)

    def quit(self):
        self.driver.quit()
        self.service.stop()
        stop(self.display)
