"""Arranges sprites on as few pixels as it can."""

from dataclasses import dataclass, field

from .drawings import ArtError

PAGE_LIMIT = 2048  # the largest texture that every OpenGL ES 3.0 device takes
PADDING = 2  # pixels around each sprite, so that filtering never reads a neighbour
WIDTH_STEP = 32
SIZE_MEASURES = [lambda sprite: (sprite.height, sprite.width), lambda sprite: (sprite.width, sprite.height)]


@dataclass
class Page:
    """A page that fills from the top. `skyline` lists (x, y): from x rightwards, y is the first free row."""

    limit: int
    width: int = 0
    height: int = 0
    places: list = field(default_factory=list)  # (sprite, x, y)
    skyline: list = field(default_factory=lambda: [(0, 0)])

    def add(self, sprite):
        """Puts the sprite as high as it goes. False if there is no room."""
        width, height = sprite.width + 2 * PADDING, sprite.height + 2 * PADDING
        spots = [(max(y for x, y in self.skyline if left <= x < left + width), left)
                 for left, _ in self.skyline if left + width <= self.limit]
        top, left = min(spots, default=(PAGE_LIMIT, 0))
        if top + height > PAGE_LIMIT:
            return False
        right = left + width
        beyond = [y for x, y in self.skyline if x <= right][-1]
        kept = [(x, y) for x, y in self.skyline if not left <= x <= right]
        self.skyline = sorted([*kept, (left, top + height), (right, beyond)])
        self.width, self.height = max(self.width, right), max(self.height, top + height)
        self.places.append((sprite, left + PADDING, top + PADDING))
        return True


def fill_pages(sprites, limit):
    pages = []
    for sprite in sprites:
        if not any(page.add(sprite) for page in pages):
            pages.append(Page(limit))
            pages[-1].add(sprite)
    return pages


def pack(sprites):
    """Tries many page widths, largest sprites first, and keeps the fewest pages, then the fewest pixels."""
    for sprite in sprites:
        if max(sprite.width, sprite.height) + 2 * PADDING > PAGE_LIMIT:
            raise ArtError(f"{sprite.name} is larger than a page")
    orders = [sorted(sprites, key=size, reverse=True) for size in SIZE_MEASURES]
    narrowest = max((sprite.width for sprite in sprites), default=0) + 2 * PADDING
    attempts = (fill_pages(order, limit) for order in orders for limit in range(PAGE_LIMIT, narrowest - 1, -WIDTH_STEP))
    return min(attempts, key=lambda pages: (len(pages), sum(page.width * page.height for page in pages)))
