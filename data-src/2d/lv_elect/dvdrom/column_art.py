# Writes the sheets and manifests of the electronics world's second-level
# foes: the disc column's drive (dvdrom), the electric bee (elect_bee) and
# the USB snake (usbsnake). Rerun after changing a part or a pose, from the
# lv_elect folder:
#   python3 dvdrom/column_art.py
# Every pose is one cell of its sheet, 6 to a row, its origin at a fixed
# point of the cell (given per bank below).
import math, os

INK = '#1d1a24'
PAPER = '#f4efe6'
STEEL = '#8d96a6'
STEEL_HI = '#b9c0cc'
SHADOW = '#4a4658'
BOARD = '#16503a'
BOARD_HI = '#2b7a58'
COPPER = '#d08a3c'
COPPER_HI = '#e8b070'
LED = '#ff4f6e'
GLASS = '#cfe9f2'
O = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK


def sheet(prefix, cw, ch, ox, oy, poses, comment):
    cols = 6
    rows = (len(poses) + cols - 1) // cols
    w, h = cw * min(cols, len(poses)), ch * rows
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- %s One %dx%d cell a pose, %d to a row; the origin %d px in and %d px down.\n'
           '     Written by dvdrom/column_art.py. -->' % (comment, cw, ch, cols, ox, oy),
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    cells = []
    for i, (name, body) in enumerate(poses):
        cx, cy = (i % cols) * cw, (i // cols) * ch
        out.append('  <!-- %s -->' % name)
        out.append('  <g transform="translate(%d %d)">%s</g>' % (cx + ox, cy + oy, body))
        cells.append((name, cx, cy))
    out.append('</svg>')
    return '\n'.join(out) + '\n', cells


def manifest(head, image, cw, ch, ox, oy, cells, rects, anims):
    out = [head, '', 'image %s' % image, '']
    for name, cx, cy in cells:
        out.append('module %s %s %d %d %d %d' % (name, image, cx, cy, cw, ch))
    out.append('')
    for name, cx, cy in cells:
        out.append('frame %s' % name)
        out.append('  piece %s %d %d' % (name, -ox, -oy))
        out.append('  rect %d %d %d %d' % rects(name))
    out.append('')
    for aname, label, shows in anims:
        out.append('anim %s "%s"' % (aname, label))
        for f, t in shows:
            out.append('  show %s %d' % (f, t))
    return '\n'.join(out) + '\n'


def write_bank(root, bank, stem, cell, poses, comment, rect, head, anims):
    """The bank's sheet and its manifest: cell is (width, height, origin x, origin y)."""
    cw, ch, ox, oy = cell
    svg, cells = sheet(stem, cw, ch, ox, oy, poses, comment)
    open(os.path.join(root, bank, '%s_%s.svg' % (stem, bank)), 'w').write(svg)
    open(os.path.join(root, bank, '%s.manifest' % bank), 'w').write(manifest(
        head, '%s_%s.png' % (stem, bank), cw, ch, ox, oy, cells, rect, anims))


# ---- The drive of a disc column ---------------------------------------------

def drive(squash=0.0, led_on=True, tray=0, lift=0):
    """A DVD drive seen from the front, feet on the baseline: a steel case
    with a board-green bezel, the disc slot and its red eye LED."""
    hgt = 26 * (1.0 - squash)
    wid = 120 * (1.0 + squash * 0.4)
    top = -4 - hgt - lift
    x0 = -wid / 2
    s = ''
    # feet
    for fx in (-44, 44):
        s += '<rect x="%d" y="%.1f" width="14" height="6" rx="2" fill="%s" %s/>' % (fx - 7, -6 - lift, SHADOW, O)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="5" fill="%s" %s/>' % (x0, top, wid, hgt, STEEL, O)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="5" fill="%s"/>' % (x0 + 3, top + 2, wid - 6, STEEL_HI)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x0 + 8, top + 7, wid - 16, hgt - 11, BOARD, INK)
    # the slot the discs come out of
    slot_y = top + 7 + (hgt - 11) / 2 - 2
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="5" rx="2" fill="%s"/>' % (x0 + 14, slot_y, wid - 52, INK)
    if tray:
        s += '<rect x="%.1f" y="%.1f" width="%.1f" height="4" fill="%s" %s/>' % (
            x0 + 14, slot_y + 1, tray, COPPER, 'stroke="%s" stroke-width="1.5"' % INK)
    # eject button and eye
    s += '<rect x="%.1f" y="%.1f" width="12" height="6" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x0 + wid - 34, slot_y - 0.5, COPPER, INK)
    s += '<circle cx="%.1f" cy="%.1f" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x0 + wid - 14, slot_y + 2, LED if led_on else SHADOW, INK)
    if led_on:
        s += '<circle cx="%.1f" cy="%.1f" r="1.5" fill="%s"/>' % (x0 + wid - 15, slot_y + 1, PAPER)
    return s


def disc(phase):
    """A flying disc, turned a little toward the viewer, its sheen going round."""
    a = phase * math.pi / 2
    s = '<ellipse cx="0" cy="0" rx="24" ry="20" fill="%s" %s/>' % (STEEL, O)
    s += '<path d="M0 0 L %.1f %.1f A 24 20 0 0 1 %.1f %.1f Z" fill="%s"/>' % (
        24 * math.cos(a), 20 * math.sin(a), 24 * math.cos(a + 0.9), 20 * math.sin(a + 0.9), PAPER)
    s += '<path d="M0 0 L %.1f %.1f A 24 20 0 0 1 %.1f %.1f Z" fill="%s"/>' % (
        -24 * math.cos(a), -20 * math.sin(a), -24 * math.cos(a + 0.6), -20 * math.sin(a + 0.6), '#4fd1e8')
    s += '<ellipse cx="0" cy="0" rx="24" ry="20" fill="none" %s/>' % O
    s += '<ellipse cx="0" cy="0" rx="7" ry="6" fill="%s" stroke="%s" stroke-width="2"/>' % (SHADOW, INK)
    s += '<ellipse cx="0" cy="0" rx="3" ry="2.5" fill="%s"/>' % INK
    return s


def write_dvdrom(root):
    poses = [
        ('dv_jump_0', drive(squash=0.3, led_on=True)),
        ('dv_jump_1', drive(squash=-0.15, led_on=True, lift=4)),
        ('dv_jump_2', drive(squash=0.0, led_on=True, lift=2)),
        ('dv_disc_0', disc(0)), ('dv_disc_1', disc(1)), ('dv_disc_2', disc(2)), ('dv_disc_3', disc(3)),
        ('dv_idle_0', drive(led_on=True)),
        ('dv_idle_1', drive(led_on=False)),
        ('dv_idle_2', drive(led_on=True, tray=30)),
    ]
    rect = lambda n: (-20, -18, 20, 18) if 'disc' in n else (-60, -45, 60, 15)
    head = ('# The disc column\'s drive (classes 117, 121), drawn by column_art.py.\n'
            '# Animations: 0 hopping (once), 1 the flying disc, 2 standing in the\n'
            '# column. The drive\'s origin is the middle of its feet; rect 0 is 60 px\n'
            '# tall, so a column stacks a drive every 26 px. The disc\'s origin is\n'
            '# its hub.')
    write_bank(root, 'dvdrom', 'dv', (140, 80, 70, 66), poses,
               'The disc column\'s drive (classes 117 and 121) and its flying disc.', rect, head,
        [('jump', 'hopping', [('dv_jump_0', 3), ('dv_jump_1', 4), ('dv_jump_2', 6)]),
         ('disc', 'flying disc', [('dv_disc_%d' % i, 2) for i in range(4)]),
         ('idle', 'standing', [('dv_idle_0', 24), ('dv_idle_1', 6), ('dv_idle_0', 10), ('dv_idle_2', 4)])])


# ---- The electric bee ----------------------------------------------------------

def wing(x, y, up, side):
    ang = (-35 if up else 10) * side
    return ('<ellipse cx="%d" cy="%d" rx="24" ry="13" transform="rotate(%d %d %d)" fill="%s" fill-opacity="0.85" %s/>'
            '<path d="M%d %d l %d %d" stroke="%s" stroke-width="2" transform="rotate(%d %d %d)"/>' % (
                x + 18 * side, y - 14, ang, x, y, GLASS, O,
                x + 6 * side, y - 14, 26 * side, 0, '#4fd1e8', ang, x, y))


def bee(up=True, lean=0, flash=False, sting=0, spark=0, eye=LED, scale=1.0, broken=0):
    """A capacitor-bodied bee: copper-banded ink can, glass wings, LED eye,
    a pin for a sting, two wire antennae."""
    body_fill = PAPER if flash else COPPER
    s = '<g transform="rotate(%d) scale(%.2f)">' % (lean, scale)
    if broken < 2:
        s += wing(-4, -8, up, -1) if broken < 1 else ''
        s += wing(4, -8, not up, 1)
    # sting pin
    s += '<path d="M-30 4 L %d 6 L -30 9 Z" fill="%s" %s/>' % (-42 - sting, STEEL, O)
    # body: a can lying on its side
    s += '<rect x="-32" y="-14" width="50" height="30" rx="13" fill="%s" %s/>' % (body_fill, O)
    for bx in (-22, -10):
        s += '<rect x="%d" y="-13" width="6" height="28" fill="%s"/>' % (bx, INK)
    s += '<rect x="-28" y="-11" width="40" height="5" rx="2" fill="%s"/>' % (PAPER if flash else COPPER_HI)
    # head
    s += '<circle cx="22" cy="0" r="14" fill="%s" %s/>' % (BOARD, O)
    s += '<circle cx="27" cy="-2" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (eye, INK)
    s += '<circle cx="28" cy="-4" r="2" fill="%s"/>' % PAPER
    # antennae
    s += '<path d="M18 -12 Q 20 -26 12 -30" fill="none" %s/><circle cx="12" cy="-30" r="3" fill="%s" stroke="%s" stroke-width="2"/>' % (O, LED, INK)
    s += '<path d="M26 -12 Q 32 -24 30 -30" fill="none" %s/><circle cx="30" cy="-30" r="3" fill="%s" stroke="%s" stroke-width="2"/>' % (O, LED, INK)
    s += '</g>'
    for k in range(spark):
        a = k * 2.1 + spark
        x, y = 40 * math.cos(a), 34 * math.sin(a)
        s += '<path d="M%.1f %.1f l 6 -8 l -2 7 l 7 -3 l -9 10 l 2 -7 Z" fill="#fff6c2" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (x, y, INK)
    return s


def bit(kind, turn):
    g = '<g transform="rotate(%d)">' % turn
    if kind == 0:
        g += '<ellipse cx="0" cy="0" rx="13" ry="7" fill="%s" fill-opacity="0.85" %s/>' % (GLASS, O)
    elif kind == 1:
        g += '<rect x="-9" y="-7" width="18" height="14" rx="5" fill="%s" %s/><rect x="-3" y="-6" width="5" height="12" fill="%s"/>' % (COPPER, O, INK)
    else:
        g += '<path d="M-10 0 L 8 -3 L 8 3 Z" fill="%s" %s/><circle cx="8" cy="0" r="3" fill="%s" stroke="%s" stroke-width="1.5"/>' % (STEEL, O, LED, INK)
    return g + '</g>'


def write_bee(root):
    poses = [
        ('eb_fly_0', bee(up=True)), ('eb_fly_1', bee(up=False)),
        ('eb_prep_0', bee(up=True, lean=-10)), ('eb_prep_1', bee(up=False, lean=-22, spark=2)),
        ('eb_prep_2', bee(up=True, lean=-30, spark=3, eye='#fff6c2')),
        ('eb_hurt_0', bee(up=True, flash=True, eye=PAPER)), ('eb_hurt_1', bee(up=False, lean=12, spark=2)),
        ('eb_die_0', bee(up=False, lean=20, flash=True, spark=3)),
        ('eb_die_1', bee(up=False, lean=45, spark=4, broken=1, eye=SHADOW)),
        ('eb_die_2', bee(up=False, lean=80, spark=5, broken=2, eye=SHADOW, scale=0.8)),
        ('eb_die_3', bee(up=False, lean=110, spark=6, broken=2, eye=SHADOW, scale=0.55)),
        ('eb_sting_0', bee(up=True, lean=-25)), ('eb_sting_1', bee(up=False, lean=20, sting=10)),
        ('eb_sting_2', bee(up=True, lean=30, sting=18, spark=3)), ('eb_sting_3', bee(up=False, lean=10, sting=4)),
        ('eb_bita_0', bit(0, 0)), ('eb_bita_1', bit(0, 90)),
        ('eb_bitb_0', bit(1, 0)), ('eb_bitb_1', bit(1, 60)),
        ('eb_bitc_0', bit(2, 0)), ('eb_bitc_1', bit(2, 120)),
    ]
    rect = lambda n: (-10, -8, 10, 8) if 'bit' in n else (-30, -20, 34, 20)
    head = ('# The electric bee (class 122), drawn by dvdrom/column_art.py, facing\n'
            '# right. Animations: 0 flying, 1 winding up for a dive (once), 2 hurt,\n'
            '# 3 dying, 4 stinging (once); 5, 6 and 7 the pieces a hit sheds (a\n'
            '# wing, a band of its can, its sting). The origin is the body\'s middle;\n'
            '# rect 0 is the body.')
    write_bank(root, 'elect_bee', 'eb', (120, 110, 60, 56), poses,
               'The electric bee (class 122): a capacitor can with glass wings and an LED eye, facing right.',
               rect, head,
        [('fly', 'flying', [('eb_fly_0', 2), ('eb_fly_1', 2)]),
         ('prepare', 'winding up', [('eb_prep_0', 4), ('eb_prep_1', 4), ('eb_prep_2', 6)]),
         ('hurt', 'hurt', [('eb_hurt_0', 3), ('eb_hurt_1', 3)]),
         ('die', 'dying', [('eb_die_0', 3), ('eb_die_1', 4), ('eb_die_2', 4), ('eb_die_3', 6)]),
         ('sting', 'stinging', [('eb_sting_0', 3), ('eb_sting_1', 3), ('eb_sting_2', 4), ('eb_sting_3', 3)]),
         ('bit_a', 'wing piece', [('eb_bita_0', 3), ('eb_bita_1', 3)]),
         ('bit_b', 'band piece', [('eb_bitb_0', 3), ('eb_bitb_1', 3)]),
         ('bit_c', 'sting piece', [('eb_bitc_0', 3), ('eb_bitc_1', 3)])])


# ---- The USB snake ---------------------------------------------------------------

def plug(x, y, ang, mouth=0):
    """The snake's head: a USB plug with copper contacts and two eyes."""
    s = '<g transform="translate(%.1f %.1f) rotate(%d)">' % (x, y, ang)
    s += '<rect x="-6" y="-13" width="22" height="26" rx="5" fill="%s" %s/>' % (INK, O)
    s += '<rect x="14" y="-10" width="%d" height="20" fill="%s" %s/>' % (22 + mouth, STEEL, O)
    s += '<rect x="20" y="-6" width="5" height="4" fill="%s"/><rect x="28" y="-6" width="5" height="4" fill="%s"/>' % (COPPER, COPPER)
    s += '<circle cx="4" cy="-5" r="4" fill="%s" stroke="%s" stroke-width="1.5"/><circle cx="5" cy="-6" r="1.5" fill="%s"/>' % (LED, INK, INK)
    s += '<circle cx="4" cy="5" r="4" fill="%s" stroke="%s" stroke-width="1.5"/><circle cx="5" cy="4" r="1.5" fill="%s"/>' % (LED, INK, INK)
    return s + '</g>'


def cable(points, width=12):
    d = 'M' + ' L '.join('%.1f %.1f' % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="3 9" stroke-linecap="round"/>' % (
                d, INK, width + 6, d, SHADOW, width, d, COPPER))


def crawl(phase):
    pts = []
    for i in range(25):
        x = -60 + i * 4
        pts.append((x, -10 - 8 * math.sin(i * 0.45 + phase * math.pi / 2) * (i / 24.0)))
    head_y = pts[-1][1]
    return cable(pts) + plug(40, head_y - 2, -8 + 8 * math.sin(phase * math.pi / 2))


def socket(on):
    """The anchor: a hub box on the ceiling with an open port below."""
    s = '<rect x="-34" y="-30" width="68" height="44" rx="8" fill="%s" %s/>' % (BOARD, O)
    s += '<rect x="-30" y="-26" width="60" height="6" fill="%s"/>' % BOARD_HI
    s += '<rect x="-16" y="6" width="32" height="14" rx="3" fill="%s" %s/>' % (STEEL, O)
    s += '<rect x="-11" y="10" width="22" height="6" fill="%s"/>' % INK
    for cx in (-20, 20):
        s += '<circle cx="%d" cy="-8" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, LED if on == (cx < 0) else SHADOW, INK)
    s += '<path d="M-6 -8 h12" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % COPPER
    return s


def wrap(squeeze):
    """Coils round a held hero's middle, the plug biting at the top."""
    s = ''
    for k in range(4):
        y = -20 - k * 22
        r = 34 - squeeze * 4
        s += '<ellipse cx="0" cy="%d" rx="%d" ry="10" fill="none" stroke="%s" stroke-width="18"/>' % (y, r, INK)
        s += '<ellipse cx="0" cy="%d" rx="%d" ry="10" fill="none" stroke="%s" stroke-width="12"/>' % (y, r, SHADOW)
        s += '<path d="M%d %d a %d 10 0 0 0 %d 0" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="3 9"/>' % (-r, y, r, 2 * r, COPPER)
    s += cable([(30, -20), (46, -8), (56, -2)])
    s += plug(-30 + squeeze * 4, -104, -60 - squeeze * 10, mouth=squeeze * 2)
    return s


def write_snake(root):
    poses = [('us_crawl_%d' % i, crawl(i)) for i in range(4)]
    poses += [('us_socket_0', socket(True)), ('us_socket_1', socket(False))]
    poses += [('us_wrap_0', wrap(0)), ('us_wrap_1', wrap(1))]

    def rect(n):
        if 'socket' in n:
            return (-34, -30, 34, 20)
        if 'wrap' in n:
            return (-40, -120, 40, 0)
        return (-50, -30, 60, 0)
    head = ('# The USB snake (class 139), drawn by dvdrom/column_art.py. Animations:\n'
            '# 0 the snake falling and crawling (head right), 1 the anchor\'s hub\n'
            '# socket, 2 the snake wrapped round a held hero. The origin is on the\n'
            '# ground under the snake (the socket\'s middle for the anchor).')
    write_bank(root, 'usbsnake', 'us', (160, 160, 80, 130), poses,
               'The USB snake (class 139): a cable with a plug for a head, its hub socket, its wrap.', rect, head,
        [('crawl', 'crawling', [('us_crawl_%d' % i, 3) for i in range(4)]),
         ('socket', 'hub socket', [('us_socket_0', 20), ('us_socket_1', 20)]),
         ('wrap', 'wrapping', [('us_wrap_0', 6), ('us_wrap_1', 6)])])


if __name__ == '__main__':
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write_dvdrom(root)
    write_bee(root)
    write_snake(root)
