#!/usr/bin/env python3
"""Writes the courses of the seven space races into space_N.tmx (run in this folder).

A course is a row of gates: at each gate four rocks stand at four of the five
places k * pi/4 round the tube (map x 1280, 960, 640, 320, 0), and the fifth is
the way through. A rock hits within pi/8 of its place, so the five places share
the rocket's whole reach between them: a hand that never looks at the course
finds the way through one gate in five, whatever it does, and a player who
reads the gates ahead flies every one. The gates come at an uneven pace and the
way through moves one or two places from gate to gate, never on a beat. The
bubbles, shields and speed balls wait in the way just past a gate; the shields
and balls halfway up a wall, where no resting or wagging hand stays.

Everything else in the maps (the manager, the hero, the rival, the rings, the
stars and the clouds) is left as it is. The course runs up from the map's
bottom edge: an object at map y 65536 + POSY lies POSY x 40 along the race.
"""
import random
import re
import sys

# Map x of the five places, from the tube's right wall (angle 0) to its left.
PLACES = [1280, 960, 640, 320, 0]
# Places where shields and balls wait: halfway up either wall.
HALFWAY = (1, 3)
CLASS = {'b': 17, 'B': 18, 'S': 19}
ROCK = 16

# Per race: the seed of its gates, where its last gate stands (POSY: the
# race's length), where its first gate stands, and its bubbles (b), balls (B)
# and shields (S) in the order they come.
RACES = {
    1: dict(seed=3, last=-2900, goodies='bbbbbbbbbbbb'),
    2: dict(seed=2, last=-3490, goodies='bbbbbbbbbbbbbbbb'),
    3: dict(seed=1, last=-4330, goodies='bbbbbbbbBbbbbbbbbbBbbb'),
    4: dict(seed=4, last=-4980, goodies='bbSbbbbbSbbbbbSbbbb'),
    5: dict(seed=0, last=-5650, goodies='bbbbbbbBbbbbbbbBbbbbbbbB'),
    6: dict(seed=6, last=-6370, goodies='bbSbbbSbbbSb'),
    7: dict(seed=7, last=-7230, goodies='bbbbbbBSbbbbbbBSbbbbbb'),
}
FIRST = -500  # the first gate, 2.5 s into the race
SPACING = (150, 200)  # POSY between gates: 0.75 to 1 s at top speed (a race may give its own)
PAST_GATE = 30  # a goodie waits this far (POSY) past its gate
MAX_GOODIES_PER_GATE = 2


def course(race):
    """(class, x, POSY) of every course object of a race, nearest first."""
    spec = RACES[race]
    rnd = random.Random(spec['seed'])
    gates = []
    posy = FIRST
    while posy > spec['last'] + 75:
        gates.append(posy)
        posy -= rnd.randint(*spec.get('spacing', SPACING))
    gates.append(spec['last'])
    goodies = spec['goodies']
    at_gate = {}
    if goodies:
        step = len(gates) / len(goodies)
        for i, kind in enumerate(goodies):
            g = min(len(gates) - 1, int(i * step + rnd.uniform(0, step * 0.8)))
            while len(at_gate.get(g, '')) >= MAX_GOODIES_PER_GATE:
                g = (g + 1) % len(gates)
            at_gate[g] = at_gate.get(g, '') + kind
    objects = []
    way = 2
    for i, posy in enumerate(gates):
        kinds = at_gate.get(i, '')
        if any(k in 'BS' for k in kinds):
            choices = [k for k in HALFWAY if abs(k - way) <= 2]
        else:
            choices = [k for k in range(5) if 1 <= abs(k - way) <= 2]
        way = rnd.choice(choices)
        for k in range(5):
            if k != way:
                objects.append((ROCK, PLACES[k], posy))
        for j, kind in enumerate(kinds):
            objects.append((CLASS[kind], PLACES[way], posy - PAST_GATE * (j + 1)))
    return objects


OBJECT = re.compile(r' *<object id="(\d+)" type="(\d+)" x="[^"]*" y="[^"]*">\n(?: .*\n)*? *</object>\n')
COMMENT = re.compile(r' <!-- Race \d+:.*?\n(?:      race_courses\.py\.\n)*')


def write(race):
    path = f'space_{race}.tmx'
    text = open(path, encoding='utf-8').read()
    kept = OBJECT.sub(lambda m: '' if int(m.group(2)) in (16, 17, 18, 19) else m.group(0), text)
    ids = [int(i) for i in re.findall(r'<object id="(\d+)"', kept)]
    next_id = max(ids) + 1
    blocks = []
    for cls, x, posy in course(race):
        blocks.append(
            f'  <object id="{next_id}" type="{cls}" x="{x}" y="{65536 + posy}">\n'
            '   <properties>\n'
            f'    <property name="ID" type="int" value="{next_id}"/>\n'
            '    <property name="EX_FLAGS" type="int" value="0"/>\n'
            '   </properties>\n'
            '  </object>\n')
        next_id += 1
    # The course follows every other actor: the manager that takes it comes first.
    actors_end = kept.index(' </objectgroup>', kept.index('name="actors"'))
    kept = kept[:actors_end] + ''.join(blocks) + kept[actors_end:]
    kept = re.sub(r'nextobjectid="\d+"', f'nextobjectid="{next_id}"', kept, count=1)
    kept = COMMENT.sub(f' <!-- Race {race}: gates of four rocks, the way through one of five places; written by\n'
                       '      race_courses.py.\n', kept, count=1)
    open(path, 'w', encoding='utf-8').write(kept)


if __name__ == '__main__':
    for race in map(int, sys.argv[1:]) if len(sys.argv) > 1 else RACES:
        write(race)
