#!/usr/bin/env python3
"""Writes the small hand-made seed inputs of the engine's fuzz targets into
fuzz/<name>/corpus/. Run from anywhere; rewrites the same bytes every time."""
import io
import os
import struct
import zipfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def put(target, name, data):
    path = os.path.join(ROOT, target, 'corpus', name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


# --- archives ---
def zips():
    for method, name in ((zipfile.ZIP_STORED, 'stored.zip'), (zipfile.ZIP_DEFLATED, 'deflated.zip')):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, 'w', method) as z:
            z.writestr('readme.txt', 'hello archive\n' * 4)
            z.writestr('Data/Level1.xml', '<level id="1"><tile x="2" y="3"/></level>\n')
            z.writestr('empty.bin', b'')
        put('zip', name, buf.getvalue())


def pak():
    files = [(b'maps/start.txt', b'first map\n'), (b'Sounds/JUMP.WAV', b'RIFF\x00\x00\x00\x00WAVE')]
    body = b''
    records = b''
    pos = 12
    for name, data in files:
        records += name.ljust(56, b'\0') + struct.pack('<II', pos, len(data))
        body += data
        pos += len(data)
    put('pak', 'two-files.pak', b'PACK' + struct.pack('<II', pos, len(records)) + body + records)


# --- XML (the target's first byte picks a byte-order mark: 0 none) ---
XML_DOC = ('<?xml version="1.0"?>\n<!-- level list -->\n<levels count="2" scale="1.5">\n'
           '  <level name="Forest &amp; Caves" id=\'7\'/>\n  <text>Hello &lt;world&gt; &#65;&#x42;</text>\n'
           '  <![CDATA[raw <data> here]]>\n  <!DOCTYPE nothing>\n</levels>\n')


def xml():
    put('xml', 'plain.xml', b'\0' + XML_DOC.encode('ascii'))
    put('xml', 'utf8.xml', b'\1' + '<a t="\u00e9\u4e2d">\u00fc</a>'.encode('utf-8'))
    put('xml', 'utf16le.xml', b'\2' + XML_DOC.encode('utf-16-le'))
    put('xml', 'utf16be.xml', b'\3' + XML_DOC.encode('utf-16-be'))
    put('xml', 'utf32le.xml', b'\4' + XML_DOC.encode('utf-32-le'))
    put('xml', 'utf32be.xml', b'\5' + XML_DOC.encode('utf-32-be'))


ATTRIBUTES = '''<?xml version="1.0"?>
<attributes>
\t<int name="Count" value="42" />
\t<float name="Speed" value="-1.250000" />
\t<string name="Title" value="Hello &amp; bye" />
\t<bool name="Visible" value="true" />
\t<enum name="Mode" value="fast" />
\t<color name="Tint" value="ff00ff80" />
\t<colorf name="Light" value="0.5, 0.25, 1, 1" />
\t<vector3d name="Position" value="1, 2, 3" />
\t<position name="Corner" value="4, 5" />
\t<rect name="Area" value="1, 2, 30, 40" />
\t<matrix name="Transform" value="1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1" />
\t<quaternion name="Turn" value="0, 0, 0, 1" />
\t<box3d name="Box" value="-1, -1, -1, 1, 1, 1" />
\t<plane name="Ground" value="0, 1, 0, 0" />
\t<triangle name="Tri" value="0, 0, 0, 1, 0, 0, 0, 1, 0" />
\t<line2d name="Edge" value="0, 0, 5, 5" />
\t<line3d name="Ray" value="0, 0, 0, 1, 1, 1" />
\t<texture name="Skin" value="" />
\t<binary name="Blob" value="0102fe" />
\t<stringwarray name="Words" value="2">
\t\t<string value="one" />
\t\t<string value="two" />
\t</stringwarray>
\t<intlist name="Ints" value="1, 2, 3" />
\t<floatlist name="Floats" value="0.5, 1.5" />
</attributes>
'''


def attributes():
    put('attributes', 'every-kind.xml', ATTRIBUTES.encode('ascii'))
    put('attributes', 'utf16.xml', b'\xff\xfe' + ATTRIBUTES.encode('utf-16-le'))


SCENE = '''<?xml version="1.0"?>
<zov_scene>
\t<attributes>
\t\t<string name="Name" value="root" />
\t\t<colorf name="AmbientLight" value="0.2, 0.2, 0.2, 1" />
\t</attributes>
\t<node type="empty">
\t\t<attributes>
\t\t\t<string name="Name" value="holder" />
\t\t\t<int name="Id" value="3" />
\t\t\t<vector3d name="Position" value="1, 2, 3" />
\t\t\t<vector3d name="Rotation" value="0, 90, 0" />
\t\t\t<vector3d name="Scale" value="1, 1, 1" />
\t\t\t<bool name="Visible" value="true" />
\t\t</attributes>
\t\t<animators>
\t\t\t<attributes>
\t\t\t\t<string name="Type" value="rotation" />
\t\t\t</attributes>
\t\t</animators>
\t\t<node type="camera">
\t\t\t<attributes>
\t\t\t\t<string name="Name" value="eye" />
\t\t\t\t<vector3d name="Target" value="0, 0, 100" />
\t\t\t\t<float name="Fovy" value="1.2" />
\t\t\t</attributes>
\t\t</node>
\t\t<node type="light">
\t\t\t<materials>
\t\t\t\t<attributes>
\t\t\t\t\t<enum name="Type" value="solid" />
\t\t\t\t\t<bool name="Lighting" value="false" />
\t\t\t\t\t<texture name="Texture1" value="" />
\t\t\t\t</attributes>
\t\t\t</materials>
\t\t</node>
\t\t<userData>
\t\t\t<attributes><int name="Score" value="10" /></attributes>
\t\t</userData>
\t</node>
\t<node type="unknownKind" />
</zov_scene>
'''


def scene():
    put('scene', 'small.scene', SCENE.encode('ascii'))


# --- images ---
def bmp_file(width, height, bpp, compression, palette, data):
    offset = 54 + len(palette)
    header = struct.pack('<HIIIIiiHHIIIIII', 0x4D42, offset + len(data), 0, offset, 40, width, height, 1, bpp,
                         compression, len(data) if compression else 0, 2835, 2835, len(palette) // 4, 0)
    return header + palette + data


def bmps():
    grey = b''.join(bytes((i, i, i, 0)) for i in range(256))
    # 3 pixels of 3 bytes = 9, padded to 12 per row
    rows24 = b''.join(b''.join(bytes((x * 60, y * 60, 128)) for x in range(3)) + b'\0\0\0' for y in range(3))
    put('bmp', 'rgb24-3x3.bmp', bmp_file(3, 3, 24, 0, b'', rows24))
    put('bmp', 'rgb32-2x2.bmp', bmp_file(2, 2, 32, 0, b'', bytes(range(16))))
    put('bmp', 'rgb16-2x2.bmp', bmp_file(2, -2, 16, 0, b'', b'\x1f\x00\xe0\x03\x00\x7c\xff\xff'))
    put('bmp', 'pal8-4x2.bmp', bmp_file(4, 2, 8, 0, grey[:16], bytes((0, 1, 2, 3, 3, 2, 1, 0))))
    put('bmp', 'pal4-4x2.bmp', bmp_file(4, 2, 4, 0, grey[:64], b'\x01\x23\0\0\x45\x67\0\0'))
    put('bmp', 'mono-8x1.bmp', bmp_file(8, 1, 1, 0, b'\0\0\0\0\xff\xff\xff\0', b'\xa5\0\0\0'))
    rle8 = b'\x04\x01\x00\x00\x02\x02\x00\x02\x01\x00\x00\x03\x05\x06\x07\x00\x00\x01'
    put('bmp', 'rle8-4x3.bmp', bmp_file(4, 3, 8, 1, grey[:32], rle8))
    rle4 = b'\x04\x12\x00\x00\x00\x04\x34\x56\x00\x00\x00\x01'
    put('bmp', 'rle4-4x2.bmp', bmp_file(4, 2, 4, 2, grey[:64], rle4))


def tga_file(image_type, bpp, width, height, descriptor, data, cmap=b'', cmap_bits=0):
    header = struct.pack('<BBBHHBHHHHBB', 0, 1 if cmap else 0, image_type, 0, len(cmap) * 8 // cmap_bits if cmap else 0,
                         cmap_bits, 0, 0, width, height, bpp, descriptor)
    return header + cmap + data


def tgas():
    put('tga', 'rgb24-2x2.tga', tga_file(2, 24, 2, 2, 0, bytes(range(12))))
    put('tga', 'rgba32-2x2-top.tga', tga_file(2, 32, 2, 2, 0x28, bytes(range(16))))
    put('tga', 'rgb16-2x1.tga', tga_file(2, 16, 2, 1, 0, b'\x1f\x80\xe0\x03'))
    put('tga', 'grey8-2x2.tga', tga_file(3, 8, 2, 2, 0, b'\x00\x40\x80\xff'))
    put('tga', 'rle24-4x2.tga', tga_file(10, 24, 4, 2, 0, b'\x83\x10\x20\x30' + b'\x03' + bytes(range(12))))
    put('tga', 'mapped-2x2.tga', tga_file(1, 8, 2, 2, 0, b'\x00\x01\x01\x00', b'\x00\x00\xff\xff\x00\x00', 24))


def png_file(width, height, color_type, depth, raw_rows, extra=b''):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    ihdr = struct.pack('>IIBBBBB', width, height, depth, color_type, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + extra + chunk(b'IDAT', zlib.compress(raw_rows)) +
            chunk(b'IEND', b''))


def pngs():
    put('png', 'rgb-2x2.png', png_file(2, 2, 2, 8, b'\0' + bytes(range(6)) + b'\1' + bytes(range(6))))
    put('png', 'rgba-2x1.png', png_file(2, 1, 6, 8, b'\0' + bytes(range(8))))
    put('png', 'grey-4x1.png', png_file(4, 1, 0, 8, b'\2\x10\x20\x30\x40'))
    plte = struct.pack('>I', 6) + b'PLTE' + b'\xff\0\0\0\xff\0'
    plte += struct.pack('>I', zlib.crc32(b'PLTE\xff\0\0\0\xff\0') & 0xffffffff)
    put('png', 'palette-8x1.png', png_file(8, 1, 3, 1, b'\0\xa5', plte))
    put('png', 'grey16-1x1.png', png_file(1, 1, 0, 16, b'\0\x12\x34'))


def jpegs():
    # Made with ImageMagick from a small gradient; baseline and progressive, colour and grey.
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        for name, args in (('baseline-16x8.jpg', ['-size', '16x8', 'gradient:red-blue', '-quality', '50']),
                           ('progressive-8x8.jpg', ['-size', '8x8', 'gradient:green-white', '-interlace', 'Plane']),
                           ('grey-8x8.jpg', ['-size', '8x8', 'gradient:', '-colorspace', 'Gray'])):
            out = os.path.join(tmp, name)
            subprocess.run(['convert', *args, '-strip', out], check=True)
            with open(out, 'rb') as f:
                put('jpeg', name, f.read())


# --- BTEX ---
def btex_file(fmt, width, height, levels, data, alpha=False):
    header = struct.pack('<IIIIIIIIIIII4sI', 52, height, width, levels - 1, fmt | (0x8000 if alpha else 0),
                         len(data), 0, 0, 0, 0, 0, 0, b'PVR!', 1)
    return b'BTEXpvr\0' + header + data


def btexs():
    block = bytes((0x1b, 0xe4, 0x1b, 0xe4, 0xfe, 0x7f, 0x01, 0x80))
    # 4 bpp 8x8: 2x2 blocks, then the 4x4, 2x2 and 1x1 levels each take 2x2 blocks.
    put('btex', 'pvrtc4-8x8-mips.btex', btex_file(0x19, 8, 8, 4, block * 16, alpha=True))
    alt = bytes((0x55, 0xaa, 0x55, 0xaa, 0x01, 0x7f, 0x00, 0x80))
    put('btex', 'pvrtc2-16x8.btex', btex_file(0x18, 16, 8, 1, (block + alt) * 2))
    put('btex', 'rgba8888-2x2-mips.btex', btex_file(0x12, 2, 2, 2, bytes(range(20))))
    put('btex', 'argb1555-2x1.btex', btex_file(0x01, 2, 1, 1, b'\x1f\x80\xe0\x03'))
    # Straight to the decoder: 8x8 at 4 bits with alpha.
    put('btex', 'decoder-4bpp-8x8.bin', b'\x07\x00\x07\x00\x02' + (block + alt) * 2)


for make in (zips, pak, xml, attributes, scene, bmps, tgas, pngs, jpegs, btexs):
    make()
