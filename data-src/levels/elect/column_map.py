# Writes the mainboard level "elect_02" (elect_02.tmx) and its tileset
# (column_tiles.svg). The board stands in three decks: the hero crosses the
# bottom deck to the right under its bees, USB sockets and a disc column, is
# lifted by the air tube at its end, walks the middle deck back to the left
# past the camera, the spider and a second column, whips the switch of the
# fan that blows him up to the top deck, and crosses the top deck to the
# right over the circling discs, past a column and the capacitor that
# brings the next one down, and on along the top deck's second half (over a
# chip package, down through a trench the bee pair keeps) to the exit lift.
# Health pickups follow the places that hurt.
# Rerun after changing the layout, from this folder:
#   python3 column_map.py
from tmx_parts import generated_mark, Objects, actor_writer, boss_trigger, END_WALL_SHIFT, end_wall, edge_locks_and_lift_end, layer, object_groups, props, route_object, trigger_writer

W, H, T = 448, 44, 32
INK = '#1d1a24'
O = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK

# Walking edges of the three decks (tile rows) and their spans in px.
ROW_A, ROW_B, ROW_C = 40, 28, 16
YA, YB, YC = ROW_A * T, ROW_B * T, ROW_C * T
A_SPAN = (0, 4480)        # bottom deck, walked to the right
B_SPAN = (1088, 4480)     # middle deck, walked back to the left
C_SPAN = (1344, W * T)    # top deck, walked to the right to the exit
WALL_X = 4480             # the wall that ends the bottom and middle decks
B_LEFT_WALL = 1088        # the middle deck's left wall
TUBE = (4336, 96)         # the air tube's x and width on the bottom deck
FAN_X = 1248              # the fan that blows him from the middle to the top deck
C_PITS = [(2560, 3040), (3520, 4000), (6400, 6880), (13248, 13504)]  # gaps in the top deck, crossed on discs
EXIT_X = 13888
# The top deck's second half climbs and dips: a chip package jumped onto and
# dropped off, and a trench the bee pair keeps, jumped out of (x0, x1).
CHIP = (7904, 8320)
TRENCH = (12160, 12640)
STEP = 64
# The depth of the top deck's walking half over the lower decks; the rest is ceiling.
CEILING = 32
# Past the last gap the top deck runs on: a camera with its shelf, a spider,
# two sockets on a bracket, a second fan that blows him onto a block a bee
# keeps, a capacitor pair that fells a column, a bee pair, a taller column
# and a spider at the last gap.
TOP_CAMERA = 8600
TOP_SPIDER = 9000
TOP_SOCKETS = (9500, 9800)
TOP_FAN = (10396, 10300, 103, 104)   # fan x, switch x, their ids
TOP_BLOCK = (10496, YC - 352, 416)   # x, top y, width
TOP_CAPACITORS = (11500, 11680)
CAPACITOR_X = 7200          # the capacitor whose blast fells the last column
SWITCH_X = FAN_X - 96     # the fan's switch, whipped from its right
# The lightning arcs' left posts on their decks' floors; the arc crackles
# ARC_HEIGHT over the floor between two posts (arc_poles.svg).
ARCS = [(640, YA), (2300, YA), (3900, YB), (1400, YB), (5700, YC), (9300, YC), (12200, YC + STEP)]
ARC_HEIGHT = 112
# Pickups where the board has cost him: (kind, x, the floor under it).
PICKUPS = [('HP_SMALL', 3000, YB), ('HP_FULL', 7050, YC), ('HP_SMALL', 9250, YC), ('HP_SMALL', 11100, YC),
           ('HP_SMALL', 12400, YC + 64)]


def tiles_svg():
    board, board_hi, board_lo = '#16503a', '#2b7a58', '#0f3a2a'
    copper, copper_hi, led = '#d08a3c', '#e8b070', '#ff4f6e'
    t = []

    def cell(i, body):
        x, y = (i % 8) * 32, (i // 8) * 32
        t.append('<g transform="translate(%d %d)">%s</g>' % (x, y, body))

    top = ('<rect width="32" height="32" fill="%s"/><rect width="32" height="9" fill="%s"/>'
           '<rect width="32" height="3" fill="%s"/><path d="M0 9 L32 9" stroke="%s" stroke-width="2"/>' % (
               board, copper, copper_hi, INK))
    cell(0, top + '<path d="M4 20 h12 v8" fill="none" stroke="%s" stroke-width="2"/>' % copper)
    cell(1, top + '<circle cx="22" cy="20" r="3" fill="%s" stroke="%s" stroke-width="1.5"/>' % (copper_hi, INK))
    ledge = lambda l, r: ('<path d="M%d 2 L%d 2 L%d 22 L%d 22 Z" fill="%s" %s/>'
                          '<rect x="%d" y="3" width="%d" height="5" fill="%s"/>' % (
                              l, r, r, l, board_hi, O, l + 1, r - l - 2, copper_hi))
    cell(2, ledge(4, 32))
    cell(3, '<path d="M0 2 L32 2 L32 22 L0 22 Z" fill="%s"/><path d="M0 2 L32 2 M0 22 L32 22" %s/>'
            '<rect x="0" y="3" width="32" height="5" fill="%s"/>' % (board_hi, O, copper_hi))
    cell(4, ledge(0, 28))
    # a chip's pins along a trace
    cell(5, '<rect x="4" y="8" width="24" height="18" rx="2" fill="#2e3440" %s/>'
            '<path d="M8 26 v5 M14 26 v5 M20 26 v5 M26 26 v5" stroke="%s" stroke-width="3"/>' % (O, copper))
    # the bracket a USB snake's socket hangs from
    cell(6, '<rect x="2" y="0" width="28" height="10" fill="#8d96a6" %s/><path d="M16 10 v22" stroke="%s" stroke-width="6"/>'
            '<path d="M16 10 v22" stroke="#4a4658" stroke-width="3"/>' % (O, INK))
    cell(7, '<circle cx="16" cy="16" r="6" fill="%s" %s/><circle cx="14" cy="14" r="2" fill="#f4efe6"/>' % (led, O))
    fill = '<rect width="32" height="32" fill="%s"/>' % board_lo
    cell(8, fill)
    cell(9, fill + '<path d="M0 12 h18 l6 6 h8" fill="none" stroke="%s" stroke-width="2"/>' % copper)
    cell(10, fill + '<circle cx="10" cy="22" r="3" fill="%s"/>' % copper)
    cell(11, fill + '<path d="M20 0 v32" stroke="%s" stroke-width="2"/>' % copper)
    far = '#0d2f22'
    cell(12, '<rect x="6" y="6" width="20" height="26" rx="9" fill="%s"/>' % far)
    cell(13, '<rect x="2" y="12" width="28" height="20" fill="%s"/><path d="M6 12 v-4 M12 12 v-4 M18 12 v-4 M24 12 v-4" stroke="%s" stroke-width="3"/>' % (far, far))
    cell(14, '<rect x="12" y="2" width="8" height="30" fill="%s"/><rect x="8" y="10" width="16" height="12" rx="3" fill="%s"/>' % (far, far))
    cell(15, '<path d="M0 32 L0 20 Q16 4 32 20 L32 32 Z" fill="%s"/>' % far)
    # third row: a grate over the air tube, the decks' undersides, the walls' faces
    cell(16, '<rect width="32" height="32" fill="%s"/><rect width="32" height="3" fill="%s"/>'
             '<path d="M0 9 L32 9" stroke="%s" stroke-width="2"/>'
             '<path d="M6 10 v22 M16 10 v22 M26 10 v22" stroke="#8d96a6" stroke-width="4"/>'
             '<path d="M6 10 v22 M16 10 v22 M26 10 v22" stroke="%s" stroke-width="1"/>' % (
                 '#6b7a8c', copper_hi, INK, INK))
    cell(17, fill + '<rect y="24" width="32" height="8" fill="#0a2a1e"/><path d="M0 24 L32 24" stroke="%s" stroke-width="2"/>'
             '<path d="M8 24 v5 M24 24 v5" stroke="%s" stroke-width="2"/>' % (INK, copper))
    cell(18, fill + '<rect width="6" height="32" fill="%s"/><path d="M6 0 v32" stroke="%s" stroke-width="2"/>' % (board_hi, INK))
    cell(19, fill + '<rect x="26" width="6" height="32" fill="%s"/><path d="M26 0 v32" stroke="%s" stroke-width="2"/>' % (board_hi, INK))
    # a capacitor standing on a trace, far
    cell(20, '<rect x="9" y="8" width="14" height="24" rx="4" fill="%s"/><rect x="9" y="8" width="14" height="5" rx="2" fill="#123d2c"/>' % far)
    # a cable run along a far wall
    cell(21, '<path d="M0 14 Q16 24 32 14" fill="none" stroke="%s" stroke-width="5"/>' % far)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="96" viewBox="0 0 256 96">\n' +
            generated_mark(__file__) +
            '<!-- The mainboard\'s tiles: board ground with a copper walking edge (plain, with a via),\n'
            '     board ledges (left, middle, right), a chip, a socket bracket, an LED, board fill\n'
            '     (plain, traces, via), far components in silhouette, a grate over the air tube,\n'
            '     a deck\'s underside, the walls\' left and right faces, a far capacitor and cable. -->\n'
            + '\n'.join(t) + '\n</svg>\n')


def main():
    open('column_tiles.svg', 'w').write(tiles_svg())
    far = [[0] * W for _ in range(H)]
    ground = [[0] * W for _ in range(H)]
    deco = [[0] * W for _ in range(H)]

    def deck(row, x0, x1, pits=()):
        for x in range(x0 // T, x1 // T):
            if any(a // T <= x < b // T for a, b in pits):
                continue
            ground[row][x] = 2 if x % 5 == 2 else 1
            ground[row + 1][x] = 18
        for x in range(x0 // T, x1 // T, 3):
            if not any(a // T <= x < b // T for a, b in pits) and x + 1 < x1 // T:
                far[row - 1][x] = [13, 14, 15, 16, 21, 22][(x // 3) % 6]

    # The bottom deck and the solid board under it.
    deck(ROW_A, *A_SPAN)
    for x in range(A_SPAN[0] // T, A_SPAN[1] // T):
        for y in range(ROW_A + 1, H):
            ground[y][x] = 9 + (x * 7 + y * 3) % 4
    deck(ROW_B, *B_SPAN)
    deck(ROW_C, *C_SPAN, pits=C_PITS + [TRENCH])
    # The chip package on the top deck: board fill under a copper top, faced at both ends.
    for x in range(CHIP[0] // T, CHIP[1] // T):
        ground[(YC - STEP) // T][x] = 2 if x % 5 == 2 else 1
        for y in range((YC - STEP) // T + 1, ROW_C + 2):
            ground[y][x] = 19 if x == CHIP[0] // T else 20 if x == CHIP[1] // T - 1 else 9 + (x * 7 + y * 3) % 4
    # The grate over the air tube.
    for x in range(TUBE[0] // T, (TUBE[0] + TUBE[1]) // T):
        ground[ROW_B][x] = 17
    # The wall that ends the two lower decks, and the solid board beyond it
    # under the top deck. The gaps there stay open down to the map's foot,
    # faced on both sides, so the drop and the fall are seen.
    for y in range(ROW_C + 1, H):
        for x in range(WALL_X // T, W):
            if y > ROW_C + 1 or x > WALL_X // T:
                ground[y][x] = 19 if x == WALL_X // T else 9 + (x * 7 + y * 3) % 4
    for a, b in C_PITS:
        if a < WALL_X:
            continue
        for y in range(ROW_C + 1, H):
            for x in range(a // T, b // T):
                ground[y][x] = 0
            ground[y][a // T - 1] = 20
            ground[y][b // T] = 19
    # The trench: its floor a step under the deck, its walls the deck's faces.
    for x in range(TRENCH[0] // T, TRENCH[1] // T):
        ground[ROW_C][x] = ground[ROW_C + 1][x] = 0
        ground[(YC + STEP) // T][x] = 2 if x % 5 == 2 else 1
    for y in range(ROW_C, (YC + STEP) // T):
        ground[y][TRENCH[0] // T - 1] = 20
        ground[y][TRENCH[1] // T] = 19
    # The middle deck's left wall up to the top deck's height.
    for y in range(ROW_C + 2, ROW_B + 2):
        ground[y][B_LEFT_WALL // T - 1] = 20
    # The top deck's camera hangs from a chip over a shelf that takes its beam.
    c = TOP_CAMERA // T
    for x in range(c - 3, c + 3):
        ground[1][x] = ground[2][x] = 9
        ground[3][x] = 6
    s0 = (TOP_CAMERA - 112) // T
    for x in range(s0, s0 + 7):
        ground[(YC - 144) // T][x] = 3 if x == s0 else 5 if x == s0 + 6 else 4
    # The block the second fan lifts him onto, walled on both faces.
    bx, by, bw = TOP_BLOCK
    for x in range(bx // T, (bx + bw) // T):
        ground[by // T][x] = 2 if x % 5 == 2 else 1
        for y in range(by // T + 1, ROW_C):
            ground[y][x] = 19 if x == bx // T else 20 if x == (bx + bw) // T - 1 else 9 + (x * 7 + y * 3) % 4
    # The air tube's wall-side bracket, LEDs and chips along the decks.
    for x in range(6, W, 9):
        for row in (ROW_A, ROW_B, ROW_C):
            if ground[row][x] in (1, 2) and ground[row - 1][x] == 0 and not (TUBE[0] // T - 1 <= x <= (TUBE[0] + TUBE[1]) // T):
                deco[row - 1][x] = 8 if x % 2 else 6

    o = Objects()

    def rect(x, y, w, h, cat='Ground', extra=()):
        o.add('  <object id="%%(id)d" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
            x, y, w, h, props([('category', cat)] + list(extra))))

    def line(x0, x1, y):
        o.add('  <object id="%%(id)d" x="%d" y="%d">\n%s   <polyline points="0,0 %d,0"/>\n  </object>\n' % (
            x0, y, props([('type', 'Slope')]), x1 - x0))

    rect(A_SPAN[0], YA, A_SPAN[1] - A_SPAN[0], H * T - YA)
    line(A_SPAN[0], A_SPAN[1], YA)
    rect(B_SPAN[0], YB, B_SPAN[1] - B_SPAN[0], 64)
    line(B_SPAN[0], B_SPAN[1], YB)
    c_parts = []
    x0 = C_SPAN[0]
    for a, b in sorted(C_PITS + [TRENCH]):
        c_parts.append((x0, a))
        x0 = b
    c_parts.append((x0, C_SPAN[1]))
    # Over the lower decks the top deck's underside is a ceiling: no jump,
    # hurt throw or air blast carries him up through it, so the way up is the
    # fan's. Its walking half stays ground, which he stands and jumps on.
    for a, b in c_parts:
        if a < WALL_X:
            rect(a, YC, min(b, WALL_X) - a, CEILING)
            rect(a, YC + CEILING, min(b, WALL_X) - a, 64 - CEILING, 'Solid', [('mask', 255)])
        if b > WALL_X:
            rect(max(a, WALL_X), YC, b - max(a, WALL_X), 64)
        line(a, b, YC)
    rect(CHIP[0], YC - STEP, CHIP[1] - CHIP[0], STEP, 'Solid', [('mask', 255)])
    line(CHIP[0], CHIP[1], YC - STEP)
    # Beyond the lower decks' wall the board is solid under the top deck, down
    # to the map's foot, but for its gaps.
    for a, b in c_parts:
        if b > WALL_X:
            rect(max(a, WALL_X), YC + 64, b - max(a, WALL_X), H * T - YC - 64)
    rect(TRENCH[0], YC + STEP, TRENCH[1] - TRENCH[0], H * T - YC - STEP)
    line(TRENCH[0], TRENCH[1], YC + STEP)
    rect(TRENCH[0] - 16, YC, 16, STEP, 'Solid', [('mask', 255)])
    rect(TRENCH[1], YC, 16, STEP, 'Solid', [('mask', 255)])
    rect(TOP_CAMERA - 112, YC - 144, 224, 16)
    line(TOP_CAMERA - 112, TOP_CAMERA + 112, YC - 144)
    rect((TOP_CAMERA // T - 3) * T, 32, 6 * T, 64)   # the chip the camera hangs from, as drawn
    rect(TOP_BLOCK[0], TOP_BLOCK[1], TOP_BLOCK[2], YC - TOP_BLOCK[1], 'Solid', [('mask', 255)])
    line(TOP_BLOCK[0], TOP_BLOCK[0] + TOP_BLOCK[2], TOP_BLOCK[1])
    # Walls: the end of the two lower decks, the middle deck's left end.
    rect(WALL_X, YC + 64, 64, H * T - YC - 64, 'Solid', [('mask', 255)])
    rect(B_LEFT_WALL - T, YC + 64, T, YB + 64 - YC - 64, 'Solid', [('mask', 255)])
    # The map's ends stop him from the side (a wall line does not).
    rect(0, 0, 16, H * T, 'Solid', [('mask', 255)])
    rect(W * T - 16, 0, 16, H * T, 'Solid', [('mask', 255)])
    ground_objs = list(o.out)
    o.out = []

    trigger = trigger_writer(o, 10)
    edge_locks_and_lift_end(o, W * T, H * T, EXIT_X, YC)
    o.add('  <object id="%%(id)d" type="SuperJump" x="%d" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
        TUBE[0], YB + 32, TUBE[1], YA - YB - 32, props([('Id', 4), ('JumpParam.speed', -1200)])))
    checkpoints = []
    for i, (cx, cy) in enumerate([(4128, YB), (1500, YC), (4400, YC), (6200, YC), (7700, YC), (11200, YC)]):
        t = trigger('CheckPoint', cx - 48, cy - 224, 96, 224, [('index.data', i + 1)])
        checkpoints.append((cx, cy, t))
    # The fan's switch: a whip's strike at it starts the fan and flips the button.
    fan_id, switch_id = 101, 102
    for boss in (fan_id, switch_id):
        boss_trigger(trigger, SWITCH_X, YB, boss)
    for boss in TOP_FAN[2:]:
        boss_trigger(trigger, TOP_FAN[1], YC, boss)
    trig_objs = list(o.out)
    o.out = []

    actor = actor_writer(o)

    def bee(x, y):
        actor('CElectBee', x, y, [('KILLSCORE', 100)])

    def snake(x, y):
        actor('CUsbSnake', x, y, [('KILLSCORE', 100)])

    def column(x, y, n, hop=160):
        m = actor('CDvdTowerManager', x, y, [('SHOOT_INTERVAL_TIME', 700), ('TARGET_POS_OFFSET', hop)])
        for i in range(n):
            actor('CDvdTower', x, y - 26 * i, [('ATTACH_ACTOR_ID', m), ('KILLSCORE', 50)])

    o.add('  <object id="%%(id)d" type="CWorm" x="544" y="%d">\n%s  </object>\n' % (
        YA, props([('ID', 1), ('EX_FLAGS', 0)])))
    # Bottom deck: a lone bee to whip; two sockets under the middle deck;
    # the first column; two bees together before the tube.
    bee(1000, YA - 130)
    snake(1600, YB + 72)
    snake(1900, YB + 72)
    column(2700, YA, 3)
    bee(3500, YA - 140)
    bee(3750, YA - 120)
    # Middle deck, walked to the left: two bees, the camera under the top
    # deck sweeping the floor, a socket, the second column, the spider.
    bee(4000, YB - 110)
    bee(3800, YB - 130)
    actor('CLaserCamera', 3050, YC + 80, [('IDLE_TIME', 700), ('MAX_ANGEL', 40), ('MIN_ANGEL', -40),
                                         ('SCAN_TIME', 1600), ('LEFT_RANGE', -360), ('RIGHT_RANGE', 360),
                                         ('IS_INTERMIT', 1), ('SCAN_ORIENTATION', 2)])
    snake(2650, YC + 72)
    column(2150, YB, 2)
    actor('CSpider', 1650, YC + 80, [('SPIDER_GOSSAMER_MIN', 50), ('SPIDER_GOSSAMER_MAX', 200),
                                     ('SPIDER_GOSSAMER_ANGLE', 30), ('SPIDER_FALL_VELOCITY', 150),
                                     ('SPIDER_VELOCITY', 300), ('SPIDER_ATTACK_NUM', 2), ('KILLSCORE', 100)])
    actor('CElectFan', FAN_X, YB, [('ELECT_FAN_ANGLE', 0), ('ELECT_FAN_SPEED', 0), ('ELECT_FAN_RANGE', 300),
                                   ('ELECT_FAN_RUN', 0), ('ELECT_FAN_SMALL', 0)], ident=fan_id)
    actor('CElectSwitch', SWITCH_X, YB, [('FAN_BUTTON_OPEN', 0)], ident=switch_id)
    # Top deck: the circling discs over the two gaps, two sockets on
    # brackets, the last column with three bees about it.
    bee(4900, YC - 140)
    bee(5250, YC - 160)
    for i, (a, b) in enumerate(C_PITS):
        cx = (a + b) // 2
        actor('142', cx, YC - 160, [('QUEEN_PLATFORM_CENTER_X', cx), ('QUEEN_PLATFORM_CENTER_Y', YC - 64),
                                   ('QUEEN_PLATFORM_VELOCITY', 150), ('QUEEN_PLATFORM_ACCELERATION', 100),
                                   ('QUEEN_PLATFORM_CLOCKWISE', 1 - i % 2), ('FRAME_ID', 0)])
    snake(4250, YC - 200)
    snake(4650, YC - 200)
    column(5100, YC, 3)
    bee(5600, YC - 120)
    # Past the third gap, a capacitor whipped brings the last column down.
    actor('CBombCapacitor', CAPACITOR_X, YC, [('DAMAGE_RANGE', -1), ('SEESAW_ANGLE', -1)])
    column(7480, YC, 3)
    bee(7750, YC - 140)
    actor('CLaserCamera', TOP_CAMERA, 176, [('IDLE_TIME', 700), ('MAX_ANGEL', 40), ('MIN_ANGEL', -40),
                                           ('SCAN_TIME', 1600), ('LEFT_RANGE', -400), ('RIGHT_RANGE', 300),
                                           ('IS_INTERMIT', 1), ('SCAN_ORIENTATION', 2)])
    actor('CSpider', TOP_SPIDER, 144, [('SPIDER_GOSSAMER_MIN', 50), ('SPIDER_GOSSAMER_MAX', 290),
                                       ('SPIDER_GOSSAMER_ANGLE', 20), ('SPIDER_FALL_VELOCITY', 150),
                                       ('SPIDER_VELOCITY', 300), ('SPIDER_ATTACK_NUM', 2), ('KILLSCORE', 100)])
    for sx in TOP_SOCKETS:
        snake(sx, YC - 200)
    fan_x, switch_x, top_fan_id, top_switch_id = TOP_FAN
    actor('CElectFan', fan_x, YC, [('ELECT_FAN_ANGLE', 0), ('ELECT_FAN_SPEED', 0), ('ELECT_FAN_RANGE', 100),
                                   ('ELECT_FAN_RUN', 0), ('ELECT_FAN_SMALL', 0)], ident=top_fan_id)
    actor('CElectSwitch', switch_x, YC, [('FAN_BUTTON_OPEN', 0)], ident=top_switch_id)
    bee(10850, TOP_BLOCK[1] - 100)
    for x in TOP_CAPACITORS:
        actor('CBombCapacitor', x, YC, [('DAMAGE_RANGE', -1), ('SEESAW_ANGLE', -1)])
    column(11900, YC, 3)
    bee(12300, YC - 130)
    bee(12480, YC - 150)
    column(12900, YC, 4)
    actor('CSpider', C_PITS[3][0] - 130, YC - 368, [('SPIDER_GOSSAMER_MIN', 50), ('SPIDER_GOSSAMER_MAX', 240),
                                               ('SPIDER_GOSSAMER_ANGLE', 25), ('SPIDER_FALL_VELOCITY', 150),
                                               ('SPIDER_VELOCITY', 300), ('SPIDER_ATTACK_NUM', 2),
                                               ('KILLSCORE', 100)])
    for cx, cy, t in checkpoints:
        actor('CCheckPoint', cx, cy, [('BANDED_TRIGGERS', str(t))])
    for x, y in ARCS:
        actor('CElectLightening', x, y - ARC_HEIGHT, [('ELECT_LIGHTENING_ANGLE', 0)])
    # Brackets over the top deck's sockets.
    bar = (YC - 200) // T - 2
    for a, b in ((4250, 4650), TOP_SOCKETS):
        for x in range(a // T - 2, b // T + 3):
            ground[bar][x] = 3 if x == a // T - 2 else 5 if x == b // T + 2 else 4
        for sx in (a, b):
            deco[bar + 1][sx // T] = 7
    for sx in (1600, 1900):
        deco[ROW_B + 2][sx // T] = 7
    deco[ROW_C + 2][2650 // T] = 7
    actor_objs = list(o.out)
    o.out = []
    for kind, x, y in PICKUPS:
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d"/>\n' % (kind, x, y - 40))
    bonus_objs = list(o.out)
    o.out = []

    # The route: (x, y, action).
    pts = [
        (544, YA, 'run to'),
        # each bee met short of it, whipped up and ahead as it hovers there
        (700, YA, 'run to')] + [(700, YA, 'whip up')] * 4 + [
        (1500, YA, 'run to'),
        (2400, YA, 'run to'), (2520, YA, 'whip'), (2520, YA, 'whip'), (2520, YA, 'whip'), (2520, YA, 'whip'),
        (2640, YA, 'run to'), (2640, YA, 'whip'), (2640, YA, 'whip'), (2640, YA, 'whip'),
        (3150, YA, 'run to')] + [(3150, YA, 'whip up')] * 8 + [
        (TUBE[0] + 48, YA, 'run to'), (TUBE[0] + 48, YA, 'wait 1200'),
        (4100, YB, 'run to')] + [(4100, YB, a) for a in ['whip up', 'wait 250'] * 8] + [
        (2300, YB, 'run to'), (2300, YB, 'whip'), (2300, YB, 'whip'), (2300, YB, 'whip'),
        (SWITCH_X + 48, YB, 'run to'), (SWITCH_X + 48, YB, 'whip'),
        (FAN_X, YB, 'run to'), (FAN_X, YB, 'jump'), (FAN_X, YB, 'wait 400'),
        (1560, YC, 'run to'),
        (2520, YC, 'run to'), (2520, YC, 'wait 100'), (2520, YC, 'long jump'), (2800, YC - 64, 'wait 500'),
        (2800, YC - 64, 'long jump'),
        (3100, YC, 'run to'),
        (3480, YC, 'run to'), (3480, YC, 'wait 700'), (3480, YC, 'long jump'), (3760, YC - 64, 'wait 500'),
        (3760, YC - 64, 'long jump'),
        (4100, YC, 'run to'),
        (4550, YC, 'run to')] + [(4550, YC, 'whip up')] * 6 + [
        (4900, YC, 'run to'), (4900, YC, 'whip'), (4900, YC, 'whip'), (4900, YC, 'whip'),
        (6360, YC, 'run to'), (6360, YC, 'wait 100'), (6360, YC, 'long jump'), (6640, YC - 64, 'wait 500'),
        (6640, YC - 64, 'long jump'),
        (6960, YC, 'run to'),
        (CAPACITOR_X - 40, YC, 'run to'), (CAPACITOR_X - 40, YC, 'whip'), (CAPACITOR_X - 40, YC, 'wait 1500'),
        (7350, YC, 'run to')] + [(7350, YC, 'whip up')] * 5 + [
        (CHIP[0] - 60, YC, 'run to'), (CHIP[0] - 60, YC, 'jump'), (CHIP[1] - 100, YC - STEP, 'run to'),
        (TOP_CAMERA - 100, YC, 'run to'), (TOP_CAMERA - 100, YC, 'wait 1000'),
        (TOP_SPIDER - 100, YC, 'run to')] + [(TOP_SPIDER - 100, YC, 'whip')] * 4 + [
        (switch_x - 64, YC, 'run to'), (switch_x - 64, YC, 'whip'),
        (fan_x, YC, 'run to'), (fan_x, YC, 'jump'), (fan_x, YC, 'wait 400'),
        (10760, TOP_BLOCK[1], 'run to')] + [(10760, TOP_BLOCK[1], 'whip up')] * 4 + [
        (TOP_CAPACITORS[0] - 40, YC, 'run to'), (TOP_CAPACITORS[0] - 40, YC, 'whip'),
        (TOP_CAPACITORS[0] - 40, YC, 'wait 2500'),
        (12000, YC, 'run to')] + [(12000, YC, 'whip up')] * 10 + [
        (TRENCH[1] - 60, YC + STEP, 'run to'), (TRENCH[1] - 60, YC + STEP, 'jump'),
        (12720, YC, 'run to')] + [(12720, YC, 'whip')] * 4 + [
        (12840, YC, 'run to')] + [(12840, YC, 'whip')] * 4 + [
        (C_PITS[3][0] - 220, YC, 'run to')] + [(C_PITS[3][0] - 220, YC, 'whip')] * 4 + [
        (C_PITS[3][0] - 40, YC, 'run to'), (C_PITS[3][0] - 40, YC, 'long jump'),
        (EXIT_X + 64, YC, 'run to'),
    ]
    route_object(o, 'over the mainboard', pts)
    route_objs = list(o.out)

    s = ('<?xml version="1.0" encoding="UTF-8"?>\n' + generated_mark(__file__) +
         '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
         'width="%d" height="%d" tilewidth="32" tileheight="32" infinite="0" nextlayerid="%d" nextobjectid="%d">\n'
         ' <tileset firstgid="1" name="column_tiles" tilewidth="32" tileheight="32" tilecount="24" columns="8">\n'
         '  <image source="column_tiles.svg" width="256" height="96"/>\n </tileset>\n' % (W, H, 20 + len(ARCS), o.next))
    s += layer(1, 'far_components', far)
    # The arcs' posts stand behind the decks' fronts.
    for i, (x, y) in enumerate(ARCS):
        s += (' <imagelayer id="%d" name="arc_posts_%d" offsetx="%d" offsety="%d">\n'
              '  <image source="arc_poles.svg" width="240" height="128"/>\n </imagelayer>\n' % (
                  20 + i, i + 1, x - 16, y - 128))
    s += layer(2, 'board', ground)
    s += layer(3, 'board_parts', deco)
    # The board's left end, drawn up to the top where the hero stops.
    s += layer(11, 'end_wall', end_wall(W, H, 0, ROW_A, (9, 12, 9, 10)), offsetx=END_WALL_SHIFT)
    s += (' <imagelayer id="8" name="air_tube" offsetx="%d" offsety="%d">\n'
          '  <image source="air_tube.svg" width="%d" height="%d"/>\n </imagelayer>\n' % (
              TUBE[0] - 16, YB + 64, TUBE[1] + 32, YA - YB - 64))
    # The exit lift: he stands in its doorway and his rocket takes him up its shaft.
    s += (' <imagelayer id="9" name="exit_lift" offsetx="%d" offsety="%d">\n'
          '  <image source="exit_lift.svg" width="128" height="512"/>\n </imagelayer>\n' % (EXIT_X, YC - 512))
    s += object_groups([(4, 'ground', ground_objs), (5, 'triggers', trig_objs), (6, 'actors', actor_objs),
                        (10, 'bonus', bonus_objs), (7, 'route', route_objs)])
    s += '</map>\n'
    open('elect_02.tmx', 'w').write(s)


if __name__ == '__main__':
    main()
