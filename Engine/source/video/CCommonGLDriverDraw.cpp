/*
 * Collects small triangle draws in a dynamic batch and sends everything else to GL through
 * fixed-function vertex arrays. The drawVertexPrimitiveList overload with a binding decides
 * between the two; the one with a bool does the actual draw, calling setupArrays, then
 * drawPrimitives, then undoing the matrices pushed for quantised data. flush feeds the batch back
 * through the direct path, or hands it to the compiled list inside a compile block. The 2D
 * functions set a texture and then reduce their work to one quad in shared members. EnabledArrays
 * mirrors the GL client state between draws, so code that toggles arrays must keep it up to date.
 */
#include "video/CCommonGLDriver.h"

#include "CommonGLCalls.h"
#include "os/Printer.h"
#include "scene/CBatchBuffer.h"
#include "scene/IMeshBuffer.h"
#include "video/CCommonGLDriverShared.h"
#include "video/ICompiledBatchList.h"
#include "video/ProcessBufferHeap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The GL ES driver's drawing: the batch flush, vertex arrays, primitives,
// 2D drawing and software texture generation.
namespace zov::video
{
using namespace gldriver;

namespace
{
// Indices of the two triangles of a 2D quad over QuadVertices (0 lower
// right, 1 upper right, 2 lower left, 3 upper left).
const u16 QuadIndices[6] = {2, 3, 0, 0, 3, 1};

void loadVertexColor(SColor c)
{
	// Sets GL's current colour, which applies to vertices while the colour array is disabled.
	glColor4ub(static_cast<GLubyte>(c.getRed()), static_cast<GLubyte>(c.getGreen()),
	           static_cast<GLubyte>(c.getBlue()), static_cast<GLubyte>(c.getAlpha()));
}

GLenum componentType(u32 type)
{
	switch (type)
	{
	case ECT_BYTE:
		return GL_BYTE;
	case ECT_UNSIGNED_BYTE:
		return GL_UNSIGNED_BYTE;
	case ECT_SHORT:
		return GL_SHORT;
	case ECT_UNSIGNED_SHORT:
		return GL_UNSIGNED_SHORT;
	default:
		return GL_FLOAT;
	}
}

GLenum indexType(E_INDEX_TYPE type)
{
	return type == EIT_32BIT ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
}
} // namespace

// --- Drawing ---

void CCommonGLDriver::flush()
{
	if (!DynamicBatch || DynamicBatch->getIndexCount() == 0)
		return;
	if (CompileData)
	{
		// Inside a compile block the batch goes to the list instead of the screen.
		ICompiledBatchList* list = CompileData->BatchList;
		// The list receives its own copy because the dynamic batch is reset and reused right
		// after. The local reference is dropped once the copy is stored, and -1 makes the next
		// recorded draw open a new segment.
		if (list && list->wantsBatch(CompileSegment))
		{
			auto* copy = new scene::CBatchBuffer(DynamicBatch);
			list->storeBatch(CompileSegment, copy);
			copy->drop();
			CompileSegment = -1;
		}
		// The batch is emptied even when the list does not want it, so its geometry never reaches
		// the screen.
		DynamicBatch->reset();
		return;
	}
	FlushingBatch = true;
	// With batching off the batch goes through the direct draw.
	const bool batching = Options.getOption(EDO_BATCHING);
	// Switching the option off is what prevents recursion: drawMeshBuffer would otherwise try to
	// append the batch to itself or call flush again.
	if (batching)
		Options.setOption(EDO_BATCHING, false);
	drawMeshBuffer(DynamicBatch);
	// The batch can be emptied only after the draw, which reads its vertices and indices.
	DynamicBatch->reset();
	if (batching)
		Options.setOption(EDO_BATCHING, true);
	FlushingBatch = false;
}

void CCommonGLDriver::drawMeshBuffer(const scene::IMeshBuffer* mb)
{
	if (!mb)
		return;
	// Inside a compile block the buffer object is bypassed, since the geometry has to pass through
	// the batch to be recorded.
	if (!CompileData)
	{
		if (SHWBufferLink* link = getBufferLink(mb))
		{
			drawHardwareBuffer(link);
			return;
		}
	}
	auto* buffer = const_cast<scene::IMeshBuffer*>(mb);
	drawVertexPrimitiveList(mb->getVertices(), mb->getIndices(), mb->getVertexIndexStart(),
	                        mb->getVertexIndexEnd(), mb->getIndexCount() / 3, mb->getVertexType(),
	                        mb->getPrimitiveType(), mb->getIndexType(), buffer->getDriverBindingAddress());
	// This comes after the draw because recordCompiledDraw sets the segment and draw number used
	// here.
	if (CompileData && CompileData->BatchList)
		CompileData->BatchList->setDrawSource(CompileSegment, CompileDraw, &mb);
}

void CCommonGLDriver::drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart,
                                              u32 vertexEnd, u32 primitiveCount, E_VERTEX_TYPE vType,
                                              scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType,
                                              IDriverBinding** binding)
{
	const u32 vertexCount = vertexEnd - vertexStart;
	// Only triangle lists, strips and fans with 16-bit indices and fewer vertices than
	// BatchVertexLimit are batched. Other draws go on to the direct path.
	bool batchable = getOption(EDO_BATCHING) &&
	                 (pType == scene::EPT_TRIANGLE_STRIP || pType == scene::EPT_TRIANGLE_FAN ||
	                  pType == scene::EPT_TRIANGLES) &&
	                 iType == EIT_16BIT && vertexCount < BatchVertexLimit && vertices;
	if (batchable)
	{
		// The batch stores separate triangles, so a strip of 4 triangles takes 12 indices here
		// although it came with 6.
		const u32 indexCount = 3u * primitiveCount;
		if (!DynamicBatch->hasRoomFor(vertexCount, indexCount))
			flush();
		// What does not fit an empty batch either (many triangles over few
		// vertices, or no batch memory outside a scene) is drawn directly.
		batchable = DynamicBatch->hasRoomFor(vertexCount, indexCount);
	}

	if (batchable)
	{
		const S3DVertexComponentArrays* source = static_cast<const S3DVertexComponentArrays*>(vertices);
		// Records with a fixed vertex layout are first turned into component views, the form the
		// batch appends. Their converted colours are temporary and are released once the append is
		// done.
		if (vType != EVT_COMPONENT_ARRAYS)
		{
			convertVertexType(vertices, vertexStart, vertexEnd, vType);
			source = &ConvertedComponents;
		}
		u32 firstIndex = 0;
		if (indices)
			firstIndex = DynamicBatch->append(static_cast<const u16*>(indices), static_cast<u16>(vertexStart),
			                                  primitiveCount, pType);
		const u32 firstVertex =
		    DynamicBatch->append(*source, static_cast<u16>(vertexStart), static_cast<u16>(vertexEnd));
		releaseConvertedColors();
		// The positions returned by the two appends tell the compiled list where this draw lies in
		// the batch.
		if (CompileData)
			recordCompiledDraw(firstVertex, vertexCount, firstIndex, 3u * primitiveCount, binding);
		return;
	}
	// A compile block keeps batched geometry only.
	if (CompileData)
		return;

	// Earlier batched geometry is drawn first to keep the order of submission;
	// EDO_NO_FLUSH_BEFORE_DIRECT gives up that order.
	if (getOption(EDO_BATCHING) && !getOption(EDO_NO_FLUSH_BEFORE_DIRECT))
		flush();
	drawVertexPrimitiveList(vertices, indices, vertexStart, vertexEnd, primitiveCount, vType, pType, iType,
	                        false);
}

void CCommonGLDriver::drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart,
                                              u32 vertexEnd, u32 primitiveCount, E_VERTEX_TYPE vType,
                                              scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType,
                                              bool fromBufferObject)
{
	// The matrices are applied before the early exits, so pending changes reach GL even when
	// nothing is drawn.
	applyMatricesChanges(ResetRenderStates);
	if (vertexStart == vertexEnd || primitiveCount == 0 || !checkPrimitiveCount(primitiveCount))
		return;
	// Points are drawn by vertex range, so they are the one case that needs neither indices nor an
	// index buffer.
	const bool pointPrimitive = pType == scene::EPT_POINTS || pType == scene::EPT_POINT_SPRITES;
	// Nothing to read the primitives from.
	if (!vertices || (!indices && !fromBufferObject && !IndexBufferBound && !pointPrimitive))
		return;
	if (iType == EIT_32BIT && !queryOpenGLFeature(ZOV_OES_element_index_uint))
	{
		os::Printer::log("32-bit indices are not supported by this GL context.", ELL_ERROR);
		return;
	}

	CNullDriver::drawVertexPrimitiveList(vertices, indices, vertexStart, vertexEnd, primitiveCount, vType,
	                                     pType, iType, nullptr);

	// Engine vertex records become component views (also in 2D mode).
	const S3DVertexComponentArrays* components = static_cast<const S3DVertexComponentArrays*>(vertices);
	// Vertices in a buffer object already arrive as component views, and their colours could not
	// be replaced by client memory in the same draw.
	if (vType != EVT_COMPONENT_ARRAYS && !fromBufferObject)
	{
		convertVertexType(vertices, vertexStart, vertexEnd, vType);
		components = &ConvertedComponents;
	}
	if (RenderMode == ERM_2D)
	{
		// The draw is moved from the 3D counter to the 2D one.
		++DrawCalls2D;
		--DrawCalls;
		setRenderStates2DMode();
	}
	else
		setRenderStates3DMode();

	// The material of the dynamic batch decides which components are sent, also for draws that
	// bypass the batch.
	u32 mask = DynamicBatch->getVertexComponentMask();
	if (pointPrimitive)
		mask &= ~0xF2u;

	// Stages whose coordinates the material renderer wants generated.
	void* texGenBuffers[MATERIAL_MAX_TEXTURES] = {};
	S3DVertexComponentArrays generated;
	if (TexGenMask && !fromBufferObject)
	{
		// The views are copied so that the generated coordinates do not overwrite the caller's own
		// views.
		generated = *components;
		softTexGen(TexGenMask, texGenBuffers, &generated, vertexStart, vertexEnd);
		components = &generated;
	}

	bool textureMatrixModeUsed = false;
	// The returned mask lacks the components that were missing or replaced by a constant. The
	// clean-up below depends on it, as those sets had no matrix pushed.
	mask = setupArrays(mask, components, fromBufferObject, &textureMatrixModeUsed);

	drawPrimitives(indices, vertexStart, vertexEnd, primitiveCount, pType, iType);
	// GL has read the client arrays by the time the draw call returns, so the generated
	// coordinates can be released now.
	for (void* buffer : texGenBuffers)
		if (buffer)
			zov::releaseProcessBuffer(buffer);

	// Undo the dequantisation matrices of setupArrays.
	for (u32 set = 0; set < VERTEX_TEXCOORD_SETS; ++set)
	{
		// One pop answers each push made for a quantised set. The matrix mode is still GL_TEXTURE
		// here, so the active unit selects the stack.
		if ((mask & (u32(EVC_TEXCOORD0) << set)) && components->TexCoord[set].Type != ECT_FLOAT)
		{
			glActiveTexture(GL_TEXTURE0 + set);
			glClientActiveTexture(GL_TEXTURE0 + set);
			glPopMatrix();
		}
	}
	// The mode must be back at GL_MODELVIEW before the position matrix is popped, or the pop would
	// hit a texture stack.
	if (textureMatrixModeUsed)
		glMatrixMode(GL_MODELVIEW);
	if (components->Position.Type != ECT_FLOAT)
		glPopMatrix();

	// The next draw compares its mask with this one and changes just the client states that
	// differ.
	EnabledArrays = mask;
	releaseConvertedColors();
}

// Maps an engine primitive type to GL draws. The count is in primitives and each case derives its
// own number of indices. Wireframe wins over point cloud when both flags are set, and the types GL
// ES lacks, such as quads, are built from strips, fans or loops.
void CCommonGLDriver::drawPrimitives(const void* indices, u32 vertexStart, u32 vertexEnd, u32 count,
                                     scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType)
{
	const SMaterial& material = DynamicBatch->getMaterial();
	const bool wireframe = (material.getFlags() & EMF_WIREFRAME) != 0;
	const bool pointCloud = !wireframe && (material.getFlags() & EMF_POINT_CLOUD) != 0;
	const GLenum t = indexType(iType);
	const u32 size = indexSize(iType);
	const u8* idx = static_cast<const u8*>(indices);
	// Gives the address of index i: with 16-bit indices, index 3 lies 6 bytes in. With a bound
	// index buffer and null indices the result is that byte offset.
	const auto at = [idx, size](u32 i) { return idx + std::size_t(i) * size; };
	// Index i as a value, read in the draw's own index width.
	const auto value = [idx, iType](u32 i) -> u32
	{
		if (iType == EIT_32BIT)
		{
			u32 v;
			std::memcpy(&v, idx + std::size_t(i) * 4u, 4);
			return v;
		}
		u16 v;
		std::memcpy(&v, idx + std::size_t(i) * 2u, 2);
		return v;
	};
	// Draws a few indices copied into a temporary of the draw's index width.
	const auto drawCopied = [iType](GLenum mode, const u32* values, u32 n)
	{
		if (iType == EIT_32BIT)
			gl::drawElements(mode, static_cast<GLsizei>(n), GL_UNSIGNED_INT, values);
		else
		{
			u16 shorts[4];
			for (u32 i = 0; i < n; ++i)
				shorts[i] = static_cast<u16>(values[i]);
			gl::drawElements(mode, static_cast<GLsizei>(n), GL_UNSIGNED_SHORT, shorts);
		}
	};

	switch (pType)
	{
	case scene::EPT_POINTS:
	case scene::EPT_POINT_SPRITES:
	{
		const bool sprites = pType == scene::EPT_POINT_SPRITES && (queryOpenGLFeature(ZOV_ARB_point_sprite) ||
		                                                           queryOpenGLFeature(ZOV_OES_point_sprite));
		if (sprites)
		{
			glEnable(GL_POINT_SPRITE_OES);
			glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, 1.f);
		}
		glPointParameterf(GL_POINT_FADE_THRESHOLD_SIZE, 60.f);
		glPointSize(material.getThickness());
		// The points start at the first vertex of the draw and stay within it.
		const u32 points = std::min(count, vertexEnd - vertexStart);
		gl::drawArrays(GL_POINTS, static_cast<GLint>(vertexStart), static_cast<GLsizei>(points));
		if (sprites)
		{
			// The replacement of coordinates is switched off again so that it does not leak into
			// later draws.
			glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, 0.f);
			glDisable(GL_POINT_SPRITE_OES);
		}
		break;
	}
	case scene::EPT_LINE_STRIP:
		// A strip of 5 lines has 6 indices. A closed loop needs no extra one, because its last
		// line returns to the first index.
		gl::drawElements(GL_LINE_STRIP, static_cast<GLsizei>(count + 1), t, indices);
		break;
	case scene::EPT_LINE_LOOP:
		gl::drawElements(GL_LINE_LOOP, static_cast<GLsizei>(count), t, indices);
		break;
	case scene::EPT_LINES:
		gl::drawElements(GL_LINES, static_cast<GLsizei>(2 * count), t, indices);
		break;
	case scene::EPT_TRIANGLE_STRIP:
		// Triangle k of a strip uses indices k to k + 2, so each triangle is outlined by its own
		// loop.
		if (wireframe)
			for (u32 k = 0; k < count; ++k)
				gl::drawElements(GL_LINE_LOOP, 3, t, at(k));
		else
			gl::drawElements(pointCloud ? GL_POINTS : GL_TRIANGLE_STRIP, static_cast<GLsizei>(count + 2), t,
			                 indices);
		break;
	case scene::EPT_TRIANGLE_FAN:
		if (wireframe)
		{
			// The loop draws the rim and the two outer spokes, and the lines add the inner ones.
			// With 4 triangles there are 6 indices, the loop covers 0-1 and 5-0, and i runs from 2
			// to 4.
			gl::drawElements(GL_LINE_LOOP, static_cast<GLsizei>(count + 2), t, indices);
			for (u32 i = 2; i <= count; ++i)
			{
				const u32 pair[2] = {value(0), value(i)};
				drawCopied(GL_LINES, pair, 2);
			}
		}
		else
			gl::drawElements(pointCloud ? GL_POINTS : GL_TRIANGLE_FAN, static_cast<GLsizei>(count + 2), t,
			                 indices);
		break;
	case scene::EPT_TRIANGLES:
		if (wireframe)
			for (u32 k = 0; k < count; ++k)
				gl::drawElements(GL_LINE_LOOP, 3, t, at(3 * k));
		else
			gl::drawElements(pointCloud ? GL_POINTS : GL_TRIANGLES, static_cast<GLsizei>(3 * count), t,
			                 indices);
		break;
	case scene::EPT_QUAD_STRIP:
		if (wireframe)
			for (u32 k = 0; k < count; ++k)
			{
				// Strip corners come in pairs, so the last two are swapped to walk around the
				// edge: quad 0 is 0, 1, 3, 2. Without the swap the outline would cross itself.
				const u32 quad[4] = {value(2 * k), value(2 * k + 1), value(2 * k + 3), value(2 * k + 2)};
				drawCopied(GL_LINE_LOOP, quad, 4);
			}
		else
			gl::drawElements(pointCloud ? GL_POINTS : GL_TRIANGLE_STRIP,
			                 static_cast<GLsizei>(2 * (count + 1)), t, indices);
		break;
	case scene::EPT_QUADS:
		if (pointCloud)
			gl::drawElements(GL_POINTS, static_cast<GLsizei>(4 * count), t, indices);
		else
			for (u32 k = 0; k < count; ++k)
				gl::drawElements(wireframe ? GL_LINE_LOOP : GL_TRIANGLE_FAN, 4, t, at(4 * k));
		break;
	case scene::EPT_POLYGON:
		// Here the count is the number of corners of a single polygon, not a number of primitives.
		gl::drawElements(wireframe ? GL_LINE_LOOP : (pointCloud ? GL_POINTS : GL_TRIANGLE_FAN),
		                 static_cast<GLsizei>(count), t, indices);
		break;
	default:
		break;
	}
}

// Builds component views over fixed vertex records in ConvertedComponents. Positions and the other
// parts still point into the caller's memory, which must stay valid until the draw, while colours
// are copied into a process buffer held by ConvertedColors. One conversion can be live at a time:
// the next one releases the colours of the last.
bool CCommonGLDriver::convertVertexType(const void* vertices, u32 first, u32 end, E_VERTEX_TYPE type)
{
	ConvertedComponents.assign(const_cast<void*>(vertices), type);
	if (type == EVT_COMPONENT_ARRAYS)
		return true;
	// Indexed by vertex number, so entries below `first` stay unused.
	void* colors = allocProcessBuffer(static_cast<int>(end * 4u));
	releaseConvertedColors();
	ConvertedColors = colors;
	if (!colors)
	{
		os::Printer::log("color buffer too large", ELL_ERROR);
		return false;
	}
	const u32 stride = ConvertedComponents.Position.Stride;
	const u8* source = static_cast<const u8*>(vertices);
	u8* out = static_cast<u8*>(colors);
	// The colour sits 24 bytes into every vertex record.
	for (u32 i = first; i < end; ++i)
		std::memcpy(out + i * 4u, source + std::size_t(i) * stride + 24u, 4);
	ConvertedComponents.Color.Type = ECT_UNSIGNED_BYTE;
	ConvertedComponents.Color.Pointer = colors;
	ConvertedComponents.Color.Stride = 4;
	return true;
}

void CCommonGLDriver::releaseConvertedColors()
{
	if (ConvertedColors)
	{
		zov::releaseProcessBuffer(ConvertedColors);
		// Null marks the colours as released, so repeated calls do nothing.
		ConvertedColors = nullptr;
	}
}

// Points GL at the component arrays and returns the mask of those really enabled. EnabledArrays
// still describes the previous draw here; the caller stores the new mask afterwards. Matrices
// pushed for quantised components, and the GL_TEXTURE matrix mode if it was needed, are left for
// the caller to undo.
u32 CCommonGLDriver::setupArrays(u32 mask, const S3DVertexComponentArrays* v, bool fromBufferObject,
                                 bool* textureMatrixModeUsed)
{
	const u32 changed = mask ^ EnabledArrays;
	S3DVertexComponentArrays offsets;
	if (fromBufferObject)
	{
		// Buffer objects take offsets from the start of the vertex data.
		offsets = *v;
		// Addresses become distances from the first position: a normal stored 12 bytes after it
		// gets offset 12. This relies on the components being interleaved in the one uploaded
		// array.
		const u8* base = static_cast<const u8*>(v->Position.Pointer);
		const auto rebase = [base](void*& p)
		{
			if (p)
				p = reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<const u8*>(p) - base));
		};
		offsets.Position.Pointer = nullptr;
		if (mask & EVC_NORMAL)
			rebase(offsets.Normal.Pointer);
		if (mask & EVC_COLOR)
			rebase(offsets.Color.Pointer);
		for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
			if (mask & (u32(EVC_TEXCOORD0) << i))
				rebase(offsets.TexCoord[i].Pointer);
		v = &offsets;
	}

	if (v->Position.Type != ECT_FLOAT)
	{
		// Quantised positions: value * scale + offset.
		glPushMatrix();
		// The matrix is in column order, with the offset in the last column. A stored 100 with
		// scale 0.5 and offset 10 becomes 60.
		const GLfloat m[16] = {v->PositionScale[0],
		                       0.f,
		                       0.f,
		                       0.f,
		                       0.f,
		                       v->PositionScale[1],
		                       0.f,
		                       0.f,
		                       0.f,
		                       0.f,
		                       v->PositionScale[2],
		                       0.f,
		                       v->PositionOffset[0],
		                       v->PositionOffset[1],
		                       v->PositionOffset[2],
		                       1.f};
		glMultMatrixf(m);
	}
	glVertexPointer(3, componentType(v->Position.Type), static_cast<GLsizei>(v->Position.Stride),
	                v->Position.Pointer);

	if (mask & EVC_NORMAL)
	{
		// Over a buffer object a null pointer is the valid offset 0, so it cannot be taken as a
		// missing component.
		if (v->Normal.Pointer || fromBufferObject)
		{
			if (!(EnabledArrays & EVC_NORMAL))
				glEnableClientState(GL_NORMAL_ARRAY);
			glNormalPointer(componentType(v->Normal.Type), static_cast<GLsizei>(v->Normal.Stride),
			                v->Normal.Pointer);
		}
		else
		{
			os::Printer::log("missing normal component", ELL_WARNING);
			if (EnabledArrays & EVC_NORMAL)
				glDisableClientState(GL_NORMAL_ARRAY);
			// A constant normal stands in for the missing array, and the cleared bit records that
			// the array is off.
			glNormal3f(0.f, 0.f, 1.f);
			mask &= ~u32(EVC_NORMAL);
		}
	}
	else if (EnabledArrays & EVC_NORMAL)
		glDisableClientState(GL_NORMAL_ARRAY);

	bool textureMode = false;
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
	{
		const u32 bit = u32(EVC_TEXCOORD0) << i;
		// Units that are neither needed now nor enabled by the last draw are skipped.
		if (!((mask | changed) & bit))
			continue;
		glClientActiveTexture(GL_TEXTURE0 + i);
		if (mask & bit)
		{
			const auto& t = v->TexCoord[i];
			if (!t.Pointer && !fromBufferObject)
			{
				os::Printer::log("missing tex coord component", ELL_WARNING);
				if (EnabledArrays & bit)
					glDisableClientState(GL_TEXTURE_COORD_ARRAY);
				// With the bit cleared and no matrix pushed for this set, the caller will not pop
				// one either.
				mask &= ~bit;
				continue;
			}
			if (!(EnabledArrays & bit))
				glEnableClientState(GL_TEXTURE_COORD_ARRAY);
			if (t.Type != ECT_FLOAT)
			{
				// The mode is switched once, at the first quantised set, and stays on GL_TEXTURE
				// for the sets that follow.
				if (!textureMode)
				{
					glMatrixMode(GL_TEXTURE);
					textureMode = true;
				}
				// The texture matrix stack belongs to the server-side unit.
				glActiveTexture(GL_TEXTURE0 + i);
				glPushMatrix();
				// Same principle as for positions, on two coordinates: a stored 512 with scale
				// 1/1024 and offset 0.25 becomes 0.75.
				const GLfloat m[16] = {t.Scale[0], 0.f, 0.f, 0.f, 0.f,         t.Scale[1],  0.f, 0.f,
				                       0.f,        0.f, 1.f, 0.f, t.Offset[0], t.Offset[1], 0.f, 1.f};
				glMultMatrixf(m);
			}
			glTexCoordPointer(2, componentType(t.Type), static_cast<GLsizei>(t.Stride), t.Pointer);
		}
		else if (EnabledArrays & bit)
			glDisableClientState(GL_TEXTURE_COORD_ARRAY);
	}
	*textureMatrixModeUsed = textureMode;

	if (mask & EVC_COLOR)
	{
		const SMaterial& material = DynamicBatch->getMaterial();
		const bool lit = material.getFlag(EMF_LIGHTING) && !(material.getHashValue() & 1u);
		if ((!v->Color.Pointer && !fromBufferObject) || lit)
		{
			// The vertex colours are not used: the material's diffuse colour is.
			if (EnabledArrays & EVC_COLOR)
				glDisableClientState(GL_COLOR_ARRAY);
			loadVertexColor(material.getDiffuseColor());
			// Clearing the bit makes the caller record the colour array as disabled, which matches
			// the GL state.
			mask &= ~u32(EVC_COLOR);
		}
		else
		{
			if (!(EnabledArrays & EVC_COLOR))
				glEnableClientState(GL_COLOR_ARRAY);
			glColor4ub(255, 255, 255, 255);
			glColorPointer(4, componentType(v->Color.Type), static_cast<GLsizei>(v->Color.Stride),
			               v->Color.Pointer);
		}
	}
	else if (EnabledArrays & EVC_COLOR)
		glDisableClientState(GL_COLOR_ARRAY);

	return mask;
}

// Toggles the normal, colour and texture coordinate arrays without setting pointers. Callers that
// supply positions alone use it to turn off arrays whose pointers from earlier draws may no longer
// be valid.
void CCommonGLDriver::setupArrayEnables(u32 mask)
{
	if (mask == EnabledArrays)
		return;
	const u32 changed = mask ^ EnabledArrays;
	if (changed & EVC_NORMAL)
	{
		if (mask & EVC_NORMAL)
			glEnableClientState(GL_NORMAL_ARRAY);
		else
			glDisableClientState(GL_NORMAL_ARRAY);
	}
	if (changed & EVC_COLOR)
	{
		if (mask & EVC_COLOR)
			glEnableClientState(GL_COLOR_ARRAY);
		else
			glDisableClientState(GL_COLOR_ARRAY);
	}
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
	{
		const u32 bit = u32(EVC_TEXCOORD0) << i;
		if (!(changed & bit))
			continue;
		// The texture coordinate state belongs to the client-active unit, so the unit is selected
		// before the toggle.
		glClientActiveTexture(GL_TEXTURE0 + i);
		if (mask & bit)
			glEnableClientState(GL_TEXTURE_COORD_ARRAY);
		else
			glDisableClientState(GL_TEXTURE_COORD_ARRAY);
	}
	EnabledArrays = mask;
}

// --- 2D drawing ---

void CCommonGLDriver::drawQuads(const core::rect<s32>& dest, const core::rect<f32>& tc, const SColor* colors)
{
	const f32 left = static_cast<f32>(dest.UpperLeftCorner.X);
	const f32 top = static_cast<f32>(dest.UpperLeftCorner.Y);
	const f32 right = static_cast<f32>(dest.LowerRightCorner.X);
	const f32 bottom = static_cast<f32>(dest.LowerRightCorner.Y);
	// The colours run upper left, lower left, lower right, upper right, which differs from the
	// order of the vertices; hence the crossed numbers.
	QuadVertices[0] = {right, bottom, 0.f, tc.LowerRightCorner.X, tc.LowerRightCorner.Y, colors[2]};
	QuadVertices[1] = {right, top, 0.f, tc.LowerRightCorner.X, tc.UpperLeftCorner.Y, colors[3]};
	QuadVertices[2] = {left, bottom, 0.f, tc.UpperLeftCorner.X, tc.LowerRightCorner.Y, colors[1]};
	QuadVertices[3] = {left, top, 0.f, tc.UpperLeftCorner.X, tc.UpperLeftCorner.Y, colors[0]};
	// The cast names the overload that takes a binding, so quads can be batched. The 4 vertices
	// form 2 triangles.
	drawVertexPrimitiveList(&QuadComponents, QuadIndices, 0, 4, 2, EVT_COMPONENT_ARRAYS, scene::EPT_TRIANGLES,
	                        EIT_16BIT, static_cast<IDriverBinding**>(nullptr));
}

// The common end of the 2D functions. It takes the texture from the batch's material, so
// set2DTexture must have been called before it. Null colours mean opaque white.
void CCommonGLDriver::draw2DRectangle(const core::rect<s32>& destRect, const core::rect<s32>& sourceRect,
                                      const SColor* colors, const core::rect<s32>* clipRect)
{
	const SColor white[4] = {SColor(0xFFFFFFFF), SColor(0xFFFFFFFF), SColor(0xFFFFFFFF), SColor(0xFFFFFFFF)};
	if (!colors)
		colors = white;
	core::rect<s32> dest = destRect;
	core::rect<f32> tc(0.f, 0.f, 0.f, 0.f);
	const ITexture* texture = DynamicBatch->getMaterial().getTexture(0);
	if (texture)
	{
		const core::dimension2d<s32>& size = texture->getOriginalSize();
		// Pixel coordinates are scaled by the original texture size: 64 to 128 on a width of 256
		// gives 0.25 to 0.5. A zero size gives 0 instead of a division by zero.
		const f32 invW = size.Width ? 1.f / static_cast<f32>(size.Width) : 0.f;
		const f32 invH = size.Height ? 1.f / static_cast<f32>(size.Height) : 0.f;
		tc = core::rect<f32>(sourceRect.UpperLeftCorner.X * invW, sourceRect.UpperLeftCorner.Y * invH,
		                     sourceRect.LowerRightCorner.X * invW, sourceRect.LowerRightCorner.Y * invH);
		if (texture->isRenderTarget())
		{
			// A render target is stored the other way up, so V is mirrored: 0.25 becomes 0.75.
			tc.UpperLeftCorner.Y = 1.f - tc.UpperLeftCorner.Y;
			tc.LowerRightCorner.Y = 1.f - tc.LowerRightCorner.Y;
		}
		// The texture coordinates are passed along with the rectangle so that both can be trimmed
		// together. When nothing is left, nothing is drawn.
		if (clipRect && !clip(dest, tc, *clipRect, nullptr))
			return;
	}
	else if (clipRect)
	{
		// An empty result is still drawn, as a degenerate quad.
		const s32 right = std::min(dest.LowerRightCorner.X, clipRect->LowerRightCorner.X);
		const s32 bottom = std::min(dest.LowerRightCorner.Y, clipRect->LowerRightCorner.Y);
		// Left is held at or below right so the rectangle cannot turn inside out. A rectangle from
		// 0 to 50 against a clip from 60 to 100 gives left 50 and right 50.
		const s32 left = std::min(std::max(dest.UpperLeftCorner.X, clipRect->UpperLeftCorner.X), right);
		const s32 top = std::min(std::max(dest.UpperLeftCorner.Y, clipRect->UpperLeftCorner.Y), bottom);
		dest = core::rect<s32>(left, top, right, bottom);
	}
	drawQuads(dest, tc, colors);
}

void CCommonGLDriver::draw2DImage(const ITexture* texture, const core::rect<s32>& destRect,
                                  const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect,
                                  const SColor* colors, bool useAlphaChannelOfTexture)
{
	if (!texture)
		return;
	set2DTexture(texture, useAlphaChannelOfTexture);
	draw2DRectangle(destRect, sourceRect, colors, clipRect);
}

void CCommonGLDriver::draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos,
                                  const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect,
                                  SColor color, bool useAlphaChannelOfTexture)
{
	set2DTexture(texture, useAlphaChannelOfTexture);
	// A source given right to left still yields a positive size on the screen: 64 to 0 makes a
	// width of 64, while the texture coordinates keep their direction and mirror the image.
	const s32 w = std::abs(sourceRect.LowerRightCorner.X - sourceRect.UpperLeftCorner.X);
	const s32 h = std::abs(sourceRect.LowerRightCorner.Y - sourceRect.UpperLeftCorner.Y);
	const core::rect<s32> dest(destPos.X, destPos.Y, destPos.X + w, destPos.Y + h);
	const SColor colors[4] = {color, color, color, color};
	draw2DRectangle(dest, sourceRect, colors, clipRect);
}

// Draws a row of pieces from one texture, side by side. An index out of range or an inverted
// source rectangle ends the row there; pieces already drawn remain.
void CCommonGLDriver::draw2DImage(const ITexture* texture, const core::position2d<s32>& pos,
                                  const core::array<core::rect<s32>>& sourceRects,
                                  const core::array<s32>& indices, const core::rect<s32>* clipRect,
                                  SColor color, bool useAlphaChannelOfTexture)
{
	if (!texture)
		return;
	set2DTexture(texture, useAlphaChannelOfTexture);
	const SColor colors[4] = {color, color, color, color};
	s32 x = pos.X;
	for (u32 i = 0; i < indices.size(); ++i)
	{
		const s32 index = indices[i];
		if (index < 0 || static_cast<u32>(index) >= sourceRects.size())
			break;
		const core::rect<s32>& src = sourceRects[static_cast<u32>(index)];
		if (src.LowerRightCorner.X < src.UpperLeftCorner.X || src.LowerRightCorner.Y < src.UpperLeftCorner.Y)
			break;
		const s32 w = src.LowerRightCorner.X - src.UpperLeftCorner.X;
		const s32 h = src.LowerRightCorner.Y - src.UpperLeftCorner.Y;
		draw2DRectangle(core::rect<s32>(x, pos.Y, x + w, pos.Y + h), src, colors, clipRect);
		// The position advances even when a piece was clipped away. Starting at 100, widths of 10
		// and 12 put the pieces at 100 and 110 and leave 122 for the next.
		x += w;
	}
}

void CCommonGLDriver::draw2DRectangle(SColor color, const core::rect<s32>& pos, const core::rect<s32>* clip)
{
	set2DTexture(nullptr, false);
	const SColor colors[4] = {color, color, color, color};
	// Without a texture the source rectangle is not read, so an empty one will do.
	draw2DRectangle(pos, core::rect<s32>(0, 0, 0, 0), colors, clip);
}

void CCommonGLDriver::draw2DRectangle(const core::rect<s32>& pos, SColor first, SColor second, SColor third,
                                      SColor fourth, const core::rect<s32>* clip)
{
	set2DTexture(nullptr, false);
	// The last two are swapped to suit drawQuads: first is upper left, second lower left, third
	// upper right and fourth lower right.
	const SColor colors[4] = {first, second, fourth, third};
	draw2DRectangle(pos, core::rect<s32>(0, 0, 0, 0), colors, clip);
}

void CCommonGLDriver::draw2DLine(const core::position2d<s32>& start, const core::position2d<s32>& end,
                                 SColor color)
{
	// Lines bypass the batch, so geometry collected earlier is flushed first to keep the drawing
	// order.
	flush();
	set2DTexture(nullptr, false);
	setRenderStates2DMode();
	++DrawCalls2D;
	drawLine(core::vector3df(static_cast<f32>(start.X), static_cast<f32>(start.Y), 0.f),
	         core::vector3df(static_cast<f32>(end.X), static_cast<f32>(end.Y), 0.f), color);
}

void CCommonGLDriver::draw3DLine(const core::vector3df& start, const core::vector3df& end, SColor color)
{
	flush();
	setRenderStates3DMode();
	// The line does not pass through drawVertexPrimitiveList, so it is counted here.
	++DrawCalls;
	drawLine(start, end, color);
}

void CCommonGLDriver::drawLine(const core::vector3df& start, const core::vector3df& end, SColor color)
{
	applyMatricesChanges(false);
	// Other arrays must be off, since GL would read them for the two vertices through pointers of
	// an earlier draw.
	setupArrayEnables(EVC_POSITION);
	loadVertexColor(color);
	const GLfloat points[6] = {start.X, start.Y, start.Z, end.X, end.Y, end.Z};
	// A stride of 0 means tightly packed points. The local array is enough because GL reads it
	// before drawArrays returns, provided no array buffer is bound.
	glVertexPointer(3, GL_FLOAT, 0, points);
	gl::drawArrays(GL_LINES, 0, 2);
}

// --- Software texture generation ---

void CCommonGLDriver::softTexGen(u32 stages, void* holders[MATERIAL_MAX_TEXTURES],
                                 S3DVertexComponentArrays* views, u32 first, u32 end)
{
	const core::matrix4& view = Matrices[ETS_VIEW];
	const core::matrix4& world = Matrices[ETS_WORLD];
	core::matrix4 modelView;
	// The product is skipped when either matrix is known to be the identity, as it would just
	// reproduce the other one.
	if (view.getDefinitelyIdentityMatrix())
		modelView = world;
	else if (world.getDefinitelyIdentityMatrix())
		modelView = view;
	else
		modelView = view * world;

	const auto normalsUsable = [views]
	{
		if (!views->Normal.Pointer)
		{
			os::Printer::log("COpenGLESDriver::softTexGen", "requesting sphere map tex gen with no normals",
			                 ELL_ERROR);
			return false;
		}
		// Normals are read as three floats, so quantised ones cannot be used here.
		if (views->Normal.Type != ECT_FLOAT)
		{
			os::Printer::log("CCommonGLDriver::softTexGen",
			                 "software texgen from non float normals not supported", ELL_ERROR);
			return false;
		}
		return true;
	};

	// Only the sets the views can hold are generated.
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
	{
		if (!(stages & (1u << i)))
			continue;
		// Two floats per vertex, counted from vertex 0: a range of 100 to 200 takes 1600 bytes,
		// and writing starts at byte 800.
		void* buffer = allocProcessBuffer(static_cast<int>(static_cast<u64>(end) * 8u));
		if (holders[i])
			zov::releaseProcessBuffer(holders[i]);
		// The buffer is stored before the checks below, so it is still released when a stage is
		// skipped.
		holders[i] = buffer;
		if (!buffer)
		{
			os::Printer::log("CCommonGLDriver::softTexGen", "failed to allocate process buffer for tex gen",
			                 ELL_ERROR);
			continue;
		}
		auto* out =
		    reinterpret_cast<core::vector2df*>(static_cast<u8*>(buffer) + static_cast<u64>(first) * 8u);
		const auto vertexOf = [first](const S3DVertexComponentArrays::SComponent& c)
		{
			// Inputs also start at the first vertex of the range, so they stay in step with the
			// output pointer.
			return reinterpret_cast<const core::vector3df*>(static_cast<const u8*>(c.Pointer) +
			                                                u64(first) * c.Stride);
		};
		const u32 mode = TexGenMode[i];
		if (mode == ETGM_SPHERE_MAP)
		{
			if (views->Position.Type != ECT_FLOAT)
			{
				os::Printer::log("CCommonGLDriver::softTexGen",
				                 "software texgen from non float position not supported", ELL_ERROR);
				continue;
			}
			if (!normalsUsable())
				continue;
			computeSphereMapTexCoords(modelView, nullptr, first, end, vertexOf(views->Position),
			                          views->Position.Stride, vertexOf(views->Normal), views->Normal.Stride,
			                          out, 8, getOrientation3D());
		}
		else if (mode == ETGM_SPHERE_MAP_FROM_NORMALS)
		{
			if (!normalsUsable())
				continue;
			computeSimpleSphereMapTexCoords(modelView, first, end, vertexOf(views->Normal),
			                                views->Normal.Stride, out, 8, false, getOrientation3D());
		}
		else
			continue;
		// The view gets the start of the buffer, not the first written entry, so vertex i finds
		// its pair at i * 8. Marking it as float also keeps setupArrays from pushing a
		// dequantisation matrix for this set.
		views->TexCoord[i].Type = ECT_FLOAT;
		views->TexCoord[i].Pointer = buffer;
		views->TexCoord[i].Stride = 8;
	}
}
} // namespace zov::video
