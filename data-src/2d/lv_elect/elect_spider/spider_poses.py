# Writes the electronics world's spider sheet and its venom sheet from shared
# parts; rerun after changing a part or a pose, from this folder:
#   python3 spider_poses.py spider > es_spider.svg
#   python3 spider_poses.py venom  > ../elect_spider_mucus/es_mucus.svg
# The spider is a chip: a black package with copper pins for legs and one red
# LED eye. Its cells are 160x160 with the origin where the thread holds it,
# 80 px in and 24 px down; the venom's are 48x64, origin 24 px in, 16 down.
import math, sys

INK = '#1d1a24'


def leg(side, i, lift):
    """A copper pin leg: out from the body's side, bent down at the knee."""
    y0 = 46 + i * 14
    kx = side * (44 + 6 * (i % 2))
    ky = y0 - 14 + lift
    fx = side * (60 + 4 * i)
    fy = y0 + 18 + lift
    return ('<path d="M%d %d L %d %d L %d %d" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M%d %d L %d %d L %d %d" fill="none" stroke="#d08a3c" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
            % (side * 24, y0, kx, ky, fx, fy, INK, side * 24, y0, kx, ky, fx, fy))


def spider(lifts=(0, 0, 0, 0), eye='#ff4f6e', mouth=None, squash=1.0, flash=False, curl=0.0):
    body = ''
    for side in (-1, 1):
        for i in range(4):
            lift = lifts[i] * side
            body += leg(side, i, int(lift - curl * (20 + 6 * i)))
    fill = '#f4efe6' if flash else '#2e3440'
    body += '<rect x="-26" y="%d" width="52" height="%d" rx="8" fill="%s" stroke="%s" stroke-width="3"/>' % (
        int(34 * squash), int(62 * squash), fill, INK)
    body += '<path d="M-16 %d H 16" stroke="#8d96a6" stroke-width="3" stroke-linecap="round"/>' % int(84 * squash)
    body += '<circle cx="-14" cy="%d" r="4" fill="#4a4658"/>' % int(42 * squash)
    body += '<rect x="-8" y="0" width="16" height="36" rx="6" fill="#16503a" stroke="%s" stroke-width="3"/>' % INK
    body += '<circle cx="4" cy="%d" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (int(58 * squash), eye, INK)
    body += '<circle cx="1" cy="%d" r="3" fill="#fff6c2"/>' % int(55 * squash)
    if mouth == 'open':
        body += '<path d="M-10 %d Q 0 %d 10 %d" fill="#5a2335" stroke="%s" stroke-width="3"/>' % (
            int(86 * squash), int(104 * squash), int(86 * squash), INK)
    elif mouth == 'shut':
        body += '<path d="M-8 %d H 8" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (int(88 * squash), INK)
    return body


def drop(w, h, y):
    return ('<path d="M0 %d C %d %d, %d %d, 0 %d C %d %d, %d %d, 0 %d Z" fill="#9fe870" stroke="%s" stroke-width="3"/>'
            '<circle cx="-3" cy="%d" r="2.5" fill="#f4efe6"/>'
            % (y - h, -w, y - h // 3, -w, y + h // 3, y + h // 3, w, y + h // 3, w, y - h // 3, y - h, INK,
               y - h // 6))


SPIDER = [
    ('hang_0', spider((0, 4, 0, 4), mouth='shut')),
    ('hang_1', spider((4, 0, 4, 0), mouth='shut', eye='#b5384f')),
    ('lower_0', spider((6, -6, 6, -6), mouth='shut')),
    ('lower_1', spider((-6, 6, -6, 6), mouth='shut')),
    ('swing_0', spider((8, 0, -8, 0))),
    ('swing_1', spider((0, 8, 0, -8))),
    ('swing_2', spider((-8, 0, 8, 0))),
    ('swing_3', spider((0, -8, 0, 8))),
    ('hurt_0', spider((10, 10, 10, 10), flash=True, mouth='open')),
    ('hurt_1', spider((-6, -6, -6, -6), mouth='open', eye='#ffb238')),
    ('die_0', spider(mouth='open', curl=0.3, eye='#ffb238')),
    ('die_1', spider(mouth='open', curl=0.6, eye='#4a4658')),
    ('die_2', spider(mouth='shut', curl=0.9, eye='#4a4658', squash=0.9)),
    ('die_3', spider(mouth='shut', curl=1.0, eye='#4a4658', squash=0.8)),
    ('spit_0', spider((4, 4, 4, 4), mouth='shut', squash=0.92)),
    ('spit_1', spider((-4, -4, -4, -4), mouth='open', squash=1.06) + drop(7, 10, 112)),
    ('spit_2', spider((0, 0, 0, 0), mouth='open')),
]

VENOM = [
    ('mucus_0', drop(3, 5, 6)),
    ('mucus_1', drop(5, 8, 10)),
    ('mucus_2', drop(7, 11, 14)),
    ('mucus_3', drop(8, 14, 18)),
    ('mucus_4', drop(8, 16, 22)),
    ('mucus_5', drop(7, 18, 26)),
    ('burst_0', '<ellipse cx="0" cy="30" rx="14" ry="8" fill="#9fe870" stroke="%s" stroke-width="3"/>' % INK),
    ('burst_1', '<path d="M-18 34 L -10 20 L -4 30 L 0 12 L 6 30 L 12 18 L 18 34 Z" fill="#9fe870" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK),
    ('burst_2', ''.join('<circle cx="%d" cy="%d" r="4" fill="#9fe870" stroke="%s" stroke-width="2"/>' % (
        int(18 * math.cos(a)), int(26 + 14 * math.sin(a)), INK) for a in (3.4, 4.2, 5.0, 5.8))),
    ('burst_3', ''.join('<circle cx="%d" cy="%d" r="2.5" fill="#9fe870"/>' % (
        int(22 * math.cos(a)), int(22 + 18 * math.sin(a))) for a in (3.4, 4.2, 5.0, 5.8))),
]


def sheet(poses, cw, ch, cols, ox, oy, title):
    rows = (len(poses) + cols - 1) // cols
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- %s, written by spider_poses.py. One %dx%d cell a pose, %d to a row;' % (title, cw, ch, cols),
           '     the origin %d px in and %d px down. -->' % (ox, oy),
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
               cw * cols, ch * rows, cw * cols, ch * rows)]
    for i, (name, body) in enumerate(poses):
        out.append('  <!-- %s -->' % name)
        out.append('  <g transform="translate(%d %d)">%s</g>' % ((i % cols) * cw + ox, (i // cols) * ch + oy, body))
    out.append('</svg>')
    return '\n'.join(out)


if __name__ == '__main__':
    if sys.argv[1:] == ['spider']:
        print(sheet(SPIDER, 160, 160, 6, 80, 24, "The electronics world's spider"))
    else:
        print(sheet(VENOM, 48, 64, 6, 24, 16, "The spider's venom drop"))
