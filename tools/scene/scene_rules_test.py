#!/usr/bin/env python3
"""The reading and tapping rules against small scenes, each made to break one rule or to keep it."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene_rules  # noqa: E402


def obj(name, rect=None, children=(), text_size=None, tappable=False, active=True):
    out = {"name": name}
    if rect is not None:
        out["rect"] = rect
    if text_size is not None:
        out["text"] = {"size": text_size}
    if tappable:
        out["button"] = {}
    if not active:
        out["active"] = False
    if children:
        out["children"] = list(children)
    return out


def scene(*screens):
    return {"objects": [obj("Canvas", [0, 0, 1080, 1920], [*screens, obj("PopUPlar")])]}


def breaks(s, one_at_a_time=()):
    return scene_rules.check(s, list(one_at_a_time))


class TextAndTargetSizes(unittest.TestCase):
    def test_each_size_against_its_floor(self):
        cases = [  # (what, object, broken)
            ("text at the floor", obj("T", [0, 0, 500, 80], text_size=36), False),
            ("text one under", obj("T", [0, 0, 500, 80], text_size=35), True),
            ("text of the default size", {"name": "T", "text": {}}, False),
            ("target at the floor", obj("B", [0, 0, 124, 124], tappable=True), False),
            ("target one too narrow", obj("B", [0, 0, 123, 300], tappable=True), True),
            ("target one too low", obj("B", [0, 0, 300, 123], tappable=True), True),
            ("a hidden target counts too", obj("B", [0, 0, 300, 120], tappable=True, active=False), True),
        ]
        for what, o, broken in cases:
            with self.subTest(what):
                self.assertEqual(bool(breaks(scene(obj("Ekran", children=[o])))), broken)

    def test_a_target_without_a_rect_takes_its_parent_size(self):
        errors = breaks(scene(obj("Ekran", children=[obj("Kutu", [0, 0, 100, 100], [obj("B", tappable=True)])])))
        self.assertEqual(errors, ["/Canvas/Ekran/Kutu/B: tap target 100 x 100 is under 124 x 124"])


class TargetSpacing(unittest.TestCase):
    def pair(self, second_x, **second):
        return [obj("A", [0, 0, 200, 200], tappable=True), obj("B", [second_x, 0, 200, 200], tappable=True, **second)]

    def test_gaps_on_one_screen(self):
        for gap, broken in [(24, False), (23, True), (0, True)]:
            with self.subTest(gap=gap):
                errors = breaks(scene(obj("Ekran", children=self.pair(200 + gap))))
                self.assertEqual(bool(errors), broken, errors)

    def test_the_gap_is_measured_in_screen_coordinates(self):
        # Holders 30 apart with their targets at the far edges: the targets are 230 apart. Holders 10 apart
        # with their targets at the facing edges: the targets are 10 apart.
        left = obj("Sol", [0, 0, 300, 200], [obj("A", [0, 0, 200, 200], tappable=True)])
        right = obj("Sag", [330, 0, 300, 200], [obj("B", [100, 0, 200, 200], tappable=True)])
        self.assertEqual(breaks(scene(obj("Ekran", children=[left, right]))), [])
        left = obj("Sol", [0, 0, 300, 200], [obj("A", [100, 0, 200, 200], tappable=True)])
        right = obj("Sag", [310, 0, 300, 200], [obj("B", [0, 0, 200, 200], tappable=True)])
        self.assertIn("10 px apart", breaks(scene(obj("Ekran", children=[left, right])))[0])

    def test_targets_never_on_screen_together_are_not_compared(self):
        near = [obj("A", [0, 0, 200, 200], tappable=True)], [obj("B", [210, 0, 200, 200], tappable=True)]
        cases = [  # (what, scene, groups that replace one another)
            ("two screens", scene(obj("Bir", children=near[0]), obj("Iki", children=near[1])), ()),
            ("two declared panels", scene(obj("Ekran", children=[obj("Kucuk", children=near[0]),
                                                                 obj("Buyuk", children=near[1])])),
             [["/Canvas/Ekran/Kucuk", "/Canvas/Ekran/Buyuk"]]),
            ("two states of one control, drawn over each other",
             scene(obj("Ekran", children=self.pair(100))), ()),
        ]
        for what, s, groups in cases:
            with self.subTest(what):
                self.assertEqual(breaks(s, groups), [])

    def test_a_declared_group_still_compares_what_lies_beside_it(self):
        # The top bar shows with whichever panel is up.
        s = scene(obj("Ekran", children=[obj("UstBar", children=[obj("Geri", [0, 0, 200, 200], tappable=True)]),
                                         obj("Kucuk", children=[obj("B", [210, 0, 200, 200], tappable=True)]),
                                         obj("Buyuk")]))
        self.assertEqual(len(breaks(s, [["/Canvas/Ekran/Kucuk", "/Canvas/Ekran/Buyuk"]])), 1)


if __name__ == "__main__":
    unittest.main()
