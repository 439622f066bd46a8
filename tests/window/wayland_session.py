#!/usr/bin/env python3
"""Runs a command in a Wayland session of its own: Weston's headless backend with its desktop
shell, which lets the command take screenshots.

    wayland_session.py COMMAND...
"""
import os
import subprocess
import sys
import tempfile
import time

from virtual_display import stop


def main():
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-test",
                           QT_QPA_PLATFORM="wayland")
        environment.pop("DISPLAY", None)
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=wayland-test",
                                   "--width=1280", "--height=1024", "--idle-time=0", "--debug"],
                                  env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            socket = os.path.join(runtime, "wayland-test")
            for _ in range(100):
                if os.path.exists(socket):
                    break
                time.sleep(0.1)
            time.sleep(1)  # the shell's panel
            return subprocess.run(sys.argv[1:], env=environment, cwd=runtime).returncode
        finally:
            stop(weston)


if __name__ == "__main__":
    sys.exit(main())
