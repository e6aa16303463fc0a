#!/usr/bin/env python3
"""Writes the league level tables assets/leagues/league1.json .. league5.json.

Each league has 84 levels. A level's rounds grow through the league (its difficulty), the laser
and missile leagues fight some levels against the clock, and every level has its node on the
league map: a winding road from left to right. Run from the repository's root:

    tools/leagues/leaguegen.py [FOLDER]
"""
import json
import math
import os
import sys

LEVELS = 84
STEP_X = 4.6
FIRST_X = 8.0

SCENES = {
    1: ("Scenemision1", "menuliga1", "recorrer", "puntos1"),
    2: ("Scenemision6", "menuliga22", "recorrer2", "puntos2"),
    3: ("Scenemision7", "menuligades33", "recorrer3", "puntos3"),
    4: ("batallalaser", "menuligalaser", "recorrer4", "puntos4"),
    5: ("Scenemision2", "menuligamisil", "recorrer5", "puntos5"),
}

# Rounds by level: (first level, rounds) in increasing order.
ROUNDS = {
    1: [(0, 1), (12, 2), (36, 3), (66, 4)],
    2: [(0, 1), (6, 2), (30, 3), (60, 4)],
    3: [(0, 2), (24, 3), (60, 4)],
    4: [(0, 1), (10, 2), (35, 3), (65, 4)],
    5: [(0, 1), (8, 2), (30, 3), (60, 4), (78, 5)],
}

# Reload seconds of the enemy's cannons (tiemporecargaponer) and the player's
# (tiempomirecargaponer), with the laser and missile leagues' beam and missile times; measured with
# tools/campaign, the bot playing each level with the castle a player owns by then.
BASE = {
    1: {"tiemporecargaponer": 26, "tiempomirecargaponer": 10},
    2: {"tiemporecargaponer": 24, "tiempomirecargaponer": 10},
    3: {"tiemporecargaponer": 20, "tiempomirecargaponer": 10},
    4: {"tiemporecargaponer": 18, "tiempomirecargaponer": 13, "porcentiemrecargamisil": 40,
        "porcentiemrecargamimisil": 20, "porcentiemrecargalaser": 24, "porcentiemduralaser": 3},
    5: {"tiemporecargaponer": 18, "tiempomirecargaponer": 12, "porcentiemrecargamisil": 40,
        "porcentiemrecargamimisil": 20, "porcentiemrecargalaser": 17, "porcentiemduralaser": 4},
}

CHANCES = {
    1: {"centre": 40, "back": 30, "secondary": 15},
    2: {"centre": 55, "back": 40, "secondary": 30},
    3: {"centre": 70, "back": 50, "secondary": 45},
    # A centre mountain stops a laser beam, so the laser league has fewer of them.
    4: {"centre": 30, "back": 45, "secondary": 35},
    5: {"centre": 60, "back": 50, "secondary": 40},
}

# The laser league's reloads shorten as its levels open (each row lowers the values).
PROGRESS_STEPS = [
    {"level": 5, "add": {"tiemporecargaponer": -2, "tiempomirecargaponer": -1,
                         "porcentiemrecargamisil": -4, "porcentiemrecargamimisil": -2,
                         "porcentiemrecargalaser": -2, "porcentiemduralaser": 2}},
    {"level": 20, "add": {"tiemporecargaponer": -2, "tiempomirecargaponer": -2,
                          "porcentiemrecargamisil": -1, "porcentiemrecargamimisil": -2,
                          "porcentiemrecargalaser": -1, "porcentiemduralaser": 1}},
    {"level": 60, "add": {"tiemporecargaponer": -1, "tiempomirecargaponer": -5,
                          "porcentiemrecargamisil": -2, "porcentiemrecargamimisil": -2,
                          "porcentiemrecargalaser": -1, "porcentiemduralaser": 0}},
    {"level": 75, "add": {"tiemporecargaponer": -1, "tiempomirecargaponer": -6,
                          "porcentiemrecargamisil": -2, "porcentiemrecargamimisil": -2,
                          "porcentiemrecargalaser": -1, "porcentiemduralaser": 1}},
]

# The missile league draws one of three rows of random amounts for every battle.
RANDOM_ROWS = [
    {"tiemporecargaponer": [3, 6], "porcentiemrecargamisil": [1, 6], "porcentiemrecargamimisil": [1, 3]},
    {"tiemporecargaponer": [2, 5], "porcentiemrecargamisil": [1, 4], "porcentiemrecargamimisil": [1, 3]},
    {"tiemporecargaponer": [2, 5], "porcentiemrecargamisil": [1, 4], "porcentiemrecargamimisil": [1, 5]},
]


# The enemy castles by stretch of levels, (first level, castles) in increasing order; a league
# without a list keeps the builder's own pool. The laser league brings its turreted castles (which
# shoot the player's bombs down) later in the league. A name given twice is drawn twice as often.
EASY_6_10 = ["enemy_easy_%d" % n for n in range(6, 11)]
MEDIUM_1_10 = ["enemy_medium_%d" % n for n in range(1, 11)]
HARD_1_10 = ["enemy_hard_%d" % n for n in range(1, 11)]
POOLS = {
    # League 2's hard castles come once the player can own cannon castle 2 (level 7) and has
    # won a few two-round levels with it.
    2: [(0, EASY_6_10 + MEDIUM_1_10),
        (10, EASY_6_10 + MEDIUM_1_10 + HARD_1_10)],
    4: [(0, ["enemy_laser_1"]),
        (10, ["enemy_laser_1", "enemy_laser_2"]),
        (35, ["enemy_laser_1", "enemy_laser_2", "enemy_laser_3"]),
        (65, ["enemy_laser_2", "enemy_laser_3", "enemy_laser_4"]),
        (75, ["enemy_laser_3", "enemy_laser_4"])],
}


# The laser league's sprints against the clock: a larger castle gives a longer clock, and the bot
# beat laser castle 3 in 95 % of sprints, castle 4 in 87 % (lost only before the player's second
# castle), castle 1 in 79 % and castle 2 in 68 %. (first level, castles) in increasing order.
SPRINT_CASTLES = {4: [(0, ["enemy_laser_3"]), (47, ["enemy_laser_3", "enemy_laser_4"])]}


def rounds(league, level):
    r = 1
    for first, n in ROUNDS[league]:
        if level >= first:
            r = n
    return r


def timed(league, level):
    if league == 4:
        return level >= 8 and level % 4 == 3
    if league == 5:
        return level >= 5 and level % 3 == 2
    return False


def node(league, level):
    # A road that winds up and down; each league's road has its own phase.
    x = FIRST_X + level * STEP_X
    y = 3.4 * math.sin(level * 0.52 + league) + 0.8 * math.sin(level * 0.19 + 2 * league) - 0.6
    return [round(x, 2), round(y, 2)]


def table(league):
    battle, map_scene, flags, stars = SCENES[league]
    t = {"league": league, "battle_scene": battle, "map_scene": map_scene,
         "open_flags": flags, "stars": stars, "base": BASE[league], "chances": CHANCES[league],
         "map": {"width": round(2 * FIRST_X + (LEVELS - 1) * STEP_X, 2)}}
    if league in POOLS:
        t["pools"] = [{"from": first, "castles": castles} for first, castles in POOLS[league]]
    if league == 4:
        t["progress_steps"] = PROGRESS_STEPS
    if league == 5:
        t["random_rows"] = RANDOM_ROWS
    t["levels"] = []
    for level in range(LEVELS):
        entry = {"rounds": rounds(league, level)}
        if timed(league, level):
            # A level against the clock is a sprint: one castle, and the clock its pieces give.
            entry["rounds"] = 1
            entry["timed"] = True
            for first, castles in SPRINT_CASTLES.get(league, []):
                if level >= first:
                    entry["castles"] = castles
        entry["pos"] = node(league, level)
        t["levels"].append(entry)
    return t


def write(league, folder):
    t = table(league)
    levels = t.pop("levels")
    text = json.dumps(t, indent=2)[:-2]
    text += ',\n  "levels": [\n'
    text += ",\n".join("    " + json.dumps(l) for l in levels)
    text += "\n  ]\n}\n"
    path = os.path.join(folder, "league%d.json" % league)
    with open(path, "w") as f:
        f.write(text)
    print(path, len(levels), "levels")


if __name__ == "__main__":
    # An other folder (the first argument) is for trying a change out with KEEPBREAKER_ASSETS.
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "leagues")
    for league in range(1, 6):
        write(league, out)
