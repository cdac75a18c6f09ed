#pragma once

// Byte builders of the chunked mesh formats: B3D chunks (4-byte tag, 32-bit
// length) and 3DS chunks (16-bit id, 32-bit length with the header), with
// little-endian fields and zero-terminated strings.
#include "zov.h"

#include <array>
#include <initializer_list>
#include <string>

namespace zov::test
{
struct Bytes
{
	std::string data;

	template <class T>
	Bytes& put(T value)
	{
		data.append(reinterpret_cast<const char*>(&value), sizeof(T));
		return *this;
	}
	Bytes& i32(s32 v) { return put(v); }
	Bytes& u16v(u16 v) { return put(v); }
	Bytes& f32s(std::initializer_list<f32> values)
	{
		for (f32 v : values)
			put(v);
		return *this;
	}
	Bytes& i32s(std::initializer_list<s32> values)
	{
		for (s32 v : values)
			put(v);
		return *this;
	}
	Bytes& str(const std::string& s)
	{
		data += s;
		data += '\0';
		return *this;
	}
	Bytes& raw(const std::string& s)
	{
		data += s;
		return *this;
	}
};

// A B3D chunk; `lengthDelta` makes its length field lie.
inline std::string b3dChunk(const char* tag, const std::string& content, s32 lengthDelta = 0)
{
	Bytes b;
	b.raw(std::string(tag, 4)).i32(static_cast<s32>(content.size()) + lengthDelta).raw(content);
	return b.data;
}

inline std::string b3dFile(const std::string& content)
{
	return b3dChunk("BB3D", Bytes().i32(1).raw(content).data);
}

// A NODE chunk with position, scale 1 and rotation (w, x, y, z).
inline std::string b3dNode(const std::string& name, const std::string& children,
                           core::vector3df position = {},
                           std::initializer_list<f32> rotationWxyz = {1, 0, 0, 0})
{
	Bytes b;
	b.str(name).f32s({position.X, position.Y, position.Z}).f32s({1, 1, 1}).f32s(rotationWxyz).raw(children);
	return b3dChunk("NODE", b.data);
}

// VRTS with positions only (flags 0, no texture coordinates).
inline std::string b3dVertices(std::initializer_list<core::vector3df> positions, s32 flags = 0,
                               const std::string& extraPerVertex = "")
{
	Bytes b;
	b.i32s({flags, 0, 0});
	for (const core::vector3df& p : positions)
		b.f32s({p.X, p.Y, p.Z}).raw(extraPerVertex);
	return b3dChunk("VRTS", b.data);
}

inline std::string b3dTriangles(s32 brush, std::initializer_list<s32> indices)
{
	Bytes b;
	b.i32(brush);
	for (s32 i : indices)
		b.i32(i);
	return b3dChunk("TRIS", b.data);
}

inline std::string b3dMesh(s32 brush, const std::string& children)
{
	return b3dChunk("MESH", Bytes().i32(brush).raw(children).data);
}

inline std::string tdsChunk(u16 id, const std::string& content, s32 lengthDelta = 0)
{
	Bytes b;
	b.u16v(id).i32(static_cast<s32>(content.size()) + 6 + lengthDelta).raw(content);
	return b.data;
}

// An object chunk holding one triangle mesh of the given vertices and faces
// (three corners each), with optional further triangle-mesh children.
inline std::string tdsObject(const std::string& name, std::initializer_list<core::vector3df> vertices,
                             std::initializer_list<std::array<u16, 3>> faces,
                             const std::string& faceChildren = "", const std::string& meshChildren = "")
{
	Bytes v;
	v.u16v(static_cast<u16>(vertices.size()));
	for (const core::vector3df& p : vertices)
		v.f32s({p.X, p.Y, p.Z});
	Bytes f;
	f.u16v(static_cast<u16>(faces.size()));
	for (const auto& face : faces)
		f.u16v(face[0]).u16v(face[1]).u16v(face[2]).u16v(0);
	f.raw(faceChildren);
	const std::string mesh = tdsChunk(0x4110, v.data) + tdsChunk(0x4120, f.data) + meshChildren;
	return tdsChunk(0x4000, Bytes().str(name).raw(tdsChunk(0x4100, mesh)).data);
}

inline std::string tdsFile(const std::string& editorContent, const std::string& afterEditor = "")
{
	return tdsChunk(0x4D4D,
	                tdsChunk(0x0002, Bytes().i32(3).data) + tdsChunk(0x3D3D, editorContent) + afterEditor);
}

inline std::string tdsMaterial(const std::string& name, const std::string& more)
{
	return tdsChunk(0xAFFF, tdsChunk(0xA000, Bytes().str(name).data) + more);
}

inline std::string tdsGroup(const std::string& material, std::initializer_list<u16> faces)
{
	Bytes b;
	b.str(material).u16v(static_cast<u16>(faces.size()));
	for (u16 f : faces)
		b.u16v(f);
	return tdsChunk(0x4130, b.data);
}
} // namespace zov::test
