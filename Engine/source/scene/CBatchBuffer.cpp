/*
 * Gathers the geometry of several objects in one vertex and one index buffer, so that it can be
 * drawn together. A mask tells which components a vertex has, layout turns it into views on the
 * vertex memory, and the append calls convert sources into that form. The driver's current world
 * transform is baked into the vertices as they are written. Memory has to be set before appending,
 * since a full batch refuses more and does not grow. Indices go in before the vertices they refer
 * to.
 */
#include "scene/CBatchBuffer.h"

#include "core/zovMemory.h"
#include "os/Printer.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zov::scene
{
using video::S3DVertexComponentArrays;
using SComponent = video::S3DVertexComponentArrays::SComponent;

namespace
{
// Texture sets the batch has views for.
constexpr u32 SUPPORTED_MASK =
    video::EVC_POSITION | video::EVC_NORMAL | video::EVC_COLOR | video::EVC_TEXCOORD0 | video::EVC_TEXCOORD1;
// 16-bit indices address vertices 0 to 0xFFFE.
constexpr u32 MAX_VERTICES = 0xFFFF;

// Goes through memcpy because component data may lie at addresses not aligned for T.
template <class T>
T read(const void* p)
{
	T value;
	std::memcpy(&value, p, sizeof(T));
	return value;
}

template <class T>
void write(void* p, const T& value)
{
	std::memcpy(p, &value, sizeof(T));
}

// Element i of a source view, counted from `begin`.
const u8* sourceAt(const SComponent& c, u32 begin, u32 i)
{
	return static_cast<const u8*>(c.Pointer) + (std::size_t(begin) + i) * c.Stride;
}

// Types other than ECT_SHORT are read as signed bytes, so the caller has to rule out unsuitable
// ones first.
core::vector3df readScaled3(const u8* p, u32 type, f32 scale)
{
	if (type == video::ECT_SHORT)
	{
		const s16 v[3] = {read<s16>(p), read<s16>(p + 2), read<s16>(p + 4)};
		return core::vector3df(v[0] * scale, v[1] * scale, v[2] * scale);
	}
	const s8 v[3] = {read<s8>(p), read<s8>(p + 1), read<s8>(p + 2)};
	return core::vector3df(v[0] * scale, v[1] * scale, v[2] * scale);
}

// Reads that see no stored component: zero values, reset before each use.
core::vector3df& scratchVector3()
{
	// One shared object: the next call resets what an earlier reference points to, so values
	// written there are lost.
	static core::vector3df v;
	v = core::vector3df();
	return v;
}

core::vector2df& scratchVector2()
{
	static core::vector2df v;
	v = core::vector2df();
	return v;
}

void logNoRoom()
{
	os::Printer::log("CBatchBuffer::append", "no room in the batch; nothing appended", ELL_ERROR);
}

const core::vector3df ZeroVector3;
const core::vector2df ZeroVector2;
} // namespace

CBatchBuffer::CBatchBuffer(video::IVideoDriver* driver) : Driver(driver)
{
	layout();
}

// Makes a deep copy with memory of its own, even if the other buffer works in memory it was given.
// The new buffers are as large as the data in use, so appending needs larger ones first.
CBatchBuffer::CBatchBuffer(const CBatchBuffer* other)
{
	if (!other)
	{
		layout();
		return;
	}
	Driver = other->Driver;
	Material = other->Material;
	BoundingBox = other->BoundingBox;

	// The copied bytes are in the other buffer's layout; the material's needs
	// give the same mask whenever the other buffer was set up by the driver.
	u32 mask = maskFromMaterial() & SUPPORTED_MASK;
	if (mask != other->Mask)
		mask = other->Mask;
	Mask = mask;
	layout();

	const u32 vertexBytes = other->getVertexBufferUsed();
	if (vertexBytes)
	{
		setVertexBuffer(nullptr, vertexBytes, true, false);
		const u32 bytes = std::min(vertexBytes, other->getVertexCount() * getVertexStride());
		std::memcpy(VertexStart, other->VertexStart, bytes);
		VertexEnd = VertexStart + bytes;
	}
	const u32 indexCount = other->getIndexCount();
	if (indexCount)
	{
		setIndexBuffer(nullptr, indexCount * 2u, true, false);
		std::memcpy(IndexStart, other->IndexStart, indexCount * sizeof(u16));
		IndexEnd = IndexStart + indexCount;
	}
}

CBatchBuffer::~CBatchBuffer()
{
	if (OwnsVertices)
		delete[] VertexStart;
	if (OwnsIndices)
		delete[] IndexStart;
	VertexStart = VertexEnd = VertexCapacityEnd = nullptr;
	IndexStart = IndexEnd = IndexCapacityEnd = nullptr;
}

// Derived from the bytes used and the stride, so a new layout changes the result for the same
// bytes.
u32 CBatchBuffer::getVertexCount() const
{
	const u32 stride = getVertexStride();
	return stride ? getVertexBufferUsed() / stride : 0;
}

// Starts from what the material's renderer reads, or from positions alone without a renderer.
// Lighting adds normals and removes colours unless the colour material bit is set. Texture sets
// without a texture are dropped, which makes the vertices smaller.
u32 CBatchBuffer::maskFromMaterial() const
{
	video::IMaterialRenderer* renderer =
	    Driver ? Driver->getMaterialRenderer(static_cast<u32>(Material.getMaterialType())) : nullptr;
	u32 mask = renderer ? renderer->getVertexAttributeMask() : video::EVC_POSITION;
	if (Material.getFlag(video::EMF_LIGHTING))
	{
		mask |= video::EVC_NORMAL;
		if (!(Material.getFlags() & video::SMaterial::COLOR_MATERIAL_BIT))
			mask &= ~u32(video::EVC_COLOR);
	}
	for (u32 i = 0; i < 28; ++i)
	{
		const u32 bit = u32(video::EVC_TEXCOORD0) << i;
		if ((mask & bit) && (i >= video::MATERIAL_MAX_TEXTURES || !Material.getTexture(i)))
			mask &= ~bit;
	}
	return mask;
}

// Places position, normal, colour and texture sets in this order and gives them a common stride.
// With 12-byte positions, 4-byte colours and one 8-byte set, the colour lies at 12, the set at 16
// and the stride is 24. Has to run again whenever Mask or VertexStart changes.
void CBatchBuffer::layout()
{
	u32 offset = video::VERTEX_POSITION_SIZE;
	Views.Position.Pointer = VertexStart;
	// Components outside the layout point nowhere, so no view is left
	// pointing into memory of an earlier layout.
	Views.Normal.Pointer = nullptr;
	Views.Color.Pointer = nullptr;
	for (auto& t : Views.TexCoord)
		t.Pointer = nullptr;

	if (Mask & video::EVC_NORMAL)
	{
		if (VertexStart)
			Views.Normal.Pointer = VertexStart + offset;
		offset += video::VERTEX_NORMAL_SIZE;
	}
	if (Mask & video::EVC_COLOR)
	{
		if (VertexStart)
			Views.Color.Pointer = VertexStart + offset;
		offset += video::VERTEX_COLOR_SIZE;
	}
	for (u32 i = 0; i < video::VERTEX_TEXCOORD_SETS; ++i)
	{
		if (Mask & (video::EVC_TEXCOORD0 << i))
		{
			if (VertexStart)
				Views.TexCoord[i].Pointer = VertexStart + offset;
			offset += video::VERTEX_TEXCOORD_SIZE;
		}
	}

	Views.Position.Stride = offset;
	Views.Normal.Stride = offset;
	Views.Color.Stride = offset;
	for (auto& t : Views.TexCoord)
		t.Stride = offset;
}

// Vertices already stored are not converted to the new layout, so the mask should change while the
// batch is empty.
void CBatchBuffer::commitMaterialChanges(u32 mask)
{
	Mask = mask & SUPPORTED_MASK;
	layout();
}

// Uses the given memory, or allocates when memory is null and own is set; null without own gives
// the buffer up. Owned memory is freed with delete[], so a pointer handed over with own must come
// from new[]. keepUse carries over the fill level, cut to the new capacity, but copies no bytes.
void CBatchBuffer::setVertexBuffer(void* memory, u32 bytes, bool own, bool keepUse)
{
	u8* const old = VertexStart;
	const u32 used = getVertexBufferUsed();

	u8* next = static_cast<u8*>(memory);
	if (!next && own && bytes)
	{
		if (OwnsVertices && old && getVertexBufferSize() == bytes)
			next = old;
		else
			next = new (EMH_DEFAULT) u8[bytes];
	}
	const u32 capacity = next ? bytes : 0;

	// The current memory may be handed in again or reused above, and must then not be freed.
	if (OwnsVertices && old && old != next)
		delete[] old;

	VertexStart = next;
	VertexCapacityEnd = next ? next + capacity : nullptr;
	VertexEnd = next && keepUse ? next + std::min(used, capacity) : next;
	OwnsVertices = next && own;
	layout();
}

void CBatchBuffer::setIndexBuffer(void* memory, u32 bytes, bool own, bool keepUse)
{
	u16* const old = IndexStart;
	const u32 used = getIndexCount();

	u16* next = static_cast<u16*>(memory);
	// Given memory holds whole indices only; allocations round up.
	u32 capacity = bytes / 2u;
	if (!next && own && bytes)
	{
		// A request for 7 bytes allocates 4 indices, whereas 7 bytes of given memory count as 3.
		capacity = (bytes + 1u) / 2u;
		if (OwnsIndices && old && static_cast<u32>(IndexCapacityEnd - old) == capacity)
			next = old;
		else
			next = new (EMH_DEFAULT) u16[capacity];
	}
	if (!next)
		capacity = 0;

	if (OwnsIndices && old && old != next)
		delete[] old;

	IndexStart = next;
	IndexCapacityEnd = next ? next + capacity : nullptr;
	IndexEnd = next && keepUse ? next + std::min(used, capacity) : next;
	OwnsIndices = next && own;
}

// The 64-bit product keeps large counts from wrapping. The second test holds the vertices within
// reach of 16-bit indices, however much memory there is.
bool CBatchBuffer::hasRoomFor(u32 vertexCount, u32 indexCount) const
{
	const u64 vertexBytes = u64(vertexCount) * getVertexStride();
	return vertexBytes <= u64(VertexCapacityEnd - VertexEnd) &&
	       u64(getVertexCount()) + vertexCount <= MAX_VERTICES &&
	       indexCount <= u64(IndexCapacityEnd - IndexEnd);
}

bool CBatchBuffer::checkRoom(u32 vertexCount, u32 indexCount) const
{
	if (hasRoomFor(vertexCount, indexCount))
		return true;
	logNoRoom();
	return false;
}

// Memory and layout stay, so the batch can be refilled without allocating.
void CBatchBuffer::reset()
{
	VertexEnd = VertexStart;
	IndexEnd = IndexStart;
}

void CBatchBuffer::setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint, E_BUFFER_TYPE buffer)
{
	if (buffer == EBT_VERTEX || buffer == EBT_VERTEX_AND_INDEX)
		MappingHint_Vertex = newMappingHint;
}

void CBatchBuffer::setDirty(E_BUFFER_TYPE buffer)
{
	if (buffer == EBT_VERTEX || buffer == EBT_VERTEX_AND_INDEX)
		++ChangedID_Vertex;
}

// Null means that the layout lacks the component, that it is not stored as floats or that i is
// past the last vertex. The const getters then answer with a constant zero and the others with a
// scratch value.
template <class V>
V* CBatchBuffer::component(const SComponent& c, u32 i) const
{
	if (!c.Pointer || c.Type != video::ECT_FLOAT || i >= getVertexCount())
		return nullptr;
	return reinterpret_cast<V*>(static_cast<u8*>(c.Pointer) + std::size_t(i) * c.Stride);
}

const core::vector3df& CBatchBuffer::getPosition(u32 i) const
{
	const core::vector3df* p = component<core::vector3df>(Views.Position, i);
	return p ? *p : ZeroVector3;
}

core::vector3df& CBatchBuffer::getPosition(u32 i)
{
	core::vector3df* p = component<core::vector3df>(Views.Position, i);
	return p ? *p : scratchVector3();
}

const core::vector3df& CBatchBuffer::getNormal(u32 i) const
{
	const core::vector3df* p = component<core::vector3df>(Views.Normal, i);
	return p ? *p : ZeroVector3;
}

core::vector3df& CBatchBuffer::getNormal(u32 i)
{
	core::vector3df* p = component<core::vector3df>(Views.Normal, i);
	return p ? *p : scratchVector3();
}

const core::vector2df& CBatchBuffer::getTCoords(u32 i, u32 set) const
{
	const core::vector2df* p =
	    set < video::VERTEX_TEXCOORD_SETS ? component<core::vector2df>(Views.TexCoord[set], i) : nullptr;
	return p ? *p : ZeroVector2;
}

core::vector2df& CBatchBuffer::getTCoords(u32 i, u32 set)
{
	core::vector2df* p =
	    set < video::VERTEX_TEXCOORD_SETS ? component<core::vector2df>(Views.TexCoord[set], i) : nullptr;
	return p ? *p : scratchVector2();
}

// Appends the primitives as separate triangles and returns the index count from before, which is
// where they start. Rejected input returns the same value and adds nothing. Strips and fans must
// supply primitiveCount + 2 indices.
u32 CBatchBuffer::append(const u16* indices, u16 firstVertex, u32 primitiveCount, E_PRIMITIVE_TYPE type)
{
	const u32 before = getIndexCount();
	if (type < EPT_TRIANGLE_STRIP || type > EPT_TRIANGLES || primitiveCount == 0 || !indices)
		return before;
	// Dividing the room by 3 avoids a product that could overflow.
	if (primitiveCount > u32(IndexCapacityEnd - IndexEnd) / 3u)
	{
		logNoRoom();
		return before;
	}

	// 16-bit arithmetic: indices below the caller's first vertex wrap onto
	// the vertices appended next.
	const u16 offset = static_cast<u16>(getVertexCount() - firstVertex);
	u16* out = IndexEnd;
	// With 100 vertices in the batch and firstVertex 20 the offset is 80, so index 20 becomes 100.
	// With 10 vertices and firstVertex 30 it is 65516, and 30 + 65516 wraps to 10.
	const auto put = [&out, offset](u16 index) { *out++ = static_cast<u16>(index + offset); };

	switch (type)
	{
	case EPT_TRIANGLES:
		if (offset == 0)
		{
			std::memcpy(out, indices, std::size_t(primitiveCount) * 3u * sizeof(u16));
			out += std::size_t(primitiveCount) * 3u;
		}
		else
		{
			for (u32 i = 0; i < primitiveCount * 3u; ++i)
				put(indices[i]);
		}
		break;
	case EPT_TRIANGLE_STRIP:
		// The strip 0, 1, 2, 3 gives (0, 1, 2) and (2, 1, 3).
		for (u32 k = 0; k < primitiveCount; ++k)
		{
			// Every second triangle of a strip runs the other way round its
			// vertices; swapping two corners keeps all of them facing alike.
			if (k & 1u)
			{
				put(indices[k + 1]);
				put(indices[k]);
			}
			else
			{
				put(indices[k]);
				put(indices[k + 1]);
			}
			put(indices[k + 2]);
		}
		break;
	case EPT_TRIANGLE_FAN:
		// The fan 0, 1, 2, 3 gives (0, 1, 2) and (0, 2, 3), with the first vertex in both.
		for (u32 k = 0; k < primitiveCount; ++k)
		{
			put(indices[0]);
			put(indices[k + 1]);
			put(indices[k + 2]);
		}
		break;
	default:
		break;
	}
	IndexEnd = out;
	return before;
}

// Converts the vertices from begin up to but not including end and returns the number of the first
// new one. If they do not fit, the same number comes back, so a caller sees the failure from an
// unchanged vertex count.
u32 CBatchBuffer::append(const S3DVertexComponentArrays& source, u16 begin, u16 end)
{
	const u32 before = getVertexCount();
	const u16 count = static_cast<u16>(end - begin);
	if (count == 0 || !checkRoom(count, 0))
		return before;
	// The address of the batch's own Material is a signal: overwrite then takes the driver's
	// texture transforms and may change the material.
	overwrite(source, begin, end, VertexEnd, 0xFFFFFFFFu, &Material);
	VertexEnd += std::size_t(count) * getVertexStride();
	return before;
}

// vertices points to a set of component views, not to raw vertex data. Room for both parts is
// tested first, so that indices do not go in without their vertices. Leftover indices that make no
// full triangle are dropped.
void CBatchBuffer::append(const void* vertices, u32 numVertices, const u16* indices, u32 numIndices)
{
	if (!vertices || numVertices == 0)
		return;
	const u32 triangles = indices ? numIndices / 3u : 0u;
	if (numVertices > MAX_VERTICES || !checkRoom(numVertices, triangles * 3u))
		return;
	// Indices go first, because their offset is the vertex count before these vertices are added.
	if (triangles)
		append(indices, 0, triangles, EPT_TRIANGLES);
	append(*static_cast<const S3DVertexComponentArrays*>(vertices), 0, static_cast<u16>(numVertices));
}

// Appends a whole mesh buffer, or nothing if its vertex type or index format does not suit or room
// is short. These tests come before the first write, so the batch is not left with half an object.
void CBatchBuffer::append(const IMeshBuffer* other)
{
	if (!other || other == this)
		return;

	const void* vertices = other->getVertices();
	const u32 vertexCount = other->getVertexCount();
	if (!vertices || vertexCount == 0)
		return;

	S3DVertexComponentArrays views;
	const video::E_VERTEX_TYPE vertexType = other->getVertexType();
	// Component arrays come with views already. Interleaved vertices get views built over their
	// memory, which is read but not changed; that is why the const_cast is acceptable.
	if (vertexType == video::EVT_COMPONENT_ARRAYS)
		views = *static_cast<const S3DVertexComponentArrays*>(vertices);
	else if (vertexType <= video::EVT_TANGENTS)
		views.assign(const_cast<void*>(vertices), vertexType);
	else
		return;

	const u16* indices = other->getIndices();
	const u32 indexCount = indices ? other->getIndexCount() : 0u;
	const E_PRIMITIVE_TYPE type = other->getPrimitiveType();
	u32 primitives = 0;
	if (indexCount)
	{
		// The batch holds triangles only; anything else would be read as
		// garbage triangles.
		if (other->getIndexType() != video::EIT_16BIT ||
		    (type != EPT_TRIANGLES && type != EPT_TRIANGLE_STRIP && type != EPT_TRIANGLE_FAN))
		{
			os::Printer::log("CBatchBuffer::append", "only 16-bit triangles can be batched", ELL_ERROR);
			return;
		}
		// In a strip or fan each index after the second completes a triangle: 6 indices make 4
		// triangles there, but 2 in a plain list.
		primitives = type == EPT_TRIANGLES ? indexCount / 3u : (indexCount >= 3u ? indexCount - 2u : 0u);
	}

	if (vertexCount > MAX_VERTICES || !checkRoom(vertexCount, primitives * 3u))
		return;
	if (primitives)
		append(indices, 0, primitives, type);
	append(views, 0, static_cast<u16>(vertexCount));
}

// Converts source vertices into the batch's layout. destination must be the start of a vertex with
// room for the whole range, as capacity is not tested here. componentFilter limits the work to
// some components and leaves the bytes of the others alone.
void CBatchBuffer::overwrite(const S3DVertexComponentArrays& source, u16 begin, u16 end, u8* destination,
                             u32 componentFilter, const video::SMaterial* material)
{
	const u32 count = static_cast<u16>(end - begin);
	if (!destination || !VertexStart || count == 0)
		return;

	const u32 stride = getVertexStride();
	// The layout always holds positions, whatever the material asked for.
	const u32 mask = componentFilter & (Mask | video::EVC_POSITION);
	// A view points into vertex 0, so its distance from VertexStart is the component's offset
	// within a vertex. Added to destination, it gives the place in the first vertex to write.
	const auto target = [&](const SComponent& c)
	{ return destination + (static_cast<u8*>(c.Pointer) - VertexStart); };
	const core::matrix4 world = Driver ? Driver->getTransform(video::ETS_WORLD) : core::matrix4();
	const bool worldIsIdentity = world.isIdentity();

	// 1. Positions.
	if ((mask & video::EVC_POSITION) && source.Position.Pointer)
	{
		u8* out = target(Views.Position);
		const SComponent& src = source.Position;
		if (src.Type == video::ECT_FLOAT)
		{
			for (u32 i = 0; i < count; ++i, out += stride)
			{
				if (worldIsIdentity)
				{
					std::memcpy(out, sourceAt(src, begin, i), 12);
					continue;
				}
				core::vector3df p;
				world.transformVect(p, read<core::vector3df>(sourceAt(src, begin, i)));
				write(out, p);
			}
		}
		else if (src.Type == video::ECT_SHORT)
		{
			const f32* scale = source.PositionScale;
			const f32* shift = source.PositionOffset;
			for (u32 i = 0; i < count; ++i, out += stride)
			{
				const u8* in = sourceAt(src, begin, i);
				// Packed positions are expanded before the world transform: 100 with scale 0.5 and
				// offset 10 becomes 60.
				core::vector3df p(read<s16>(in) * scale[0] + shift[0],
				                  read<s16>(in + 2) * scale[1] + shift[1],
				                  read<s16>(in + 4) * scale[2] + shift[2]);
				if (!worldIsIdentity)
					world.transformVect(p);
				write(out, p);
			}
		}
	}

	// 2. Normals: rotated, not renormalised.
	if ((mask & video::EVC_NORMAL) && source.Normal.Pointer && Views.Normal.Pointer)
	{
		u8* out = target(Views.Normal);
		const SComponent& src = source.Normal;
		// Other types get no pass through the loop, as readScaled3 would take them for bytes.
		const bool known =
		    src.Type == video::ECT_FLOAT || src.Type == video::ECT_SHORT || src.Type == video::ECT_BYTE;
		for (u32 i = 0; known && i < count; ++i, out += stride)
		{
			const u8* in = sourceAt(src, begin, i);
			if (src.Type == video::ECT_FLOAT && worldIsIdentity)
			{
				std::memcpy(out, in, 12);
				continue;
			}
			// The integer forms are scaled to unit range: 32767 as a short and 127 as a byte both
			// become 1.
			core::vector3df n;
			if (src.Type == video::ECT_FLOAT)
				n = read<core::vector3df>(in);
			else
				n = readScaled3(in, src.Type, src.Type == video::ECT_SHORT ? 1.f / 32767.f : 1.f / 127.f);
			world.rotateVect(n);
			write(out, n);
		}
	}

	// 3. Colours.
	if ((mask & video::EVC_COLOR) && Views.Color.Pointer)
	{
		const video::SMaterial& m = material ? *material : Material;
		u8* out = target(Views.Color);
		// Source colours count when lighting is off or when the material takes its colours from
		// the vertices.
		if (source.Color.Pointer && (!m.getFlag(video::EMF_LIGHTING) || m.getFlag(video::EMF_COLOR_MATERIAL)))
		{
			for (u32 i = 0; i < count; ++i, out += stride)
				std::memcpy(out, sourceAt(source.Color, begin, i), 4);
		}
		else
		{
			// Vertex colours do not count: bake the diffuse colour in, so that
			// materials differing only in diffuse colour share a batch.
			const video::SColor diffuse = m.getDiffuseColor();
			for (u32 i = 0; i < count; ++i, out += stride)
				std::memcpy(out, &diffuse, 4);
			// The lit batch now has to read its colours from the vertices, or the baked ones would
			// have no effect. Another material passed in is left as it is.
			if (material == &Material && !Material.getFlag(video::EMF_COLOR_MATERIAL))
				Material.setFlag(video::EMF_COLOR_MATERIAL, true);
		}
	}

	// 4. Texture coordinates.
	for (u32 set = 0; set < video::VERTEX_TEXCOORD_SETS; ++set)
	{
		const video::S3DVertexComponentArrays::STexCoordComponent& src = source.TexCoord[set];
		if (!(mask & (video::EVC_TEXCOORD0 << set)) || !src.Pointer || !Views.TexCoord[set].Pointer)
			continue;
		if (src.Type != video::ECT_FLOAT && src.Type != video::ECT_SHORT)
			continue;

		core::matrix4 t;
		// For the batch's own material the driver's current texture transform applies. Another
		// material brings its own matrix, and without one the coordinates are not transformed.
		if (material == &Material)
		{
			if (Driver)
				t = Driver->getTransform(
				    static_cast<video::E_TRANSFORMATION_STATE>(video::ETS_TEXTURE_0 + static_cast<s32>(set)));
		}
		else if (material && material->getTextureMatrix(set))
		{
			t = *material->getTextureMatrix(set);
		}
		const bool identity = t.isIdentity();

		u8* out = target(Views.TexCoord[set]);
		for (u32 i = 0; i < count; ++i, out += stride)
		{
			const u8* in = sourceAt(src, begin, i);
			if (src.Type == video::ECT_FLOAT && identity)
			{
				std::memcpy(out, in, 8);
				continue;
			}
			f32 u;
			f32 v;
			if (src.Type == video::ECT_FLOAT)
			{
				u = read<f32>(in);
				v = read<f32>(in + 4);
			}
			else
			{
				u = read<s16>(in) * src.Scale[0] + src.Offset[0];
				v = read<s16>(in + 2) * src.Scale[1] + src.Offset[1];
			}
			if (!identity)
			{
				// A two-dimensional transform with the shift in elements 8 and 9. Both results
				// need the old u and v, hence the temporaries.
				const f32 tu = u * t[0] + v * t[4] + t[8];
				const f32 tv = u * t[1] + v * t[5] + t[9];
				u = tu;
				v = tv;
			}
			write(out, u);
			write(out + 4, v);
		}
	}
}

// Without vertex memory the box is left untouched. end is cut to the vertex count, and an empty
// range of float positions gives a box that is just the origin.
void CBatchBuffer::getBoundingBox(u32 begin, u32 end, core::aabbox3df& box) const
{
	if (!VertexStart || !Views.Position.Pointer)
		return;
	end = std::min(end, getVertexCount());

	if (Views.Position.Type == video::ECT_FLOAT)
	{
		if (begin >= end)
		{
			box.reset(0.f, 0.f, 0.f);
			return;
		}
		// Starting from the first vertex keeps the origin from being counted as a point of the
		// box.
		box.reset(read<core::vector3df>(sourceAt(Views.Position, begin, 0)));
		for (u32 i = 1; i < end - begin; ++i)
			box.addInternalPoint(read<core::vector3df>(sourceAt(Views.Position, begin, i)));
	}
	else if (Views.Position.Type == video::ECT_SHORT)
	{
		s16 lo[3] = {0, 0, 0};
		s16 hi[3] = {0, 0, 0};
		// The extremes are found on the raw integers, so just two corners need scaling afterwards.
		// The test for i == 0 seeds them from the first vertex, in place of the zeros above.
		for (u32 i = 0; begin < end && i < end - begin; ++i)
		{
			const u8* p = sourceAt(Views.Position, begin, i);
			for (u32 a = 0; a < 3; ++a)
			{
				const s16 v = read<s16>(p + 2 * a);
				if (i == 0 || v < lo[a])
					lo[a] = v;
				if (i == 0 || v > hi[a])
					hi[a] = v;
			}
		}
		const f32* s = Views.PositionScale;
		const f32* o = Views.PositionOffset;
		// A negative scale swaps the corners: build the box from both.
		box.reset(core::vector3df(lo[0] * s[0] + o[0], lo[1] * s[1] + o[1], lo[2] * s[2] + o[2]));
		box.addInternalPoint(core::vector3df(hi[0] * s[0] + o[0], hi[1] * s[1] + o[1], hi[2] * s[2] + o[2]));
	}
}

// Appending does not update the box, so this has to be called once the batch is filled.
void CBatchBuffer::recalculateBoundingBox()
{
	getBoundingBox(0, getVertexCount(), BoundingBox);
}
} // namespace zov::scene
