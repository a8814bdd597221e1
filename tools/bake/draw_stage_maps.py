"""Draws the map on each stage's card from the stage's own rows, as one sheet of the atlas StageMap.

Usage: draw_stage_maps.py SOURCE_FOLDER GENERATED_ART_FOLDER
"""

import json
import sys
from collections import namedtuple
from pathlib import Path

WIDTH, HEIGHT, MARGIN = 216, 144, 17  # design units
SHEET = Path("Prefabs/Atlas/StageMap/maps.svg")

RACE, COLLECTING = 3, 4  # play modes
GROUND_RACE = 2
RING = 1
TO_AND_FRO, CIRCLING = 1, 2

# The leading columns of each table.
Stage = namedtuple("Stage", "id name next scene start mode diy kind real type_text icon distance time course end gifts")
Mission = namedtuple("Mission", "id time mark type members")
Checkpoint = namedtuple("Checkpoint", "id role type score pose bends")
Gift = namedtuple("Gift", "id role score pose emits released move move_args seconds timed")

# The atlas has room for two more races than there are. Until a stage takes one of these names, it shows
# rings at these poses (x, y, z, heading).
SPARE_RACES = {
    "chuangyue_luxian_10": "0,0,0,45; 30,0,20,90; 60,0,0,150; 90,0,-20,90; 120,0,0,0; 90,0,25,270; 55,0,-22,250; 15,0,-22,290",
    "chuangyue_luxian_11": "0,0,0,0; 15,0,50,90; 35,0,10,160; 55,0,-10,90; 70,0,30,10; 95,0,55,90; 115,0,10,170",
}

SYMBOLS = """<defs>
<g id="map-ring" fill="$navy" stroke="currentColor" stroke-width="1.8"><ellipse rx="6" ry="2.8"/></g>
<g id="map-pylon"><circle r="6.5" fill="$navy" stroke="$amber" stroke-width="1.5" stroke-dasharray="4.5 2.3"/>
  <path d="M0-4 3.2 3H-3.2Z" fill="#ff6a3d"/></g>
<g id="map-start"><circle r="6.5" fill="$green" stroke="$navy" stroke-width="1.2"/><path d="M0-4.2 3.4 3.2 0 1.5-3.4 3.2Z" fill="$night"/></g>
<g id="map-finish"><circle r="6.5" fill="$night" stroke="$gold" stroke-width="1.6"/>
  <path d="M-3.6-3.6h2.4v2.4h-2.4zM1.2-3.6h2.4v2.4h-2.4zM-1.2-1.2h2.4v2.4h-2.4zM-3.6 1.2h2.4v2.4h-2.4zM1.2 1.2h2.4v2.4h-2.4z" fill="#fff"/></g>
<g id="map-parcel"><rect x="-4" y="-4" width="8" height="8" rx="1.2" fill="currentColor" stroke="$navy"/>
  <path d="M0-3.5V3.5M-3.5 0H3.5" stroke="$gold" stroke-width="1.4"/></g>
<g id="map-gem"><path d="M0-5 4.4 0 0 5-4.4 0Z" fill="$green" stroke="$navy"/></g>
<g id="map-timed"><circle r="3.8" fill="$gold" stroke="$navy"/><path d="M0-2.2V0H2" fill="none" stroke="$night"/></g>
</defs>"""


def read_table(folder, name, row_type):
    rows = json.loads((folder / f"{name}.bin").read_text(encoding="utf-8"))["tablecontent"]
    return {row[0]: row_type(*row[:len(row_type._fields)]) for row in rows}


def split(text, separator=","):
    return [field.strip() for field in text.split(separator) if field.strip()]


def numbers(text):
    return [float(field) for field in split(text)]


def place(text):
    """The ground position of "x,y,z,...", with y down the page."""
    x, _, z, *_ = numbers(text)
    return complex(x, -z)


def heading(pose):
    values = numbers(pose)
    return values[4] if len(values) == 6 else values[3]


class Chart:
    """Fits places of the world onto the picture, on their side if that makes them larger."""

    def __init__(self, places):
        self.scale, self.turn, self.middle = max((self._fit(places, turn) for turn in (0, 90)), key=lambda fit: fit[0])
        self.elements = []

    @staticmethod
    def _fit(places, turn):
        turned = [place * 1j ** (turn // 90) for place in places]
        xs, ys = [place.real for place in turned], [place.imag for place in turned]
        scale = min((WIDTH - 2 * MARGIN) / max(max(xs) - min(xs), 1), (HEIGHT - 2 * MARGIN) / max(max(ys) - min(ys), 1))
        return scale, turn, complex(min(xs) + max(xs), min(ys) + max(ys)) / 2

    def _point(self, place):
        point = (place * 1j ** (self.turn // 90) - self.middle) * self.scale + complex(WIDTH, HEIGHT) / 2
        return f"{point.real:.1f} {point.imag:.1f}"

    def _curve(self, places, closed):
        """A smooth path through the places."""
        around = [places[-1], *places, *places[:2]] if closed else [places[0], *places, places[-1]]
        path = f"M{self._point(places[0])}"
        for before, start, end, after in zip(around, around[1:], around[2:], around[3:]):
            pull = abs(end - start) / 3
            handles = start + direction(end - before) * pull, end - direction(after - start) * pull
            path += "C" + " ".join(map(self._point, (*handles, end)))
        return path

    def stroke(self, places, style, closed=False):
        self.elements.append(f'<path d="{self._curve(places, closed)}" fill="none" stroke-linecap="round" {style}/>')

    def circle(self, centre, radius, style):
        self.elements.append(f'<circle transform="translate({self._point(centre)})" r="{radius * self.scale:.1f}" '
                             f'fill="none" {style}/>')

    def symbol(self, name, place, colour="#fff", facing=None):
        turn = "" if facing is None else f" rotate({facing + self.turn:g})"
        self.elements.append(f'<use href="#map-{name}" color="{colour}" transform="translate({self._point(place)}){turn}"/>')


def direction(offset):
    return offset / abs(offset) if offset else 0


def draw_race(checkpoints, end, in_laps):
    route = [place(text) for checkpoint in checkpoints for text in (*split(checkpoint.bends, ";"), checkpoint.pose)]
    chart = Chart(route)
    for width, opacity in ((9, 0.12), (5, 0.25), (2.2, 1)):
        chart.stroke(route, f'stroke="$cyan" stroke-width="{width}" stroke-opacity="{opacity}"', closed=in_laps)

    first, *others = checkpoints
    for checkpoint in others:
        if checkpoint.type != RING:
            chart.symbol("pylon", place(checkpoint.pose))
        elif checkpoint.id == end and not in_laps:
            chart.symbol("finish", place(checkpoint.pose))
        else:
            colour = "#ff7be3" if "small" in checkpoint.role else "#fff"
            chart.symbol("ring", place(checkpoint.pose), colour, heading(checkpoint.pose))
    chart.symbol("start", place(first.pose), facing=heading(first.pose))
    return chart


def draw_spare_race(poses):
    rings = [Checkpoint(index, "ring", RING, 0, pose, "") for index, pose in enumerate(split(poses, ";"))]
    return draw_race(rings, rings[-1].id, in_laps=False)


def draw_gift(chart, gift):
    if gift.timed:
        chart.symbol("timed", place(gift.pose))
    elif gift.move == CIRCLING:
        chart.symbol("gem", place(gift.pose))
    else:
        colour = "$violet" if gift.emits else "$cyan" if gift.move == TO_AND_FRO else "#ff4f7b"
        chart.symbol("parcel", place(gift.pose), colour)


def draw_collecting(listed, all_gifts):
    gifts = list(listed)
    for gift in gifts:  # grows while it is walked
        gifts += [all_gifts[key] for key in split(gift.released) if all_gifts[key] not in gifts]
    chart = Chart([place(gift.pose) for gift in gifts])

    route = [place(gift.pose) for gift in listed]
    chart.stroke(route, 'stroke="$cyan" stroke-width="7" stroke-opacity=".12"')
    chart.stroke(route, 'stroke="$ice" stroke-width="1.6" stroke-opacity=".7" stroke-dasharray=".1 4"')
    for gift in gifts:
        if gift.move == TO_AND_FRO:
            chart.stroke([place(gift.pose), place(gift.move_args)], 'stroke="$cyan" stroke-width="1.5"')
        elif gift.move == CIRCLING:
            chart.circle(place(gift.move_args), abs(numbers(gift.move_args)[3]), 'stroke="$green" stroke-opacity=".6"')
        if gift.emits:
            trail = [place(each.pose) for each in (gift, *map(all_gifts.get, split(gift.released)))]
            chart.stroke(trail, 'stroke="$gold" stroke-opacity=".6" stroke-dasharray="2 3"')
    for gift in gifts[1:]:
        draw_gift(chart, gift)
    chart.symbol("start", route[0], facing=heading(listed[0].pose))
    return chart


def draw_maps(config):
    missions = read_table(config, "MissionData", Mission)
    checkpoints = read_table(config, "CheckPointData", Checkpoint)
    gifts = read_table(config, "GiftData", Gift)

    def members(mission, table):
        return [table[key] for key in split(missions[mission].members)]

    charts = {icon: draw_spare_race(poses) for icon, poses in SPARE_RACES.items()}
    for stage in read_table(config, "StageData", Stage).values():
        try:
            if stage.mode == RACE and stage.course:
                charts[stage.icon] = draw_race(members(stage.course, checkpoints), stage.end, stage.kind == GROUND_RACE)
            elif stage.mode == COLLECTING and stage.gifts:
                charts[stage.icon] = draw_collecting(members(stage.gifts, gifts), gifts)
        except KeyError as missing:
            sys.exit(f"error: stage {stage.id} needs the row {missing}")
    for icon, chart in charts.items():
        yield f'<svg id="{icon}" width="{WIDTH}" height="{HEIGHT}" data-scale="1.5">{"".join(chart.elements)}</svg>'


def main(source, generated):
    sheet = "\n".join(['<svg xmlns="http://www.w3.org/2000/svg">', SYMBOLS, *draw_maps(source / "Config"), "</svg>"])
    target = generated / SHEET
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(sheet, encoding="utf-8")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:3]))
