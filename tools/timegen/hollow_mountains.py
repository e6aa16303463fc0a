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
    half, rim, depth, rim_w = SHAPES[k]
    floor = rim - depth
    f0, f1 = CENTRE - FLOOR_HALF, CENTRE + FLOOR_HALF
    left, right = CENTRE - half, CENTRE + half
    shoulder = rim * 0.55
    return floor, [
        (left, 0.0),
        (left + half * 0.35, shoulder),
        (f0 - rim_w, rim - 0.3),
        (f0 - rim_w * 0.4, rim),
        (f0, floor),
        (f1, floor),
        (f1 + rim_w * 0.4, rim),
        (f1 + rim_w, rim - 0.3),
        (right - half * 0.35, shoulder),
        (right, 0.0),
    ]


def svg(points, colours, k):
    fill, shadow, light, line, cap = colours
    xs = [p[0] for p in points]
    x0, x1 = min(xs), max(xs)
    top = max(p[1] for p in points)
    s = 100.0
    w, h = (x1 - x0) * s, top * s

    def pt(p):
        return "%.1f %.1f" % ((p[0] - x0) * s + 3, (top - p[1]) * s + 3)

    d = "M" + " L".join(pt(p) for p in points) + " Z"
    # The shadowed right flank and the lit left flank, under the top-left light.
    right = [points[6], points[7], points[8], points[9], (points[5][0], 0.0), points[5]]
    left = [points[0], points[1], points[2], (points[2][0] + 0.6, points[1][1]), (points[0][0] + 1.2, 0.0)]
    rim_l = [points[2], points[3], points[4], (points[4][0] - 0.2, points[4][1] + 0.4)]
    rim_r = [points[5], points[6], points[7], (points[5][0] + 0.2, points[5][1] + 0.4)]
    path = lambda ps, c: '<path d="M%s Z" fill="%s"/>\n' % (" L".join(pt(p) for p in ps), c)
    body = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
        w + 6, h + 6, w + 6, h + 6)
    body += '<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (d, fill, line)
    body += path(right, shadow) + path(left, light) + path(rim_l, cap) + path(rim_r, cap)
    # The hollow's floor: a darker ledge the castle stands on.
    f0, f1, fy = points[4][0], points[5][0], points[4][1]
    body += path([(f0, fy), (f1, fy), (f1 - 0.1, fy - 0.25), (f0 + 0.1, fy - 0.25)], line)
    body += "</svg>\n"
    return body, ((x0 + x1) / 2, top / 2), (x1 - x0 + 0.06, top + 0.06)


def main():
    for family, (stem, colours) in enumerate(FAMILIES.items(), start=1):
        for k in (1, 2, 3):
            name = "time_hollow_%s_%d" % (stem, k)
            floor, points = outline(k)
            picture, centre, size = svg(points, colours, k)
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
