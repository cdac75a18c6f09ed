#!/usr/bin/env python3
"""Writes the small seed inputs of the bsp, md3 and q3shader fuzz targets."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def vertex(x, y, z, rgba=(255, 255, 255, 255)):
    return struct.pack('<3f2f2f3f4B', x, y, z, 0, 0, 0, 0, 0, 0, 1, *rgba)


def face(kind, texture, first, count, first_index, indices, lightmap=-1, w=0, h=0):
    return struct.pack('<8i2i2i3f6f3f2i', texture, -1, kind, first, count, first_index, indices, lightmap,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, w, h)


def name(text, size=72):
    return text.encode().ljust(size, b'\0')


def bsp(lumps):
    out = b'IBSP' + struct.pack('<i', 46)
    offset = 8 + 17 * 8
    body = b''
    for i in range(17):
        data = lumps.get(i, b'')
        out += struct.pack('<ii', offset + len(body), len(data))
        body += data
    return out + body


def write(folder, file, data):
    path = os.path.join(HERE, '..', folder, 'corpus', file)
    with open(path, 'wb') as f:
        f.write(data)


grid = b''.join(vertex(i % 3, i // 3, (i % 2) * 4, (64, 10, 0, 255)) for i in range(9))
write('bsp', 'triangle.bsp', bsp({
    0: b'{\n"classname" "worldspawn"\n}\n{\n"classname" "info_player_deathmatch"\n"origin" "0 0 0"\n}\n',
    1: name('textures/base/floor') + name('textures/base/wall'),
    10: vertex(1.5, 2.4, -0.5, (100, 20, 0, 255)) + vertex(10, 0, 0) + vertex(0, 10, 0) + grid,
    11: struct.pack('<3i', 0, 1, 2),
    12: name('fog/thick'),
    13: face(1, 0, 0, 3, 0, 3, 0) + face(2, 1, 3, 9, 0, 0, -1, 3, 3) + face(4, 1, 0, 0, 0, 0),
    14: bytes(range(256)) * 192,
}))
write('bsp', 'header-only.bsp', b'IBSP' + struct.pack('<i', 46))


def md3(frames=2):
    tags = b''
    for f in range(frames):
        tags += name('tag_head', 64) + struct.pack('<3f9f', f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1)
    shaders = name('models/x/skin', 68)
    tris = struct.pack('<3i', 0, 1, 2)
    st = struct.pack('<6f', 0, 0, 1, 0, 0, 1)
    verts = b''.join(struct.pack('<3h2B', 64 * f, 128, -64, 10, 20) for f in range(frames) for _ in range(3))
    off_shader = 108
    off_tri = off_shader + len(shaders)
    off_st = off_tri + len(tris)
    off_vert = off_st + len(st)
    end = off_vert + len(verts)
    surface = b'IDP3' + name('surface', 64) + struct.pack('<10i', 0, frames, 1, 3, 1, off_tri, off_shader,
                                                        off_st, off_vert, end) + shaders + tris + st + verts
    header = b'IDP3' + struct.pack('<i', 15) + name('', 64) + struct.pack(
        '<9i', 0, frames, 1, 1, 0, 108, 108, 108 + len(tags), 108 + len(tags) + len(surface))
    return header + tags + surface


write('md3', 'two-frames.md3', md3(2))
write('md3', 'one-frame.md3', md3(1))

write('q3shader', 'stages.shader', b'// comment\ntextures/base/metal\n{\n\tsurfaceparm nolightmap\n\tcull disable\n'
      b'\t{\n\t\tmap $lightmap\n\t\tblendfunc gl_dst_color gl_zero\n\t}\n\t{\n\t\tmap textures/base/m.tga\n'
      b'\t\talphafunc GE128\n\t\tdepthwrite\n\t}\n}\n')
write('q3shader', 'crlf.shader', b'textures/a/b\r\n{\r\n\tcull none\r\n\t{\r\n\t\tmap "x y.jpg"\r\n'
      b'\t\tblendfunc add\r\n\t}\r\n}\r\n')
write('q3shader', 'entities.txt', b'{\n"classname" "light"\n"origin" "1 2 3"\n}\n/ x /*y\n')
