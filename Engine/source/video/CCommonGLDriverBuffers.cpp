/*
 * Mirrors mesh buffers in GL buffer objects, switches the driver into and out of compile blocks,
 * and hands out vertex memory for callers to fill. A mirrored mesh has a link with its GL names
 * and the change IDs of the last upload; drawing through the link refreshes stale data, then uses
 * the direct primitive draw. A compile block swaps the dynamic batch for one of the requested
 * size, and draws recorded in it leave their segment and draw number in a binding.
 * getProcessBuffer later follows that binding back to the same vertices. beginCompile and
 * endCompile must be paired, because the saved sizes and options sit in single members.
 */
#include "video/CCommonGLDriver.h"

#include "scene/CBatchBuffer.h"
#include "scene/IMeshBuffer.h"
#include "video/CCommonGLDriverShared.h"
#include "video/ICompiledBatchList.h"
#include "video/ProcessBufferHeap.h"

#include <algorithm>

// The GL ES driver's buffer objects, compile blocks and process buffers.
namespace zov::video
{
using namespace gldriver;

// --- Hardware buffers ---

namespace
{
// GL usage of a mapping hint (GL ES 1.1 has no stream usage).
GLenum bufferUsage(u32 mapping)
{
	switch (mapping)
	{
	case scene::EHM_STATIC:
		return GL_STATIC_DRAW;
	case scene::EHM_DYNAMIC:
		return GL_DYNAMIC_DRAW;
	default:
		return 0;
	}
}

// Creates the buffer object when needed and uploads `bytes` of `data` into it,
// in place when they fit the storage it has.
bool uploadBuffer(GLenum target, u32& name, u32& size, const void* data, u32 bytes, GLenum usage)
{
	if (!name)
	{
		GLuint generated = 0;
		glGenBuffers(1, &generated);
		name = generated;
		if (!name)
			return false;
		// A new name has no storage yet; size 0 sends the upload to glBufferData below.
		size = 0;
	}
	glBindBuffer(target, name);
	// Errors left by earlier GL calls are drained so that the check at the end speaks for this
	// upload. The bound of 16 ends the loop even if glGetError keeps reporting an error.
	for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
	{
	}
	// The size is the storage allocated, not the bytes last written. After 4000 bytes, an upload
	// of 3000 goes in place and the size stays 4000, while one of 5000 allocates new storage.
	if (size && bytes <= size)
		glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
	else
	{
		size = bytes;
		glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
	}
	glBindBuffer(target, 0);
	return glGetError() == GL_NO_ERROR;
}
} // namespace

CCommonGLDriver::SHWBufferLink_opengl::SHWBufferLink_opengl(const scene::IMeshBuffer* meshBuffer)
    : SHWBufferLink(meshBuffer)
{
	// The link holds a reference, so the mesh buffer cannot disappear while the link still reads
	// from it. The destructor gives the reference back.
	if (MeshBuffer)
		MeshBuffer->grab();
}

CCommonGLDriver::SHWBufferLink_opengl::~SHWBufferLink_opengl()
{
	if (MeshBuffer)
		MeshBuffer->drop();
}

CNullDriver::SHWBufferLink* CCommonGLDriver::createHardwareBuffer(const scene::IMeshBuffer* mb)
{
	if (!mb)
		return nullptr;
	const u32 vertexMapping = mb->getHardwareMappingHint_Vertex();
	const u32 indexMapping = mb->getHardwareMappingHint_Index();
	// GL ES 1.1 has no stream usage: such a buffer would fail its upload every
	// time it is drawn, so it is not mirrored at all.
	if ((vertexMapping == scene::EHM_NEVER && indexMapping == scene::EHM_NEVER) ||
	    vertexMapping == scene::EHM_STREAM || indexMapping == scene::EHM_STREAM)
		return nullptr;

	auto* link = new SHWBufferLink_opengl(mb);
	if (!HWBufferMap.emplace(mb, link).second)
	{
		// The map keeps the link it has.
		delete link;
		return HWBufferMap[mb];
	}
	// Taking over the current IDs does not suppress the first upload: both GL names are still
	// zero, and updateHardwareBuffer tests for that as well.
	link->ChangedID_Vertex = mb->getChangedID_Vertex();
	link->ChangedID_Index = mb->getChangedID_Index();
	link->Mapped_Vertex = vertexMapping;
	link->Mapped_Index = indexMapping;
	// A link whose upload fails is removed again, and the caller gets null.
	if (!updateHardwareBuffer(link))
	{
		deleteHardwareBuffer(link);
		return nullptr;
	}
	return link;
}

bool CCommonGLDriver::updateHardwareBuffer(SHWBufferLink* base)
{
	if (!base)
		return false;
	auto* link = static_cast<SHWBufferLink_opengl*>(base);
	const scene::IMeshBuffer* mb = link->MeshBuffer;
	// Vertices are sent again when the mesh reports another change ID or no GL name exists yet. A
	// part mapped EHM_NEVER is skipped and keeps being read from client memory.
	if (link->Mapped_Vertex != scene::EHM_NEVER &&
	    (link->ChangedID_Vertex != mb->getChangedID_Vertex() || !link->VertexBufferName))
	{
		link->ChangedID_Vertex = mb->getChangedID_Vertex();
		if (!updateVertexHardwareBuffer(link))
			return false;
	}
	if (link->Mapped_Index == scene::EHM_NEVER)
		return true;
	if (link->IndexBufferName && link->ChangedID_Index == mb->getChangedID_Index())
		return true;
	link->ChangedID_Index = mb->getChangedID_Index();
	return updateIndexHardwareBuffer(link);
}

bool CCommonGLDriver::updateVertexHardwareBuffer(SHWBufferLink_opengl* link)
{
	const scene::IMeshBuffer* mb = link->MeshBuffer;
	// The whole interleaved vertex array, from the first position on.
	S3DVertexComponentArrays views;
	views.assign(const_cast<void*>(mb->getVertices()), mb->getVertexType());
	// The product is formed in 64 bits so that it cannot wrap: 100000 vertices with a stride of 36
	// give 3600000 bytes. Anything above 0x7FFFFFFF is refused, as it would not fit a signed
	// 32-bit size.
	const u64 bytes = static_cast<u64>(mb->getVertexCount()) * views.Position.Stride;
	if (!views.Position.Pointer || bytes > 0x7FFFFFFFu)
		return false;
	return uploadBuffer(GL_ARRAY_BUFFER, link->VertexBufferName, link->VertexBufferSize,
	                    views.Position.Pointer, static_cast<u32>(bytes), bufferUsage(link->Mapped_Vertex));
}

bool CCommonGLDriver::updateIndexHardwareBuffer(SHWBufferLink_opengl* link)
{
	const scene::IMeshBuffer* mb = link->MeshBuffer;
	const u64 bytes = static_cast<u64>(mb->getIndexCount()) * indexSize(mb->getIndexType());
	if (!mb->getIndices() || bytes > 0x7FFFFFFFu)
		return false;
	return uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, link->IndexBufferName, link->IndexBufferSize,
	                    mb->getIndices(), static_cast<u32>(bytes), bufferUsage(link->Mapped_Index));
}

void CCommonGLDriver::drawHardwareBuffer(SHWBufferLink* base)
{
	if (!base)
		return;
	auto* link = static_cast<SHWBufferLink_opengl*>(base);
	// The refresh has to come before the binds below, because uploadBuffer leaves its target bound
	// to 0.
	updateHardwareBuffer(link);
	link->LastUsed = 0;
	const scene::IMeshBuffer* mb = link->MeshBuffer;
	// The draw reads component views; over a buffer object their pointers
	// are taken relative to the first position.
	S3DVertexComponentArrays views;
	views.assign(const_cast<void*>(mb->getVertices()), mb->getVertexType());
	const void* indices = mb->getIndices();
	bool fromBufferObject = false;
	if (link->Mapped_Vertex != scene::EHM_NEVER)
	{
		glBindBuffer(GL_ARRAY_BUFFER, link->VertexBufferName);
		fromBufferObject = true;
	}
	if (link->Mapped_Index != scene::EHM_NEVER)
	{
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, link->IndexBufferName);
		// With an index buffer bound, GL takes the index pointer as a byte offset, so null means
		// the first index. IndexBufferBound tells the draw that the null is intended; without it,
		// a mesh with mirrored indices but client-side vertices would be skipped.
		indices = nullptr;
		IndexBufferBound = true;
	}
	drawVertexPrimitiveList(&views, indices, 0, mb->getVertexCount(), mb->getIndexCount() / 3,
	                        EVT_COMPONENT_ARRAYS, mb->getPrimitiveType(), mb->getIndexType(),
	                        fromBufferObject);
	// The flag and both bindings are undone, since later draws pass real client pointers that GL
	// would read as offsets into a buffer left bound.
	IndexBufferBound = false;
	if (link->Mapped_Vertex != scene::EHM_NEVER)
		glBindBuffer(GL_ARRAY_BUFFER, 0);
	if (link->Mapped_Index != scene::EHM_NEVER)
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCommonGLDriver::deleteHardwareBuffer(SHWBufferLink* base)
{
	if (!base)
		return;
	auto* link = static_cast<SHWBufferLink_opengl*>(base);
	GLuint name = 0;
	// The GL names are deleted and zeroed before the base class takes over the link.
	if (link->VertexBufferName)
	{
		name = link->VertexBufferName;
		glDeleteBuffers(1, &name);
		link->VertexBufferName = 0;
	}
	if (link->IndexBufferName)
	{
		name = link->IndexBufferName;
		glDeleteBuffers(1, &name);
		link->IndexBufferName = 0;
	}
	CNullDriver::deleteHardwareBuffer(link);
}

// --- Compile blocks ---

void CCommonGLDriver::beginCompile(ICompileData* data)
{
	// Pending geometry is flushed while the old batch still exists and CompileData is not yet set
	// to this block, so it does not end up in the new list.
	flush();
	SavedCompileBatching = getOption(EDO_BATCHING);
	setOption(EDO_BATCHING, true);
	CompileData = data;
	// No segment is open at the start; -1 makes the first recorded draw ask the list for one.
	CompileSegment = -1;
	releaseDynamicBatch(&SavedVertexBytes, &SavedIndexBytes);
	if (data)
		allocateDynamicBatch(data->VertexBytes, data->IndexBytes);
	// Far larger draws are batched inside a block than in a frame.
	SavedMaxBatchVertices = MaxBatchVertices;
	// The limit follows from the size of the batch just allocated, at 12 bytes a vertex: a vertex
	// buffer of 120000 bytes allows 10000. It must therefore come after the allocation.
	MaxBatchVertices = DynamicBatch->getVertexBufferSize() / 12;
	updateBatchVertexLimit();
}

void CCommonGLDriver::endCompile()
{
	// The last batch has to be flushed while CompileData is still set, or it would be drawn on the
	// screen instead of being stored in the list.
	flush();
	CompileData = nullptr;
	releaseDynamicBatch(nullptr, nullptr);
	allocateDynamicBatch(SavedVertexBytes, SavedIndexBytes);
	MaxBatchVertices = SavedMaxBatchVertices;
	updateBatchVertexLimit();
	setOption(EDO_BATCHING, SavedCompileBatching);
}

void CCommonGLDriver::recordCompiledDraw(u32 firstBatchVertex, u32 vertexCount, u32 firstIndex,
                                         u32 indexCount, IDriverBinding** binding)
{
	ICompiledBatchList* list = CompileData->BatchList;
	if (!list)
		return;
	// flush resets the segment to -1 after storing a batch, so the first draw that follows opens
	// the next segment.
	if (CompileSegment == -1)
		CompileSegment = list->newSegment(-1);
	// Ranges are half open: 24 vertices appended at 100 are stored as 100 to 124. Vertex numbers
	// are narrowed to 16 bits, so both ends must fit.
	CompileDraw =
	    list->addDraw(CompileSegment, static_cast<u16>(firstBatchVertex),
	                  static_cast<u16>(firstBatchVertex + vertexCount), firstIndex, firstIndex + indexCount);
	if (!binding)
		return;
	if (!*binding)
		*binding = createBinding();
	// A binding created by another driver type has a different layout, so it must not be cast and
	// is left as it is.
	if ((*binding)->getDriverType() != EDK_COMMON_GL)
		return;
	auto* b = static_cast<SBinding*>(*binding);
	b->BatchList = list;
	b->Segment = CompileSegment;
	b->Draw = CompileDraw;
}

// --- Bindings and process buffers ---

CCommonGLDriver::SBinding::~SBinding()
{
	releaseOwnedBuffer();
}

void CCommonGLDriver::SBinding::releaseOwnedBuffer()
{
	delete[] OwnedBuffer;
	OwnedBuffer = nullptr;
	// Clearing the range along with the memory keeps a later request from matching a buffer that
	// is gone.
	Start = End = Mask = Stride = 0;
}

u32 CCommonGLDriver::getProcessBuffer(u32 start, u32 end, u32 mask, E_PROCESS_BUFFER_TYPE kind,
                                      S3DVertexComponentArrays& views, IDriverBinding** binding,
                                      bool allowReallocation)
{
	// Only this layer's bindings are understood.
	SBinding* b = nullptr;
	if (binding && *binding)
	{
		if ((*binding)->getDriverType() != EDK_COMMON_GL)
			return EPBR_REFUSED;
		b = static_cast<SBinding*>(*binding);
	}

	if (kind == EPBT_HEAP)
	{
		// Temporary memory is refused for a binding that already has vertices of its own, whether
		// in an owned buffer or in a compiled batch.
		if (b && (b->OwnedBuffer || b->BatchList))
			return EPBR_REFUSED;
		if (start >= end || mask == 0)
			return EPBR_NOTHING;
		const u32 stride = detail::getStrides(mask, views);
		const u64 bytes = static_cast<u64>(end - start) * stride;
		void* memory = bytes <= 0x7FFFFFFFu ? allocProcessBuffer(static_cast<int>(bytes)) : nullptr;
		if (!memory)
			return EPBR_NOTHING;
		detail::assignPointers(static_cast<u8*>(memory), stride, mask, views);
		return EPBR_MEMORY;
	}
	if (kind != EPBT_BINDING)
		return EPBR_MEMORY;
	if (!binding)
		return EPBR_REFUSED;
	if (!b)
	{
		b = new SBinding(this);
		*binding = b;
	}

	if (b->BatchList)
	{
		// The binding's vertices are its draw in the compiled batch, changed in place.
		b->releaseOwnedBuffer();
		// The views are pointed straight into the stored batch, so writes change the compiled
		// geometry itself. This works for component arrays only.
		const scene::IMeshBuffer* batch = b->BatchList->getBatch(b->Segment);
		if (!batch || batch->getVertexType() != EVT_COMPONENT_ARRAYS)
			return EPBR_NOTHING;
		u16 first = 0;
		u16 endOfDraw = 0;
		b->BatchList->getDrawRange(b->Segment, b->Draw, &first, &endOfDraw);
		const auto* source = static_cast<const S3DVertexComponentArrays*>(batch->getVertices());
		const auto at = [first](const S3DVertexComponentArrays::SComponent& from,
		                        S3DVertexComponentArrays::SComponent& to)
		{
			to.Type = from.Type;
			to.Stride = from.Stride;
			// The pointer moves to the draw's first vertex: with a stride of 36 and first 100 it
			// lies 3600 bytes in. A component the batch lacks stays null.
			to.Pointer = from.Pointer ? static_cast<u8*>(from.Pointer) + static_cast<u64>(from.Stride) * first
			                          : nullptr;
		};
		if (mask & EVC_POSITION)
			at(source->Position, views.Position);
		if (mask & EVC_NORMAL)
			at(source->Normal, views.Normal);
		if (mask & EVC_COLOR)
			at(source->Color, views.Color);
		for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
			if (mask & (u32(EVC_TEXCOORD0) << i))
				at(source->TexCoord[i], views.TexCoord[i]);
		return EPBR_COMPILED;
	}

	// The same range and mask reuse the memory and its contents; only the views are filled in
	// again.
	if (b->OwnedBuffer && b->Start == start && b->End == end && b->Mask == mask)
	{
		b->Stride = detail::getStrides(mask, views);
		detail::assignPointers(b->OwnedBuffer, b->Stride, mask, views);
		return EPBR_MEMORY;
	}
	// The caller can tell a buffer with another range or mask (EPBR_OTHER_LAYOUT) from having no
	// buffer at all (EPBR_REFUSED).
	if (!allowReallocation)
		return b->OwnedBuffer ? EPBR_OTHER_LAYOUT : EPBR_REFUSED;

	// The old memory goes first, and its vertices are not carried over to the new layout.
	b->releaseOwnedBuffer();
	b->Start = start;
	b->End = end;
	b->Mask = mask;
	if (start >= end || mask == 0)
		return EPBR_NOTHING;
	const u32 stride = detail::getStrides(mask, views);
	b->Stride = stride;
	b->OwnedBuffer = new (EMH_DEFAULT) u8[static_cast<u64>(end - start) * stride];
	detail::assignPointers(b->OwnedBuffer, stride, mask, views);
	return EPBR_MEMORY;
}

void CCommonGLDriver::releaseProcessBuffer(E_PROCESS_BUFFER_TYPE kind, void* buffer, u32, u32)
{
	if (!buffer)
		return;
	if (kind == EPBT_HEAP)
		zov::releaseProcessBuffer(buffer);
	else if (kind == EPBT_BINDING)
	{
		// For this kind the pointer is the binding itself, not the vertex memory, and must have
		// been passed as an IDriverBinding. The binding survives and just loses its owned buffer.
		auto* binding = static_cast<IDriverBinding*>(buffer);
		if (binding->getDriverType() == EDK_COMMON_GL)
			static_cast<SBinding*>(binding)->releaseOwnedBuffer();
	}
}
} // namespace zov::video
