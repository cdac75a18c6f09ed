#!/usr/bin/env python3
"""Writes the seed inputs of the mesh loader fuzz targets (md2, b3d, mesh3ds,
obj) into their corpus folders, byte by byte from the formats' layouts."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ = os.path.dirname(HERE)


def write(target, name, data):
    path = os.path.join(FUZZ, target, "corpus", name)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def md2(frames, triangles, texcoords, vertices_per_frame):
    frame_size = 40 + 4 * vertices_per_frame
    tex_offset = 68
    tri_offset = tex_offset + 4 * len(texcoords)
    frame_offset = tri_offset + 12 * len(triangles)
    end = frame_offset + frame_size * len(frames)
    out = struct.pack("<17i", 0x32504449, 8, 64, 64, frame_size, 0, vertices_per_frame, len(texcoords),
                      len(triangles), 0, len(frames), 68, tex_offset, tri_offset, frame_offset, end, end)
    for s, t in texcoords:
        out += struct.pack("<hh", s, t)
    for v, t in triangles:
        out += struct.pack("<6H", *v, *t)
    for name, verts in frames:
        out += struct.pack("<6f", 1, 1, 1, 0, 0, 0) + name.encode().ljust(16, b"\0")
        for x, y, z, n in verts:
            out += struct.pack("<4B", x, y, z, n)
    return out


def b3d_chunk(tag, content):
    return tag.encode() + struct.pack("<i", len(content)) + content


def tds_chunk(cid, content):
    return struct.pack("<Hi", cid, len(content) + 6) + content


CUBE = [((i & 1) * 2 - 1, (i >> 1 & 1) * 2 - 1, (i >> 2 & 1) * 2 - 1) for i in range(8)]
QUADS = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
TRIS = [t for a, b, c, d in QUADS for t in ((a, b, c), (a, c, d))]

# MD2: one triangle, then a cube animated over three frames of two names.
write("md2", "triangle.md2", md2([("stand1", [(0, 0, 0, 5), (9, 0, 0, 5), (0, 9, 0, 5)])],
                                 [((0, 1, 2), (0, 1, 2))], [(0, 0), (32, 0), (0, 32)], 3))
cube_frames = [(name, [(x + 1 + k, y + 1, z + 1, 7) for x, y, z in CUBE])
               for k, name in enumerate(["run1", "run2", "jump1"])]
write("md2", "cube3.md2", md2(cube_frames, [(t, (0, 0, 0)) for t in TRIS], [(0, 0)], 8))

# B3D: a cube under one node; a brushed triangle with a texture, bone and keys.
verts = struct.pack("<3i", 0, 0, 0) + b"".join(struct.pack("<3f", *c) for c in CUBE)
tris = struct.pack("<i", -1) + b"".join(struct.pack("<3i", *t) for t in TRIS)
node = lambda name, children: b3d_chunk("NODE", name.encode() + b"\0" + struct.pack("<10f", 0, 0, 0, 1, 1, 1, 1, 0, 0, 0) + children)
mesh = lambda brush, children: b3d_chunk("MESH", struct.pack("<i", brush) + children)
root = lambda content: b3d_chunk("BB3D", struct.pack("<i", 1) + content)
write("b3d", "cube.b3d", root(node("cube", mesh(-1, b3d_chunk("VRTS", verts) + b3d_chunk("TRIS", tris)))))
texs = b3d_chunk("TEXS", b"skin.png\0" + struct.pack("<2i5f", 0x10, 2, 0, 0, 1, 1, 0))
brus = b3d_chunk("BRUS", struct.pack("<i", 1) + b"b\0" + struct.pack("<5f2ii", 1, 1, 1, 0.5, 0, 1, 0, 0))
vrts = b3d_chunk("VRTS", struct.pack("<3i", 3, 1, 2) + b"".join(
    struct.pack("<3f3f4f2f", x, y, 0, 0, 0, 1, 1, 1, 1, 1, x, y) for x, y in ((0, 0), (1, 0), (0, 1))))
tri = b3d_chunk("TRIS", struct.pack("<4i", 0, 0, 1, 2))
bone = b3d_chunk("BONE", struct.pack("<if", 1, 0.5))
keys = b3d_chunk("KEYS", struct.pack("<ii3f4f", 5, 1, 0, 1, 0, 1, 0, 0, 0))
anim = b3d_chunk("ANIM", struct.pack("<3i", 0, 2, 30))
write("b3d", "brushed.b3d", root(texs + brus + node("root", mesh(0, vrts + tri) + node("bone", bone + keys) + anim)))

# 3DS: a material with colour and transparency, and a two-face object using it.
material = tds_chunk(0xAFFF, tds_chunk(0xA000, b"glass\0") +
                     tds_chunk(0xA020, tds_chunk(0x0011, bytes([200, 100, 50]))) +
                     tds_chunk(0xA050, tds_chunk(0x0030, struct.pack("<h", 50))) +
                     tds_chunk(0xA200, tds_chunk(0x0030, struct.pack("<h", 100)) + tds_chunk(0xA300, b"glass.png\0")))
faces = struct.pack("<H", 2) + struct.pack("<8H", 0, 1, 2, 0, 0, 2, 3, 0) + tds_chunk(0x4130, b"glass\0" + struct.pack("<3H", 2, 0, 1))
obj = tds_chunk(0x4100, tds_chunk(0x4110, struct.pack("<H", 4) + struct.pack("<12f", 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0)) +
                tds_chunk(0x4140, struct.pack("<H", 4) + struct.pack("<8f", 0, 0, 1, 0, 1, 1, 0, 1)) +
                tds_chunk(0x4120, faces))
keyframes = tds_chunk(0xB000, tds_chunk(0xB00A, struct.pack("<H", 5) + b"x\0" + struct.pack("<i", 10)) +
                      tds_chunk(0xB002, tds_chunk(0xB010, b"quad\0" + struct.pack("<3H", 0, 0, 0))))
write("mesh3ds", "quad.3ds", tds_chunk(0x4D4D, tds_chunk(0x0002, struct.pack("<i", 3)) +
                                       tds_chunk(0x3D3D, material + tds_chunk(0x4000, b"quad\0" + obj)) + keyframes))

# OBJ: faces of every corner form, groups, an unknown material, and a cube.
write("obj", "forms.obj", "# forms\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\n"
      "g front\nusemtl none\nf 1/1/1 2/2/1 3/3/1 4/1/1\nf -4//1 -3//1 -2//1\ng\ns 1\nf 1/1 3/3 4/2\nf 1 2\n")
write("obj", "cube.obj", "".join("v %d %d %d\n" % c for c in CUBE) + "".join(
    "f %d %d %d %d\n" % tuple(i + 1 for i in q) for q in QUADS))
