"""Reads SVG files and makes a self-contained document of every sprite in them.

A file whose root has a width is one sprite, named after the file. Any other file is a sheet, where
each child <svg id="name" width="..." height="..."> is a sprite. docs/art.md tells the rest.
"""

import itertools
import re
from dataclasses import dataclass
from string import Template
from xml.etree import ElementTree

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
DEFAULT_SCALE = 2  # pixels per design unit
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')
IDENTIFIER = re.compile(r'\bid="([\w-]+)"')


class ArtError(Exception):
    """A mistake in a drawing. The message names the file."""


@dataclass(frozen=True)
class Sprite:
    name: str
    document: str
    width: int  # pixels
    height: int
    scale: float
    slice: tuple  # left, top, right, bottom in design units


def parse(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ArtError(f"{path}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


class Library:
    """The colours, styles and definitions that a sprite may use without holding them itself."""

    def __init__(self, roots):
        self.roots = list(roots)
        self.colours = {name: value for palette in self._all("palette") for name, value in palette.items()}
        self.styles = "".join(map(markup, self._all("style")))
        self.definitions = {element.get("id"): element for element in self._all("defs/*")}

    def _all(self, pattern):
        return [element for root in self.roots for element in root.iterfind(pattern)]

    def with_sheet(self, root):
        return Library([*self.roots, root])

    def complete(self, drawing, parameters):
        """Fills in the $names and adds the definitions that `drawing` reaches, and only those, so
        that changing one definition redraws only the sprites that show it."""
        values = {**self.colours, **parameters}
        drawing = Template(drawing).substitute(values)
        parts, known = [drawing], set(IDENTIFIER.findall(drawing))
        for part in parts:  # grows while it is walked
            for name in REFERENCE.findall(part):
                if name not in known:
                    parts.append(Template(markup(self.definitions[name])).substitute(values))
                    known.update(IDENTIFIER.findall(parts[-1]))
        styles = Template(self.styles).substitute(values)
        root = ElementTree.fromstring(drawing)
        root.insert(0, ElementTree.fromstring(f"<defs>{styles}{''.join(parts[1:])}</defs>"))
        return root


def take_variants(drawing):
    """Removes the <defaults> and <variant> children and gives the parameters of each sprite that
    they describe. A value "a|b" stands for one variant with a and one with b."""
    defaults, variants = {}, []
    for element in drawing.findall("defaults") + drawing.findall("variant"):
        drawing.remove(element)
        if element.tag == "defaults":
            defaults.update(element.attrib)
            continue
        choices = itertools.product(*(value.split("|") for value in element.attrib.values()))
        variants += [{**defaults, **dict(zip(element.attrib, choice))} for choice in choices]
    return variants or [defaults]


def to_sprite(root):
    width, height = float(root.attrib["width"]), float(root.attrib["height"])
    scale = float(root.get("data-scale", DEFAULT_SCALE))
    borders = [float(value) for value in root.get("data-slice", "0").split()]
    left, top, right, bottom = borders * (4 // len(borders))
    if left + right >= width or top + bottom >= height:
        raise ValueError("the slice leaves no middle")
    root.attrib.setdefault("viewBox", f"0 0 {width:g} {height:g}")
    root.set("xmlns", SVG_NAMESPACE)
    return Sprite(root.attrib["id"], markup(root), round(width * scale), round(height * scale), scale,
                  (left, top, right, bottom))


def read_sprites(path, library):
    root = parse(path)
    if "width" in root.attrib:
        root.attrib.setdefault("id", path.stem)
        drawings = [root]
    else:
        drawings, library = root.findall("svg"), library.with_sheet(root)

    sprites = []
    for drawing in drawings:
        try:
            for variant in take_variants(drawing):
                values = {name: Template(value).substitute(library.colours) for name, value in variant.items()}
                sprites.append(to_sprite(library.complete(markup(drawing), values)))
        except KeyError as missing:
            raise ArtError(f"{path}: {drawing.get('id')}: {missing} is not defined") from None
        except ValueError as error:
            raise ArtError(f"{path}: {drawing.get('id')}: {error}") from None
    return sprites
