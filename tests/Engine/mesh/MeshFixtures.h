/*
 * Assembles level and model files as byte strings, so that a test can describe a file by its
 * contents and spoil one field at a time. The builders turn their vectors into lumps or surface
 * blocks first and then write headers whose offsets follow from the sizes of those blocks. They do
 * not validate what they are given, so a wrong index or version goes into the file as it stands. A
 * driver that hands out fake textures lets a loader run without a graphics device.
 */
#pragma once

// Byte-by-byte builders of small Quake 3 BSP and MD3 files, a null driver
// that makes fake textures, and the OpenArena archives when installed.
#include "FakeTexture.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CQ3LevelMesh.h"
#include "video/CNullDriver.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace zov::test
{
// Null driver whose textures are fake ones of the image's size.
class TextureMakingDriver : public video::CNullDriver
{
public:
	explicit TextureMakingDriver(io::IFileSystem* fs) : CNullDriver(fs, core::dimension2d<s32>(64, 64)) {}

	video::ITexture* createDeviceDependentTexture(video::IImage* image, const c8* name) override
	{
		FakeTexture* texture = new FakeTexture(name);
		if (image)
			texture->Size = image->getDimension();
		return texture;
	}
};

// The type of the argument decides how many bytes go out, so sizes are cast to s32 before the
// call: a bare size_t would take eight bytes on a 64-bit platform. Bytes are copied in host order
// and with any padding, so T must be a plain, trivially copyable type.
template <class T>
void appendRaw(std::string& out, const T& value)
{
	out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

using BspVertex = scene::CQ3LevelMesh::tBSPVertex;
using BspFace = scene::CQ3LevelMesh::tBSPFace;

inline BspVertex bspVertex(f32 x, f32 y, f32 z, u8 r = 255, u8 g = 255, u8 b = 255, u8 a = 255)
{
	BspVertex v = {};
	v.vPosition[0] = x;
	v.vPosition[1] = y;
	v.vPosition[2] = z;
	// The normal points along the file's z axis, which the level loader turns into y.
	v.vNormal[2] = 1.f;
	v.color[0] = r;
	v.color[1] = g;
	v.color[2] = b;
	v.color[3] = a;
	return v;
}

inline BspFace bspFace(s32 type, s32 texture, s32 firstVertex, s32 vertices, s32 firstIndex, s32 indices,
                       s32 lightmap = -1)
{
	// The size member stays zero here, so a patch face needs its size set afterwards.
	BspFace f = {};
	f.type = type;
	f.textureID = texture;
	f.vertexIndex = firstVertex;
	f.numOfVerts = vertices;
	f.meshVertIndex = firstIndex;
	f.numMeshVerts = indices;
	f.lightmapID = lightmap;
	return f;
}

// Header, directory and the lumps the level mesh reads, in that order.
struct BspBuilder
{
	std::string build() const
	{
		std::string lumps[17];
		lumps[0] = entities;
		for (const std::string& name : textures)
		{
			std::string record(72, '\0');
			// A name of 64 characters or more fills the field and leaves no terminating zero; a
			// shorter one is padded with zeros.
			std::memcpy(record.data(), name.data(), std::min<size_t>(name.size(), 64));
			lumps[1] += record;
		}
		for (const BspVertex& v : vertices)
			appendRaw(lumps[10], v);
		for (s32 i : meshVerts)
			appendRaw(lumps[11], i);
		for (const std::string& name : fogs)
		{
			std::string record(72, '\0');
			std::memcpy(record.data(), name.data(), std::min<size_t>(name.size(), 64));
			lumps[12] += record;
		}
		for (const BspFace& f : faces)
			appendRaw(lumps[13], f);
		lumps[14] = lightmaps;

		std::string out = magic;
		appendRaw(out, version);
		// The first lump follows 8 bytes of magic and version and 17 entries of 8 bytes, at 144.
		// With one texture and no entities, lump 1 is written as offset 144, length 72, and lump 2
		// starts at 216.
		s32 offset = 8 + 17 * 8;
		for (const std::string& lump : lumps)
		{
			appendRaw(out, offset);
			appendRaw(out, static_cast<s32>(lump.size()));
			offset += static_cast<s32>(lump.size());
		}
		for (const std::string& lump : lumps)
			out += lump;
		return out;
	}

	std::string magic = "IBSP";
	s32 version = 46;
	std::string entities;
	std::vector<std::string> textures;
	std::vector<BspVertex> vertices;
	std::vector<s32> meshVerts;
	std::vector<BspFace> faces;
	std::vector<std::string> fogs;
	std::string lightmaps;
};

// One MD3 surface: vertices per frame as (x, y, z, normal a, normal b).
struct Md3Surface
{
	std::string name = "surface";
	std::vector<std::string> shaders;
	std::vector<std::array<s16, 5>> vertices; // frame after frame
	std::vector<s32> indices;
	std::vector<std::array<f32, 2>> tcoords;
};

struct Md3Tag
{
	std::string name;
	f32 origin[3];
	f32 axis[9];
};

struct Md3Builder
{
	std::string build() const
	{
		std::string tagBytes;
		for (const Md3Tag& t : tags)
		{
			std::string name(64, '\0');
			std::memcpy(name.data(), t.name.data(), std::min<size_t>(t.name.size(), 64));
			tagBytes += name;
			for (f32 f : t.origin)
				appendRaw(tagBytes, f);
			for (f32 f : t.axis)
				appendRaw(tagBytes, f);
		}
		std::string surfaceBytes;
		for (const Md3Surface& s : surfaces)
		{
			// The count comes from the texture coordinates because vertices holds all frames in a
			// row. Two frames of three vertices need three coordinates and six vertices.
			const s32 vertexCount = static_cast<s32>(s.tcoords.size());
			std::string body;
			// Surface offsets count from the start of the surface: 4 bytes of magic, 64 of name
			// and ten 4-byte fields make 108.
			const s32 shaderOffset = 108;
			for (const std::string& sh : s.shaders)
			{
				std::string rec(68, '\0');
				std::memcpy(rec.data(), sh.data(), std::min<size_t>(sh.size(), 64));
				body += rec;
			}
			// Each offset is taken before its block is appended, so the order of these steps is
			// the layout.
			const s32 triangleOffset = 108 + static_cast<s32>(body.size());
			for (s32 i : s.indices)
				appendRaw(body, i);
			const s32 stOffset = 108 + static_cast<s32>(body.size());
			for (const auto& tc : s.tcoords)
			{
				appendRaw(body, tc[0]);
				appendRaw(body, tc[1]);
			}
			const s32 vertexOffset = 108 + static_cast<s32>(body.size());
			for (const auto& v : s.vertices)
			{
				appendRaw(body, v[0]);
				appendRaw(body, v[1]);
				appendRaw(body, v[2]);
				// Narrowed so that the two normal values take one byte each and a whole vertex
				// takes eight.
				appendRaw(body, static_cast<u8>(v[3]));
				appendRaw(body, static_cast<u8>(v[4]));
			}
			std::string header = "IDP3";
			std::string name(64, '\0');
			std::memcpy(name.data(), s.name.data(), std::min<size_t>(s.name.size(), 64));
			header += name;
			const s32 fields[10] = {0,
			                        frames,
			                        static_cast<s32>(s.shaders.size()),
			                        vertexCount,
			                        static_cast<s32>(s.indices.size() / 3),
			                        triangleOffset,
			                        shaderOffset,
			                        stOffset,
			                        vertexOffset,
			                        endOffsetOverride ? endOffsetOverride
			                                          : 108 + static_cast<s32>(body.size())};
			for (s32 f : fields)
				appendRaw(header, f);
			surfaceBytes += header + body;
		}
		std::string out = magic;
		appendRaw(out, s32(15));
		out += std::string(64, '\0');
		const s32 tagOffset = 108;
		const s32 surfaceOffset = 108 + static_cast<s32>(tagBytes.size());
		// The tags vector holds the tags of all frames, so six tags over three frames give two per
		// frame. The max keeps a file of zero frames from dividing by zero.
		const s32 fields[9] = {0,
		                       frames,
		                       static_cast<s32>(tags.size()) / std::max(frames, 1),
		                       static_cast<s32>(surfaces.size()),
		                       0,
		                       108,
		                       tagOffset,
		                       surfaceOffset,
		                       surfaceOffset + static_cast<s32>(surfaceBytes.size())};
		for (s32 f : fields)
			appendRaw(out, f);
		return out + tagBytes + surfaceBytes;
	}

	std::string magic = "IDP3";
	s32 frames = 1;
	std::vector<Md3Tag> tags; // all tags of frame 0, then frame 1, ...
	std::vector<Md3Surface> surfaces;
	// Zero means the computed end; another value is written as the end offset of every surface.
	s32 endOffsetOverride = 0;
};

// The OpenArena data folder, or empty when the package is not installed.
inline std::filesystem::path openArenaFolder()
{
	const std::filesystem::path folder = "/usr/share/games/openarena/baseoa";
	return std::filesystem::exists(folder / "pak0.pk3") ? folder : std::filesystem::path();
}
} // namespace zov::test
