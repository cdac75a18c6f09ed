/*
 * Builds whole model files in memory from one shared table of corners and one of sides, so the
 * formats describe the same geometry. The OBJ builder writes each side as a quad, while the 3DS,
 * B3D and MD2 builders split a quad q into the triangles q0 q1 q2 and q0 q2 q3. Each builder
 * returns the bytes of the file as a string and leaves it to the caller to wrap them in a file
 * object.
 */
#pragma once

// One 100-unit cube centred on the origin, written in each mesh format the
// engine reads with our own writers.
#include "ChunkWriters.h"
#include "Md2Writer.h"

#include <array>
#include <string>

namespace zov::test
{
inline core::vector3df cubeCorner(int i)
{
	// Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 (binary 101) is (50, -50, 50).
	return core::vector3df((i & 1) ? 50.f : -50.f, (i & 2) ? 50.f : -50.f, (i & 4) ? 50.f : -50.f);
}

// The six sides as corner quads.
inline const std::array<std::array<int, 4>, 6>& cubeQuads()
{
	// Each row walks round the rim of its side, so neighbours differ in one bit and the cut from
	// q[0] to q[2] is a diagonal.
	static const std::array<std::array<int, 4>, 6> quads = {
	    {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
	return quads;
}

inline std::string cubeObj()
{
	std::string obj = "# cube\n";
	for (int i = 0; i < 8; ++i)
	{
		const core::vector3df c = cubeCorner(i);
		obj += "v " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " + std::to_string(c.Z) + "\n";
	}
	// OBJ counts vertices from 1, so the side 0 1 3 2 becomes "f 1 2 4 3".
	for (const auto& q : cubeQuads())
		obj += "f " + std::to_string(q[0] + 1) + " " + std::to_string(q[1] + 1) + " " +
		       std::to_string(q[2] + 1) + " " + std::to_string(q[3] + 1) + "\n";
	return obj;
}

inline std::string cube3ds()
{
	Bytes v;
	v.u16v(8);
	for (int i = 0; i < 8; ++i)
	{
		const core::vector3df c = cubeCorner(i);
		v.f32s({c.X, c.Y, c.Z});
	}
	Bytes f;
	// Six sides of two triangles each; the count must match what the loop writes.
	f.u16v(12);
	for (const auto& q : cubeQuads())
	{
		f.u16v(static_cast<u16>(q[0])).u16v(static_cast<u16>(q[1])).u16v(static_cast<u16>(q[2])).u16v(0);
		f.u16v(static_cast<u16>(q[0])).u16v(static_cast<u16>(q[2])).u16v(static_cast<u16>(q[3])).u16v(0);
	}
	const std::string mesh = tdsChunk(0x4100, tdsChunk(0x4110, v.data) + tdsChunk(0x4120, f.data));
	return tdsFile(tdsChunk(0x4000, Bytes().str("cube").raw(mesh).data));
}

inline std::string cubeB3d()
{
	Bytes v;
	v.i32s({0, 0, 0});
	for (int i = 0; i < 8; ++i)
	{
		const core::vector3df c = cubeCorner(i);
		v.f32s({c.X, c.Y, c.Z});
	}
	Bytes t;
	t.i32(-1);
	for (const auto& q : cubeQuads())
		t.i32s({q[0], q[1], q[2], q[0], q[2], q[3]});
	const std::string mesh = b3dMesh(-1, b3dChunk("VRTS", v.data) + b3dChunk("TRIS", t.data));
	return b3dFile(b3dNode("cube", mesh));
}

inline std::string cubeMd2()
{
	Md2Writer w;
	// One entry is enough, because every triangle corner below uses texture index 0.
	w.texcoords = {{0, 0}};
	for (const auto& q : cubeQuads())
	{
		w.triangles.push_back(
		    {{static_cast<u16>(q[0]), static_cast<u16>(q[1]), static_cast<u16>(q[2])}, {0, 0, 0}});
		w.triangles.push_back(
		    {{static_cast<u16>(q[0]), static_cast<u16>(q[2]), static_cast<u16>(q[3])}, {0, 0, 0}});
	}
	Md2Frame f;
	f.name = "cube1";
	// A frame stores positions as bytes, decoded as byte * scale + translate: 0 gives -50 and 1
	// gives 50.
	f.scale = {100.f, 100.f, 100.f};
	f.translate = {-50.f, -50.f, -50.f};
	for (int i = 0; i < 8; ++i)
		f.vertices.push_back(
		    {static_cast<u8>(i & 1), static_cast<u8>((i >> 1) & 1), static_cast<u8>((i >> 2) & 1), 0});
	w.frames = {f};
	return w.build();
}
} // namespace zov::test
