# Writes the girl's sheet (lf_sister.svg) from shared parts: rerun it after
# changing a part or a pose, from this folder:
#   python3 sister_poses.py > lf_sister.svg
# The girl is a lilac creature like the one in the hero's suit, in a petal
# dress and a gold crown; she faces left, toward where the hero comes from.
# Cells are 232x272; the origin is her feet, 116 px in and 236 px down (16 px
# of room around every drawing, so a turned crown is not cut by its cell).
# The last cells hold the crown alone (flying turns, then at rest on its rim,
# tipped a little, touching the ground at the origin).

CELL_W, CELL_H, COLS = 232, 272, 6
OX, OY = 116, 236

DEFS = '''  <defs>
    <style>
      .ink { stroke: #1d1a24; stroke-width: 3; stroke-linejoin: round; stroke-linecap: round; }
    </style>
    <!-- the crown, its rim's middle at (0,0) -->
    <g id="crown">
      <path class="ink" fill="#f0a202" d="M-20 0 L -22 -22 L -11 -12 L 0 -28 L 11 -12 L 22 -22 L 20 0 Z"/>
      <path d="M-16 -4 H 16" stroke="#fff6c2" stroke-width="3" stroke-linecap="round"/>
      <circle cx="0" cy="-9" r="4" class="ink" fill="#ff4f6e"/>
    </g>
    <!-- the dress, waist at (0,0), hem at y 40 -->
    <g id="dress">
      <path class="ink" fill="#b0487f" d="M-14 0 C -20 14, -30 30, -34 40 C -12 46, 12 46, 34 40 C 30 30, 20 14, 14 0 Z"/>
      <path d="M-26 34 C -10 38, 10 38, 26 34" fill="none" stroke="#d97fab" stroke-width="4" stroke-linecap="round"/>
      <path class="ink" fill="#d97fab" d="M-8 2 L 0 -6 L 8 2 L 0 8 Z"/>
    </g>
    <!-- body from the waist up, head centre at (0,-48) -->
    <g id="body">
      <path class="ink" fill="#b59ad8" d="M-15 4 C -18 -20, -24 -46, -22 -62 C -20 -80, 20 -80, 22 -62 C 24 -46, 18 -20, 15 4 Z"/>
      <path d="M-12 -20 H 12 M-13 -30 H 13" stroke="#8c72b3" stroke-width="2.5" stroke-linecap="round"/>
      <path d="M-12 -70 C -8 -74, -2 -76, 4 -76" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>
    </g>
    <g id="bow">
      <path class="ink" fill="#ff4f6e" d="M0 0 L -12 -8 L -12 8 Z M0 0 L 12 -8 L 12 8 Z"/>
      <circle cx="0" cy="0" r="4" class="ink" fill="#ff4f6e"/>
    </g>
    <g id="eyes_open">
      <ellipse cx="-10" cy="-56" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <ellipse cx="4" cy="-56" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <circle cx="-12" cy="-55" r="3" fill="#1d1a24"/>
      <circle cx="2" cy="-55" r="3" fill="#1d1a24"/>
      <path d="M-16 -64 L -19 -68 M-12 -65 L -13 -69 M-2 -64 L -4 -68" stroke="#1d1a24" stroke-width="2" stroke-linecap="round"/>
    </g>
    <g id="eyes_shut">
      <path d="M-16 -55 C -12 -51, -8 -51, -4 -55 M-2 -55 C 2 -51, 6 -51, 10 -55" fill="none" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/>
    </g>
    <g id="eyes_dizzy">
      <path d="M-14 -60 L -6 -52 M-6 -60 L -14 -52 M0 -60 L 8 -52 M8 -60 L 0 -52" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/>
    </g>
    <g id="mouth_smile"><path d="M-12 -42 C -8 -38, -2 -38, 2 -42" fill="none" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/></g>
    <g id="mouth_pucker"><ellipse cx="-8" cy="-42" rx="4" ry="3.5" class="ink" fill="#ff4f6e"/></g>
    <g id="mouth_o"><ellipse cx="-5" cy="-41" rx="4" ry="5" class="ink" fill="#5a2335"/></g>
    <g id="blush"><ellipse cx="-18" cy="-46" rx="4" ry="2.5" fill="#ff4f6e" fill-opacity="0.5"/><ellipse cx="10" cy="-46" rx="4" ry="2.5" fill="#ff4f6e" fill-opacity="0.5"/></g>
    <g id="heart">
      <path class="ink" fill="#ff4f6e" d="M0 6 C -14 -4, -12 -14, -6 -14 C -3 -14, -1 -12, 0 -9 C 1 -12, 3 -14, 6 -14 C 12 -14, 14 -4, 0 6 Z"/>
    </g>
    <g id="star">
      <path class="ink" fill="#fff6c2" d="M0 -8 L 2 -2 L 8 0 L 2 2 L 0 8 L -2 2 L -8 0 L -2 -2 Z"/>
    </g>
  </defs>
'''


def girl(lean=0, squash=1.0, eyes='eyes_open', mouth='mouth_smile', crown=True, sway=0,
         extra=''):
    """One pose: she stands on (0,0); lean turns her forward (to the left)."""
    s = '<g transform="scale(1 %.2f)">' % squash
    s += '<ellipse cx="0" cy="0" rx="30" ry="5" fill="#1d1a24" fill-opacity="0.25"/>'
    s += '<path class="ink" fill="#8c72b3" d="M-14 -4 C -16 2, -6 2, -4 -2 M4 -2 C 6 2, 16 2, 14 -4" />'
    s += '<g transform="translate(0 -44)"><use xlink:href="#dress"/></g>'
    s += '<g transform="translate(%d -44) rotate(%d 0 0)">' % (sway, -lean)
    s += '<use xlink:href="#body"/><use xlink:href="#%s"/><use xlink:href="#%s"/>' % (eyes, mouth)
    s += '<use xlink:href="#blush"/>'
    s += '<g transform="translate(14 -70)"><use xlink:href="#bow"/></g>'
    if crown:
        s += '<g transform="translate(-2 -78)"><use xlink:href="#crown"/></g>'
    s += '</g></g>' + extra
    return s


def use(ref, x, y, scale=1.0, rot=0, cy=0):
    """A part at (x, y), turned by rot degrees about its point (0, cy)."""
    return '<g transform="translate(%d %d) rotate(%d 0 %d) scale(%.2f)"><use xlink:href="#%s"/></g>' % (
        x, y, rot, cy, scale, ref)


# (name, drawing) in manifest order.
POSES = [
    ('wait_0', girl()),
    ('wait_1', girl(sway=1)),
    ('wait_2', girl(eyes='eyes_shut', sway=1)),
    ('wait_3', girl(sway=-1, mouth='mouth_o')),
    ('kiss_lean_0', girl(lean=6, eyes='eyes_shut')),
    ('kiss_lean_1', girl(lean=12, eyes='eyes_shut', mouth='mouth_pucker')),
    ('kiss_0', girl(lean=14, eyes='eyes_shut', mouth='mouth_pucker')),
    ('kiss_1', girl(lean=16, eyes='eyes_shut', mouth='mouth_pucker', extra=use('heart', -46, -120, 0.8))),
    ('kiss_2', girl(lean=12, eyes='eyes_shut', mouth='mouth_smile', extra=use('heart', -54, -140, 1.0, -10))),
    ('hit_0', girl(squash=0.85, eyes='eyes_shut', mouth='mouth_o')),
    ('hit_1', girl(squash=0.6, eyes='eyes_dizzy', mouth='mouth_o', crown=False)),
    ('hit_2', girl(squash=0.45, eyes='eyes_dizzy', mouth='mouth_o', crown=False,
                   extra=use('star', -30, -60) + use('star', 24, -70, 0.8))),
    ('hit_3', girl(squash=0.45, eyes='eyes_dizzy', mouth='mouth_o', crown=False,
                   extra=use('star', -20, -74, 0.8) + use('star', 30, -56))),
    ('crown_0', use('crown', 0, 14)),
    ('crown_1', use('crown', 0, 14, 1.0, 90, -14)),
    ('crown_2', use('crown', 0, 14, 1.0, 180, -14)),
    ('crown_3', use('crown', 0, 14, 1.0, 270, -14)),
    ('crown_rest', use('crown', 0, -5, 1.0, -10, 0)),
]


def main():
    rows = (len(POSES) + COLS - 1) // COLS
    w, h = CELL_W * COLS, CELL_H * rows
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print('<!-- The closing scene\'s girl and her crown, written by sister_poses.py.')
    print('     One %dx%d cell a pose, %d to a row; the origin is her feet, %d px in and %d px'
          % (CELL_W, CELL_H, COLS, OX, OY))
    print('     down. -->')
    print('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
          'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h))
    print(DEFS, end='')
    for i, (name, body) in enumerate(POSES):
        x, y = (i % COLS) * CELL_W + OX, (i // COLS) * CELL_H + OY
        print('  <!-- %s -->' % name)
        print('  <g transform="translate(%d %d)">%s</g>' % (x, y, body))
    print('</svg>')


if __name__ == '__main__':
    main()
