"""Draws sprites and pages with rsvg-convert."""

import hashlib
import subprocess
from concurrent.futures import ThreadPoolExecutor
from os import cpu_count

from .drawings import SVG_NAMESPACE, ArtError


def convert(source, target, width, height):
    unfinished = target.with_suffix(".part")  # an interrupted build must not leave half a picture
    result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", unfinished, source],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise ArtError(f"{source}: {result.stderr.strip()}")
    unfinished.replace(target)


def placed_image(file, sprite, x, y):
    """The picture at (x, y) with its edges repeated one pixel outwards, so that a stretched sprite
    keeps a crisp edge under filtering."""
    def spans(size):  # (where on the page, where in the picture, length)
        return [(-1, 0, 1), (0, 0, size), (size, size - 1, 1)]

    image = f'<image href="{file.name}" width="{sprite.width}" height="{sprite.height}"/>'
    return "".join(f'<svg x="{x + dx}" y="{y + dy}" width="{w}" height="{h}" viewBox="{u} {v} {w} {h}">{image}</svg>'
                   for dx, u, w in spans(sprite.width) for dy, v, h in spans(sprite.height))


class Renderer:
    """Keeps each sprite's picture in `folder` under a digest of its document, and draws only what is new."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def picture(self, sprite):
        digest = hashlib.sha1(sprite.document.encode()).hexdigest()[:12]
        return self.folder / f"{sprite.name}.{digest}.png"

    def draw_sprites(self, sprites):
        wanted = {self.picture(sprite): sprite for sprite in sprites}
        for stale in set(self.folder.glob("*.png")) - set(wanted):
            stale.unlink()
        missing = [(sprite.document, file, sprite) for file, sprite in wanted.items() if not file.exists()]
        with ThreadPoolExecutor(cpu_count()) as pool:
            list(pool.map(lambda job: self._draw(*job), missing))

    def draw_page(self, page, target):
        images = "".join(placed_image(self.picture(sprite), sprite, x, y) for sprite, x, y in page.places)
        self._draw(f'<svg xmlns="{SVG_NAMESPACE}" width="{page.width}" height="{page.height}">{images}</svg>',
                   target, page)

    def _draw(self, document, target, size):
        source = self.folder / target.with_suffix(".svg").name
        source.write_text(document, encoding="utf-8")
        convert(source, target, size.width, size.height)
        source.unlink()
