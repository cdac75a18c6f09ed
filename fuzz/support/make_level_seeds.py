#!/usr/bin/env python3
"""Writes the small hand-made seed inputs of the level file fuzz targets
(layer geometry, actor files, trigger and pickup files) into
fuzz/<name>/corpus/. Run from anywhere; rewrites the same bytes every time."""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def put(target, name, data):
    path = os.path.join(ROOT, target, 'corpus', name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def wide(text):
    """The engine writer's encoding: a byte-order mark, then UTF-32LE."""
    return b'\xff\xfe\x00\x00' + text.encode('utf-32-le')


def layer_geometry():
    names = [b'Dirt.png', b'sky.png']
    # layers: (texture, quads, byte, group, per-block quad lists)
    layers = [(1, 2, 7, 0, [[0, 1], [1]]), (0, 1, 7, 0, [[], [0]]), (0, 0, 8, 1, [[], []])]
    out = struct.pack('<iii', 0x1234, len(names), len(layers))
    for n in names:
        out += struct.pack('<i', len(n)) + b''.join(struct.pack('<H', c) for c in n)
    for tex, quads, _, _, _ in layers:
        out += struct.pack('<ii', tex, quads * 20)
        for q in range(quads):
            for v in range(4):
                out += struct.pack('<5f', q * 10 + v, -v, 0, v * 0.25, q * 0.5)
    out += struct.pack('<4f', 0, 0, 960, 320)
    out += b''.join(struct.pack('<i', l[2]) for l in layers)
    out += b''.join(struct.pack('<i', l[3]) for l in layers)
    out += struct.pack('<ii4f', 2, 1, 0, 0, 480, 320)
    for l in layers:
        for block in l[4]:
            out += struct.pack('<H', len(block)) + b''.join(struct.pack('<H', q) for q in block)
    put('layer_geometry', 'three_layers_two_blocks', out)
    put('layer_geometry', 'empty_level', struct.pack('<iii4f', 0, 0, 0, 0, 0, 0, 0) + struct.pack('<ii4f', 0, 0, 0, 0, 1, 1))


def actor_binary():
    first = [4, 1, 300, 40, -1, 0, 0, -1, -1, -1, -1, -1]
    out = bytes([len(first)]) + struct.pack('<%dh' % len(first), *first)
    out += bytes([3]) + struct.pack('<3h', 29, 0, 120)
    put('actor_binary', 'two_records', out)
    triggers = [-1] * 67 + [2, 11, 12]
    put('actor_binary', 'bound_triggers', bytes([len(triggers)]) + struct.pack('<%dh' % len(triggers), *triggers))


ACTORS = '''<?xml version="1.0"?>
<Actors>
<Actor ParamNum="7">
<CLASS_ID data="4" /><ID data="0" /><POSX data="300" /><POSY data="40" /><POSZ data="2" />
<BANDED_TRIGGERS data="1" /><BANDED_TRIGGERS0 data="11" />
</Actor>
<Actor ParamNum="3">
<CLASS_ID data="29" /><POSX data="10" /><POSY data="20" />
</Actor>
</Actors>
'''

TRIGGERS = '''<?xml version="1.0"?>
<Triggers>
<Trigger Type="512">
<Box data="-70,20,300,407" id="7" /><Flag flag="49" />
<lock dir="left" type="locker" />
</Trigger>
<Trigger Type="8388608">
<Box data="0,20,300,400" id="8" /><Flag flag="0" />
</Trigger>
<Trigger Type="65536" />
</Triggers>
'''

BONUSES = '''<?xml version="1.0"?>
<Bonuses>
<Bonus>
<CLASS_ID data="0" /><POSX data="100" /><POSY data="200" />
</Bonus>
<Bonus>
<POSY data="7" /><CLASS_ID data="13" /><POSX data="-5" />
</Bonus>
</Bonuses>
'''


def xml_files():
    for target, text in (('actor_xml', ACTORS), ('trigger_file', TRIGGERS), ('bonus_file', BONUSES)):
        put(target, 'plain.xml', text)
        put(target, 'wide.xml', wide(text))


layer_geometry()
actor_binary()
xml_files()
