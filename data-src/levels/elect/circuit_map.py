# Writes Circuit City, the electronics world's first level (elect_01.tmx),
# in its own tiles (elect_tiles.svg). One thing at a time along the board:
# a laser camera over a shelf that takes its beam, then two cameras in a
# row; the switch whipped so the fan blows him onto the block no jump
# clears; past a spider spitting from its thread; a capacitor whipped so its
# blast kills the spider beyond it; a spider whipped off its thread; a chain
# of three capacitors for three more; the circling discs over the pits, one
# and then two, under a last camera. The second half mixes what he has met
# with the bees, the sockets' snakes and the disc columns, up to the exit
# lift. Rerun after changing the layout, from this folder:
#   python3 circuit_map.py
from tmx_parts import Objects, actor_writer, boss_trigger, edge_locks_and_lift_end, layer, props, route_object, trigger_writer

W, H, T = 622, 20, 32
FLOOR = 16
YF = FLOOR * T
PITS = [(6720, 6944), (7168, 7616), (15968, 16416), (17824, 18048)]
BLOCKS = [(3616, 160, 416), (11616, 160, 416)]   # blocks the fans lift him onto: x, top y, width
FANS = [(3520, 3424, 101, 102), (11520, 11424, 103, 104)]  # fan x, its switch's x, their ids
EXIT_X = 19648
CAMERAS = [  # x, orientation, left and right range
    (1504, 2, -480, 320),
    (2464, 0, -400, 300),
    (2912, 1, -300, 400),
    (4256, 2, -260, 260),
    (7056, 2, -360, 360),
    (10400, 2, -360, 300),
    (14400, 0, -400, 300),
    (16600, 1, -300, 400),
]
# Past the discs the city tries him again, one thing at a time: the bee
# alone, the sockets whose snakes wrap him, a disc column whipped down, a
# camera and a spider together, a second fan and its block with a bee past it, a
# capacitor pair whose blast fells a column, a bee pair, a camera over a
# socket, two spiders, a pit on two discs, a camera, a taller column, a
# spider over the last pit, and the bees guarding the lift.
BEES = [(8350, YF - 130), (12620, YF - 130), (13900, YF - 140), (14080, YF - 110), (18850, YF - 130),
        (19050, YF - 150)]
SOCKETS = [9000, 9300, 14700]
SOCKET_Y = YF - 256
COLUMNS = [(9900, 3), (12940, 3), (17500, 4)]
SPIDERS_LATE = [(10800, 290), (15500, 290), (15800, 260), (17850, 240)]
CAPACITORS_LATE = [12540, 12720]
PIT_WAITS = (500, 500)   # ms at the edges of the last two pits, till a disc comes round


def in_pit(x):
    return any(a <= x < b for a, b in PITS)


def main():
    far = [[0] * W for _ in range(H)]
    ground = [[0] * W for _ in range(H)]
    for x in range(W):
        if in_pit(x * T):
            continue
        ground[FLOOR][x] = 1 + x % 2
        for y in range(FLOOR + 1, H):
            ground[y][x] = [10, 9, 11, 9][(x + y) % 4]
    # Far board: chips, traces and solder dots in silhouette.
    for x in range(2, W, 7):
        far[FLOOR - 2 - (x % 3)][x] = 15
        far[FLOOR - 6 - (x % 4)][(x + 3) % W] = 14
        far[3 + x % 5][(x + 5) % W] = 7
    # Each camera hangs from a chip on the ceiling and has a shelf below it
    # that takes its beam.
    shelves = []
    for cx, _, _, _ in CAMERAS:
        c = cx // T
        for x in range(c - 3, c + 3):
            ground[1][x] = ground[2][x] = 12
            ground[3][x] = 6
        shelf = (cx - 112, 368, 224)
        if not in_pit(cx):
            shelves.append(shelf)
            s0 = shelf[0] // T
            for x in range(s0, s0 + 7):
                ground[11][x] = 3 if x == s0 else 5 if x == s0 + 6 else 4
    # The blocks: board fill under a copper top, too high to jump.
    for bx, by, bw in BLOCKS:
        for x in range(bx // T, (bx + bw) // T):
            ground[by // T][x] = 1 + x % 2
            for y in range(by // T + 1, FLOOR):
                ground[y][x] = 16 if x in (bx // T, (bx + bw) // T - 1) else [9, 10, 11][(x + y) % 3]
    # The sockets hang under steel ledges out of reach.
    for sx in SOCKETS:
        s0 = sx // T - 2
        for x in range(s0, s0 + 5):
            ground[SOCKET_Y // T - 1][x] = 3 if x == s0 else 5 if x == s0 + 4 else 4

    o = Objects()

    def rect(x, y, w, h, cat='Ground', extra=()):
        o.add('  <object id="%%(id)d" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
            x, y, w, h, props([('category', cat)] + list(extra))))

    def line(x0, x1, y, kind='Slope'):
        o.add('  <object id="%%(id)d" x="%d" y="%d">\n%s   <polyline points="0,0 %d,0"/>\n  </object>\n' % (
            x0, y, props([('type', kind)]), x1 - x0))

    x0 = 0
    for a, b in PITS + [(W * T, W * T)]:
        rect(x0, YF, a - x0, H * T - YF)
        line(x0, a, YF)
        x0 = b
    for sx, sy, sw in shelves:
        rect(sx, sy, sw, 16)
        line(sx, sx + sw, sy)
    for cx, _, _, _ in CAMERAS:
        rect(cx - 96, 32, 192, 64)
    for bx, by, bw in BLOCKS:
        rect(bx, by, bw, YF - by, 'Solid', [('mask', 255)])
        line(bx, bx + bw, by)
    for wx in (0, W * T):
        o.add('  <object id="%%(id)d" x="%d" y="0">\n%s   <polyline points="0,0 0,%d"/>\n  </object>\n' % (
            wx, props([('type', 'Wall')]), YF))
    # The map's ends stop him from the side (a wall line does not).
    rect(0, 0, 16, H * T, 'Solid', [('mask', 255)])
    rect(W * T - 16, 0, 16, H * T, 'Solid', [('mask', 255)])
    ground_objs = list(o.out)
    o.out = []

    trigger = trigger_writer(o, 3)
    edge_locks_and_lift_end(o, W * T, H * T, EXIT_X, YF)
    checkpoints = []
    for i, cx in enumerate([3232, 5504, 6656, 7840, 11200, 13500, 15880]):
        checkpoints.append((cx, trigger('CheckPoint', cx - 48, YF - 224, 96, 224, [('index.data', i + 1)])))
    for _, switch_x, fan_id, switch_id in FANS:
        for boss in (fan_id, switch_id):
            boss_trigger(trigger, switch_x, YF, boss)
    trig_objs = list(o.out)
    o.out = []

    actor = actor_writer(o)

    def spider(x, low=200, swing=30):
        actor('CSpider', x, 144, [('SPIDER_GOSSAMER_MIN', 50), ('SPIDER_GOSSAMER_MAX', low),
                                  ('SPIDER_GOSSAMER_ANGLE', swing), ('SPIDER_FALL_VELOCITY', 150),
                                  ('SPIDER_VELOCITY', 300), ('SPIDER_ATTACK_NUM', 2), ('KILLSCORE', 100)])

    def capacitor(x):
        actor('CBombCapacitor', x, YF, [('DAMAGE_RANGE', -1), ('SEESAW_ANGLE', -1)])

    o.add('  <object id="%%(id)d" type="CWorm" x="448" y="%d">\n%s  </object>\n' % (
        YF, props([('ID', 1), ('EX_FLAGS', 0)])))
    for x, y, a in [(640, 288, 0), (900, 240, 30), (4700, 220, 0), (7900, 220, 0), (12300, 200, 30),
                    (15000, 240, 0), (18500, 220, 0)]:
        actor('CElectLightening', x, y, [('ELECT_LIGHTENING_ANGLE', a)])
    for cx, orient, left, right in CAMERAS:
        actor('CLaserCamera', cx, 176, [('IDLE_TIME', 600), ('MAX_ANGEL', 40), ('MIN_ANGEL', -40),
                                        ('SCAN_TIME', 1500), ('LEFT_RANGE', left), ('RIGHT_RANGE', right),
                                        ('IS_INTERMIT', 1), ('SCAN_ORIENTATION', orient)])
    for fan_x, switch_x, fan_id, switch_id in FANS:
        actor('CElectFan', fan_x, YF, [('ELECT_FAN_ANGLE', 0), ('ELECT_FAN_SPEED', 0), ('ELECT_FAN_RANGE', 100),
                                       ('ELECT_FAN_RUN', 0), ('ELECT_FAN_SMALL', 0)], ident=fan_id)
        actor('CElectSwitch', switch_x, YF, [('FAN_BUTTON_OPEN', 0)], ident=switch_id)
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
    for x, y in BEES:
        actor('CElectBee', x, y, [('KILLSCORE', 100)])
    for x in SOCKETS:
        actor('CUsbSnake', x, SOCKET_Y, [('KILLSCORE', 100)])
    for x, n in COLUMNS:
        m = actor('CDvdTowerManager', x, YF, [('SHOOT_INTERVAL_TIME', 700), ('TARGET_POS_OFFSET', 160)])
        for i in range(n):
            actor('CDvdTower', x, YF - 26 * i, [('ATTACH_ACTOR_ID', m), ('KILLSCORE', 50)])
    for i, (a, b) in enumerate(PITS):
        n = 1 if b - a < 300 else 2
        for k in range(n):
            cx = a + (b - a) * (2 * k + 1) // (2 * n)
            actor('142', cx, YF - 96, [('QUEEN_PLATFORM_CENTER_X', cx), ('QUEEN_PLATFORM_CENTER_Y', YF),
                                       ('QUEEN_PLATFORM_VELOCITY', 150), ('QUEEN_PLATFORM_ACCELERATION', 100),
                                       ('QUEEN_PLATFORM_CLOCKWISE', (i + k) % 2), ('FRAME_ID', 0)])
    for cx, t in checkpoints:
        actor('CCheckPoint', cx, YF, [('BANDED_TRIGGERS', str(t))])
    actor_objs = list(o.out)
    o.out = []

    pts = [
        (448, YF, 'run to'),
        (1400, YF, 'run to'), (1400, YF, 'wait 1200'),
        (2000, YF, 'run to'),
        (2380, YF, 'run to'), (2380, YF, 'wait 1000'),
        (2830, YF, 'run to'), (2830, YF, 'wait 1000'),
        (3300, YF, 'run to'),
        (3360, YF, 'run to'), (3360, YF, 'whip'),
        (3520, YF, 'run to'), (3520, YF, 'jump'), (3520, YF, 'wait 400'),
        (3900, 160, 'run to'),
        (4920, YF, 'run to'), (4920, YF, 'whip'), (4920, YF, 'wait 1500'),
        (5340, YF, 'run to'), (5340, YF, 'whip'), (5340, YF, 'whip'), (5340, YF, 'whip'), (5340, YF, 'whip'),
        (5720, YF, 'run to'), (5720, YF, 'whip'), (5720, YF, 'wait 2500'),
        (6660, YF, 'run to'), (6660, YF, 'wait 500'), (6660, YF, 'long jump'),
        (7040, YF, 'run to'), (7100, YF, 'wait 500'), (7100, YF, 'long jump'),
        # the lone bee: he stops short of it and whips up at it as it stings
        (8000, YF, 'run to'), (8000, YF, 'whip up'), (8000, YF, 'whip up'), (8000, YF, 'whip up'), (8000, YF, 'whip up'),
        (8000, YF, 'whip up'),
        # under the sockets; the first column
        (9720, YF, 'run to'), (9720, YF, 'whip'), (9720, YF, 'whip'), (9720, YF, 'whip'), (9720, YF, 'whip'),
        (9840, YF, 'run to'), (9840, YF, 'whip'), (9840, YF, 'whip'), (9840, YF, 'whip'),
        # the camera, then the spider beyond it
        (10300, YF, 'run to'), (10300, YF, 'wait 1000'),
        (10700, YF, 'run to'), (10700, YF, 'whip'), (10700, YF, 'whip'), (10700, YF, 'whip'), (10700, YF, 'whip'),
        # the second fan and its block; the bee past it, met on the floor where
        # it hovers in view (above the block it would wait over the map's top)
        (11360, YF, 'run to'), (11360, YF, 'whip'),
        (11520, YF, 'run to'), (11520, YF, 'jump'), (11520, YF, 'wait 400'),
        (11880, 160, 'run to'),
        (12200, YF, 'run to'), (12200, YF, 'whip up'), (12200, YF, 'whip up'), (12200, YF, 'whip up'),
        (12200, YF, 'whip up'), (12200, YF, 'whip up'),
        # the capacitor pair fells the column
        (12500, YF, 'run to'), (12500, YF, 'whip'), (12500, YF, 'wait 2500'),
        # the bee pair
        (13550, YF, 'run to'), (13550, YF, 'whip up'), (13550, YF, 'whip up'), (13550, YF, 'whip up'),
        (13550, YF, 'whip up'), (13550, YF, 'whip up'), (13550, YF, 'whip up'), (13550, YF, 'whip up'), (13550, YF, 'whip up'),
        # the camera, a socket under its sweep
        (14320, YF, 'run to'), (14320, YF, 'wait 1000'),
        # two spiders
        (15400, YF, 'run to'), (15400, YF, 'whip'), (15400, YF, 'whip'), (15400, YF, 'whip'), (15400, YF, 'whip'),
        (15700, YF, 'run to'), (15700, YF, 'whip'), (15700, YF, 'whip'), (15700, YF, 'whip'), (15700, YF, 'whip'),
        # the last pit, on its two discs
        (15900, YF, 'run to'), (PITS[2][0] - 68, YF, 'wait %d' % PIT_WAITS[0]), (PITS[2][0] - 68, YF, 'long jump'),
        # the last camera; the taller column
        (16520, YF, 'run to'), (16520, YF, 'wait 1000'),
        (17320, YF, 'run to'), (17320, YF, 'whip'), (17320, YF, 'whip'), (17320, YF, 'whip'), (17320, YF, 'whip'),
        (17440, YF, 'run to'), (17440, YF, 'whip'), (17440, YF, 'whip'), (17440, YF, 'whip'), (17440, YF, 'whip'),
        # the spider over the last pit
        (17750, YF, 'run to'), (17750, YF, 'whip'), (17750, YF, 'whip'), (17750, YF, 'whip'), (17750, YF, 'whip'),
        (PITS[3][0] - 68, YF, 'run to'), (PITS[3][0] - 68, YF, 'wait %d' % PIT_WAITS[1]),
        (PITS[3][0] - 68, YF, 'long jump'),
        # the bees guarding the lift
        (18500, YF, 'run to'), (18500, YF, 'whip up'), (18500, YF, 'whip up'), (18500, YF, 'whip up'),
        (18500, YF, 'whip up'), (18500, YF, 'whip up'), (18500, YF, 'whip up'), (18500, YF, 'whip up'), (18500, YF, 'whip up'),
        (EXIT_X + 64, YF, 'run to'),
    ]
    route_object(o, 'through Circuit City', pts)
    route_objs = list(o.out)

    s = ('<?xml version="1.0" encoding="UTF-8"?>\n'
         '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
         'width="%d" height="%d" tilewidth="32" tileheight="32" infinite="0" nextlayerid="8" nextobjectid="%d">\n'
         ' <tileset firstgid="1" name="elect_tiles" tilewidth="32" tileheight="32" tilecount="16" columns="8">\n'
         '  <image source="elect_tiles.svg" width="256" height="64"/>\n </tileset>\n' % (W, H, o.next))
    s += layer(1, 'far_board', far)
    s += layer(2, 'ground_tiles', ground)
    # The exit lift: he stands in its doorway and his rocket takes him up its shaft.
    s += (' <imagelayer id="7" name="exit_lift" offsetx="%d" offsety="%d">\n'
          '  <image source="exit_lift.svg" width="128" height="512"/>\n </imagelayer>\n' % (EXIT_X, YF - 512))
    s += ' <objectgroup id="3" name="ground">\n' + ''.join(ground_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="4" name="triggers">\n' + ''.join(trig_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="5" name="actors">\n' + ''.join(actor_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="6" name="route">\n' + ''.join(route_objs) + ' </objectgroup>\n'
    s += '</map>\n'
    open('elect_01.tmx', 'w').write(s)


if __name__ == '__main__':
    main()
