#pragma once

// Material switches; each value is the flag's bit in SMaterial's flags word.
// EMF_COLOR_MATERIAL is the exception: the material keeps it in bit 0 of its
// hash word, and bit 0x4 of the flags word is the derived colour-material bit.
// The fixed 32-bit type lets the GL layer pass its own bits of that word
// (E_GL_MATERIAL_FLAG) through setFlag: a plain enum's range ends at 0x7FF.
namespace zov::video
{
enum E_MATERIAL_FLAG : unsigned int
{
	EMF_GOURAUD_SHADING = 0x1,
	EMF_LIGHTING = 0x2,
	EMF_COLOR_MATERIAL = 0x4,
	EMF_NORMALIZE_NORMALS = 0x8,
	EMF_FOG_ENABLE = 0x10,
	EMF_WIREFRAME = 0x20,
	EMF_ZBUFFER = 0x80,
	EMF_ZWRITE_ENABLE = 0x100,
	EMF_BACK_FACE_CULLING = 0x200,
	EMF_FRONT_FACE_CULLING = 0x400
};
} // namespace zov::video
