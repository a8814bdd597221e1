"""Bakes the sprite atlases and the loose textures. Only what has changed is drawn again.

Usage: bake_sprites.py SOURCE_FOLDER BUILD_FOLDER WORK_FOLDER

WORK_FOLDER/generated is read as a second SOURCE_FOLDER, for drawings that a build step writes.
"""

import hashlib
import json
import shutil
import sys
from collections import Counter
from pathlib import Path

from sprites.drawings import ArtError, Library, parse, read_sprites
from sprites.fades import even_fade
from sprites.packing import pack
from sprites.rendering import Renderer

ATLASES = Path("Prefabs/Atlas")
TEXTURES = Path("Textures")
LIBRARY = Path("Art")
OWN_SOURCES = [Path(__file__), *sorted(Path(__file__).parent.glob("sprites/*.py"))]


def write_atlas(sprites, renderer, target):
    index = {"pages": [], "sprites": []}
    for number, page in enumerate(pack(sprites)):
        index["pages"].append(f"page{number}.png")
        renderer.draw_page(page, target / index["pages"][-1])
        for sprite, x, y in page.places:
            entry = {"name": sprite.name, "page": number, "x": x, "y": y, "width": sprite.width,
                     "height": sprite.height, "scale": sprite.scale, "slice": sprite.slice}
            if fade := even_fade(renderer.picture(sprite)):
                entry["fade"] = fade
            index["sprites"].append(entry)
    (target / "atlas.json").write_text(json.dumps(index), encoding="utf-8")


def write_textures(sprites, renderer, target):
    for sprite in sprites:
        shutil.copyfile(renderer.picture(sprite), target / f"{sprite.name}.png")


class Baker:
    def __init__(self, source, build, work):
        self.sources = [source, work / "generated"]
        self.build = build
        self.work = work

    def bake_all(self):
        atlases = {ATLASES / folder.name for source in self.sources for folder in (source / ATLASES).glob("*/")}
        for folder in sorted(atlases):
            self.bake(folder, write_atlas)
        self.bake(TEXTURES, write_textures)

    def drawings(self, folder):
        return [file for source in self.sources for file in sorted((source / folder).glob("*.svg"))]

    def bake(self, folder, write):
        files, shared = self.drawings(folder), self.drawings(LIBRARY)
        target, cache = self.build / folder, self.work / "cache" / folder
        stamp = cache / "inputs.sha1"
        inputs = b"".join(file.name.encode() + file.read_bytes() for file in files + shared + OWN_SOURCES)
        digest = hashlib.sha1(inputs).hexdigest()
        if target.exists() and stamp.exists() and stamp.read_text() == digest:
            return

        library = Library(map(parse, shared))
        sprites = [sprite for file in files for sprite in read_sprites(file, library)]
        for name, count in Counter(sprite.name for sprite in sprites).items():
            if count > 1:
                raise ArtError(f"{folder}: {count} sprites are named {name}")

        stamp.unlink(missing_ok=True)
        renderer = Renderer(cache)
        renderer.draw_sprites(sprites)
        target.mkdir(parents=True, exist_ok=True)
        for old in target.glob("*.png"):
            old.unlink()
        write(sprites, renderer, target)
        stamp.write_text(digest)


if __name__ == "__main__":
    try:
        Baker(*map(Path, sys.argv[1:4])).bake_all()
    except ArtError as error:
        sys.exit(f"error: {error}")
