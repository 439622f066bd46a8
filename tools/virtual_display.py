"""A virtual X display of a test's own, for the tests that drive the real program."""
import os
import subprocess
import time


def start_display(size=(1280, 1024)):
    """Xvfb on the first free display, once it is ready: the server and the display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size,
                               "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        return server, ":" + display.readline().strip()


def stop(process):
    """Ends the process, forcibly if it does not end within ten seconds."""
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_for(condition, seconds=60):
    """Whether the condition holds within the seconds, asked five times a second. The wait ends as
    soon as it holds; the deadline, as long as a machine loaded by parallel builds may take to start
    a program, only ends a wait for what never comes."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True
