"""Runs the authoring command on small scenes. Usage: author_test.py COMMAND ASSET_FOLDER"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

COMMAND, ASSETS = sys.argv[1:3]
SQUARE = ["0,0,0", "0,0,10", "10,0,10", "10,0,0"]


def vector(element, name):
    return tuple(float(value) for value in element.get(name).split(","))


class AuthorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.scene, self.output = self.folder / "scene.xml", self.folder / "path.xml"

    def run_on(self, content, *arguments, assets=ASSETS):
        self.scene.write_text(f"<Scene><Node>{content}</Node></Scene>")
        return subprocess.run([COMMAND, "--assets", assets, arguments[0], self.scene, *arguments[1:]],
                              capture_output=True, text=True)

    def lay(self, settings, points, *flags, **options):
        loop = "".join(f'<Node position="{point}"/>' for point in points)
        return self.run_on(f'<CreateGuideLamp stageId="7" {settings}/>{loop}', "path", self.output, *flags, **options)

    def path(self, *arguments, **options):
        result = self.lay(*arguments, **options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return ElementTree.parse(self.output).getroot()

    def test_balls_run_in_turns_of_colour_on_both_sides(self):
        left, right = self.path('externDis="2" ballDis="5"', SQUARE)
        self.assertEqual([vector(ball, "position") for ball in left[:4]],
                         [(-1, 0, -1), (-1, 0, 4), (-1, 0, 9), (-1, 0, 11)])
        self.assertEqual([Path(ball.get("template")).name for ball in left[:3]], ["RedBall", "YellowBall", "RedBall"])
        self.assertEqual(vector(right[0], "position"), (1, 0, 1))

    def test_arrows_point_along_each_side_and_leave_the_remainder_empty(self):
        arrows = self.path('lampType="PLANE"', ["0,0,0", "3.5,0,0"])
        self.assertEqual([(arrow.get("name"), vector(arrow, "position")[0], vector(arrow, "rotation")[1])
                          for arrow in arrows[2:4]], [("Lamp_0_2", 2.5, 90), ("Lamp_1_0", 3, 270)])

    def test_colliders_go_unless_they_are_kept(self):
        (self.folder / "Solid.xml").write_text("<Node><BoxCollider/><Body/></Node>")
        for flags, switched_off in (((), ["BoxCollider", "Body"]), (("--keep-colliders",), [])):
            arrows = self.path('lampType="PLANE" lampGo="Solid"', SQUARE, *flags, assets=self.folder)
            self.assertEqual([part.tag for part in arrows[0].findall("*[@enabled='false']")], switched_off)

    def test_a_mistake_fails_and_writes_nothing(self):
        for settings, points in (("", []), ('lampType="PLANE"', SQUARE[:1]), ('ballDis="0"', SQUARE),
                                 ('redBall="Missing"', SQUARE)):
            with self.subTest(settings):
                self.assertEqual(self.lay(settings, points).returncode, 1)
                self.assertFalse(self.output.exists())

    def test_positions_are_dumped_by_section(self):
        result = self.run_on('<GetPosInfo/><Node name="CpRoot" position="9,9,9">'
                             '<Node position="1,2.5,-3" rotation="0,180,0"/></Node><Node name="GiftRoot"/>', "positions")
        dump = Path(result.stdout.strip())
        self.addCleanup(dump.unlink)
        self.assertEqual(dump.read_text(encoding="utf-8-sig"),
                         "\nCp pos info (穿越圈圈):\n1,2.5,-3,180\n\n"
                         "\ngift pos info (收集奖励物):\n\n"
                         "\nobstacle pos info(障碍物) :\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
