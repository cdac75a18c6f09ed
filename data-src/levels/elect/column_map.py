# Writes the mainboard level "elect_02" (elect_02.tmx) and its tileset
# (column_tiles.svg): a long run over the board under the bees, past the
# USB snakes' sockets and through two disc columns to the level end.
# Rerun after changing the layout, from this folder:
#   python3 column_map.py
W, H, T = 110, 20, 32
FLOOR = 16  # tile row of the walking edge (y 512)
INK = '#1d1a24'
O = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK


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
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="64" viewBox="0 0 256 64">\n'
            '<!-- The mainboard\'s tiles: board ground with a copper walking edge (plain, with a via),\n'
            '     board ledges (left, middle, right), a chip, a socket bracket, an LED, board fill\n'
            '     (plain, traces, via) and far components in silhouette. -->\n' + '\n'.join(t) + '\n</svg>\n')


def layer(lid, name, grid, props=''):
    rows = [','.join(str(v) for v in r) for r in grid]
    return (' <layer id="%d" name="%s" width="%d" height="%d">%s\n  <data encoding="csv">\n%s\n</data>\n </layer>\n' % (
        lid, name, W, H, props, ',\n'.join(rows)))


class Objects:
    def __init__(self):
        self.next = 1
        self.out = []

    def add(self, body):
        oid = self.next
        self.next += 1
        self.out.append(body % {'id': oid})
        return oid


def props(d):
    s = '   <properties>\n'
    for k, v in d:
        if isinstance(v, int):
            s += '    <property name="%s" type="int" value="%d"/>\n' % (k, v)
        else:
            s += '    <property name="%s" value="%s"/>\n' % (k, v)
    return s + '   </properties>\n'


def main():
    open('column_tiles.svg', 'w').write(tiles_svg())
    far = [[0] * W for _ in range(H)]
    for x in range(0, W, 3):
        far[FLOOR - 1][x] = 13 + (x // 3) % 4
    ground = [[0] * W for _ in range(H)]
    for x in range(W):
        ground[FLOOR][x] = 2 if x % 5 == 2 else 1
        for y in range(FLOOR + 1, H):
            ground[y][x] = 9 + (x * 7 + y * 3) % 4
    ledges = [(30, 12), (62, 12), (86, 12)]
    for lx, ly in ledges:
        ground[ly][lx], ground[ly][lx + 1], ground[ly][lx + 2], ground[ly][lx + 3] = 3, 4, 4, 5
    snakes = [1350, 2250]
    deco = [[0] * W for _ in range(H)]
    for sx in snakes:
        deco[7][sx // T] = 7
    for x in range(4, W, 9):
        deco[FLOOR - 1][x] = 8 if x % 2 else 6

    o = Objects()
    gnd = []
    gnd.append(o.add('  <object id="%%(id)d" x="0" y="%d" width="%d" height="%d">\n%s  </object>\n' % (
        FLOOR * T, W * T, (H - FLOOR) * T, props([('category', 'Ground')]))))
    gnd.append(o.add('  <object id="%%(id)d" x="0" y="%d">\n%s   <polyline points="0,0 %d,0"/>\n  </object>\n' % (
        FLOOR * T, props([('type', 'Slope')]), W * T)))
    for lx, ly in ledges:
        o.add('  <object id="%%(id)d" x="%d" y="%d" width="128" height="20">\n%s  </object>\n' % (
            lx * T, ly * T + 2, props([('category', 'Ground')])))
    ground_objs = list(o.out)
    o.out = []
    trig = []
    trig.append(o.add('  <object id="%%(id)d" type="CameraLock" x="0" y="0" width="16" height="%d">\n%s  </object>\n' % (
        H * T, props([('Id', 1), ('lock.dir', 'left'), ('lock.type', 'blocker')]))))
    trig.append(o.add('  <object id="%%(id)d" type="LevelEnd" x="%d" y="320" width="128" height="192">\n%s  </object>\n' % (
        W * T - 200, props([('Id', 3)]))))
    trig.append(o.add('  <object id="%%(id)d" type="CameraLock" x="%d" y="0" width="16" height="%d">\n%s  </object>\n' % (
        W * T - 16, H * T, props([('Id', 2), ('lock.dir', 'right'), ('lock.type', 'blocker')]))))
    trig_objs = list(o.out)
    o.out = []
    aid = [1]

    def actor(cls, x, y, extra=()):
        aid[0] += 1
        o.add('  <object id="%%(id)d" type="%s" x="%d" y="%d">\n%s  </object>\n' % (
            cls, x, y, props([('ID', aid[0]), ('EX_FLAGS', 0)] + list(extra))))
        return aid[0]

    o.add('  <object id="%%(id)d" type="CWorm" x="512" y="%d">\n%s  </object>\n' % (
        FLOOR * T, props([('ID', 1), ('EX_FLAGS', 0)])))
    for bx, by in [(1000, 260), (1900, 240), (2700, 260)]:
        actor('CElectBee', bx, by, [('KILLSCORE', 100)])
    for sx in snakes:
        actor('CUsbSnake', sx, 7 * T + 40, [('KILLSCORE', 100)])
    # Two columns on the floor: three drives, then two.
    for mx, n in [(1650, 3), (2950, 2)]:
        m = actor('CDvdTowerManager', mx, FLOOR * T, [('SHOOT_INTERVAL_TIME', 700), ('TARGET_POS_OFFSET', 160)])
        for i in range(n):
            actor('CDvdTower', mx, FLOOR * T - 26 * i, [('ATTACH_ACTOR_ID', m), ('KILLSCORE', 50)])
    actor_objs = list(o.out)
    o.out = []
    end_x = W * T - 160
    frames = int((end_x - 512) / 4.5) + 60
    o.add('  <object id="%%(id)d" name="over the mainboard" x="512" y="%d">\n%s   <polyline points="0,0 %d,0"/>\n  </object>\n' % (
        FLOOR * T, props([('frames', frames), ('action.0', 'run to'), ('frame.0', 0),
                          ('action.1', 'run to'), ('frame.1', frames)]), end_x - 512))
    route_objs = list(o.out)

    s = ('<?xml version="1.0" encoding="UTF-8"?>\n'
         '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
         'width="%d" height="%d" tilewidth="32" tileheight="32" infinite="0" nextlayerid="9" nextobjectid="%d">\n'
         ' <tileset firstgid="1" name="column_tiles" tilewidth="32" tileheight="32" tilecount="16" columns="8">\n'
         '  <image source="column_tiles.svg" width="256" height="64"/>\n </tileset>\n' % (W, H, o.next))
    s += layer(1, 'far_components', far)
    s += layer(2, 'board', ground)
    s += layer(3, 'board_parts', deco)
    s += ' <objectgroup id="4" name="ground">\n' + ''.join(ground_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="5" name="triggers">\n' + ''.join(trig_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="6" name="actors">\n' + ''.join(actor_objs) + ' </objectgroup>\n'
    s += ' <objectgroup id="7" name="route">\n' + ''.join(route_objs) + ' </objectgroup>\n'
    s += '</map>\n'
    open('elect_02.tmx', 'w').write(s)


if __name__ == '__main__':
    main()
