# Writes Circuit City, the electronics world's first level (elect_01.tmx),
# in its own tiles (elect_tiles.svg). One thing at a time along a board
# whose floor climbs and drops: up a ramp to a laser camera over a shelf that
# takes its beam, down to a second, a step jumped up under a third that
# sweeps the floor itself; the switch whipped so the fan blows him onto the
# block no jump clears; down in a trench, past a spider spitting from its
# thread, a capacitor whipped so its blast kills the spider beyond it, a
# spider whipped off its thread, a chain of three capacitors for three more;
# the circling discs over the pits, one and then two, a camera over the
# island between them. The second half mixes what he has met with the bees,
# the sockets' snakes and the disc columns, on rises, a terrace and a step,
# a second fan whose catwalk is the way over the floor with a pickup on it,
# up to the exit lift. Health pickups follow the places that hurt. Rerun
# after changing the layout, from this folder:
#   python3 circuit_map.py
from tmx_parts import generated_mark, Objects, actor_writer, boss_trigger, END_WALL_SHIFT, end_wall, edge_locks_and_lift_end, layer, object_groups, props, route_object, trigger_writer

W, H, T = 622, 20, 32
YF = 16 * T   # the board's usual floor
BOTTOM = H * T
# The floor as it runs along the board: (x0, x1, y at x0, y at x1). Pieces
# of one height are flat, the others ramps (1:4 or 1:2); where one piece
# ends at another height than the next begins there is a step (up: jumped;
# down: dropped), and a gap between pieces is a pit.
PIECES = [
    (0, 928, YF, YF),
    (928, 1184, YF, YF - 64),          # the first climb, gentle
    (1184, 2016, YF - 64, YF - 64),    # the first camera's ledge
    (2016, 2624, YF, YF),              # dropped down to the camera pair
    (2624, 3104, YF - 64, YF - 64),    # a step jumped up under the second
    (3104, 3232, YF - 64, YF),         # a steep ramp down to the fan
    (3232, 4416, YF, YF),
    (4416, 5536, YF + 32, YF + 32),    # the spiders' trench
    (5536, 5600, YF + 32, YF),
    (5600, 6720, YF, YF),
    (6944, 7168, YF, YF),              # the island between the first pits
    (7616, 7808, YF, YF),
    (7808, 8064, YF, YF - 64),         # up to the bee's rise
    (8064, 8608, YF - 64, YF - 64),
    (8608, 10016, YF, YF),             # under the sockets, the first column
    (10016, 10144, YF, YF - 32),
    (10144, 11008, YF - 32, YF - 32),  # the spider's terrace
    (11008, 13024, YF, YF),            # the second fan and its catwalk
    (13024, 13280, YF, YF - 64),
    (13280, 14208, YF - 64, YF - 64),  # the bee pair's rise
    (14208, 15968, YF, YF),
    (16416, 16736, YF, YF),
    (16736, 17696, YF - 64, YF - 64),  # a step jumped up to the tall column
    (17696, 17824, YF, YF),
    (18048, 18400, YF, YF),
    (18400, 18528, YF, YF - 32),
    (18528, 19200, YF - 32, YF - 32),  # the bees' terrace
    (19200, W * T, YF, YF),            # the lift's landing
]
PITS = [(6720, 6944), (7168, 7616), (15968, 16416), (17824, 18048)]
BLOCK = (3616, 160, 416)     # the block the first fan lifts him onto: x, top y, width
CATWALK = (11616, 160, 544)  # the catwalk the second fan lifts him onto, over the floor
FANS = [(3520, 3424, 101, 102), (11520, 11424, 103, 104)]  # fan x, its switch's x, their ids
EXIT_X = 19648
CAMERAS = [  # x, orientation, left and right range, the shelf under it (width, height over the floor) or none
    (1504, 2, -480, 320, (224, 144)),
    (2464, 0, -400, 300, (160, 128)),
    (2912, 1, -300, 400, None),
    (4256, 2, -260, 260, None),
    (7056, 2, -360, 360, (224, 144)),
    (14400, 0, -400, 300, (288, 112)),
]
# Past the discs the city tries him again, one thing at a time: the bee
# alone on its rise, the sockets whose snakes wrap him, a disc column
# whipped down, a spider on its terrace, a second fan whose catwalk carries
# him over a bee, a capacitor pair whose blast fells a column, a bee pair on
# their rise, a camera over a socket, two spiders, a pit on two discs, a
# taller column up a step, a spider over the last pit, and the bees guarding
# the lift.
BEES = [(8350, -130), (12620, -130), (13900, -140), (14080, -110), (18850, -130), (19050, -150)]
SOCKETS = [9000, 9300, 14700]
SOCKET_Y = YF - 256
COLUMNS = [(9900, 3), (12940, 3), (17500, 4)]
SPIDERS_LATE = [(10800, 290), (15500, 290), (15800, 260), (17850, 240)]
CAPACITORS_LATE = [12540, 12720]
ARCS = [560, 1640, 4560, 8200, 10400, 15040, 18760]   # the lightning arcs' left posts
ARC_HEIGHT = 112     # the arc over the floor; its posts (arc_poles.svg) stand under both studs
# Pickups where the board has cost him: (kind, x); they float over the floor.
PICKUPS = [('HP_SMALL', 6500), ('HP_SMALL', 10300), ('HP_SMALL', 11900), ('HP_SMALL', 14250),
           ('HP_SMALL', 16560), ('HP_SMALL', 17600), ('HP_SMALL', 18500)]
# Where, from the edges of the last two pits, a disc must come round to before the jump.
PIT_RIDES = ((406, -96), (108, -64))


def in_pit(x):
    return any(a <= x < b for a, b in PITS)


def floor_at(x):
    """The floor's y at x (None over a pit)."""
    for x0, x1, y0, y1 in PIECES:
        if x0 <= x < x1:
            return y0 + (y1 - y0) * (x - x0) // (x1 - x0)
    return None


def slope_tile(x0, x1, y0, y1, col):
    """The tile (with its flip) and its row for column `col` of a ramp."""
    rise = abs(y1 - y0) * T // (x1 - x0)
    k = (col * T - x0) // T if y1 < y0 else (x1 - col * T) // T - 1
    low = max(y0, y1)
    left = low - rise * k          # the surface's height at the column's low side
    row = (left - 1) // T
    h = (row + 1) * T - left
    tile = 17 + h // 8 if rise == 8 else 21 + h // 16
    return (tile if y1 < y0 else tile | 0x80000000), row


def main():
    far = [[0] * W for _ in range(H)]
    ground = [[0] * W for _ in range(H)]
    fill = lambda x, y: [10, 9, 11, 9][(x + y) % 4]
    for x0, x1, y0, y1 in PIECES:
        for c in range(x0 // T, x1 // T):
            if y0 == y1:
                top = y0 // T
                ground[top][c] = 1 + c % 2
            else:
                tile, top = slope_tile(x0, x1, y0, y1, c)
                ground[top][c] = tile
            for y in range(top + 1, H):
                ground[y][c] = fill(c, y)
    # The steps' faces: the higher piece's edge column drawn dark down to the lower floor.
    steps = []
    for (a0, a1, _, ay), (b0, _, by, _) in zip(PIECES, PIECES[1:]):
        if a1 == b0 and ay != by:
            steps.append((a1, ay, by))
            c = a1 // T - 1 if ay < by else a1 // T
            for y in range(min(ay, by) // T + 1, max(ay, by) // T + 1):
                ground[y][c] = 16
    # The pits' walls: the board's face at each edge, down to the map's foot.
    for a, b in PITS:
        for c, face in ((a // T - 1, 23), (b // T, 24)):
            for y in range(floor_at(c * T) // T + 1, H):
                ground[y][c] = face
    # Far board: chips, traces and solder dots in silhouette, behind the floor.
    for x in range(2, W, 7):
        f = floor_at(x * T) or YF
        far[f // T - 2 - (x % 3)][x] = 15
        far[f // T - 6 - (x % 4)][(x + 3) % W] = 14
        far[3 + x % 5][(x + 5) % W] = 7
    # Each camera hangs from a chip on the ceiling; some have a shelf below
    # that takes the beam, the others sweep the floor itself.
    shelves = []
    for cx, _, _, _, shelf in CAMERAS:
        c = cx // T
        for x in range(c - 3, c + 3):
            ground[1][x] = ground[2][x] = 12
            ground[3][x] = 6
        if shelf:
            w, h = shelf
            sy = floor_at(cx) - h
            sy -= sy % T
            shelves.append((cx - w // 2, sy, w))
            s0, n = (cx - w // 2) // T, w // T
            for x in range(s0, s0 + n):
                ground[sy // T][x] = 3 if x == s0 else 5 if x == s0 + n - 1 else 4
    # The block: board fill under a copper top, too high to jump.
    bx, by, bw = BLOCK
    for x in range(bx // T, (bx + bw) // T):
        ground[by // T][x] = 1 + x % 2
        for y in range(by // T + 1, YF // T):
            ground[y][x] = 16 if x in (bx // T, (bx + bw) // T - 1) else [9, 10, 11][(x + y) % 3]
    # The catwalk: a steel ledge high over the floor.
    cx0, cy, cw = CATWALK
    for x in range(cx0 // T, (cx0 + cw) // T):
        ground[cy // T][x] = 3 if x == cx0 // T else 5 if x == (cx0 + cw) // T - 1 else 4
    # The sockets hang under steel ledges out of reach.
    for sx in SOCKETS:
        s0 = sx // T - 2
        for x in range(s0, s0 + 5):
            ground[SOCKET_Y // T - 1][x] = 3 if x == s0 else 5 if x == s0 + 4 else 4

    o = Objects()

    def rect(x, y, w, h, cat='Ground', extra=()):
        o.add('  <object id="%%(id)d" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
            x, y, w, h, props([('category', cat)] + list(extra))))

    def polygon(pts, cat='Ground'):
        o.add('  <object id="%%(id)d" x="0" y="0">\n%s   <polygon points="%s"/>\n  </object>\n' % (
            props([('category', cat)]), ' '.join('%d,%d' % p for p in pts)))

    def line(pts, kind='Slope'):
        x0, y0 = pts[0]
        o.add('  <object id="%%(id)d" x="%d" y="%d">\n%s   <polyline points="%s"/>\n  </object>\n' % (
            x0, y0, props([('type', kind)]), ' '.join('%d,%d' % (x - x0, y - y0) for x, y in pts)))

    # The floor: a ground shape per piece, one walking line along each run of
    # pieces that meet at one height; a step's face stops him from the side.
    run = []
    for i, (x0, x1, y0, y1) in enumerate(PIECES):
        if y0 == y1:
            rect(x0, y0, x1 - x0, BOTTOM - y0)
        else:
            polygon([(x0, y0), (x1, y1), (x1, BOTTOM), (x0, BOTTOM)])
        run = run + [(x1, y1)] if run else [(x0, y0), (x1, y1)]
        nxt = PIECES[i + 1] if i + 1 < len(PIECES) else None
        if not nxt or nxt[0] != x1 or nxt[2] != y1:
            line(run)
            run = []
    for x, y_before, y_after in steps:
        rect(x - 16 if y_before < y_after else x, min(y_before, y_after), 16, abs(y_before - y_after), 'Solid',
             [('mask', 255)])
    for sx, sy, sw in shelves:
        rect(sx, sy, sw, 16)
        line([(sx, sy), (sx + sw, sy)])
    for cx, _, _, _, _ in CAMERAS:
        rect(cx - 96, 32, 192, 64)
    rect(bx, by, bw, YF - by, 'Solid', [('mask', 255)])
    line([(bx, by), (bx + bw, by)])
    rect(cx0, cy, cw, 16)
    line([(cx0, cy), (cx0 + cw, cy)])
    for wx in (0, W * T):
        o.add('  <object id="%%(id)d" x="%d" y="0">\n%s   <polyline points="0,0 0,%d"/>\n  </object>\n' % (
            wx, props([('type', 'Wall')]), YF))
    # The map's ends stop him from the side (a wall line does not).
    rect(0, 0, 16, H * T, 'Solid', [('mask', 255)])
    rect(W * T - 16, 0, 16, H * T, 'Solid', [('mask', 255)])
    ground_objs = list(o.out)
    o.out = []

    trigger = trigger_writer(o, 3)
    edge_locks_and_lift_end(o, W * T, H * T, EXIT_X, floor_at(EXIT_X))
    checkpoints = []
    for i, cx in enumerate([3232, 5504, 6656, 7840, 11200, 13500, 15880]):
        cy = floor_at(cx)
        checkpoints.append((cx, cy, trigger('CheckPoint', cx - 48, cy - 224, 96, 224, [('index.data', i + 1)])))
    for _, switch_x, fan_id, switch_id in FANS:
        for boss in (fan_id, switch_id):
            boss_trigger(trigger, switch_x, floor_at(switch_x), boss)
    trig_objs = list(o.out)
    o.out = []

    actor = actor_writer(o)

    def spider(x, low=200, swing=30):
        actor('CSpider', x, 144, [('SPIDER_GOSSAMER_MIN', 50), ('SPIDER_GOSSAMER_MAX', low),
                                  ('SPIDER_GOSSAMER_ANGLE', swing), ('SPIDER_FALL_VELOCITY', 150),
                                  ('SPIDER_VELOCITY', 300), ('SPIDER_ATTACK_NUM', 2), ('KILLSCORE', 100)])

    def capacitor(x):
        actor('CBombCapacitor', x, floor_at(x), [('DAMAGE_RANGE', -1), ('SEESAW_ANGLE', -1)])

    o.add('  <object id="%%(id)d" type="CWorm" x="448" y="%d">\n%s  </object>\n' % (
        YF, props([('ID', 1), ('EX_FLAGS', 0)])))
    for x in ARCS:
        actor('CElectLightening', x, floor_at(x) - ARC_HEIGHT, [('ELECT_LIGHTENING_ANGLE', 0)])
    for cx, orient, left, right, _ in CAMERAS:
        actor('CLaserCamera', cx, 176, [('IDLE_TIME', 600), ('MAX_ANGEL', 40), ('MIN_ANGEL', -40),
                                        ('SCAN_TIME', 1500), ('LEFT_RANGE', left), ('RIGHT_RANGE', right),
                                        ('IS_INTERMIT', 1), ('SCAN_ORIENTATION', orient)])
    for fan_x, switch_x, fan_id, switch_id in FANS:
        actor('CElectFan', fan_x, floor_at(fan_x), [('ELECT_FAN_ANGLE', 0), ('ELECT_FAN_SPEED', 0),
                                                    ('ELECT_FAN_RANGE', 100), ('ELECT_FAN_RUN', 0),
                                                    ('ELECT_FAN_SMALL', 0)], ident=fan_id)
        actor('CElectSwitch', switch_x, floor_at(switch_x), [('FAN_BUTTON_OPEN', 0)], ident=switch_id)
    # A spider alone, spitting from its thread; a capacitor's blast for the
    # next; one low enough to whip; a chain of three capacitors for three more.
    spider(4700, 290)
    capacitor(4960)
    spider(5120)
    spider(5440, 290, 20)
    for x in (5760, 5940, 6120):
        capacitor(x)
    for x in (5850, 6030, 6180):
        spider(x, 220, 30)
    for x, low in SPIDERS_LATE:
        spider(x, low, 20)
    for x in CAPACITORS_LATE:
        capacitor(x)
    for x, dy in BEES:
        actor('CElectBee', x, floor_at(x) + dy, [('KILLSCORE', 100)])
    for x in SOCKETS:
        actor('CUsbSnake', x, SOCKET_Y, [('KILLSCORE', 100)])
    for x, n in COLUMNS:
        y = floor_at(x)
        m = actor('CDvdTowerManager', x, y, [('SHOOT_INTERVAL_TIME', 700), ('TARGET_POS_OFFSET', 160)])
        for i in range(n):
            actor('CDvdTower', x, y - 26 * i, [('ATTACH_ACTOR_ID', m), ('KILLSCORE', 50)])
    for i, (a, b) in enumerate(PITS):
        n = 1 if b - a < 300 else 2
        for k in range(n):
            cx = a + (b - a) * (2 * k + 1) // (2 * n)
            actor('142', cx, YF - 96, [('QUEEN_PLATFORM_CENTER_X', cx), ('QUEEN_PLATFORM_CENTER_Y', YF),
                                       ('QUEEN_PLATFORM_VELOCITY', 150), ('QUEEN_PLATFORM_ACCELERATION', 100),
                                       ('QUEEN_PLATFORM_CLOCKWISE', (i + k) % 2), ('FRAME_ID', 0)])
    for cx, cy, t in checkpoints:
        actor('CCheckPoint', cx, cy, [('BANDED_TRIGGERS', str(t))])
    actor_objs = list(o.out)
    o.out = []

    for kind, x in PICKUPS:
        y = CATWALK[1] if CATWALK[0] <= x < CATWALK[0] + CATWALK[2] else floor_at(x)
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d"/>\n' % (kind, x, y - 40))
    bonus_objs = list(o.out)
    o.out = []

    def at(x, act='run to', y=None):
        return (x, floor_at(x) if y is None else y, act)

    def whips(x, n, act='whip'):
        return [at(x, act)] * n

    pts = ([
        at(448),
        at(1400), at(1400, 'wait 1200'),
        at(2000),
        at(2380), at(2380, 'wait 1000'),
        at(2560), at(2560, 'jump'),
        at(2830), at(2830, 'wait 1000'),
        at(3300),
        at(3360), at(3360, 'whip'),
        at(3520), at(3520, 'jump'), at(3520, 'wait 400'),
        at(3900, y=160),
        at(4920), at(4920, 'whip'), at(4920, 'wait 1500')] +
        [at(5340)] + whips(5340, 4) +
        [at(5720), at(5720, 'whip'), at(5720, 'wait 2500'),
         at(6660), at(6660, 'wait 500'), at(6660, 'long jump'),
         at(7040), at(7100, 'wait 500'), at(7100, 'long jump')] +
        # the lone bee: he stops short of it and whips up at it as it stings
        [at(8100)] + whips(8100, 5, 'whip up') +
        # under the sockets; the first column
        [at(9720)] + whips(9720, 4) + [at(9840)] + whips(9840, 3) +
        # the spider on its terrace
        [at(10700)] + whips(10700, 4) +
        # the second fan and its catwalk over the floor; the bee past it, met on
        # the floor where it hovers in view
        [at(11360), at(11360, 'whip'),
         at(11520), at(11520, 'jump'), at(11520, 'wait 400'),
         at(12100, y=160),
         at(12200)] + whips(12200, 5, 'whip up') +
        # the capacitor pair fells the column
        [at(12500), at(12500, 'whip'), at(12500, 'wait 2500')] +
        # the bee pair on their rise
        [at(13550)] + whips(13550, 8, 'whip up') +
        # the camera, a socket under its sweep
        [at(14320), at(14320, 'wait 1000')] +
        # two spiders
        [at(15400)] + whips(15400, 4) + [at(15700)] + whips(15700, 4) +
        # the last pit, on its two discs
        [at(15900), at(PITS[2][0] - 68, 'wait for ride %d %d' % PIT_RIDES[0]), at(PITS[2][0] - 68, 'long jump')] +
        # up the step; the taller column
        [at(16600), at(16600, 'jump'),
         at(17320)] + whips(17320, 4) + [at(17440)] + whips(17440, 4) +
        # the spider over the last pit
        [at(17750)] + whips(17750, 4) +
        [at(PITS[3][0] - 68), at(PITS[3][0] - 68, 'wait for ride %d %d' % PIT_RIDES[1]), at(PITS[3][0] - 68, 'long jump')] +
        # the bees guarding the lift
        [at(18600)] + whips(18600, 8, 'whip up') +
        [at(EXIT_X + 64)])
    route_object(o, 'through Circuit City', pts)
    route_objs = list(o.out)

    s = ('<?xml version="1.0" encoding="UTF-8"?>\n' + generated_mark(__file__) +
         '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
         'width="%d" height="%d" tilewidth="32" tileheight="32" infinite="0" nextlayerid="%d" nextobjectid="%d">\n'
         ' <tileset firstgid="1" name="elect_tiles" tilewidth="32" tileheight="32" tilecount="24" columns="8">\n'
         '  <image source="elect_tiles.svg" width="256" height="96"/>\n </tileset>\n' % (W, H, 10 + len(ARCS), o.next))
    s += layer(1, 'far_board', far)
    # The arcs' posts stand behind the floor's front.
    for i, x in enumerate(ARCS):
        s += (' <imagelayer id="%d" name="arc_posts_%d" offsetx="%d" offsety="%d">\n'
              '  <image source="arc_poles.svg" width="240" height="128"/>\n </imagelayer>\n' % (
                  10 + i, i + 1, x - 16, floor_at(x) - 128))
    s += layer(2, 'ground_tiles', ground)
    # The board's left end, drawn up to the top where the hero stops.
    s += layer(9, 'end_wall', end_wall(W, H, 0, YF // T, (9, 11, 9, 10)), offsetx=END_WALL_SHIFT)
    # The exit lift: he stands in its doorway and his rocket takes him up its shaft.
    s += (' <imagelayer id="7" name="exit_lift" offsetx="%d" offsety="%d">\n'
          '  <image source="exit_lift.svg" width="128" height="512"/>\n </imagelayer>\n' % (
              EXIT_X, floor_at(EXIT_X) - 512))
    s += object_groups([(3, 'ground', ground_objs), (4, 'triggers', trig_objs), (5, 'actors', actor_objs),
                        (8, 'bonus', bonus_objs), (6, 'route', route_objs)])
    s += '</map>\n'
    open('elect_01.tmx', 'w').write(s)


if __name__ == '__main__':
    main()
