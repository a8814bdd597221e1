#!/usr/bin/python3
"""A camera that films a clock, served by the GStreamer RTSP server from Debian's packages.

It draws the test card of test_card.cpp, four coloured quarters and a band across the middle, but the band
spells the time at which the picture was taken: the milliseconds of the monotonic clock, which every process
on the machine shares, modulo 2^20. Whoever reads the band back knows how old the picture is.

The pipeline is set up as a drone's camera would be: pictures go to the encoder the moment they are drawn,
nothing waits in a queue, and x264 encodes without looking ahead. Every viewer shares one encoder.

    clock_camera.py PORT [WIDTH HEIGHT FPS KEY_INTERVAL]   serves rtsp://127.0.0.1:PORT/live (0: any port)
    clock_camera.py --check                                 exits 0 when all it needs is installed

Once it listens it prints "listening PORT" and then serves until it is killed, or until its standard input
closes: so it ends with whoever started it, however that ended.
"""

import os
import sys
import threading
import time

try:
    import gi

    gi.require_version("Gst", "1.0")
    gi.require_version("GstRtspServer", "1.0")
    from gi.repository import GLib, Gst, GstRtspServer
except (ImportError, ValueError) as missing:
    print(f"the GStreamer RTSP server is not installed: {missing}", file=sys.stderr)
    sys.exit(3)

NEEDED_ELEMENTS = ("appsrc", "x264enc", "rtph264pay")
BAND_BITS = 20  # as in test_card.cpp
QUARTER_COLOURS = ((200, 40, 40), (40, 180, 60), (40, 60, 200), (220, 200, 40))
BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def yuv(colour):
    """Limited-range BT.709, the colour space of high-definition television."""
    r, g, b = colour
    luma = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return (round(16 + luma * 219 / 255), round(128 + (b - luma) / 1.8556 * 224 / 255),
            round(128 + (r - luma) / 1.5748 * 224 / 255))


class Card:
    """The planes of an I420 picture, all but the band drawn once."""

    def __init__(self, width, height):
        self.planes = []
        for plane, (w, h) in enumerate(((width, height), (width // 2, height // 2), (width // 2, height // 2))):
            halves = [bytes([yuv(c)[plane]]) for c in QUARTER_COLOURS]
            top = (halves[0] * (w // 2) + halves[1] * (w - w // 2)) * (h // 2)
            bottom = (halves[2] * (w // 2) + halves[3] * (w - w // 2)) * (h - h // 2)
            band_from, band_to = int(0.45 * h), int(0.55 * h)
            whole = top + bottom
            self.planes.append((w, whole[:band_from * w], band_to - band_from, whole[band_to * w:], plane))

    def draw(self, number):
        """The picture's bytes, with `number` spelled in the band."""
        out = []
        for w, above, rows, below, plane in self.planes:
            levels = (bytes([yuv(BLACK)[plane]]), bytes([yuv(WHITE)[plane]]))
            row = b"".join(levels[number >> bit & 1] * (w * (bit + 1) // BAND_BITS - w * bit // BAND_BITS)
                           for bit in range(BAND_BITS))
            out += [above, row * rows, below]
        return b"".join(out)


class Filming:
    """Feeds pictures to the media's source at the camera's rate, for as long as the media lives."""

    def __init__(self, source, card, fps):
        self.source, self.card, self.period = source, card, 1 / fps
        self.running = True
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        due = time.monotonic()
        while self.running:
            due = max(due + self.period, time.monotonic())
            time.sleep(max(0.0, due - time.monotonic()))
            taken = time.monotonic_ns() // 1_000_000 % (1 << BAND_BITS)
            picture = Gst.Buffer.new_wrapped(self.card.draw(taken))
            if self.source.emit("push-buffer", picture) != Gst.FlowReturn.OK:
                return


def serve(port, width, height, fps, key_interval):
    card = Card(width, height)
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(
        f"( appsrc name=card is-live=true do-timestamp=true format=time block=false max-buffers=1 "
        f"leaky-type=downstream caps=video/x-raw,format=I420,width={width},height={height},framerate={fps}/1,colorimetry=bt709 "
        f"! x264enc tune=zerolatency speed-preset=ultrafast key-int-max={key_interval} bitrate=4000 "
        f"! rtph264pay name=pay0 pt=96 config-interval=-1 )")
    factory.set_shared(True)
    factory.set_latency(0)

    filming = []

    def on_configure(_, media):
        film = Filming(media.get_element().get_by_name("card"), card, fps)
        filming.append(film)
        media.connect("unprepared", lambda *_: setattr(film, "running", False))

    factory.connect("media-configure", on_configure)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(str(port))
    server.get_mount_points().add_factory("/live", factory)
    server.attach(None)
    print("listening", server.get_bound_port(), flush=True)
    threading.Thread(target=lambda: (sys.stdin.buffer.read(), os._exit(0)), daemon=True).start()
    GLib.MainLoop().run()


def main():
    Gst.init(None)
    missing = [name for name in NEEDED_ELEMENTS if not Gst.ElementFactory.find(name)]
    if missing:
        print(f"GStreamer lacks the elements {', '.join(missing)}", file=sys.stderr)
        sys.exit(3)
    if sys.argv[1:] == ["--check"]:
        return
    numbers = [int(arg) for arg in sys.argv[1:]]
    serve(*(numbers + [0, 1280, 720, 30, 15][len(numbers):]))


if __name__ == "__main__":
    main()
