"""Measures the program in a real window: how long a second start takes to a still main menu, the most
memory it holds on the window test's way through a race and back, and the most in the first stage of a gift
hunt and of a fight. With --cores it measures instead the processor time of a main menu at rest and of a race,
as cores kept busy.

With --flights it flies instead the first stage of a race, a gift hunt and a fight in a window of the size
given, with the renderer held to eight threads, and tells for each the frames a second that the driver counted,
the processor time the program took, in cores, and the most memory it held. With --course it flies only race 1,
and tells the frames a second of each half second of its first six, while its course is in view and after.

Usage: window_figures.py PROGRAM [STARTS]
       window_figures.py --cores PROGRAM [SECONDS]
       window_figures.py PROGRAM --flights [WxH] [DISPLAY]
       window_figures.py PROGRAM --course [WxH] [DISPLAY]
The display is a free one, unless NORVANE_DISPLAY names one, such as ":25".
"""

import hashlib
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "journeys"))
from window_test import DESIGN_SIZE, Desktop, pass_screen, play, wait_until  # noqa: E402

STILL_SECONDS = 1.5  # a menu that has not changed for this long has finished sliding in
SETTLE_SECONDS = 3  # of a flight before it is measured, while its first pictures are made
MEASURED_SECONDS = 12
COURSE_SECONDS = 6  # from the start of race 1, whose course is in view for about the first three and a half
RENDER_THREADS = "8"
FLIGHTS = [("race", 180), ("gift hunt", 440), ("fight", 696)]  # and the x of the main menu's card


def menu_picture(desktop):
    """The cards of the main menu, without the twinkling sky above them."""
    rows = []
    for y in range(170, 540, 6):
        start = desktop.first_pixel + y * desktop.row_bytes
        rows.append(desktop.image[start + 60 * 4:start + 1080 * 4])
    return hashlib.md5(b"".join(rows)).digest()


def seconds_to_still_menu(desktop, program, data):
    start = time.monotonic()
    game = subprocess.Popen([program, "--data-dir", data], env=desktop.environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        last, changed = None, start
        while time.monotonic() - changed < STILL_SECONDS or not desktop.shows("blue", 880, 200):
            picture = menu_picture(desktop)
            if picture != last:
                last, changed = picture, time.monotonic()
            time.sleep(0.005)
        return changed - start
    finally:
        game.terminate()
        game.wait()


def peak_mebibytes(desktop, program, data, journey, quits=True):
    """Goes the journey, reading the program's resident memory as it goes. Unless the journey `quits` the
    program, it is stopped at the end."""
    game = subprocess.Popen([program, "--data-dir", data], env=desktop.environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = 0

    def watch():
        nonlocal peak
        while game.poll() is None:
            try:
                status = Path(f"/proc/{game.pid}/status").read_text()
                peak = max(peak, int(status.split("VmHWM:")[1].split()[0]))
            except (FileNotFoundError, IndexError, ProcessLookupError):
                pass
            time.sleep(0.1)

    watcher = threading.Thread(target=watch)
    watcher.start()
    try:
        journey(desktop)
        if quits:
            game.wait(60)
    finally:
        game.kill()
        watcher.join()
    return peak / 1024


def fly_first_stage(card_x):
    """From the first start into the first stage behind the main menu's card at `card_x`, for a few seconds."""
    def journey(desktop):
        shows, click = desktop.shows, desktop.click
        pass_screen("the language panel", lambda: shows("blue", 480, 478), lambda: (click(700, 320), click(480, 478)))
        pass_screen("the main menu", lambda: shows("blue", 880, 200), lambda: click(card_x, 330))
        pass_screen("the stage card", lambda: shows("amber", 780, 545), lambda: click(780, 545))
        pass_screen("the ready panel", lambda: shows("blue", 530, 330), lambda: click(568, 340))
        desktop.send("keydown", "Up", "sleep", 8, "keyup", "Up")
    return journey


def processor_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # user and system


def start_flight(desktop, program, data, size, card_x, counts, period=None):
    """The first stage behind the main menu's card at `card_x`, flown straight ahead from its start, with the
    driver counting the frames of each `period` seconds, or of its own period, into the folder `counts`."""
    environment = dict(desktop.environment, LP_NUM_THREADS=RENDER_THREADS, GALLIUM_HUD="fps",
                       GALLIUM_HUD_VISIBLE="false", GALLIUM_HUD_DUMP_DIR=counts)
    if period:
        environment["GALLIUM_HUD_PERIOD"] = str(period)
    game = subprocess.Popen([program, "--data-dir", data, "--size", f"{size[0]}x{size[1]}"], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shows, click = desktop.shows, desktop.click
        pass_screen("the language panel", lambda: shows("blue", 480, 478),
                    lambda: (click(700, 320), click(480, 478)))
        pass_screen("the main menu", lambda: shows("blue", 880, 200), lambda: click(card_x, 330))
        pass_screen("the stage card", lambda: shows("amber", 780, 545), lambda: click(780, 545))
        pass_screen("the ready panel", lambda: shows("blue", 530, 330), lambda: click(568, 340))
        desktop.send("keydown", "Up")
    except BaseException:
        game.kill()
        game.wait()
        raise
    return game


def counted_rates(counts):
    return [float(rate) for rate in (Path(counts) / "fps").read_text().split()]


def flight_figures(desktop, program, size, card_x):
    """Frames a second, cores and MiB at most, in the first stage behind the main menu's card at `card_x`."""
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as counts:
        game = start_flight(desktop, program, data, size, card_x, counts)
        try:
            time.sleep(SETTLE_SECONDS)
            counted = len(counted_rates(counts))
            started, cpu = time.monotonic(), processor_seconds(game.pid)
            time.sleep(MEASURED_SECONDS)
            cores = (processor_seconds(game.pid) - cpu) / (time.monotonic() - started)
            rates = counted_rates(counts)[counted:]
            desktop.send("keyup", "Up")
            peak = int(Path(f"/proc/{game.pid}/status").read_text().split("VmHWM:")[1].split()[0]) / 1024
            return statistics.median(rates), cores, peak
        finally:
            game.kill()
            game.wait()


def course_rates(program, size, display):
    """Race 1 from its start: the frames a second that the driver counted in each half second of the first six,
    while the course is in view and after."""
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as data, \
            tempfile.TemporaryDirectory() as counts, Desktop(folder, size, display) as desktop:
        game = start_flight(desktop, program, data, size, FLIGHTS[0][1], counts, 0.5)
        try:
            counted = len(counted_rates(counts))
            time.sleep(COURSE_SECONDS)
            rates = counted_rates(counts)[counted:counted + int(COURSE_SECONDS * 2)]
            desktop.send("keyup", "Up")
        finally:
            game.kill()
            game.wait()
        print(f"race 1 at {size[0]} x {size[1]}, each half second: " + " ".join(f"{rate:.0f}" for rate in rates),
              flush=True)


def measure_flights(program, size, display):
    with tempfile.TemporaryDirectory() as folder, Desktop(folder, size, display) as desktop:
        for name, card_x in FLIGHTS:
            rate, cores, peak = flight_figures(desktop, program, size, card_x)
            print(f"{name} at {size[0]} x {size[1]}: {rate:.1f} frames/s, {cores:.2f} cores, {peak:.0f} MiB",
                  flush=True)


def busy_cores(game, seconds):
    """The processor time that the game takes over `seconds`, divided by them."""
    start, begun = processor_seconds(game.pid), time.monotonic()
    time.sleep(seconds)
    return (processor_seconds(game.pid) - start) / (time.monotonic() - begun)


def cores(desktop, program, seconds):
    """A main menu at rest, then the first race flown straight ahead."""
    shows, click = desktop.shows, desktop.click
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([program, "--data-dir", data], env=desktop.environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            pass_screen("the language panel", lambda: shows("blue", 480, 478), lambda: (click(700, 320), click(480, 478)))
            time.sleep(STILL_SECONDS * 2)
            print(f"a main menu at rest: {busy_cores(game, seconds):.2f} cores", flush=True)
            pass_screen("the main menu", lambda: shows("blue", 880, 200), lambda: click(180, 330))
            pass_screen("the stage card", lambda: shows("amber", 780, 545), lambda: click(780, 545))
            pass_screen("the ready panel", lambda: shows("green", 200, 560) and shows("blue", 530, 330),
                        lambda: click(568, 340))
            assert wait_until(lambda: shows("blue", 84, 34), 60), "the flight did not begin"
            desktop.send("keydown", "Up", "sleep", 1)
            print(f"race 1: {busy_cores(game, seconds):.2f} cores", flush=True)
            desktop.send("keyup", "Up")
        finally:
            game.terminate()
            game.wait()


def usage_error(reason):
    """Ends with the reason and the usage, before anything is started."""
    usage = __doc__[__doc__.index("Usage:"):]
    print(f"window_figures.py: {reason}\n\n{usage}", end="", file=sys.stderr)
    sys.exit(2)


def check_call():
    """Prints the usage for --help, and refuses a call whose program is missing or is no program."""
    if "--help" in sys.argv or "-h" in sys.argv:
        print(__doc__, end="")
        sys.exit(0)
    words = [word for word in sys.argv[1:] if word not in ("--cores", "--course", "--flights")]
    if not words:
        usage_error("name the program to measure")
    if not (os.path.isfile(words[0]) and os.access(words[0], os.X_OK)):
        usage_error(f"{words[0]} is no program")


def main():
    check_call()
    for mode, measure in [("--course", course_rates), ("--flights", measure_flights)]:
        if mode in sys.argv:
            words = [word for word in sys.argv[1:] if word != mode]
            size = tuple(map(int, words[1].split("x"))) if len(words) > 1 else DESIGN_SIZE
            return measure(words[0], size, words[2] if len(words) > 2 else os.environ.get("NORVANE_DISPLAY"))
    if sys.argv[1] == "--cores":
        with tempfile.TemporaryDirectory() as folder, \
                Desktop(folder, display=os.environ.get("NORVANE_DISPLAY")) as desktop:
            cores(desktop, sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 10)
        return
    program, starts = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as data, \
            Desktop(folder, display=os.environ.get("NORVANE_DISPLAY")) as desktop:
        print(f"peak memory, a race and back: {peak_mebibytes(desktop, program, data, play):.0f} MiB", flush=True)
        for name, card_x in [("a gift hunt", 440), ("a fight", 696)]:
            with tempfile.TemporaryDirectory() as fresh:
                peak = peak_mebibytes(desktop, program, fresh, fly_first_stage(card_x), quits=False)
            print(f"peak memory, {name}: {peak:.0f} MiB", flush=True)
        times = sorted(seconds_to_still_menu(desktop, program, data) for _ in range(starts))
        print(f"launch to a still main menu: median {times[len(times) // 2]:.2f} s, "
              f"slowest {times[-1]:.2f} s", flush=True)


if __name__ == "__main__":
    main()
