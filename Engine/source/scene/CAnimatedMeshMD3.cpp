/*
 * Loads MD3 models, which store their full geometry for every frame, and blends two stored frames
 * on request. loadModelFile checks counts and offsets, fills Mesh with the raw data and prepares
 * MeshIPol and TagListIPol, where texture coordinates, colours, indices and tag names are set
 * once. getMesh then picks two frames and a weight, and buildVertexArray and buildTagArray
 * overwrite the moving parts in place. Callers all receive the same output objects, so a result
 * holds only until another frame or loop is requested.
 */
#include "scene/CAnimatedMeshMD3.h"

#include "io/IReadFile.h"
#include "os/Printer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zov::scene
{
namespace
{
constexpr u32 TAG_BYTES = 112;
constexpr u32 SKIN_BYTES = 68;
static_assert(sizeof(SMD3Header) == 108 && sizeof(SMD3MeshHeader) == 108);
static_assert(sizeof(SMD3Vertex) == 8 && sizeof(SMD3TexCoord) == 8);

core::stringc nameOf(const c8* field, u32 size)
{
	core::stringc s;
	for (u32 i = 0; i < size && field[i]; ++i)
		s += field[i];
	return s;
}

// True when [offset, offset + count · size) lies inside the file.
bool inside(s64 offset, s64 count, s64 size, s64 fileSize)
{
	// Dividing the space left, instead of multiplying count by size, keeps the test free of
	// overflow. With offset 100, size 8 and a file of 124 bytes, 24 / 8 admits 3 records; with 123
	// bytes, 23 / 8 gives 2 and a count of 3 is refused.
	return offset >= 0 && count >= 0 && offset <= fileSize && count <= (fileSize - offset) / size;
}

core::quaternion normalisedUnlessUnit(core::quaternion q)
{
	const f32 l = q.X * q.X + q.Y * q.Y + q.Z * q.Z + q.W * q.W;
	if (l == 1.f || l == 0.f)
		return q;
	const f32 r = 1.f / std::sqrt(l);
	return core::quaternion(q.X * r, q.Y * r, q.Z * r, q.W * r);
}

// Both bytes span a full turn, 0 to 255 becoming 0 to 2π. alpha is measured from the Y axis, so
// n[0] = 0 gives (0, 1, 0) whatever n[1] holds.
core::vector3df normalFromAngles(const u8 n[2])
{
	const f32 alpha = n[0] * 2.f * core::PI / 255.f;
	const f32 beta = n[1] * 2.f * core::PI / 255.f;
	return core::vector3df(std::cos(beta) * std::sin(alpha), std::cos(alpha),
	                       std::sin(beta) * std::sin(alpha));
}

bool refuse(const c8* why, io::IReadFile* file)
{
	os::Printer::log(why, file->getFileName(), ELL_ERROR);
	return false;
}
} // namespace

CAnimatedMeshMD3::CAnimatedMeshMD3() : Mesh(new (EMH_DEFAULT) SMD3Mesh()) {}

CAnimatedMeshMD3::~CAnimatedMeshMD3()
{
	Mesh->drop();
}

// Each stored frame counts as 2^IPolShift steps: 10 frames with a shift of 2 report 40.
u32 CAnimatedMeshMD3::getFrameCount() const
{
	const u64 frames = static_cast<u64>(std::max(Mesh->MD3Header.numFrames, 0)) << IPolShift;
	return static_cast<u32>(std::min<u64>(frames, 0xFFFFFFFFu));
}

// getMesh shifts 32-bit loop bounds by this amount, so the cap keeps the shift below the width of
// the type.
void CAnimatedMeshMD3::setInterpolationShift(u32 shift, u32 loopMode)
{
	IPolShift = std::min<u32>(shift, 30);
	LoopMode = loopMode;
}

bool CAnimatedMeshMD3::loadModelFile(u32, io::IReadFile* file)
{
	if (!file)
		return false;
	SMD3Header header = {};
	file->seek(0);
	if (file->read(&header, sizeof(header)) != static_cast<int>(sizeof(header)) ||
	    std::memcmp(header.headerID, "IDP3", 4) != 0)
	{
		os::Printer::log("MD3 Loader: invalid header", ELL_INFORMATION);
		return false;
	}
	const s64 fileSize = file->getSize();
	const s64 frames = header.numFrames;
	const s64 tags = header.numTags;
	if (frames < 0 || tags < 0 || header.numMeshes < 0 ||
	    !inside(header.tagStart, frames * tags, TAG_BYTES, fileSize))
		return refuse("MD3 Loader: counts or tag offset outside the file", file);

	// Surfaces are checked fully before anything is kept.
	struct Surface
	{
		s64 start;
		SMD3MeshHeader header;
	};
	core::array<Surface> surfaces;
	// Surfaces form a chain: the first begins at tagEnd, each later one at the previous start plus
	// that surface's offset_end. The other offsets in a surface header count from its own start.
	s64 start = header.tagEnd;
	for (s32 i = 0; i < header.numMeshes; ++i)
	{
		Surface s;
		s.start = start;
		if (!inside(start, 1, sizeof(SMD3MeshHeader), fileSize) || !file->seek(static_cast<long>(start)) ||
		    file->read(&s.header, sizeof(SMD3MeshHeader)) != static_cast<int>(sizeof(SMD3MeshHeader)))
			return refuse("MD3 Loader: surface outside the file", file);
		const SMD3MeshHeader& h = s.header;
		// A vertex count beyond 16-bit indices cannot be drawn.
		if (h.numVertices < 0 || h.numVertices > 65536 || h.numTriangles < 0 || h.numShader < 0 ||
		    !inside(start + h.offset_shaders, h.numShader, SKIN_BYTES, fileSize) ||
		    !inside(start + h.offset_st, h.numVertices, sizeof(SMD3TexCoord), fileSize) ||
		    !inside(start + h.vertexStart, frames * h.numVertices, sizeof(SMD3Vertex), fileSize) ||
		    !inside(start + h.offset_triangles, h.numTriangles, 12, fileSize))
			return refuse("MD3 Loader: surface counts or offsets outside the file", file);
		// An end offset that does not move on would read the same surface again.
		if (i + 1 < header.numMeshes && h.offset_end <= 0)
			return refuse("MD3 Loader: surface end offset does not advance", file);
		surfaces.push_back(s);
		start += h.offset_end;
	}

	std::memcpy(&Mesh->MD3Header, &header, sizeof(header));
	Mesh->Name = file->getFileName();

	file->seek(header.tagStart);
	// Stored frame by frame: tag i of frame f sits at f * tags + i, which buildTagArray relies on.
	Mesh->TagList.Container.reallocate(static_cast<u32>(frames * tags));
	for (s64 i = 0; i < frames * tags; ++i)
	{
		struct
		{
			c8 name[64];
			f32 origin[3];
			f32 axis[9];
		} record = {};
		static_assert(sizeof(record) == TAG_BYTES);
		file->read(&record, TAG_BYTES);
		SMD3QuaternionTag tag(nameOf(record.name, 64));
		// Y and Z swap places just as buildVertexArray swaps them for vertices, so tags stay
		// aligned with the geometry.
		tag.position.set(record.origin[0], record.origin[2], record.origin[1]);
		// Only the last three axis values enter the rotation. For an identity axis they are 0, 0,
		// 1, giving (0, 0, 0, 2) and (0, 0, 0, 1) once normalised.
		tag.rotation = normalisedUnlessUnit(
		    core::quaternion(record.axis[7], 0.f, -record.axis[6], 1.f + record.axis[8]));
		Mesh->TagList.push_back(tag);
	}

	for (u32 i = 0; i < surfaces.size(); ++i)
	{
		const Surface& s = surfaces[i];
		const SMD3MeshHeader& h = s.header;
		SMD3MeshBuffer* buffer = new (EMH_DEFAULT) SMD3MeshBuffer();
		buffer->MeshHeader = h;
		buffer->Vertices.set_used(static_cast<u32>(frames * h.numVertices));
		buffer->Indices.set_used(static_cast<u32>(h.numTriangles) * 3);
		buffer->Tex.set_used(static_cast<u32>(h.numVertices));

		file->seek(static_cast<long>(s.start + h.offset_shaders));
		for (s32 k = 0; k < h.numShader; ++k)
		{
			c8 skin[SKIN_BYTES] = {};
			file->read(skin, SKIN_BYTES);
			buffer->Shader.push_back(nameOf(skin, 64));
		}
		file->seek(static_cast<long>(s.start + h.offset_st));
		if (h.numVertices)
			file->read(buffer->Tex.pointer(), h.numVertices * sizeof(SMD3TexCoord));
		file->seek(static_cast<long>(s.start + h.vertexStart));
		if (buffer->Vertices.size())
			file->read(buffer->Vertices.pointer(), buffer->Vertices.size() * sizeof(SMD3Vertex));
		file->seek(static_cast<long>(s.start + h.offset_triangles));
		if (buffer->Indices.size())
			file->read(buffer->Indices.pointer(), buffer->Indices.size() * sizeof(s32));
		// Triangles must name vertices of their surface.
		for (u32 k = 0; k < buffer->Indices.size(); ++k)
			if (buffer->Indices[k] < 0 || buffer->Indices[k] >= h.numVertices)
			{
				// The current buffer is not in the list yet and needs its own drop. MeshIPol needs
				// no undoing, as it is filled only after every surface has passed, and the zeroed
				// header makes getFrameCount report 0.
				buffer->drop();
				Mesh->TagList.Container.clear();
				for (u32 b = 0; b < Mesh->Buffer.size(); ++b)
					Mesh->Buffer[b]->drop();
				Mesh->Buffer.clear();
				std::memset(&Mesh->MD3Header, 0, sizeof(SMD3Header));
				return refuse("MD3 Loader: triangle index outside its surface", file);
			}
		Mesh->Buffer.push_back(buffer);
	}

	for (u32 i = 0; i < Mesh->Buffer.size(); ++i)
	{
		// Built in the order of Mesh->Buffer, because getMesh pairs source and output buffers by
		// index.
		SMeshBuffer* buffer = createMeshBuffer(Mesh->Buffer[i]);
		MeshIPol.addMeshBuffer(buffer);
		buffer->drop();
	}
	// Frame 0's tags; a file without frames has none.
	for (s64 i = 0; i < tags && i < Mesh->TagList.size(); ++i)
		TagListIPol.push_back(Mesh->TagList[static_cast<u32>(i)]);
	return true;
}

SMeshBuffer* CAnimatedMeshMD3::createMeshBuffer(const SMD3MeshBuffer* source)
{
	SMeshBuffer* dest = new (EMH_DEFAULT) SMeshBuffer();
	const u32 vertices = static_cast<u32>(source->MeshHeader.numVertices);
	dest->Vertices.set_used(vertices);
	for (u32 i = 0; i < vertices; ++i)
	{
		video::S3DVertex& v = dest->Vertices[i];
		v = video::S3DVertex();
		v.Color = video::SColor(255, 255, 255, 255);
		v.TCoords.set(source->Tex[i].u, source->Tex[i].v);
	}
	dest->Indices.set_used(source->Indices.size());
	// Loading limits indices to below numVertices, which is at most 65536, so the largest possible
	// index, 65535, still fits u16.
	for (u32 i = 0; i < source->Indices.size(); ++i)
		dest->Indices[i] = static_cast<u16>(source->Indices[i]);
	return dest;
}

// The frame and both loop bounds count interpolation steps, not stored frames. A negative
// endFrameLoop selects the last stored frame, and repeating the previous request returns the
// finished result without new work.
IMesh* CAnimatedMeshMD3::getMesh(s32 frame, s32, s32 startFrameLoop, s32 endFrameLoop)
{
	if (frame == CacheFrame && startFrameLoop == CacheStart && endFrameLoop == CacheEnd)
		return &MeshIPol;
	CacheFrame = frame;
	CacheStart = startFrameLoop;
	CacheEnd = endFrameLoop;

	const s32 frames = Mesh->MD3Header.numFrames;
	// Without stored frames there is nothing to interpolate.
	if (frames <= 0)
		return &MeshIPol;

	const u32 s = IPolShift;
	const s64 M = s64(1) << s;
	const s64 start = std::max<s64>(0, startFrameLoop >> s);
	const s64 end = endFrameLoop < 0 ? frames - 1 : endFrameLoop >> s;
	// Moves back half a stored frame, then splits into frame f and weight t. With a shift of 2, M
	// is 4: frame 7 becomes 5, so f is 1 and t is 0.25. Mask and shift also round down below zero:
	// frame 0 becomes -2, so f is -1 and t is 0.5.
	const s64 f64Frame = static_cast<s64>(frame) - M / 2;
	const f32 t = static_cast<f32>(f64Frame & (M - 1)) / static_cast<f32>(M);
	const s64 f = f64Frame >> s;

	s64 a, b;
	if (LoopMode == 0)
	{
		a = std::min(std::max(f, start), end);
		b = std::min(a + 1, end);
	}
	else
	{
		// Closes the ring: the end precedes the start and the start follows the end. In a loop
		// starting at 0, step 0 above therefore mixes the last and first frames equally.
		a = f < start ? end : f;
		b = a + 1 > end ? start : a + 1;
	}
	// Frames past the stored ones (loop ends beyond the file) use the last.
	a = std::clamp<s64>(a, 0, frames - 1);
	b = std::clamp<s64>(b, 0, frames - 1);

	for (u32 i = 0; i < Mesh->Buffer.size(); ++i)
	{
		SMeshBuffer* dest = static_cast<SMeshBuffer*>(MeshIPol.getMeshBuffer(i));
		buildVertexArray(static_cast<u32>(a), static_cast<u32>(b), t, Mesh->Buffer[i], dest);
		dest->recalculateBoundingBox();
		dest->setDirty(EBT_VERTEX);
	}
	MeshIPol.recalculateBoundingBox();
	buildTagArray(static_cast<u32>(a), static_cast<u32>(b), t);
	return &MeshIPol;
}

void CAnimatedMeshMD3::buildVertexArray(u32 frameA, u32 frameB, f32 interpolate, const SMD3MeshBuffer* source,
                                        SMeshBuffer* dest)
{
	const u32 count = static_cast<u32>(source->MeshHeader.numVertices);
	const u32 baseA = frameA * count;
	const u32 baseB = frameB * count;
	for (u32 i = 0; i < count; ++i)
	{
		const SMD3Vertex& va = source->Vertices[baseA + i];
		const SMD3Vertex& vb = source->Vertices[baseB + i];
		// Stored coordinates are 64ths of a unit. The difference is taken in s32, since two s16
		// values can lie further apart than s16 holds. From 64 to 128 at weight 0.5 gives 96 / 64
		// = 1.5.
		auto coord = [interpolate](s16 a, s16 b)
		{ return (a + interpolate * static_cast<f32>(static_cast<s32>(b) - a)) / 64.f; };
		video::S3DVertex& v = dest->Vertices[i];
		v.Pos.set(coord(va.position[0], vb.position[0]), coord(va.position[2], vb.position[2]),
		          coord(va.position[1], vb.position[1]));
		const core::vector3df na = normalFromAngles(va.normal);
		const core::vector3df nb = normalFromAngles(vb.normal);
		v.Normal = na + (nb - na) * interpolate;
	}
}

void CAnimatedMeshMD3::buildTagArray(u32 frameA, u32 frameB, f32 interpolate)
{
	const u32 tags = static_cast<u32>(Mesh->MD3Header.numTags);
	for (u32 i = 0; i < tags && i < TagListIPol.size(); ++i)
	{
		const SMD3QuaternionTag& a = Mesh->TagList[frameA * tags + i];
		const SMD3QuaternionTag& b = Mesh->TagList[frameB * tags + i];
		SMD3QuaternionTag& d = TagListIPol[i];
		d.position = a.position + (b.position - a.position) * interpolate;

		core::quaternion qa = a.rotation;
		const core::quaternion& qb = b.rotation;
		f32 dot = qa.dotProduct(qb);
		// q and -q describe the same rotation; negating one of them here makes the blend take the
		// shorter way round.
		if (dot < 0.f)
		{
			qa = qa * -1.f;
			dot = -dot;
		}
		// For a dot product above 0.95, a theta of about 18 degrees, sinTheta approaches 0 and is
		// a poor divisor, so a normalised linear blend takes over.
		if (1.f - dot >= 0.05f)
		{
			const f32 theta = std::acos(dot);
			const f32 sinTheta = std::sin(theta);
			d.rotation = qa * (std::sin((1.f - interpolate) * theta) / sinTheta) +
			             qb * (std::sin(interpolate * theta) / sinTheta);
		}
		else
			d.rotation = normalisedUnlessUnit(qa * (1.f - interpolate) + qb * interpolate);
	}
}

SMD3QuaterionTagList* CAnimatedMeshMD3::getTagList(s32 frame, s32 detailLevel, s32 startFrameLoop,
                                                   s32 endFrameLoop)
{
	getMesh(frame, detailLevel, startFrameLoop, endFrameLoop);
	return &TagListIPol;
}
} // namespace zov::scene
