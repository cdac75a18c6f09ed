/*
 * Turns a model held in plain vectors into the bytes of an MD2 file. A test fills or alters the
 * public fields and then calls build, which derives counts and offsets from the vectors and
 * appends the tables in the order those offsets assume. Indices and version are written as given,
 * so a test can produce a broken file on purpose. Numbers are copied straight from memory, which
 * matches the little-endian format only on a little-endian machine.
 */
#pragma once

// Writes MD2 model files from frames, texture coordinates and triangles, in
// the format's byte layout (68-byte header, then the tables).
#include "zov.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace zov::test
{
// One key frame. A position is decoded as byte * scale + translate on each axis, so the defaults
// leave the bytes as whole units.
struct Md2Frame
{
	std::string name;
	std::array<f32, 3> scale{1.f, 1.f, 1.f};
	std::array<f32, 3> translate{0.f, 0.f, 0.f};
	// x, y, z, normal index per vertex.
	std::vector<std::array<u8, 4>> vertices;
};

// The two index triples are independent: vertex points into a frame's vertices, texture into
// texcoords.
struct Md2Triangle
{
	std::array<u16, 3> vertex;
	std::array<u16, 3> texture;
};

struct Md2Writer
{
	s32 version = 8;
	s32 skinWidth = 256;
	s32 skinHeight = 256;
	// 0 means "computed from the vertex count".
	s32 frameSize = 0;
	std::vector<std::array<s16, 2>> texcoords;
	std::vector<Md2Triangle> triangles;
	std::vector<Md2Frame> frames;

	std::string build() const
	{
		// The first frame sets the vertex count for the file, so the other frames should have as
		// many vertices.
		const s32 vertexCount = frames.empty() ? 0 : static_cast<s32>(frames[0].vertices.size());
		// Scale and translate take 12 bytes each and the name 16, which makes 40; three vertices
		// bring a record to 52.
		const s32 size = frameSize ? frameSize : 40 + 4 * vertexCount;
		const s32 texOffset = 68;
		// With three texture coordinates and one triangle the triangles start at 80 and the frames
		// at 92; two frames of 52 bytes then end at 196.
		const s32 triOffset = texOffset + static_cast<s32>(texcoords.size()) * 4;
		const s32 frameOffset = triOffset + static_cast<s32>(triangles.size()) * 12;
		const s32 end = frameOffset + static_cast<s32>(frames.size()) * size;
		// Seventeen 32-bit values make the 68 bytes that texOffset relies on. Skins and GL
		// commands have a count of 0, so their offsets merely point at the next table and at the
		// end.
		const s32 header[17] = {0x32504449,
		                        version,
		                        skinWidth,
		                        skinHeight,
		                        size,
		                        0,
		                        vertexCount,
		                        static_cast<s32>(texcoords.size()),
		                        static_cast<s32>(triangles.size()),
		                        0,
		                        static_cast<s32>(frames.size()),
		                        68,
		                        texOffset,
		                        triOffset,
		                        frameOffset,
		                        end,
		                        end};
		std::string out(reinterpret_cast<const char*>(header), sizeof(header));
		for (const auto& st : texcoords)
			out.append(reinterpret_cast<const char*>(st.data()), 4);
		for (const Md2Triangle& t : triangles)
		{
			out.append(reinterpret_cast<const char*>(t.vertex.data()), 6);
			out.append(reinterpret_cast<const char*>(t.texture.data()), 6);
		}
		for (const Md2Frame& f : frames)
		{
			// Zero filling pads short names and the unused tail of an enlarged frame. A frameSize
			// set by hand must be at least 40, because the fixed fields are copied without looking
			// at the record's size.
			std::string record(static_cast<size_t>(size), '\0');
			std::memcpy(record.data(), f.scale.data(), 12);
			std::memcpy(record.data() + 12, f.translate.data(), 12);
			// A name of 16 or more characters fills the field and leaves no terminating zero.
			std::memcpy(record.data() + 24, f.name.data(), std::min<size_t>(f.name.size(), 16));
			// Stops at the last vertex that fits whole, so a small frameSize cuts vertices off and
			// does not write past the record.
			for (size_t v = 0; v < f.vertices.size() && 40 + v * 4 + 4 <= record.size(); ++v)
				std::memcpy(record.data() + 40 + v * 4, f.vertices[v].data(), 4);
			out += record;
		}
		return out;
	}
};

// One triangle whose three vertices all sit at (k, 0, 0) in key frame k,
// named name<k+1> unless names are given.
inline Md2Writer md2Moving(size_t frameCount, const std::vector<std::string>& names = {})
{
	Md2Writer w;
	w.texcoords = {{0, 0}, {128, 0}, {0, 128}};
	w.triangles = {{{0, 1, 2}, {0, 1, 2}}};
	for (size_t k = 0; k < frameCount; ++k)
	{
		Md2Frame f;
		f.name = k < names.size() ? names[k] : "frame" + std::to_string(k + 1);
		// Positions are single bytes, so x equals k only up to 255; a longer model would start
		// again at 0.
		const u8 x = static_cast<u8>(k);
		f.vertices = {{x, 0, 0, 0}, {x, 1, 0, 0}, {x, 0, 1, 0}};
		w.frames.push_back(f);
	}
	return w;
}
} // namespace zov::test
