# Writes the hero's pose sheets from shared parts: the SVGs it writes are
# committed and built like any drawing; rerun it after changing a part or a
# pose, from this folder:
#   python3 hero_poses.py common  > bax_common.svg
#   python3 hero_poses.py walk    > bax_continue_no_m.svg
#   python3 hero_poses.py loading > ../loading_screen/loading_screen_hero.svg
#   python3 hero_poses.py die     > ../die/die_hero.svg
#   python3 hero_poses.py bungee ../lv_bungee/bax_fly/bf_bax_fly.svg > new.svg
#     (the rope duel's hero; its splash and rope meter drawings are kept from
#     the sheet given and placed in their cells; move new.svg over it)
#   python3 hero_poses.py lash    > bax_lash.svg
#   python3 hero_poses.py rat ../lv_underwater/rat/rt_rat.svg > new.svg
#     (the big rat's rider; the rat is kept from the sheet given; move new.svg
#     over it)
# It prints the cell index of each pose on stderr (manifest order).
import math, re, sys

HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- {title}
     {cells} -->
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
{extra}  </defs>
'''

def leg(x, y, hip, knee):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({hip:.1f})"><use xlink:href="#thigh"/>'
            f'<g transform="translate(0 20) rotate({knee:.1f})"><use xlink:href="#shin"/></g></g>')

def pose(cx, cy, name, bob=0.0, lean=0.0, lhip=0, lknee=0, rhip=0, rknee=0,
         gun=-10, claw=15, eyes="eyes_open", tilt=0.0, dy_head=0.0, hip_h=44, roll=0.0, claw_front=False,
         sx=1.0, sy=1.0, spin=0.0, sh=0.0, fx_back="", fx="", body=True, opacity=None):
    # origin (cx, cy) = feet centre on the baseline; spin turns the whole body
    # about its middle (cx, cy - 45), sx/sy squash it about the feet, sh lifts
    # the shoulders; fx_back / fx are extra shapes in cell coordinates drawn
    # behind / over the body.
    hy = cy - hip_h + bob
    turn = f" rotate({roll:.1f})" if roll else ""
    spun = f"rotate({spin:.1f} {cx} {cy - 45}) " if spin else ""
    scale = "scale(0.82)" if sx == 1.0 and sy == 1.0 else f"scale({0.82 * sx:.3f} {0.82 * sy:.3f})"
    fade = f' opacity="{opacity:.2f}"' if opacity is not None else ""
    if not body:
        return f'  <g id="{name}">{fx_back}{fx}</g>'
    parts = [f'  <g id="{name}" transform="{spun}translate({cx} {cy}){turn} {scale} translate({-cx} {-cy})"{fade}>']
    if fx_back:
        parts = [f'  <g id="{name}">', fx_back, parts[0].replace(f' id="{name}"', "")]
    parts.append('    ' + leg(cx - 9, hy, lhip, lknee))          # back leg
    parts.append(f'    <g transform="translate({cx:.1f} {hy:.1f}) rotate({lean:.1f})">')
    shoulder = f"{-40 - sh:g}"
    claw_arm = f'      <g transform="translate(-22 {shoulder}) rotate({claw:.1f})"><use xlink:href="#arm_claw"/></g>'
    if not claw_front:
        parts.append(claw_arm)
    parts.append('      <use xlink:href="#torso"/>')
    parts.append(f'      <g transform="translate(0 {-50 + dy_head:.1f}) rotate({tilt:.1f})"><use xlink:href="#dome_back"/><use xlink:href="#{eyes}"/><use xlink:href="#dome_front"/></g>')
    parts.append(f'      <g transform="translate(22 {-38 - sh:g}) rotate({gun:.1f})"><use xlink:href="#arm_gun"/></g>')
    if claw_front:
        parts.append(claw_arm.replace(f"translate(-22 {shoulder})", f"translate(-4 {shoulder})"))
    parts.append('    </g>')
    parts.append('    ' + leg(cx + 9, hy, rhip, rknee))          # front leg
    parts.append('  </g>')
    if fx:
        parts.append(fx)
    if fx_back:
        parts.append('  </g>')
    return "\n".join(parts)

def muzzle(cx, cy, bob=0.0, lean=0.0, gun=-10, hip_h=44, sh=0.0, sx=1.0, sy=1.0, **_):
    # the blaster's muzzle (arm space (28, 24)) in cell coordinates
    a, l = math.radians(gun), math.radians(lean)
    x, y = 28 * math.cos(a) - 24 * math.sin(a), 28 * math.sin(a) + 24 * math.cos(a)
    x, y = x + 22, y - 38 - sh
    x, y = x * math.cos(l) - y * math.sin(l), x * math.sin(l) + y * math.cos(l)
    y += -hip_h + bob
    return round(x * 0.82 * sx), round(y * 0.82 * sy)

def cell(i, cols=8, room=0):
    # a pose drawn for a 160x160 cell, with `room` pixels around it in its own
    pitch = 160 + 2 * room
    return room + 80 + pitch * (i % cols), room + 150 + pitch * (i // cols)

# The common sheet's room around each pose: what reaches past 160x160 (a
# spun or stretched pose) stays in its own cell rather than being sliced.
COMMON_ROOM = 16
COMMON_PITCH = 160 + 2 * COMMON_ROOM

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
    poses += suited_more()
    for i, p in enumerate(poses):
        cx, cy = cell(i, room=COMMON_ROOM)
        # lift / shift move a pose in its cell, so flames or a long body stay inside it
        cx, cy = cx + p.get("shift", 0), cy - p.get("lift", 0)
        args = {k: (v(cx, cy) if callable(v) else v) for k, v in p.items() if k not in ("lift", "shift", "clip")}
        if p.get("clip"):
            # a stretched pose is cut at its cell's edge rather than spill into the next
            x0 = COMMON_PITCH * (i % 8) + COMMON_ROOM
            y0 = COMMON_PITCH * (i // 8) + COMMON_ROOM
            out.append(f'  <clipPath id="cell_{i}"><rect x="{x0}" y="{y0}" width="160" height="160"/></clipPath>')
            out.append(f'  <g clip-path="url(#cell_{i})">\n{pose(cx, cy, **args)}\n  </g>')
        else:
            out.append(pose(cx, cy, **args))
    for p in bare_poses():
        cx, cy = cell(len(poses), room=COMMON_ROOM)
        poses.append(p)
        out.append(bare(cx, cy, **{k: (v(cx, cy) if callable(v) else v) for k, v in p.items()}))
    for p in drawn_more():
        cx, cy = cell(len(poses), room=COMMON_ROOM)
        cx, cy = cx + p.get("shift", 0), cy - p.get("lift", 0)
        poses.append(p)
        out.append(pose(cx, cy, **{k: (v(cx, cy) if callable(v) else v) for k, v in p.items()
                                   if k not in ("lift", "shift")}))
    return poses, out

# The swing points the whip's end holds, feet-relative, from behind-ahead to
# ahead-behind (rect 1 of the swing frames is centred on them).
SWING_POINTS = [(110, -210), (70, -250), (20, -265), (-30, -260), (-75, -240), (-110, -210)]

def swing_spin(k):
    # the body hangs along the lash: spun about its middle toward the point
    px, py = SWING_POINTS[k]
    return math.degrees(math.atan2(px, -(py + 45)))

def swing_hand(k):
    # the claw's tip, feet-relative, with the free arm straight up the lash
    sh = 8
    x, y = -22 * 0.82, (-44 - 40 - sh - 34) * 0.82
    a = math.radians(swing_spin(k))
    y += 45
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a) - 45

def charge(gun, lean=-3, sh=0.0, hip_h=44, bob=0.0, r=11):
    # the big shot's charge glowing at the muzzle
    def fx(cx, cy):
        mx, my = muzzle(0, 0, gun=gun, lean=lean, sh=sh, hip_h=hip_h, bob=bob)
        x, y = cx + mx, cy + my
        return (f'<circle cx="{x}" cy="{y}" r="{r + 6}" fill="#ffb238" opacity="0.45"/>'
                f'<circle cx="{x}" cy="{y}" r="{r}" class="ink" fill="#ffb238"/>'
                f'<circle cx="{x}" cy="{y}" r="{r - 5}" fill="#fff6c2"/>')
    return fx

def drawn_more():
    # Poses of their own for moves that once borrowed others: the swing, the
    # free fall, and the big shots standing and hanging.
    p = []
    for k in range(6):
        p.append(dict(name=f"swing_{k}", spin=swing_spin(k), claw=180, sh=8, dy_head=4, gun=-40 + 12 * k,
                      lhip=-10 + 8 * k, lknee=-30, rhip=-24 + 8 * k, rknee=-20, tilt=-swing_spin(k) / 3,
                      eyes="eyes_open"))
    # free fall: spread out against the wind, arms and legs fluttering
    for k in range(2):
        p.append(dict(name=f"ff_{k}", bob=-4, gun=-120 - 8 * k, claw=120 + 8 * k, lhip=24 + 6 * k, lknee=-30,
                      rhip=-24 - 6 * k, rknee=-30 + 6 * k, sh=-2 + 2 * k, dy_head=-2, eyes="eyes_left"))
    for k in range(2):
        p.append(dict(name=f"ff_shoot_{k}", bob=-4, gun=0, claw=130, lean=-3 - 5 * k, lhip=26, lknee=-34,
                      rhip=-22, rknee=-26, dy_head=-2))
    p.append(dict(name="ff_hit_0", spin=-30, eyes="eyes_hurt", gun=-150, claw=150, lhip=40, lknee=-60, rhip=-30,
                  rknee=-10, bob=-4))
    p.append(dict(name="ff_hit_1", spin=-12, eyes="eyes_hurt", gun=-130, claw=110, lhip=30, lknee=-40, rhip=-20,
                  rknee=-30, bob=-4))
    p.append(dict(name="ff_hit_shoot", spin=-24, eyes="eyes_hurt", gun=-20, claw=150, lhip=36, lknee=-50, rhip=-26,
                  rknee=-16, bob=-4))
    p.append(dict(name="ff_recover", spin=-6, eyes="eyes_closed", gun=-110, claw=100, lhip=20, lknee=-30, rhip=-16,
                  rknee=-24, bob=-4))
    # big shots: feet planted wide, the charge glowing, then the kick back
    for n, g in [("up", -90), ("upfwd", -45), ("fwd", 0), ("downfwd", 45), ("down", 90)]:
        p.append(dict(name=f"big_{n}", gun=g, claw=-40, lean=2, lhip=16, lknee=-14, rhip=-18, rknee=-6, bob=3,
                      fx=charge(g, lean=2, bob=3)))
        p.append(dict(name=f"big_{n}_kick", gun=g - 8, claw=-20, lean=-10, lhip=18, lknee=-10, rhip=-22, rknee=-4,
                      bob=3, eyes="eyes_closed", fx=charge(g - 8, lean=-10, bob=3, r=8)))
    for n, g in [("up", -90), ("upfwd", -45), ("fwd", 0), ("downfwd", 45), ("down", 90)]:
        p.append(dict(name=f"hang_big_{n}", claw=172, gun=g, sh=8, dy_head=8, lean=-8, lhip=14, lknee=-24, rhip=-12,
                      rknee=-14, fx=charge(g, lean=-8, sh=8)))
    p += crown_poses()
    return p

# The closing scene's crown, as the girl's bank draws it: rim middle at (0, 0).
CROWN = ('<path class="ink" fill="#f0a202" d="M-20 0 L -22 -22 L -11 -12 L 0 -28 L 11 -12 L 22 -22 L 20 0 Z"/>'
         '<path d="M-16 -4 H 16" stroke="#fff6c2" stroke-width="3" stroke-linecap="round"/>'
         '<circle cx="0" cy="-9" r="4" class="ink" fill="#ff4f6e"/>')
# Where the crown lies when he picks it up: this far ahead of his feet (the
# game stops him there), tipped as it came to rest.
CROWN_REACH = 44

def crown_at(dx, dy, rot=0.0, scale=1.0):
    def fx(cx, cy):
        return f'<g transform="translate({cx + dx} {cy + dy}) rotate({rot}) scale({scale})">{CROWN}</g>'
    return fx

def crown_poses():
    # Taking the crown: bent over it reaching, then the crown in his hands
    # lifted from where it lay, held up before him, set on his dome, and worn
    # while he cheers. The bent poses stand 6 px higher, so their bent boots
    # stay on the ground (and inside the cell) and the lifted crown meets
    # the girl's where it came to rest.
    p = []
    p.append(dict(name="reach_crown", lift=6, bob=14, lhip=40, lknee=-80, rhip=30, rknee=-70, lean=30, gun=-20,
                  claw=-24, claw_front=True, dy_head=2, eyes="eyes_open"))
    p.append(dict(name="lift_crown", lift=6, bob=14, lhip=40, lknee=-80, rhip=30, rknee=-70, lean=30, gun=-20,
                  claw=-24, claw_front=True, dy_head=2, eyes="eyes_open", fx=crown_at(CROWN_REACH, -5, -10)))
    p.append(dict(name="hold_crown", gun=-100, claw=-100, claw_front=True, eyes="eyes_open", bob=-2, tilt=-4,
                  fx=crown_at(34, -66)))
    p.append(dict(name="don_crown", gun=-165, claw=165, eyes="eyes_closed", bob=-2, dy_head=-2,
                  fx=crown_at(0, -108, 0, 0.8)))
    p.append(dict(name="worn_crown_0", gun=-170, claw=170, eyes="eyes_closed", bob=2, lhip=10, lknee=-20, rhip=-10,
                  rknee=-10, fx=crown_at(1, -102, -4, 0.8)))
    p.append(dict(name="worn_crown_1", gun=-150, claw=150, eyes="eyes_open", bob=-6, lhip=20, lknee=-40, rhip=-14,
                  rknee=-30, dy_head=-3, fx=crown_at(1, -111, 4, 0.8)))
    return p

def lash():
    # The swing's lash, one cell a swing frame (280x300, the hero's feet at
    # (140, 300)): from the claw's tip to the swing point, sagging a little.
    out = []
    for k, (px, py) in enumerate(SWING_POINTS):
        hx, hy = swing_hand(k)
        ox, oy = 280 * k + 140, 300
        mx, my = (hx + px) / 2, (hy + py) / 2 + 6
        d = f"M{ox + hx:.1f} {oy + hy:.1f} Q {ox + mx:.1f} {oy + my:.1f}, {ox + px:.1f} {oy + py:.1f}"
        out.append(f'  <path d="{d}" fill="none" stroke="#1d1a24" stroke-width="8" stroke-linecap="round"/>')
        out.append(f'  <path d="{d}" fill="none" stroke="#f4efe6" stroke-width="4" stroke-linecap="round"/>')
        out.append(f'  <circle cx="{ox + px}" cy="{oy + py}" r="6" class="ink" fill="#f0a202"/>')
    return out

# Effects drawn with a pose; each is a function of the cell's feet point.
def beam(alpha):
    return lambda cx, cy: (f'<rect x="{cx - 26}" y="{cy - 150}" width="52" height="150" rx="20" fill="url(#tele_glow)" opacity="{alpha:.2f}"/>'
                           f'<ellipse cx="{cx}" cy="{cy - 2}" rx="{34 * alpha + 8:.0f}" ry="6" fill="#4fd1e8" opacity="{alpha:.2f}"/>')

def bolts(k):
    pts = [(-30, -100), (-40, -60), (32, -90), (38, -40), (-10, -120)]
    out = []
    for j, (x, y) in enumerate(pts):
        if (j + k) % 2:
            continue
        d = 1 if j % 2 else -1
        out.append(f'<path class="ink" fill="#fff6c2" d="M{x} {y} l{8 * d} 10 l-6 2 l{10 * d} 14 l-14 -12 l6 -2 Z"/>')
    return lambda cx, cy: f'<g transform="translate({cx} {cy})">' + "".join(out) + '</g>'

def rotor(k):
    rx = [34, 14, 34, 14][k]
    return lambda cx, cy: (f'<ellipse cx="{cx + 6}" cy="{cy - 138}" rx="{rx}" ry="5" fill="#f4efe6" opacity="0.7" class="ink"/>')

def speed_lines(cx, cy):
    return "".join(f'<path d="M{cx - 58} {cy - y} h{l}" stroke="#4fd1e8" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
                   for y, l in [(30, 20), (55, 30), (80, 18)])

def flame(k):
    h = [22, 30][k]
    return lambda cx, cy: "".join(
        f'<path class="ink" fill="#ffb238" d="M{cx + dx - 8} {cy - 2} Q {cx + dx} {cy + h}, {cx + dx + 8} {cy - 2} Z"/>'
        f'<path fill="#fff6c2" d="M{cx + dx - 3} {cy} Q {cx + dx} {cy + h * 0.6:.0f}, {cx + dx + 3} {cy} Z"/>'
        for dx in (-8, 8))

def suited_more():
    p = []
    # 41-44 teleport: thinning into a column of light, then only the light
    p.append(dict(name="tele_0", sx=0.75, sy=1.12, eyes="eyes_closed", gun=-160, claw=160, fx_back=beam(0.5)))
    p.append(dict(name="tele_1", clip=True, sx=0.42, sy=1.35, eyes="eyes_closed", gun=-175, claw=175, fx_back=beam(0.8), opacity=0.85))
    p.append(dict(name="tele_2", clip=True, sx=0.14, sy=1.6, eyes="eyes_closed", gun=-178, claw=178, fx_back=beam(1.0), opacity=0.6))
    p.append(dict(name="tele_glow", body=False, fx_back=beam(0.6)))
    # 45-46 electrocuted: stiff, arms out, sparks around
    p.append(dict(name="zap_0", eyes="eyes_hurt", gun=-110, claw=110, lhip=12, rhip=-12, tilt=-6, fx=bolts(0)))
    p.append(dict(name="zap_1", eyes="eyes_hurt", gun=-130, claw=130, lhip=18, rhip=-18, bob=-3, tilt=6, fx=bolts(1)))
    # 47-49 whip recover: the lash comes back from forward, up, down
    p.append(dict(name="whip_rec_fwd", claw=-30, lean=3, gun=-20, lhip=-4, rhip=6, claw_front=True))
    p.append(dict(name="whip_rec_up", claw=140, lean=-2, gun=-20, claw_front=True))
    p.append(dict(name="whip_rec_down", claw=-10, lean=8, bob=3, gun=-20, lhip=-6, rhip=10, rknee=-8, claw_front=True))
    # 50-51 shrug
    p.append(dict(name="shrug_0", gun=-70, claw=70, sh=3, eyes="eyes_closed", tilt=-6))
    p.append(dict(name="shrug_1", gun=-95, claw=95, sh=6, eyes="eyes_left", tilt=6, dy_head=2))
    # 52-54 at a ledge: hands up on the edge, then a knee up
    p.append(dict(name="ledge_0", claw=172, gun=-172, sh=8, dy_head=6, eyes="eyes_left", lhip=6, lknee=-6, rhip=-4, rknee=-10))
    p.append(dict(name="ledge_1", claw=175, gun=-168, sh=8, dy_head=6, lhip=2, lknee=-10, rhip=0, rknee=-4))
    p.append(dict(name="ledge_knee", claw=150, gun=-150, sh=6, dy_head=4, lean=10, lhip=-6, lknee=-10, rhip=-80, rknee=-100))
    # 55-56 hanging from a line, 57-60 moving hand over hand, 61-62 pulling up
    p.append(dict(name="hang_0", claw=168, gun=-168, sh=8, dy_head=8, lhip=8, lknee=-14, rhip=-6, rknee=-8))
    p.append(dict(name="hang_1", claw=170, gun=-166, sh=9, dy_head=8, lhip=-2, lknee=-8, rhip=4, rknee=-14, bob=1))
    for k in range(4):
        ph = k / 4 * 2 * math.pi
        p.append(dict(name=f"hang_move_{k}", claw=170 + 14 * math.cos(ph), gun=-170 + 14 * math.cos(ph), sh=8 + 3 * math.sin(ph),
                      dy_head=8, lean=4, lhip=20 * math.cos(ph), lknee=-16, rhip=-20 * math.cos(ph), rknee=-16, tilt=3))
    p.append(dict(name="hang_pull_0", claw=150, gun=-150, sh=2, dy_head=4, lhip=40, lknee=-70, rhip=30, rknee=-60, bob=-8))
    p.append(dict(name="hang_pull_1", claw=135, gun=-135, sh=-2, dy_head=2, lhip=70, lknee=-110, rhip=60, rknee=-100, bob=-16))
    # 63-67 hanging shots: the claw holds the line, the blaster aims up .. down
    for n, g in [("up", -90), ("upfwd", -45), ("fwd", 0), ("downfwd", 45), ("down", 90)]:
        p.append(dict(name=f"hang_shoot_{n}", claw=172, gun=g, sh=8, dy_head=8, lean=-4, lhip=8, lknee=-14, rhip=-6, rknee=-8))
    # 68 reaching for a line
    p.append(dict(name="hang_reach", claw=160, gun=-160, sh=6, dy_head=4, lhip=16, lknee=-30, rhip=-8, rknee=-20, bob=-4))
    # 69-73 shoot ends: the blaster half way back down
    for n, g in [("up", -50), ("upfwd", -30), ("fwd", -10), ("downfwd", 20), ("down", 40)]:
        p.append(dict(name=f"shoot_lower_{n}", gun=g, claw=16, lean=-1, lhip=4, rhip=-4))
    # 74-75 running jump: a long leap; 76-77 steering in the fall
    p.append(dict(name="leap_0", lean=16, lhip=50, lknee=-40, rhip=-40, rknee=-20, gun=-70, claw=60, bob=-6, tilt=6))
    p.append(dict(name="leap_1", lean=12, lhip=30, lknee=-70, rhip=-20, rknee=-40, gun=-90, claw=90, bob=-6, tilt=4))
    p.append(dict(name="steer_0", lean=12, lhip=-10, lknee=-20, rhip=30, rknee=-40, gun=-100, claw=160, bob=-4, eyes="eyes_open", tilt=6))
    p.append(dict(name="steer_1", lean=14, lhip=-16, lknee=-14, rhip=36, rknee=-46, gun=-110, claw=150, bob=-4, tilt=8))
    # 78-81 glide: the free arm whirls over the dome like a rotor
    for k in range(4):
        p.append(dict(name=f"glide_{k}", claw=175 + [0, 20, 0, -20][k], gun=-120, lhip=-6, lknee=-20, rhip=10, rknee=-24,
                      sh=4, bob=-4, tilt=-4, fx=rotor(k)))
    # 82-83 held or pecked: hunched, arms over the dome
    p.append(dict(name="held_0", eyes="eyes_hurt", claw=150, gun=-150, lean=8, bob=6, lhip=24, lknee=-40, rhip=14, rknee=-30, dy_head=4))
    p.append(dict(name="held_1", eyes="eyes_closed", claw=140, gun=-160, lean=4, bob=4, lhip=18, lknee=-30, rhip=10, rknee=-24, dy_head=3))
    # 84-85 bitten by the dog: hopping on one leg, the back leg yanked
    p.append(dict(name="bite_0", eyes="eyes_hurt", lean=-10, lhip=-40, lknee=20, rhip=4, gun=-140, claw=130, bob=-6))
    p.append(dict(name="bite_1", eyes="eyes_hurt", lean=-16, lhip=-52, lknee=26, rhip=10, rknee=-10, gun=-120, claw=150, bob=-2))
    # 86-87 squeezed: from above, then from the sides
    p.append(dict(name="squeeze_0", eyes="eyes_hurt", sx=1.22, sy=0.78, gun=-100, claw=100, lhip=20, rhip=-20))
    p.append(dict(name="squeeze_1", eyes="eyes_hurt", sx=0.74, sy=1.2, gun=-10, claw=10, dy_head=-2))
    # 88-89 dangling from a biter's grip, kicking
    p.append(dict(name="dangle_0", eyes="eyes_hurt", claw=60, gun=-70, sh=10, lhip=30, lknee=-30, rhip=-20, rknee=-10, bob=-4))
    p.append(dict(name="dangle_1", eyes="eyes_sad", claw=40, gun=-50, sh=10, lhip=-20, lknee=-10, rhip=30, rknee=-30, bob=-4))
    # 90-91 punched away: tumbling
    p.append(dict(name="tumble_0", eyes="eyes_hurt", spin=-50, gun=-140, claw=120, lhip=30, lknee=-50, rhip=-20, rknee=-30))
    p.append(dict(name="tumble_1", eyes="eyes_hurt", spin=-140, gun=-150, claw=130, lhip=40, lknee=-60, rhip=-10, rknee=-40))
    # 92-93 the cat's scream: hands clamped on the dome, shaking
    p.append(dict(name="scream_0", eyes="eyes_closed", claw=160, gun=-160, sh=-2, lean=-4, tilt=-8, lhip=8, rhip=-8, bob=2))
    p.append(dict(name="scream_1", eyes="eyes_hurt", claw=165, gun=-155, sh=-2, lean=4, tilt=8, lhip=-6, rhip=6, bob=3))
    # 94-95 pulled into a fan: leaning back, arms flung ahead
    p.append(dict(name="pull_0", lean=-20, lhip=30, lknee=-10, rhip=10, rknee=-30, gun=-120, claw=-60, eyes="eyes_hurt", tilt=-6))
    p.append(dict(name="pull_1", lean=-26, lhip=40, lknee=-6, rhip=20, rknee=-24, gun=-140, claw=-80, eyes="eyes_closed", tilt=-10))
    # 96-97 dashing out: flat out forward, speed lines
    p.append(dict(name="dash_0", spin=70, shift=-16, gun=-180, claw=180, lhip=10, rhip=-10, eyes="eyes_open", fx=speed_lines))
    p.append(dict(name="dash_1", spin=76, shift=-16, gun=-175, claw=175, lhip=16, rhip=-16, eyes="eyes_open", fx=speed_lines))
    # 98-101 rolled up in a ball, turning
    for k in range(4):
        p.append(dict(name=f"ball_{k}", spin=90 * k, bob=14, lhip=40, lknee=-80, rhip=30, rknee=-70, lean=8,
                      gun=-30, claw=40, dy_head=2, eyes="eyes_closed"))
    # 102-103 carried by the air: arms ahead
    p.append(dict(name="fly_0", spin=60, shift=-16, gun=-170, claw=-170, lhip=-6, rhip=6, rknee=-6, fx=speed_lines))
    p.append(dict(name="fly_1", spin=60, shift=-16, gun=-165, claw=-175, lhip=-10, rhip=10, lknee=-6, fx=speed_lines))
    # 104-105 cheering at the level end, 106-107 flying off on boot jets
    p.append(dict(name="cheer_0", gun=-170, claw=170, eyes="eyes_closed", bob=2, lhip=10, lknee=-20, rhip=-10, rknee=-10))
    p.append(dict(name="cheer_1", gun=-150, claw=150, eyes="eyes_open", bob=-6, lhip=20, lknee=-40, rhip=-14, rknee=-30, dy_head=-3))
    p.append(dict(name="jet_0", lift=20, gun=-175, claw=175, eyes="eyes_open", lhip=4, rhip=-4, fx=flame(0)))
    p.append(dict(name="jet_1", lift=20, gun=-178, claw=178, eyes="eyes_closed", lhip=2, rhip=-2, fx=flame(1)))
    # 108 ready stance, 109 sitting, 110 yawn, 111 salute
    p.append(dict(name="ready", gun=-50, claw=30, lean=4, lhip=-14, rhip=18, rknee=-10, tilt=4))
    p.append(dict(name="sit", bob=22, lhip=-80, lknee=80, rhip=-70, rknee=76, gun=20, claw=-10, eyes="eyes_open"))
    p.append(dict(name="yawn", gun=-150, claw=150, eyes="eyes_closed", dy_head=-3, tilt=-10, bob=-2))
    p.append(dict(name="salute", claw=-150, gun=-10, claw_front=True, tilt=3))
    return p

EXTRA_DEFS = '''    <!-- the teleport's light column (a glow: the one gradient here) -->
    <linearGradient id="tele_glow" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#4fd1e8" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#fff6c2" stop-opacity="0.95"/>
      <stop offset="1" stop-color="#4fd1e8" stop-opacity="0"/>
    </linearGradient>
    <!-- the bare creature out of its suit, feet centre at (0,0) -->
    <g id="bare_body">
      <path class="ink" fill="#b59ad8" d="M-28 -30 C -30 -62, -16 -80, 0 -80 C 16 -80, 30 -62, 28 -30 C 27 -8, 16 -2, 0 -2 C -16 -2, -27 -8, -28 -30 Z"/>
      <path d="M-14 -22 H 14 M-16 -32 H 16" stroke="#8c72b3" stroke-width="3" stroke-linecap="round"/>
      <path d="M-18 -62 C -14 -70, -8 -73, -3 -74" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
      <path class="ink" fill="#f4efe6" d="M6 -78 C 12 -92, 22 -98, 28 -98 C 26 -90, 20 -82, 8 -77 Z"/>
      <path d="M7 -78 L 24 -95" stroke="#1d1a24" stroke-width="2" stroke-linecap="round"/>
      <circle cx="28" cy="-98" r="4" class="ink" fill="#f0a202"/>
    </g>
    <g id="bare_foot"><ellipse cx="3" cy="-5" rx="10" ry="6" class="ink" fill="#8c72b3"/></g>
    <g id="bare_arm"><rect x="-4" y="-2" width="8" height="18" rx="4" class="ink" fill="#b59ad8"/></g>
'''

def bare(cx, cy, name, bob=0.0, sx=1.0, sy=1.0, lean=0.0, eyes="eyes_open", lf=(0, 0), rf=(0, 0),
         la=20, ra=-20, spin=0.0, fx=""):
    # the bare creature: feet at (cx, cy), body squashed by sx/sy about the feet
    spun = f"rotate({spin:.1f} {cx} {cy - 40}) " if spin else ""
    g = [f'  <g id="{name}" transform="{spun}translate({cx} {cy}) scale(0.82)">']
    g.append(f'    <g transform="translate({-10 + lf[0]:.1f} {lf[1]:.1f})"><use xlink:href="#bare_foot"/></g>')
    g.append(f'    <g transform="translate(0 {bob:.1f}) rotate({lean:.1f}) scale({sx:.3f} {sy:.3f})">')
    g.append(f'      <g transform="translate(-26 -40) rotate({la:.1f})"><use xlink:href="#bare_arm"/></g>')
    g.append('      <use xlink:href="#bare_body"/>')
    g.append(f'      <g transform="translate(2 -32) scale(1.35)"><use xlink:href="#{eyes}"/></g>')
    g.append(f'      <g transform="translate(26 -40) rotate({ra:.1f})"><use xlink:href="#bare_arm"/></g>')
    g.append('    </g>')
    g.append(f'    <g transform="translate({10 + rf[0]:.1f} {rf[1]:.1f})"><use xlink:href="#bare_foot"/></g>')
    g.append('  </g>')
    if fx:
        g.append(fx)
    return "\n".join(g)

def bare_poses():
    p = []
    # breathing
    for k, b in enumerate([0, 1, 2, 1]):
        p.append(dict(name=f"bare_idle_{k}", bob=b, sy=1 - 0.02 * b, sx=1 + 0.02 * b, la=20 - 3 * b, ra=-20 + 3 * b))
    # waddle run: feet trade places, body bounces
    for k in range(8):
        ph = k / 8 * 2 * math.pi
        p.append(dict(name=f"bare_run_{k}", bob=-5 * abs(math.sin(ph)), lean=8,
                      lf=(12 * math.cos(ph), -8 * max(0.0, math.sin(ph))), rf=(-12 * math.cos(ph), -8 * max(0.0, -math.sin(ph))),
                      la=40 * math.cos(ph), ra=-40 * math.cos(ph)))
    # take-off, falling, squashed landing / crouch, hurt
    p.append(dict(name="bare_jump", bob=-6, sy=1.12, sx=0.92, lf=(-2, -6), rf=(2, -8), la=150, ra=-150))
    p.append(dict(name="bare_fall", bob=-4, sy=0.96, sx=1.02, lf=(-6, -4), rf=(6, -2), la=120, ra=-120, eyes="eyes_left"))
    p.append(dict(name="bare_crouch", sy=0.72, sx=1.18, la=60, ra=-60, eyes="eyes_closed"))
    p.append(dict(name="bare_hurt_0", lean=-14, eyes="eyes_hurt", la=130, ra=-100, sx=1.06, sy=0.94))
    p.append(dict(name="bare_hurt_1", lean=-6, eyes="eyes_hurt", la=90, ra=-70, bob=2))
    # in the air, arms flapping; leaning into a fast slide
    p.append(dict(name="bare_air_0", bob=-4, la=160, ra=-160, lf=(-4, -6), rf=(4, -6)))
    p.append(dict(name="bare_air_1", bob=-4, la=110, ra=-110, lf=(-2, -4), rf=(2, -8)))
    p.append(dict(name="bare_slide", lean=22, bob=2, la=-20, ra=-80, lf=(-6, 0), rf=(8, 0), sy=0.94))
    return p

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

# The rope duel's cells: 90x130 drawings (the splash and the hero) and 60x120
# (the rope meter), each with this much room around it in its own cell.
BUNGEE_ROOM = 16
BUNGEE_PITCH = 90 + 2 * BUNGEE_ROOM
METER_PITCH = 60 + 2 * BUNGEE_ROOM

def bungee():
    # 90x130 drawings, the hero head down on his rope, his middle on the
    # drawing's origin (45, 65): spun about it, his feet tied at y 20 under
    # the rope; each drawing sits BUNGEE_ROOM px inside its cell
    poses, body = [], []
    hang = dict(spin=180, sx=0.86, sy=0.86, gun=120, claw=-120)
    poses.append(dict(name="bf_fall", **hang))
    poses.append(dict(hang, name="bf_rise", gun=60, claw=-60, eyes="eyes_closed"))
    poses.append(dict(hang, name="bf_bump", spin=188, eyes="eyes_hurt", gun=140, claw=-100))
    poses.append(dict(hang, name="bf_hit", spin=160, eyes="eyes_hurt", gun=95, claw=-95))
    poses.append(dict(hang, name="bf_dash", spin=210, gun=-70, claw=-40))
    poses.append(dict(hang, name="bf_upper", eyes="eyes_hurt", gun=150, claw=-150))
    poses.append(dict(hang, name="bf_lower"))
    cut = 50  # the hips after the spin: the rope keeps the legs, the rest falls
    r = BUNGEE_ROOM
    for i, p in enumerate(poses):
        x0 = BUNGEE_PITCH * i + r
        cx, cy = x0 + 45, r + 108
        # the rope runs on from his tied feet along his body to the drawing's top
        a = math.radians(p["spin"])
        dx, dy = -math.sin(a), math.cos(a)
        fx_, fy_ = cx - 45 * math.sin(a), cy - 45 + 45 * math.cos(a) + 4
        tx = fx_ + dx * ((fy_ - r) / -dy)
        line = f"M{tx:.1f} {r} L{fx_:.1f} {fy_:.1f}"
        rope = (f'<path d="{line}" stroke="#1d1a24" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="{line}" stroke="#c89b5a" stroke-width="3" stroke-linecap="round"/>')
        if p["name"] == "bf_upper":
            body.append(f'  <clipPath id="clip_upper"><rect x="{x0}" y="{r + cut}" width="90" height="{130 - cut}"/></clipPath>')
            body.append(f'  <g clip-path="url(#clip_upper)">' + pose(cx, cy, **p) + '</g>')
        elif p["name"] == "bf_lower":
            body.append(f'  <clipPath id="clip_lower"><rect x="{x0}" y="{r}" width="90" height="{cut}"/></clipPath>')
            body.append(f'  <g clip-path="url(#clip_lower)">' + pose(cx, cy, fx_back=rope, **p) + '</g>')
        else:
            body.append(pose(cx, cy, fx_back=rope, **p))
    return poses, body

def bungee_rest(sheet):
    # The splash and the rope meter cells, taken from the sheet given, each
    # placed anew BUNGEE_ROOM px inside its cell: the splash beside the poses,
    # then the meters and the meter's flash.
    start = re.search(r'^<g transform="translate\(', sheet, re.M).start()
    rest = sheet[start:sheet.index("</svg>")].rstrip()
    k = [0]

    def placed(m):
        i = k[0]
        k[0] += 1
        x = BUNGEE_PITCH * 7 if i == 0 else BUNGEE_PITCH * 8 + METER_PITCH * (i - 1)
        return f'<g transform="translate({x + BUNGEE_ROOM} {BUNGEE_ROOM})">'

    return re.sub(r'<g transform="translate\(\d+ \d+\)">', placed, rest)

RIDER_MARK = '<g class="rider"'

def rat(sheet):
    # The hero astride the rat's saddle, facing its head (left): his poses
    # live in <defs> with their feet at (0,0); each cell of the sheet that
    # carries a rider gets one placed on the saddle, over the rat's body.
    poses = [dict(name="rat_ride", bob=22, lhip=-40, lknee=42, rhip=-32, rknee=36, gun=-18, claw=-40),
             dict(name="rat_bite", bob=22, lean=14, lhip=-46, lknee=50, rhip=-38, rknee=44, gun=-34,
                  claw=-70, eyes="eyes_left", tilt=8)]
    defs = "\n".join(pose(0, 0, **p) for p in poses) + "\n"
    start = sheet.index("<svg")
    start = sheet.index(">", start) + 1
    # the parts come anew from HEAD: drop the sheet's own
    body = re.sub(r"\s*<defs>.*?</defs>", "", sheet[start:sheet.index("</svg>")], flags=re.S).strip("\n")
    # the note on the cells' room stays above the parts
    note = re.match(r"<!--.*?-->\n", body, re.S)
    body = body[note.end():] if note else body
    # the old rider groups (or ours, when run again) close before their
    # cell's inner group does; each becomes a placed pose
    old = re.compile(r'<g transform="translate\(20 -112\)">.*?</g>|' + RIDER_MARK + r'.*?</g>', re.S)
    # cells of 312 px, each drawing 16 px inside its own
    cell_x = re.compile(r'<g transform="translate\((\d+) 16\)">')

    def placed(m):
        k = (int(cell_x.findall(body, 0, m.start())[-1]) - 16) // 312
        name = "rat_bite" if 6 <= k < 14 else "rat_ride"
        return f'{RIDER_MARK} transform="translate(22 -88) scale(-1 1)"><use xlink:href="#{name}"/></g>'

    return poses, defs, old.sub(placed, body), note.group(0) if note else ""

PARTS = (" The parts live in <defs>: edit a part to change\n"
         "     every pose; each pose below only moves and turns them.")

def in_room(entries, room, pitch):
    # wraps each cell's drawing (made for a 160x160 cell) in a move that puts
    # it `room` px inside its own cell of `pitch` px
    out = []
    for i, entry in enumerate(entries):
        inner = "\n".join("  " + line for line in entry.split("\n"))
        out.append(f'  <g transform="translate({room + (pitch - 160) * i} {room})">\n{inner}\n  </g>')
    return out

which = sys.argv[1]
extra = ""
note = ""
cells = ("Cells are 160x160; each pose stands on the cell's baseline (y 150) with\n"
         "     its feet centred at x 80.")
if which == "die":
    poses, body = die()
    body = in_room(body, 20, 200)
    w, h = 1600, 200
    cells = ("Each pose is drawn for a 160x160 cell, standing on its baseline (y 150) with\n"
             "     its feet centred at x 80, and wrapped in a move that puts it 20 px inside a\n"
             "     200x200 cell, so a falling pose reaching past 160 stays in its own cell.\n"
             "     The parts live in <defs>: edit a part to change every pose; each pose\n"
             "     below only moves and turns them.")
    title = "The hero's death: shaking, falling over, and the crash stars (last two cells)."
elif which == "loading":
    poses, body = loading()
    w, h = 1280, 320
    title = "The hero running on the loading screen, and the dust he kicks up (row 2, 160x80 cells at y 240)."
elif which == "common":
    poses, body = common()
    extra = EXTRA_DEFS
    # rows of poses only (the clipped poses add lines to the body): 4032 px
    # high, within the 4096 px texture side many GPUs allow
    w, h = 8 * COMMON_PITCH, COMMON_PITCH * ((len(poses) + 7) // 8)
    cells = (f"Cells are {COMMON_PITCH}x{COMMON_PITCH}: each pose is drawn for a 160x160 cell {COMMON_ROOM} px inside\n"
             f"     its own, standing on that cell's baseline (y {COMMON_ROOM + 150}) with its feet centred at\n"
             f"     x {COMMON_ROOM + 80}, so what reaches past 160 stays in its own cell.")
    title = ("The hero in his suit: idle, run, idle variants, jump, hurt, shoot, crouch, whip, slide;\n"
             "     teleport, hurt rows, hanging, climbing, glide, spin, leaving; then the bare creature.")
elif which == "bungee":
    poses, body = bungee()
    sheet = open(sys.argv[2]).read()
    body.append(bungee_rest(sheet))
    w, h = BUNGEE_PITCH * 8 + METER_PITCH * 11, 130 + 2 * BUNGEE_ROOM
    cells = (f"Cells are {BUNGEE_PITCH}x{h}, then {METER_PITCH}x{h} for the meter: each drawing sits\n"
             f"     {BUNGEE_ROOM} px inside its cell; the hero hangs head down, his middle at\n"
             f"     ({BUNGEE_ROOM + 45}, {BUNGEE_ROOM + 65}) of the cell.")
    title = ("The bungee hero in his suit hanging head down from his rope, his halves\n"
             "     when it is cut, the splash and the rope meter of the HUD.")
elif which == "lash":
    poses, body = [], lash()
    w, h = 1680, 300
    cells = "Cells of 280x300, the swinging hero's feet at (140, 300)."
    title = "The whip's lash while the hero swings, from his claw to the swing point."
elif which == "rat":
    sheet = open(sys.argv[2]).read()
    poses, extra, rat_body, note = rat(sheet)
    body = [rat_body]
    w, h = 5616, 252
    cells = ("Cells of 280x220, origin (140, 212) at its feet: four running steps, two\n"
             "     waiting, eight of a bite with its rider aboard, four running with the rider.")
    title = "The big rat: a brown rat the size of a pony with a teal saddle blanket, head to the left, and the hero riding it."
else:
    poses, body = walk()
    w, h = 1280, 160
    title = "The hero walking off with his head low (the continue screen's no)."
if which != "die":
    cells += PARTS
print(HEAD.format(title=title, cells=cells, w=w, h=h, extra=extra).replace("  <defs>", note + "  <defs>", 1) +
      "\n".join(body) + "\n</svg>")
for i, p in enumerate(poses):
    print(i, p["name"], file=sys.stderr)
