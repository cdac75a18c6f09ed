# Writes the hero's pose sheets from shared parts: the SVGs it writes are
# committed and built like any drawing; rerun it after changing a part or a
# pose, from this folder:
#   python3 hero_poses.py common  > bax_common.svg
#   python3 hero_poses.py walk    > bax_continue_no_m.svg
#   python3 hero_poses.py loading > ../loading_screen/loading_screen_hero.svg
#   python3 hero_poses.py die     > ../die/die_hero.svg
# It prints the cell index of each pose on stderr (manifest order).
import math, sys

HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- {title}
     Cells are 160x160; each pose stands on the cell's baseline (y 150) with
     its feet centred at x 80. The parts live in <defs>: edit a part to change
     every pose; each pose below only moves and turns them. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <style>
      .ink {{ stroke: #1d1a24; stroke-width: 3; stroke-linejoin: round; stroke-linecap: round; }}
    </style>
    <!-- thigh from the hip (0,0) down to the knee (0,20) -->
    <g id="thigh">
      <rect x="-7" y="-4" width="14" height="26" rx="6" class="ink" fill="#8d96a6"/>
    </g>
    <!-- shin from the knee (0,0) down to the sole (0,22), boot toes forward (+x) -->
    <g id="shin">
      <rect x="-6" y="0" width="12" height="18" rx="5" class="ink" fill="#f4efe6"/>
      <path class="ink" fill="#4a4658" d="M-9 14 H 8 C 16 14, 18 18, 18 22 H -9 Z"/>
      <circle cx="0" cy="0" r="6" class="ink" fill="#f0a202"/>
    </g>
    <!-- suit body, hips at (0,0) -->
    <g id="torso">
      <path class="ink" fill="#8d96a6" d="M-30 -8 C -32 -40, -22 -52, 0 -52 C 22 -52, 32 -40, 30 -8 C 28 2, 16 6, 0 6 C -16 6, -28 2, -30 -8 Z"/>
      <path class="ink" fill="#f4efe6" d="M-18 -14 C -20 -34, -12 -42, 0 -42 C 12 -42, 20 -34, 18 -14 C 16 -6, 8 -4, 0 -4 C -8 -4, -16 -6, -18 -14 Z"/>
      <path d="M10 -36 C 14 -32, 15 -26, 14 -20" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
      <rect x="-26" y="-12" width="52" height="9" rx="4" class="ink" fill="#f0a202"/>
      <circle cx="0" cy="-8" r="4" class="ink" fill="#fff6c2"/>
    </g>
    <!-- glass dome with the creature inside, neck ring at (0,0) -->
    <g id="dome_back">
      <path class="ink" fill="#9fd7e0" fill-opacity="0.55" d="M-24 0 C -26 -30, -14 -40, 0 -40 C 14 -40, 26 -30, 24 0 Z"/>
      <path class="ink" fill="#b59ad8" d="M-12 2 C -14 -16, -10 -30, 0 -31 C 10 -30, 14 -16, 12 2 Z"/>
      <path d="M-6 -4 H 6 M-7 -10 H 7" stroke="#8c72b3" stroke-width="2.5" stroke-linecap="round"/>
    </g>
    <g id="dome_front">
      <path d="M-16 -28 C -12 -34, -6 -36, -2 -36" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.9"/>
      <rect x="-26" y="-4" width="52" height="9" rx="4" class="ink" fill="#4a4658"/>
      <!-- the quill: a feather antenna with an amber tip -->
      <path class="ink" fill="#f4efe6" d="M8 -39 C 14 -52, 24 -58, 30 -58 C 28 -50, 22 -42, 10 -38 Z"/>
      <path d="M9 -39 L 26 -55" stroke="#1d1a24" stroke-width="2" stroke-linecap="round"/>
      <circle cx="30" cy="-58" r="4" class="ink" fill="#f0a202"/>
    </g>
    <!-- eyes, centred on the creature's face (0,-20) -->
    <g id="eyes_open">
      <ellipse cx="-5" cy="-20" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <ellipse cx="7" cy="-20" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <circle cx="-3" cy="-19" r="3" fill="#1d1a24"/>
      <circle cx="9" cy="-19" r="3" fill="#1d1a24"/>
      <circle cx="-2" cy="-21" r="1" fill="#ffffff"/>
      <circle cx="10" cy="-21" r="1" fill="#ffffff"/>
    </g>
    <g id="eyes_left">
      <ellipse cx="-5" cy="-20" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <ellipse cx="7" cy="-20" rx="6" ry="8" class="ink" fill="#ffffff"/>
      <circle cx="-8" cy="-20" r="3" fill="#1d1a24"/>
      <circle cx="4" cy="-20" r="3" fill="#1d1a24"/>
    </g>
    <g id="eyes_closed">
      <path d="M-10 -19 Q -5 -15, 0 -19 M2 -19 Q 7 -15, 12 -19" fill="none" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/>
    </g>
    <g id="eyes_sad">
      <ellipse cx="-5" cy="-18" rx="6" ry="6" class="ink" fill="#ffffff"/>
      <ellipse cx="7" cy="-18" rx="6" ry="6" class="ink" fill="#ffffff"/>
      <circle cx="-4" cy="-16" r="3" fill="#1d1a24"/>
      <circle cx="8" cy="-16" r="3" fill="#1d1a24"/>
      <path d="M-11 -24 L 0 -21 M13 -24 L 2 -21" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/>
    </g>
    <g id="eyes_hurt">
      <path d="M-10 -24 L 0 -16 M0 -24 L -10 -16 M2 -24 L 12 -16 M12 -24 L 2 -16" stroke="#1d1a24" stroke-width="3" stroke-linecap="round"/>
    </g>
    <!-- arm holding the blaster, shoulder at (0,0), pointing down (+y) -->
    <g id="arm_gun">
      <rect x="-5" y="-2" width="10" height="22" rx="5" class="ink" fill="#8d96a6"/>
      <rect x="-8" y="18" width="30" height="12" rx="4" class="ink" fill="#f0a202"/>
      <rect x="20" y="20" width="8" height="8" rx="2" class="ink" fill="#4a4658"/>
      <circle cx="0" cy="0" r="5" class="ink" fill="#f0a202"/>
    </g>
    <!-- free arm, shoulder at (0,0), three-fingered claw at the end -->
    <g id="arm_claw">
      <rect x="-5" y="-2" width="10" height="24" rx="5" class="ink" fill="#8d96a6"/>
      <path class="ink" fill="#f4efe6" d="M-7 20 C -9 30, -4 34, 0 34 C 4 34, 9 30, 7 20 Z"/>
      <circle cx="0" cy="0" r="5" class="ink" fill="#f0a202"/>
    </g>
  </defs>
'''

def leg(x, y, hip, knee):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({hip:.1f})"><use xlink:href="#thigh"/>'
            f'<g transform="translate(0 20) rotate({knee:.1f})"><use xlink:href="#shin"/></g></g>')

def pose(cx, cy, name, bob=0.0, lean=0.0, lhip=0, lknee=0, rhip=0, rknee=0,
         gun=-10, claw=15, eyes="eyes_open", tilt=0.0, dy_head=0.0, hip_h=44, roll=0.0, claw_front=False):
    # origin (cx, cy) = feet centre on the baseline
    hy = cy - hip_h + bob
    turn = f" rotate({roll:.1f})" if roll else ""
    parts = [f'  <g id="{name}" transform="translate({cx} {cy}){turn} scale(0.82) translate({-cx} {-cy})">']
    parts.append('    ' + leg(cx - 9, hy, lhip, lknee))          # back leg
    parts.append(f'    <g transform="translate({cx:.1f} {hy:.1f}) rotate({lean:.1f})">')
    claw_arm = f'      <g transform="translate(-22 -40) rotate({claw:.1f})"><use xlink:href="#arm_claw"/></g>'
    if not claw_front:
        parts.append(claw_arm)
    parts.append('      <use xlink:href="#torso"/>')
    parts.append(f'      <g transform="translate(0 {-50 + dy_head:.1f}) rotate({tilt:.1f})"><use xlink:href="#dome_back"/><use xlink:href="#{eyes}"/><use xlink:href="#dome_front"/></g>')
    parts.append(f'      <g transform="translate(22 -38) rotate({gun:.1f})"><use xlink:href="#arm_gun"/></g>')
    if claw_front:
        parts.append(claw_arm.replace("translate(-22 -40)", "translate(-4 -40)"))
    parts.append('    </g>')
    parts.append('    ' + leg(cx + 9, hy, rhip, rknee))          # front leg
    parts.append('  </g>')
    return "\n".join(parts)

def cell(i, cols=8):
    return 80 + 160 * (i % cols), 150 + 160 * (i // cols)

def common():
    out = []
    poses = []
    # 0-3 idle breathing, 4 blink
    for k, b in enumerate([0, 1.5, 3, 1.5]):
        poses.append(dict(name=f"idle_{k}", bob=b, gun=-8 + b, claw=12 - b))
    poses.append(dict(name="idle_blink", bob=1.5, eyes="eyes_closed"))
    # 5-12 run, 8 frames
    for k in range(8):
        ph = k / 8 * 2 * math.pi
        a = 38 * math.cos(ph)
        b = -38 * math.cos(ph)
        ka = 40 * max(0.0, math.sin(ph)) + 8
        kb = 40 * max(0.0, -math.sin(ph)) + 8
        poses.append(dict(name=f"run_{k}", bob=-3 * abs(math.sin(ph)) + 2, lean=10,
                          lhip=a, lknee=-ka - 5, rhip=b, rknee=-kb - 5,
                          gun=-60 + 20 * math.cos(ph), claw=40 - 30 * math.cos(ph), tilt=4))
    # 13-14 look around (left, then right via a mirrored look)
    poses.append(dict(name="look_left", eyes="eyes_left", tilt=-6))
    poses.append(dict(name="look_up", eyes="eyes_open", tilt=8, dy_head=-2))
    # 15-17 stretch: crouch, reach up, settle
    poses.append(dict(name="stretch_0", bob=6, lhip=14, lknee=-28, rhip=-14, rknee=-2, gun=-30, claw=30, eyes="eyes_closed"))
    poses.append(dict(name="stretch_1", bob=-4, gun=-170, claw=170, eyes="eyes_closed", dy_head=-4))
    poses.append(dict(name="stretch_2", bob=0, gun=-120, claw=120, eyes="eyes_open", dy_head=-2))
    # 18-19 foot tap
    poses.append(dict(name="tap_0", rhip=-18, rknee=-4))
    poses.append(dict(name="tap_1", rhip=-4, rknee=0))
    # 20-21 wave with the free arm
    poses.append(dict(name="wave_0", claw=150, tilt=-4))
    poses.append(dict(name="wave_1", claw=120, tilt=-4))
    # 22-23 jump rise and fall
    poses.append(dict(name="jump_rise", lhip=20, lknee=-60, rhip=-10, rknee=-30, gun=-100, claw=100, bob=-6))
    poses.append(dict(name="jump_fall", lhip=-20, lknee=-20, rhip=20, rknee=-30, gun=-140, claw=140, bob=-4))
    # 24-25 hurt
    poses.append(dict(name="hurt_0", lean=-14, eyes="eyes_hurt", gun=-120, claw=60, lhip=10, rhip=-20, rknee=-20))
    poses.append(dict(name="hurt_1", lean=-6, eyes="eyes_hurt", gun=-80, claw=40, bob=3))
    # 26-30 shooting: the blaster aims up, up-forward, forward, down-forward, down
    for n, g in [("up", -90), ("upfwd", -45), ("fwd", 0), ("downfwd", 45), ("down", 90)]:
        poses.append(dict(name=f"shoot_{n}", gun=g, claw=20, lean=-3, lhip=8, rhip=-8))
    # 31 crouching
    poses.append(dict(name="crouch", bob=14, lhip=40, lknee=-80, rhip=30, rknee=-70, lean=8, gun=-20, claw=30, dy_head=2))
    # 32-36 whip: wind-up, then the free arm lashes forward, up, up-forward, down-forward
    poses.append(dict(name="whip_windup", claw=150, lean=-8, gun=-20, lhip=10, rhip=-12, claw_front=True))
    for n, c in [("fwd", -90), ("up", 180), ("upfwd", -135), ("downfwd", -45)]:
        poses.append(dict(name=f"whip_{n}", claw=c, lean=6, gun=-20, lhip=-10, rhip=14, rknee=-10, claw_front=True))
    # 37-38 sliding down slide ground: sitting back, legs out ahead, arms up
    poses.append(dict(name="slide_down_0", bob=14, lean=-22, lhip=-75, lknee=20, rhip=-60, rknee=10,
                      gun=-150, claw=150, tilt=-8))
    poses.append(dict(name="slide_down_1", bob=15, lean=-24, lhip=-70, lknee=16, rhip=-66, rknee=14,
                      gun=-140, claw=160, tilt=-6))
    # 39-40 climbing slide ground: leaning into the face, clawing forward
    poses.append(dict(name="slide_climb_0", bob=6, lean=24, lhip=40, lknee=-60, rhip=-24, rknee=-20,
                      gun=-60, claw=-70, tilt=6))
    poses.append(dict(name="slide_climb_1", bob=6, lean=24, lhip=-24, lknee=-20, rhip=40, rknee=-60,
                      gun=-80, claw=-50, tilt=6))
    for i, p in enumerate(poses):
        cx, cy = cell(i)
        out.append(pose(cx, cy, **p))
    return poses, out

def walk():
    out = []
    poses = []
    for k in range(8):
        ph = k / 8 * 2 * math.pi
        a = 16 * math.cos(ph)
        ka = 18 * max(0.0, math.sin(ph)) + 4
        kb = 18 * max(0.0, -math.sin(ph)) + 4
        poses.append(dict(name=f"sad_walk_{k}", bob=2 - 1.5 * abs(math.sin(ph)), lean=4,
                          lhip=a, lknee=-ka, rhip=-a, rknee=-kb, gun=10 + 4 * math.cos(ph),
                          claw=6 - 4 * math.cos(ph), eyes="eyes_sad", tilt=12, dy_head=3))
    for i, p in enumerate(poses):
        cx, cy = cell(i)
        out.append(pose(cx, cy, **p))
    return poses, out

def loading():
    poses, body = [], []
    for k in range(8):
        ph = k / 8 * 2 * math.pi
        a = 38 * math.cos(ph)
        ka = 40 * max(0.0, math.sin(ph)) + 8
        kb = 40 * max(0.0, -math.sin(ph)) + 8
        poses.append(dict(name=f"loading_run_{k}", bob=-3 * abs(math.sin(ph)) + 2, lean=10,
                          lhip=a, lknee=-ka - 5, rhip=-a, rknee=-kb - 5,
                          gun=-60 + 20 * math.cos(ph), claw=40 - 30 * math.cos(ph), tilt=4))
    for i, p in enumerate(poses):
        cx, cy = cell(i)
        body.append(pose(cx, cy, **p))
    # dust puffs kicked up behind the feet, 3 sizes in the cells of row 1
    for i, r in enumerate([10, 16, 12]):
        cx, cy = 80 + 160 * i, 160 + 120
        body.append(f'  <g id="dust_{i}" opacity="{0.9 - 0.2 * i:.1f}"><circle cx="{cx}" cy="{cy}" r="{r}" fill="#8d96a6" class="ink"/>'
                    f'<circle cx="{cx + r}" cy="{cy + 4}" r="{r * 0.7:.0f}" fill="#8d96a6" class="ink"/></g>')
    return poses, body

def die():
    poses, body = [], []
    poses.append(dict(name="die_shake_0", lean=-14, eyes="eyes_hurt", gun=-120, claw=60, lhip=10, rhip=-20, rknee=-20))
    poses.append(dict(name="die_shake_1", lean=10, eyes="eyes_hurt", gun=-60, claw=120, lhip=-14, rhip=14, lknee=-20))
    for k, r in enumerate([-20, -45, -70, -88]):
        poses.append(dict(name=f"die_fall_{k}", roll=r, eyes="eyes_hurt", gun=-100 - 10 * k, claw=80 + 10 * k, lhip=10 * k, lknee=-10 * k))
    for i, p in enumerate(poses):
        cx, cy = cell(i)
        if p.get("roll"):
            # fallen poses keep their feet at (125, 122) of the cell: the body lies to the left
            cx, cy = cx + 45, cy - 28
        body.append(pose(cx, cy, **p))
    # crash stars, cells 6 and 7
    for i, (r, col) in enumerate([(46, "#fff6c2"), (70, "#f0a202")]):
        cx, cy = cell(6 + i)
        cy -= 70
        pts = []
        for j in range(16):
            rr = r if j % 2 == 0 else r * 0.45
            a = j * math.pi / 8
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        body.append(f'  <polygon id="crash_{i}" points="{" ".join(pts)}" fill="{col}" class="ink"/>')
    return poses, body

which = sys.argv[1]
if which == "die":
    poses, body = die()
    w, h = 1280, 160
    title = "The hero's death: shaking, falling over, and the crash stars (last two cells)."
elif which == "loading":
    poses, body = loading()
    w, h = 1280, 320
    title = "The hero running on the loading screen, and the dust he kicks up (row 2, 160x80 cells at y 240)."
elif which == "common":
    poses, body = common()
    w, h = 1280, 960
    title = "The hero in his suit: idle, run, idle variants, jump, hurt, shoot, crouch, whip, slide."
else:
    poses, body = walk()
    w, h = 1280, 160
    title = "The hero walking off with his head low (the continue screen's no)."
print(HEAD.format(title=title, w=w, h=h) + "\n".join(body) + "\n</svg>")
for i, p in enumerate(poses):
    print(i, p["name"], file=sys.stderr)
