# Writes the Thorn Hive, the thorn world's first level (thorn_01.tmx), in the
# world's tiles (thorn_tiles.svg) before backdrops of its own. One creature
# at a time, then mixed, over ground that keeps changing: a comb on the
# flat, a tongue on a rise, a narrow thorn bed and a comb beyond it, a bone
# wall climbed to a high shelf and dropped from; a centipede alone below
# it, a chasm cleared only with a held jump, stairs up to a comb, a tongue
# and a centipede together on the terrace; the gun picked up for a
# flipping tongue across the widest bed, two beds split by a thorn stump
# with a comb over the second, bees, a tongue and a centipede together;
# down into a sunken lair of tongues under two combs, and a last stretch of
# every kind up to the way out. Health follows the places that hurt. Rerun
# after changing the layout, from this folder:
#   python3 hive_map.py
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'elect'))
from tmx_parts import generated_mark, Objects, actor_writer, END_WALL_SHIFT, end_wall, layer, object_groups, props, route_object, trigger_writer  # noqa: E402

W, H, T = 414, 20, 32
YF = 16 * T   # the hive's usual floor
BOTTOM = H * T
# The floor as it runs: (x0, x1, top). Where a piece ends at another height
# than the next begins there is a step (up: jumped or climbed; down:
# dropped); a gap between two pieces of one height is a thorn bed.
PIECES = [
    (0, 1184, YF),
    (1184, 2240, YF - 64),        # the tongue's rise
    (2240, 2720, YF),
    (2912, 3360, YF),             # past the first bed
    (3360, 4160, YF - 192),       # the bone shelf, climbed
    (4160, 5056, YF),             # the centipede's floor
    (5376, 6016, YF),             # past the chasm
    (6016, 6336, YF - 64),        # the stairs
    (6336, 6656, YF - 128),
    (6656, 7360, YF - 192),       # the terrace
    (7360, 8000, YF),
    (8224, 8864, YF),             # past the widest bed, the flipper's bank
    (8992, 9152, YF),             # the thorn stump between two beds
    (9312, 10400, YF),
    (10400, 10592, YF - 64),      # a lip before the lair
    (10592, 11424, YF + 64),      # the sunken lair
    (11424, 12608, YF),
    (12736, 12928, YF),           # past the last bed
    (12928, W * T, YF - 64),      # the way out
]
CLIMB = 3360                      # the bone wall he hangs from and climbs
BRANCHES = [800, 3104, 6860, 9232, 9504, 10880, 11136, 11968]   # a comb hangs under each
START_X = 480
EXIT_X = 13024
# A gap that begins here is a chasm, not a bed: wider than a jump tapped
# short carries him, he clears it only with jump held through the rise, or
# falls out of the level.
CHASMS = [5056]
# How far into a bed its near part, which throws him back, reaches at least.
NEAR_PART = 96
CHECKPOINTS = [4384, 7488, 10112]
# The backdrops behind the ground: (svg, width, height, x, bottom y).
BACKDROPS = [
    ('thorn_01_mound.svg', 512, 256, 448, YF),
    ('thorn_01_ribs.svg', 512, 256, 3520, YF - 192),
    ('thorn_01_bramble.svg', 256, 512, 5120, YF),
    ('thorn_01_mound.svg', 512, 256, 8384, YF),
    ('thorn_01_ribs.svg', 512, 256, 10752, YF + 64),
    ('thorn_01_bramble.svg', 256, 512, 12160, YF),
    ('thorn_01_gate.svg', 256, 256, 12960, YF - 64),    # the way out, round the level end
]


def floor_at(x):
    """The floor's top at x; over a bed, its banks' (a comb hanging there)."""
    for x0, x1, y in PIECES:
        if x0 <= x < x1:
            return y
    for a1, b0, ay, by in beds():
        if a1 <= x < b0:
            return max(ay, by)
    raise ValueError('no floor at %d' % x)


def beds():
    out = []
    for (a0, a1, ay), (b0, b1, by) in zip(PIECES, PIECES[1:]):
        if b0 > a1 and a1 not in CHASMS:
            out.append((a1, b0, ay, by))
    return out


def tiles():
    ground = [[0] * W for _ in range(H)]
    far = [[0] * W for _ in range(H)]
    flip = 0x80000000
    for x0, x1, y in PIECES:
        for c in range(x0 // T, x1 // T):
            r0 = y // T
            ground[r0][c] = 1 + (c * 7 % 3 == 0)
            for r in range(r0 + 1, H):
                ground[r][c] = (9, 11, 10)[(c + r) % 3]
        # The faces of a step or a bed's wall.
        for r in range(y // T + 1, H):
            ground[r][x0 // T] = 12
            ground[r][x1 // T - 1] = 12 | flip
    for a1 in CHASMS:
        b0 = next(x0 for x0, _, _ in PIECES if x0 > a1)
        for c in range(a1 // T, b0 // T):
            far[H - 1][c] = 13 + c % 4    # thorns far below
    for a1, b0, ay, by in beds():
        y = max(ay, by)
        for c in range(a1 // T, b0 // T):
            ground[y // T][c] = 6
            for r in range(y // T + 1, H):
                ground[r][c] = 9
    for x in BRANCHES:
        r = (floor_at(x) - 190) // T
        c = x // T - 3
        ground[r][c:c + 6] = [3, 4, 4, 4, 4, 5]
    # Far thorns, in two rows of uneven spacing.
    for c in range(W):
        if (c * 5) % 7 in (0, 3):
            far[9 + (c * 3) % 2][c] = 13 + (c * 11) % 4
    return far, ground


def main():
    o = Objects()
    # Ground: each piece is a body with a walking line on top; each bed a
    # thorn body at its banks' foot, its halves thrown to their banks.
    for x0, x1, y in PIECES:
        o.add('  <object id="%%(id)d" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
            x0, y, x1 - x0, BOTTOM - y, props([('category', 'Ground')])))
        o.add('  <object id="%%(id)d" x="%d" y="%d">\n%s   <polyline points="0,0 %d,0"/>\n  </object>\n' % (
            x0, y, props([('type', 'Slope')]), x1 - x0))
    for a1, b0, ay, by in beds():
        y = max(ay, by) + 16
        # The near part reaches NEAR_PART in (or half of a wide bed): a hero
        # walking off the bank sinks some way into the bed before the thorns
        # throw him, and is still over the part that throws him back; from
        # anywhere on a part one throw carries him onto its bank.
        mid = a1 + max((b0 - a1) // 2, min(NEAR_PART, b0 - a1 - 32))
        for x, w, mask in ((a1, mid - a1, 32), (mid, b0 - mid, 128)):
            o.add('  <object id="%%(id)d" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
                x, y, w, BOTTOM - y, props([('category', 'Hurt'), ('mask', mask), ('damage', 10)])))
    for x in (0, W * T - 16):
        o.add('  <object id="%%(id)d" x="%d" y="0" width="16" height="%d">\n%s  </object>\n' % (
            x, floor_at(min(x, W * T - 17)), props([('category', 'Solid'), ('mask', 255)])))
    for x in BRANCHES:
        o.add('  <object id="%%(id)d" x="%d" y="%d">\n%s   <polyline points="0,0 192,0"/>\n  </object>\n' % (
            x - 96, floor_at(x) - 190, props([('type', 'Path')])))
    ground_objs, o.out = o.out, []

    trigger = trigger_writer(o, 0)
    trigger('CameraLock', 0, 0, 16, BOTTOM, [('lock.dir', 'left'), ('lock.type', 'blocker')])
    trigger('CameraLock', W * T - 16, 0, 16, BOTTOM, [('lock.dir', 'right'), ('lock.type', 'blocker')])
    trigger('LevelEnd', EXIT_X, floor_at(EXIT_X) - 192, 128, 192)
    trigger('ClimbUp', CLIMB - 16, floor_at(CLIMB) - 32, 64, 64, [('climbdir.data', 'true')])
    cps = []
    for i, x in enumerate(CHECKPOINTS):
        cps.append(trigger('CheckPoint', x - 32, floor_at(x) - 224, 96, 224, [('index.data', str(i + 1))]))
    trig_objs, o.out = o.out, []

    actor = actor_writer(o)
    actor('CWorm', START_X, floor_at(START_X), ident=1)

    def comb(x):
        actor('CHoneycomb', x, floor_at(x) - 162, [('FLAGS', 0)])

    def tongue(x, kind=0, flags=0):
        actor('CLongTongue', x, floor_at(x), [('LONG_TONGUE_TYPE', kind), ('FLAGS', flags)])

    def centipede(x):
        actor('CCentipede', x, floor_at(x), [('FLAGS', 0), ('KILLSCORE', 300)])

    comb(800)
    tongue(1760)
    comb(3104)
    centipede(4672)
    comb(6860)
    tongue(7040)
    centipede(7264)
    tongue(8352, 1, 1)
    comb(9232)
    comb(9504)
    tongue(9696)
    centipede(9920)
    tongue(10784)
    comb(10880)
    comb(11136)
    tongue(11296)
    tongue(11904, 1, 1)
    comb(11968)
    tongue(12128)
    centipede(12416)
    for x, t in zip(CHECKPOINTS, cps):
        actor('CCheckPoint', x, floor_at(x), [('BANDED_TRIGGERS', str(t))])
    actor_objs, o.out = o.out, []

    def pickup(kind, x, dy=32):
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d">\n  </object>\n' % (kind, x, floor_at(x) - dy))

    # A star on the shelf for the climb; health where he lands after the
    # terrace, after the stump's group and after the lair; the plasma just
    # before each flipping tongue.
    pickup('STAR', 3760)
    pickup('HP_SMALL', 7584)
    pickup('ION', 7680)
    pickup('STAR', 9040, 120)
    pickup('HP_SMALL', 10240)
    pickup('STAR', 11008, 96)
    pickup('HP_SMALL', 11472)
    pickup('ION', 11520)
    bonus_objs, o.out = o.out, []

    def at(x, act='run to', y=None):
        return (x, floor_at(x) if y is None else y, act)

    def whips(x, n, act='whip'):
        return [at(x, act) for _ in range(n)]

    pts = ([at(START_X)] +
           # the first comb, whipped down from beside its branch
           [at(710)] + whips(710, 2) +
           # up the rise, the first tongue
           [at(1120, 'jump'), at(1630)] + whips(1630, 1) + [at(1630, 'wait 300')] +
           # down, over the narrow bed, the comb beyond it
           [at(2640, 'long jump'), at(3014)] + whips(3014, 2) +
           # the bone wall climbed, the shelf, dropped from
           [at(3330), at(3340, 'hang', YF - 192), at(3380, 'climb', YF - 192),
            at(4100), at(4300)] +
           # the centipede alone, baited and whipped
           [at(4532)] + whips(4532, 4) + [at(4532, 'wait 400')] + whips(4532, 2) +
           # the chasm, jump held
           [at(5032, 'long jump'), at(5960, 'jump'), at(6290, 'jump'), at(6600, 'jump')] +
           # up the stairs to a comb, a tongue and a centipede together on the terrace
           [at(6770)] + whips(6770, 2) + [at(6910)] + whips(6910, 1) +
           [at(6910, 'wait 300'), at(7124)] + whips(7124, 4) +
           # down, the gun, the flipper shot across the widest bed
           [at(7860), at(7860, 'shoot'), at(7960, 'long jump'),
            # the stump between two beds
            at(8800, 'jump'), at(9100)] + whips(9100, 2) + [at(9100, 'jump'),
            # bees, a tongue and a centipede together
            at(9414)] + whips(9414, 2) + [at(9566)] + whips(9566, 1) + [at(9780)] + whips(9780, 4) +
           # the lair: a lip, a drop, two tongues under a comb
           [at(10330, 'jump'), at(10660)] + whips(10660, 1) + [at(10660, 'wait 300')] +
           [at(10790)] + whips(10790, 2) + [at(11046)] + whips(11046, 2) + [at(11166)] + whips(11166, 1) + [at(11166, 'wait 300'),
            at(11360, 'jump')] +
           # the last stretch: the flipper shot, a comb, a centipede, the last bed
           [at(11600), at(11600, 'shoot'), at(11878)] + whips(11878, 3) + [at(12000)] + whips(12000, 1) +
           [at(12276)] + whips(12276, 4) + [at(12276, 'wait 400')] + whips(12276, 3) +
           [at(12540, 'long jump'), at(12860, 'jump'), at(EXIT_X + 64)])
    route_object(o, 'through the hive', pts)
    route_objs = list(o.out)

    far, ground = tiles()
    s = ('<?xml version="1.0" encoding="UTF-8"?>\n' + generated_mark(__file__) +
         '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
         'width="%d" height="%d" tilewidth="32" tileheight="32" infinite="0" nextlayerid="%d" nextobjectid="%d">\n'
         ' <tileset firstgid="1" name="thorn_tiles" tilewidth="32" tileheight="32" tilecount="16" columns="8">\n'
         '  <image source="thorn_tiles.svg" width="256" height="64"/>\n </tileset>\n' % (
             W, H, 10 + len(BACKDROPS), o.next))
    s += layer(1, 'far_thorns', far)
    for i, (svg, w, h, x, bottom) in enumerate(BACKDROPS):
        s += (' <imagelayer id="%d" name="backdrop_%d" offsetx="%d" offsety="%d">\n'
              '  <image source="%s" width="%d" height="%d"/>\n </imagelayer>\n' % (
                  10 + i, i + 1, x, bottom - h, svg, w, h))
    s += layer(2, 'ground_tiles', ground)
    # The hive's left end, drawn up to the top where the hero stops.
    s += layer(8, 'end_wall', end_wall(W, H, 0, YF // T, (9, 11, 9, 10)), offsetx=END_WALL_SHIFT)
    s += object_groups([(3, 'ground', ground_objs), (4, 'triggers', trig_objs), (5, 'actors', actor_objs),
                        (7, 'bonus', bonus_objs), (6, 'route', route_objs)])
    s += '</map>\n'
    open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'thorn_01.tmx'), 'w').write(s)


if __name__ == '__main__':
    main()
