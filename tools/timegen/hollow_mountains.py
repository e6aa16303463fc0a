#!/usr/bin/env python3
"""Writes the time battle's hollow-top mountains: for each landscape family three mountains whose
top holds a flat hollow, each with the spawner that puts a castle in it. The outline and its
picture come from one list of points, so the drawing always matches the solid shape.
    tools/timegen/hollow_mountains.py            writes assets/landscapes/time_hollow_*.json
                                                 and assets/sprites/time_hollow_*.svg
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CENTRE = 2.0  # the field's centre mountains stand around x = 2
FLOOR_HALF = 3.6  # the hollow's floor: castles on mountains are at most 6 wide

FAMILIES = {
    # stem: fill, shadow, light, outline, cap (a lighter band on the rims)
    "rock": ("#687D92", "#566B80", "#7C92A7", "#46596C", "#F4F8FB"),
    "hills": ("#6DAE4E", "#5C9A42", "#8CC56D", "#3F7A2E", "#A8D98A"),
    "desert": ("#D9A66B", "#C98F55", "#E3C98A", "#A8743F", "#EBD7A6"),
}
# Per k: half width at the base, rim height, hollow depth, rim width.
SHAPES = {1: (8.0, 7.0, 1.6, 1.4), 2: (9.0, 9.0, 2.0, 1.6), 3: (7.4, 5.5, 1.4, 1.2)}


def outline(k):
    """The outline from the left foot round to the right foot, and where its rims stand."""
    half, rim, depth, rim_w = SHAPES[k]
    floor = rim - depth
    f0, f1 = CENTRE - FLOOR_HALF, CENTRE + FLOOR_HALF
    left, right = CENTRE - half, CENTRE + half
    # The flanks rise in uneven steps (a ledge on the left, a steeper right face).
    lw, rw = f0 - rim_w - left, right - (f1 + rim_w)
    left_flank = [(left, 0.0), (left + lw * 0.22, rim * 0.24), (left + lw * 0.36, rim * 0.33),
                  (left + lw * 0.55, rim * 0.52), (left + lw * 0.72, rim * 0.6),
                  (left + lw * 0.9, rim * 0.82), (f0 - rim_w, rim - 0.25)]
    right_flank = [(f1 + rim_w, rim - 0.35), (f1 + rim_w + rw * 0.15, rim * 0.78),
                   (f1 + rim_w + rw * 0.35, rim * 0.66), (f1 + rim_w + rw * 0.5, rim * 0.45),
                   (f1 + rim_w + rw * 0.7, rim * 0.34), (f1 + rim_w + rw * 0.85, rim * 0.16),
                   (right, 0.0)]
    hollow = [(f0 - rim_w * 0.45, rim), (f0, floor), (f1, floor), (f1 + rim_w * 0.45, rim - 0.1)]
    points = left_flank + hollow + right_flank
    return floor, points, len(left_flank), len(left_flank) + len(hollow)


def svg(points, colours, first_hollow, first_right):
    fill, shadow, light, line, cap = colours
    xs = [p[0] for p in points]
    x0, x1 = min(xs), max(xs)
    top = max(p[1] for p in points)
    s = 100.0
    w, h = (x1 - x0) * s, top * s

    def pt(p):
        return "%.1f %.1f" % ((p[0] - x0) * s + 3, (top - p[1]) * s + 3)

    path = lambda ps, c: '<path d="M%s Z" fill="%s"/>\n' % (" L".join(pt(p) for p in ps), c)
    d = "M" + " L".join(pt(p) for p in points) + " Z"
    left = points[:first_hollow]
    right = points[first_right:]
    floor_l, floor_r = points[first_hollow + 1], points[first_hollow + 2]
    # Light from the top left: the left flank lit, the right face in shadow, pale rims.
    lit = left + [(left[-1][0] + 0.9, left[-1][1] - 1.2), (left[0][0] + 2.2, 0.0)]
    dark = [floor_r, points[first_hollow + 3]] + right + [(floor_r[0] - 0.4, 0.0)]
    rim_l = [left[-1], points[first_hollow], floor_l, (floor_l[0] - 0.35, floor_l[1] + 0.35),
             (left[-1][0] + 0.15, left[-1][1] - 0.2)]
    rim_r = [floor_r, points[first_hollow + 3], right[0], (right[0][0] - 0.1, right[0][1] - 0.3),
             (floor_r[0] + 0.3, floor_r[1] + 0.3)]
    body = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        w + 6, h + 6, w + 6, h + 6)
    body += '<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (d, fill, line)
    body += path(dark, shadow) + path(lit, light) + path(rim_l, cap) + path(rim_r, cap)
    # A few rocks and a crack on the faces, and the hollow's floor the castle stands on.
    for cx, cy, r in ((0.3, 0.25, 0.18), (0.55, 0.5, 0.12), (0.75, 0.3, 0.15)):
        px = x0 + (x1 - x0) * cx
        body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>\n' % (
            (px - x0) * s + 3, (top - top * cy) * s + 3, r * s * 1.4, r * s * 0.8, line)
    fy = floor_l[1]
    body += path([(floor_l[0], fy), (floor_r[0], fy), (floor_r[0] - 0.1, fy - 0.22),
                  (floor_l[0] + 0.1, fy - 0.22)], line)
    body += "</svg>\n"
    return body, ((x0 + x1) / 2, top / 2), (x1 - x0 + 0.06, top + 0.06)


def main():
    for family, (stem, colours) in enumerate(FAMILIES.items(), start=1):
        for k in (1, 2, 3):
            name = "time_hollow_%s_%d" % (stem, k)
            floor, points, first_hollow, first_right = outline(k)
            picture, centre, size = svg(points, colours, first_hollow, first_right)
            with open(os.path.join(ROOT, "assets", "sprites", name + ".svg"), "w") as f:
                f.write(picture)
            data = {
                "kind": "mountain",
                "terrain": [{"name": "Montana", "tag": "montanaobstaculo",
                             "polygon": [[round(x, 3), round(y, 3)] for x, y in points]}],
                "layers": [{"name": "Dibujo", "sprite": name, "pos": [round(centre[0], 3), round(centre[1], 3)],
                            "size": [round(size[0], 3), round(size[1], 3)], "order": -40}],
                "controllers": [{"behaviour": "Creadordecastillosenmontanasaleatorio",
                                 "pos": [CENTRE, round(floor, 3)],
                                 "fields": {"numerinstanciador1a3": k}}],
            }
            with open(os.path.join(ROOT, "assets", "landscapes", name + ".json"), "w") as f:
                f.write(json.dumps(data, indent=2) + "\n")
            print(name, "floor", floor)


if __name__ == "__main__":
    main()
