"""Plays the real program in a real window: first start, into a race, a short flight, and out again by Escape.

It knows each screen by the colour of a spot that only that screen has there.

Usage: window_test.py PROGRAM
The display is a free one, unless NORVANE_DISPLAY names one, such as ":25".
"""

import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 90  # the program runs under sanitizers, beside other tests
RETRY_SECONDS = 6  # a panel ignores clicks while it slides in

HUES = {
    "blue": lambda r, g, b: b > 180 and r < 70,
    "amber": lambda r, g, b: r > 200 and g > 120 and b < 110,
    "green": lambda r, g, b: g > 80 and g > r and g > 1.5 * b,
}


DESIGN_SIZE = (1136, 640)  # the game's own layout, in which places on the screen are given here


class Desktop:
    """A virtual screen of the window's size, whose pixels can be read. Places on it are given as on a screen of
    the design size, and scaled to its own."""

    def __init__(self, folder, size=DESIGN_SIZE, display=None):
        """On a free display, unless one such as ":25" is named."""
        self.scale = (size[0] / DESIGN_SIZE[0], size[1] / DESIGN_SIZE[1])
        self.server = subprocess.Popen(
            ["Xvfb", display or "-displayfd", *([] if display else ["1"]), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-fbdir", folder, "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if display:
            socket = Path("/tmp/.X11-unix") / f"X{display.lstrip(':')}"
            wait_until(lambda: socket.exists() and (Path(folder) / "Xvfb_screen0").exists(), PATIENCE_SECONDS)
        else:
            display = ":" + self.server.stdout.readline().strip()  # once it is ready
        self.environment = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                                LSAN_OPTIONS=f"suppressions={Path(__file__).resolve().with_name('leaks.supp')}")
        with open(Path(folder) / "Xvfb_screen0", "rb") as file:
            self.image = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">20I", self.image[:80])  # XWD
        self.first_pixel = header[0] + 12 * header[19]
        self.row_bytes = header[12]

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.close()

    def close(self):
        """Stops the virtual screen."""
        self.server.terminate()
        self.server.wait()

    def place(self, x, y):
        return round(x * self.scale[0]), round(y * self.scale[1])

    def shows(self, hue, x, y):
        x, y = self.place(x, y)
        start = self.first_pixel + y * self.row_bytes + x * 4
        blue, green, red = self.image[start:start + 3]
        return HUES[hue](red, green, blue)

    def send(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def click(self, x, y):
        self.send("mousemove", *self.place(x, y), "sleep", 0.1, "click", 1)


def wait_until(condition, seconds):
    """Whether the condition held at one look before the time ran out. It is not asked again once it has held:
    a pixel of a screen that slides in, or that is read while it is being drawn, may differ at the next look."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def pass_screen(name, is_shown, act):
    """Waits for a screen, and acts on it until it has gone."""
    print(name, flush=True)
    assert wait_until(is_shown, PATIENCE_SECONDS), f"{name} did not appear"
    time.sleep(1)
    for _ in range(PATIENCE_SECONDS // RETRY_SECONDS):
        act()
        if wait_until(lambda: not is_shown(), RETRY_SECONDS):
            return
    raise AssertionError(f"{name} did not answer")


def cover_and_uncover(desktop, name, is_shown):
    """Hides the window of a screen at rest and shows it again, which must draw it anew."""
    print(f"{name}, hidden and shown again", flush=True)
    assert wait_until(is_shown, PATIENCE_SECONDS), f"{name} did not appear"
    time.sleep(2)
    desktop.send("search", "--name", "Norvane FPV", "windowunmap", "--sync")
    assert wait_until(lambda: not is_shown(), RETRY_SECONDS), "the window did not hide"
    desktop.send("search", "--name", "Norvane FPV", "windowmap", "--sync", "windowfocus", "--sync")
    assert wait_until(is_shown, RETRY_SECONDS), f"{name} was not drawn again when its window was shown"


def play(desktop):
    shows, click = desktop.shows, desktop.click
    main_menu = lambda: shows("blue", 880, 200)
    stage_card = lambda: shows("amber", 780, 545)

    def fly_and_pause():
        desktop.send("keydown", "Up", "sleep", 2, "keyup", "Up")
        click(1098, 34)

    pass_screen("the language panel", lambda: shows("blue", 480, 478), lambda: (click(700, 320), click(480, 478)))
    cover_and_uncover(desktop, "the main menu", main_menu)
    pass_screen("the main menu", main_menu, lambda: click(180, 330))
    pass_screen("the stage card", stage_card, lambda: click(780, 545))
    pass_screen("the ready panel", lambda: shows("green", 200, 560) and shows("blue", 530, 330), lambda: click(568, 340))
    pass_screen("the flight", lambda: shows("blue", 84, 34), fly_and_pause)
    pass_screen("the pause panel", lambda: shows("blue", 700, 330), lambda: click(375, 365))
    pass_screen("the stage card again", stage_card, lambda: click(50, 50))
    pass_screen("the main menu again", main_menu, lambda: desktop.send("key", "Escape"))
    pass_screen("the quit question", lambda: shows("blue", 610, 408), lambda: click(610, 408))


def main():
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryFile("w+") as log:
        desktop = Desktop(folder, display=os.environ.get("NORVANE_DISPLAY"))
        game = subprocess.Popen([sys.argv[1], "--data-dir", folder], env=desktop.environment,
                                stdout=subprocess.DEVNULL, stderr=log)
        try:
            play(desktop)
            assert game.wait(PATIENCE_SECONDS) == 0, "the program did not end cleanly"
        finally:
            game.kill()
            desktop.close()
            log.seek(0)
            complaints = log.read()
            print(complaints)
        assert "error:" not in complaints and "exception:" not in complaints
        assert (Path(folder) / "playerdata.bin").exists()


if __name__ == "__main__":
    main()
