"""Runs the sprite baker on small drawings and reads what it wrote."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BAKER = Path(__file__).parents[2] / "tools/bake/bake_sprites.py"
ATLAS = "Prefabs/Atlas/Test"
SHARED = '<svg><palette red="#f00"/><defs><rect id="fill" width="9999" height="9999" fill="$ink"/></defs></svg>'


def read_png(path):
    """The rows of an 8-bit RGB or RGBA picture, as lists of (r, g, b)."""
    data = path.read_bytes()
    width, height, _, colour_type = struct.unpack(">IIBB", data[16:26])
    step, packed, at = 4 if colour_type == 6 else 3, b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        packed += data[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    raw, stride = zlib.decompress(packed), width * step + 1
    rows, above = [], bytes(stride + step)
    for start in range(0, height * stride, stride):
        row = bytearray(step) + raw[start + 1:start + stride]
        for i in range(step, len(row)):
            left, up, corner = row[i - step], above[i], above[i - step]
            paeth = min(left, up, corner, key=lambda value: abs(left + up - corner - value))
            row[i] = (row[i] + (0, left, up, (left + up) // 2, paeth)[raw[start]]) % 256
        rows.append([tuple(row[i:i + 3]) for i in range(step, len(row), step)])
        above = row
    return rows


def block(name, ink="$red", size='width="4" height="4"'):
    return f'<svg id="{name}" {size}><variant ink="{ink}"/><use href="#fill"/></svg>'


class BakeSpritesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.write("source/Art/shared.svg", SHARED)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def bake(self, *drawings):
        self.write(f"source/{ATLAS}/sheet.svg", f"<svg>{''.join(drawings)}</svg>")
        folders = [self.root / name for name in ("source", "build", "work")]
        return subprocess.run([sys.executable, "-B", BAKER, *folders], capture_output=True, text=True)

    def baked(self):
        index = json.loads((self.root / "build" / ATLAS / "atlas.json").read_text())
        return {sprite["name"]: sprite for sprite in index["sprites"]}

    def colours_in_and_around(self, name):
        sprite = self.baked()[name]
        rows = read_png(self.root / "build" / ATLAS / f"page{sprite['page']}.png")
        return {pixel for row in rows[sprite["y"] - 1:sprite["y"] + sprite["height"] + 1]
                for pixel in row[sprite["x"] - 1:sprite["x"] + sprite["width"] + 1]}

    def test_every_sprite_lies_where_the_index_says_with_its_edges_repeated(self):
        sizes = [(3 + i * 7 % 11, 2 + i * 5 % 13) for i in range(12)]
        self.bake(*(block(f"s{i}", f"rgb({i + 1},0,9)", f'width="{w}" height="{h}"') for i, (w, h) in enumerate(sizes)))
        for i, (width, height) in enumerate(sizes):
            sprite = self.baked()[f"s{i}"]
            self.assertEqual((sprite["width"], sprite["height"]), (2 * width, 2 * height))
            self.assertEqual(self.colours_in_and_around(f"s{i}"), {(i + 1, 0, 9)})

    def test_families_generated_drawings_and_textures(self):
        self.write(f"work/generated/{ATLAS}/map.svg", f"<svg>{block('map')}</svg>")
        self.write("source/Textures/noise.svg", '<svg width="3" height="1"><rect width="3" height="1" fill="$red"/></svg>')
        self.bake('<svg id="key_$n" width="20" height="10" data-scale="1.5" data-slice="4 2">'
                  '<defaults ink="$red"/><variant n="1|2"/><variant n="3" ink="#00f"/><use href="#fill"/></svg>')
        self.assertEqual(set(self.baked()), {"key_1", "key_2", "key_3", "map"})
        self.assertEqual([self.baked()["key_1"][key] for key in ("width", "scale", "slice")], [30, 1.5, [4, 2, 4, 2]])
        self.assertEqual(self.colours_in_and_around("key_2"), {(255, 0, 0)})
        self.assertEqual(self.colours_in_and_around("key_3"), {(0, 0, 255)})
        self.assertEqual(read_png(self.root / "build/Textures/noise.png"), [[(255, 0, 0)] * 6] * 2)

    def test_sprites_that_overfill_a_page_open_another(self):
        self.bake(*(block(name, size='width="550" height="550"') for name in "ab"))
        self.assertEqual({sprite["page"] for sprite in self.baked().values()}, {0, 1})

    def test_only_a_change_bakes_again(self):
        page = self.root / "build" / ATLAS / "page0.png"
        self.bake(block("a"))
        written = page.stat().st_mtime_ns
        self.bake(block("a"))
        self.assertEqual(page.stat().st_mtime_ns, written)
        self.write("source/Art/shared.svg", SHARED.replace("#f00", "#0f0"))
        self.bake(block("a"))
        self.assertEqual(self.colours_in_and_around("a"), {(0, 255, 0)})

    def test_a_white_picture_that_fades_evenly_is_told_by_the_opacity_at_its_corners(self):
        def fade(name, colour, end):
            return (f'<linearGradient id="{name}" {end}><stop stop-color="{colour}"/>'
                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>')
        down = 'x2="0" y2="1"'
        self.write("source/Art/shared.svg", f'<svg><defs>{fade("fade-down", "#fff", down)}'
                   f'{fade("fade-right", "#fff", "")}{fade("fade-red", "#f00", down)}</defs></svg>')
        self.bake('<svg id="down" width="4" height="64"><rect width="4" height="64" fill="url(#fade-down)"/></svg>',
                  '<svg id="right" width="64" height="4"><rect width="64" height="4" fill="url(#fade-right)"/></svg>',
                  '<svg id="even" width="6" height="6"><rect width="6" height="6" fill="#fff" opacity=".5"/></svg>',
                  '<svg id="red" width="4" height="64"><rect width="4" height="64" fill="url(#fade-red)"/></svg>',
                  '<svg id="dot" width="16" height="16"><circle cx="8" cy="8" r="6" fill="#fff"/></svg>')
        sprites = self.baked()
        for name, corners in [("down", [0, 0, 1, 1]), ("right", [1, 0, 0, 1]), ("even", [0.5] * 4)]:
            with self.subTest(name):
                for found, expected in zip(sprites[name]["fade"], corners, strict=True):
                    self.assertAlmostEqual(found, expected, delta=0.01)
        self.assertNotIn("fade", sprites["red"])
        self.assertNotIn("fade", sprites["dot"])

    def test_mistakes_fail_the_build_and_are_named(self):
        for drawing, message in [
            ("<svg>", "sheet.svg: no element found: line 1"),
            (block("a", ink="$pink"), "sheet.svg: a: 'pink' is not defined"),
            (block("a", ink="url(#lost)"), "sheet.svg: a: 'lost' is not defined"),
            (block("a", size='width="4" height="4" data-slice="2"'), "the slice leaves no middle"),
            (block("a", size='width="1100" height="4"'), "a is larger than a page"),
            (block("a") * 2, "2 sprites are named a"),
        ]:
            with self.subTest(message):
                result = self.bake(drawing)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
