/*
 * Keeps the driver's matrices and uploads them to GL only when needed. setTransform stores a
 * matrix and sets its bit in MatrixDirty; applyMatricesChanges later loads what is marked, in one
 * way for a batch flush and in another for direct drawing. beginScene2D and endScene2D bracket 2D
 * drawing by swapping in a pixel projection and restoring the saved matrices, while the set2D
 * methods edit the batch's material in between. Changes that would affect vertices already queued
 * are preceded by a flush.
 */
#include "video/CCommonGLDriver.h"

#include "scene/CBatchBuffer.h"
#include "video/CCommonGLDriverShared.h"

#include "core/zovMath.h"

#include <algorithm>
#include <cmath>

// The GL ES driver's transforms, 2D mode, scissor, view port and clip
// planes.
namespace zov::video
{
using namespace gldriver;

namespace
{
// The GL form of the engine's 2D texture matrix (2x2 part and translation).
void loadTextureMatrixForm(const core::matrix4& t)
{
	// The engine keeps the translation in elements 8 and 9, but GL multiplies (s, t, 0, 1), so it
	// has to move to 12 and 13. An offset of 0.25 in t[8] then adds 0.25 to s.
	const GLfloat m[16] = {t[0], t[1], 0.f, 0.f, t[4], t[5], 0.f, 0.f,
	                       0.f,  0.f,  1.f, 0.f, t[8], t[9], 0.f, 1.f};
	glLoadMatrixf(m);
}

void uploadClipPlane(u32 index, const core::plane3df& p)
{
	// GL keeps points where Normal * point + D is at least 0, and converts the plane with the
	// modelview matrix current at the call.
	const GLfloat plane[4] = {p.Normal.X, p.Normal.Y, p.Normal.Z, p.D};
	glClipPlanef(GL_CLIP_PLANE0 + index, plane);
}
} // namespace

// --- Transforms ---

void CCommonGLDriver::setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat)
{
	switch (state)
	{
	case ETS_VIEW:
		// The flush comes before the store, so that queued vertices are still drawn with the old
		// view. The projection case does the same.
		flush();
		MatrixDirty |= VIEW_BIT;
		Matrices[ETS_VIEW] = mat;
		break;
	case ETS_WORLD:
		// No flush is needed here: queued vertices already have their world transform applied.
		Matrices[ETS_WORLD] = mat;
		// 2D drawing bakes the world matrix into the batch's vertices.
		if (RenderMode != ERM_2D)
			MatrixDirty |= WORLD_BIT;
		break;
	case ETS_PROJECTION:
		flush();
		Matrices[ETS_PROJECTION] = mat;
		MatrixDirty |= PROJECTION_BIT;
		break;
	case ETS_TEXTURE_0:
	case ETS_TEXTURE_1:
	case ETS_TEXTURE_2:
	case ETS_TEXTURE_3:
	{
		const u32 stage = state - ETS_TEXTURE_0;
		core::matrix4& stored = Matrices[state];
		stored = mat;
		// A render target's identity is a flip, so it is not flagged identity.
		const bool flipped =
		    isRenderTarget(DynamicBatch ? DynamicBatch->getMaterial().getTexture(stage) : nullptr);
		bool identity = mat.getDefinitelyIdentityMatrix();
		if (!identity)
		{
			identity = true;
			for (u32 i = 0; i < 16 && identity; ++i)
			{
				// i % 5 == 0 picks the diagonal: 0, 5, 10 and 15. A diagonal value of 1.0000005
				// still counts as identity, while an offset of 0.001 ends the loop with false.
				const f32 expected = (i % 5 == 0) ? 1.f : 0.f;
				identity = std::fabs(mat[i] - expected) <= 0.000001f;
			}
		}
		stored.setDefinitelyIdentityMatrix(identity && !flipped);
		MatrixDirty |= 1u << state;
		break;
	}
	default:
		break;
	}
}

const core::matrix4& CCommonGLDriver::getTransform(E_TRANSFORMATION_STATE state) const
{
	// The unsigned cast makes negative values fail the range test too; out-of-range states yield
	// Identity.
	return static_cast<u32>(state) < ETS_COUNT ? Matrices[state] : Identity;
}

void CCommonGLDriver::loadTextureMatrix(u32 stage)
{
	// The caller must have selected GL_TEXTURE matrix mode and this stage's texture unit, as the
	// load goes to whatever is current.
	core::matrix4& m = Matrices[ETS_TEXTURE_0 + stage];
	const ITexture* texture = DynamicBatch->getMaterial().getTexture(stage);
	if (m.getDefinitelyIdentityMatrix())
		glLoadIdentity();
	else if (!isRenderTarget(texture))
		loadTextureMatrixForm(m);
	else
		loadTextureMatrixForm(m * FlipTextureMatrix);
}

void CCommonGLDriver::applyMatricesChanges(bool reset)
{
	if (FlushingBatch != LastFlushingBatch)
	{
		// A flush loads the view alone, direct drawing view * world. Entering a flush therefore
		// reloads the modelview matrix; leaving one does so only if the world matrix isn't
		// identity, since otherwise the view already loaded is right.
		LastFlushingBatch = FlushingBatch;
		if (FlushingBatch)
			MatrixDirty |= VIEW_BIT;
		else if (!Matrices[ETS_WORLD].getDefinitelyIdentityMatrix())
			MatrixDirty |= VIEW_BIT | WORLD_BIT;
	}

	if (!reset && !(MatrixDirty & 0x7F))
		return;

	// A world change on its own doesn't matter during a flush and stays pending until direct
	// drawing.
	if (reset || (MatrixDirty & VIEW_BIT) || ((MatrixDirty & WORLD_BIT) && !FlushingBatch))
	{
		core::matrix4& view = Matrices[ETS_VIEW];
		core::matrix4& world = Matrices[ETS_WORLD];
		if (FlushingBatch)
		{
			// Batched vertices are already in world space.
			glLoadMatrixf(view.pointer());
			view.setDefinitelyIdentityMatrix(false);
		}
		else if (view.getDefinitelyIdentityMatrix())
		{
			core::matrix4& loaded = world.getDefinitelyIdentityMatrix() ? view : world;
			glLoadMatrixf(loaded.pointer());
			loaded.setDefinitelyIdentityMatrix(false);
		}
		else if (world.getDefinitelyIdentityMatrix())
		{
			glLoadMatrixf(view.pointer());
			view.setDefinitelyIdentityMatrix(false);
		}
		else
			glLoadMatrixf((view * world).pointer());
		// Clearing the world bit during a flush loses nothing, because leaving the flush marks it
		// again if the world matrix isn't identity.
		MatrixDirty &= ~(VIEW_BIT | WORLD_BIT);

		// GL stores clip planes in eye space as converted at upload, so enabled ones are sent
		// again after each modelview load.
		for (u32 i = 0; i < UserClipPlanes.size(); ++i)
		{
			if (UserClipPlaneEnabled[i])
				uploadClipPlane(i, UserClipPlanes[i]);
		}
	}

	if (reset || (MatrixDirty & PROJECTION_BIT))
	{
		core::matrix4& projection = Matrices[ETS_PROJECTION];
		if (RenderMode == ERM_2D && OrthoOrientation >= EOO_90 && OrthoOrientation <= EOO_270)
		{
			// Rotate the 2D pixel space onto the render target: R maps a
			// drawing position to the target pixel (rows from the top).
			const core::dimension2d<s32>& size = getCurrentRenderTargetSize();
			const f64 W = size.Width;
			const f64 H = size.Height;
			f64 angle = 0.0;
			f64 tx = 0.0;
			f64 ty = 0.0;
			// Shown for (10, 20) on an 800x480 target: EOO_90 gives (y, H - x) = (20, 470),
			// EOO_180 gives (W - x, H - y) = (790, 460), EOO_270 gives (W - y, x) = (780, 10).
			switch (OrthoOrientation)
			{
			case EOO_90:
				angle = -core::PI64 / 2.0;
				ty = H;
				break;
			case EOO_180:
				angle = core::PI64;
				tx = W;
				ty = H;
				break;
			default:
				angle = core::PI64 / 2.0;
				tx = W;
				break;
			}
			core::matrix4 rotation;
			rotation[0] = static_cast<f32>(std::cos(angle));
			rotation[1] = static_cast<f32>(std::sin(angle));
			rotation[4] = static_cast<f32>(-std::sin(angle));
			rotation[5] = static_cast<f32>(std::cos(angle));
			rotation[12] = static_cast<f32>(tx);
			rotation[13] = static_cast<f32>(ty);
			rotation.setDefinitelyIdentityMatrix(false);

			// Puts pixel (0, 0) of the rotated space exactly on the top left corner, (-1, 1) in
			// clip space.
			projection[12] = -1.f;
			projection[13] = 1.f;
			projection[14] = 0.f;
			projection.setDefinitelyIdentityMatrix(false);
			projection = projection * rotation;
		}
		glMatrixMode(GL_PROJECTION);
		glLoadMatrixf(projection.pointer());
		projection.setDefinitelyIdentityMatrix(false);
		// GL_MODELVIEW is the mode to return to after each block: the modelview loads above don't
		// select it themselves.
		glMatrixMode(GL_MODELVIEW);
		MatrixDirty &= ~PROJECTION_BIT;
	}

	if (FlushingBatch)
	{
		// The batch's vertices carry their texture transforms already.
		if (reset || !(MatrixDirty & FLUSH_TEXTURE_IDENTITY_BIT))
		{
			glMatrixMode(GL_TEXTURE);
			for (u32 stage = 0; stage < MaxTextureUnits; ++stage)
			{
				glActiveTexture(GL_TEXTURE0 + stage);
				glLoadIdentity();
			}
			glMatrixMode(GL_MODELVIEW);
			// Remembers that identity is loaded, so that consecutive flushes don't repeat the
			// loop.
			MatrixDirty |= FLUSH_TEXTURE_IDENTITY_BIT;
		}
		MatrixDirty &= ~TEXTURE_BITS;
		return;
	}

	if (reset || (MatrixDirty & FLUSH_TEXTURE_IDENTITY_BIT))
	{
		// The flush replaced the matrices of all stages, so all are marked for reloading, not just
		// those changed since.
		MatrixDirty |= TEXTURE_BITS;
		MatrixDirty &= ~FLUSH_TEXTURE_IDENTITY_BIT;
	}
	if (MatrixDirty & TEXTURE_BITS)
	{
		glMatrixMode(GL_TEXTURE);
		for (u32 stage = 0; stage < MaxTextureUnits; ++stage)
		{
			if (!(MatrixDirty & (1u << (ETS_TEXTURE_0 + stage))))
				continue;
			glActiveTexture(GL_TEXTURE0 + stage);
			loadTextureMatrix(stage);
		}
		glMatrixMode(GL_MODELVIEW);
		MatrixDirty &= ~TEXTURE_BITS;
	}
}

// --- 2D mode ---

bool CCommonGLDriver::beginScene2D()
{
	flush();
	Saved2DBatching = getOption(EDO_BATCHING);
	// Goes to Options directly, past the driver's own setOption; the flush has already been done
	// above.
	if (!Saved2DBatching)
		Options.setOption(EDO_BATCHING, true);

	// There is one set of saved matrices, so 2D scenes can't be nested: a second begin would
	// overwrite the first one's.
	Saved2DMatrices[0] = Matrices[ETS_PROJECTION];
	Saved2DMatrices[1] = Matrices[ETS_WORLD];
	Saved2DMatrices[2] = Matrices[ETS_VIEW];
	setTransform(ETS_VIEW, Identity);
	setTransform(ETS_WORLD, Identity);
	setTransform(ETS_TEXTURE_0, Identity);
	setTransform(ETS_TEXTURE_1, Identity);
	// Switched after the world matrix is set, because in ERM_2D setTransform no longer marks a
	// world change.
	RenderMode = ERM_2D;

	// Gouraud shading, colour material and depth writing; no lighting, no
	// depth test, no culling.
	SMaterial material;
	material.setFlag(EMF_LIGHTING, false);
	material.setFlag(EMF_ZBUFFER, false);
	material.setFlag(EMF_BACK_FACE_CULLING, false);
	// Edits the material in place, so it must run before the states are sent. Passing true then
	// sends them all, whatever LastMaterial says.
	set2DMaterial(material);
	setBasicRenderStates(material, LastMaterial, true);

	// Pixels, top left at (0, 0), with the 3/8-pixel offset; depth z to 0.5z + 0.5.
	const core::dimension2d<s32>& size = getCurrentRenderTargetSize();
	const f32 W = static_cast<f32>(size.Width);
	const f32 H = static_cast<f32>(size.Height);
	core::matrix4 projection(core::matrix4::EM4CONST_NOTHING);
	// With W 800 and H 480, x 0 maps to -1 + 0.0025 * 0.375 = -0.9990625 and y 0 to 1 - 0.375 /
	// 240 = 0.9984375. The negative y scale makes y grow downwards.
	projection[0] = 2.f / W;
	projection[5] = 2.f / (0.f - H);
	projection[10] = 0.5f;
	projection[12] = -(W + 0.f) / W + (2.f / W) * 0.375f;
	projection[13] = -(H + 0.f) / (0.f - H) + (2.f / (0.f - H)) * 0.375f;
	projection[14] = 0.5f;
	projection[15] = 1.f;
	projection.setDefinitelyIdentityMatrix(false);
	setTransform(ETS_PROJECTION, projection);
	return true;
}

bool CCommonGLDriver::endScene2D()
{
	// Must come first, while the 2D projection and mode still apply to the queued vertices.
	flush();
	if (!Saved2DBatching)
		Options.setOption(EDO_BATCHING, false);
	// Back in 3D mode before the world matrix is restored, so that setTransform marks it. The
	// reset makes the next applyMaterial send the full state.
	RenderMode = ERM_3D;
	ResetRenderStates = true;
	setTransform(ETS_WORLD, Saved2DMatrices[1]);
	setTransform(ETS_VIEW, Saved2DMatrices[2]);
	setTransform(ETS_PROJECTION, Saved2DMatrices[0]);
	return true;
}

void CCommonGLDriver::set2DMaterial(SMaterial& material)
{
	const u32 flags = material.getFlags();
	// A material with any of these 3D flags is rewritten for 2D, in the caller's object; one with
	// none of them keeps its type and flags.
	if (flags & (EMF_LIGHTING | EMF_ZBUFFER | EMF_ZWRITE_ENABLE | EMF_BACK_FACE_CULLING))
	{
		const bool alpha = (flags & (EMF2D_ALPHA_CHANNEL | EMF2D_VERTEX_ALPHA)) != 0;
		material.setMaterialType(alpha ? EMT_2D_ALPHA : EMT_SOLID);
		material.setFlag(EMF_ZBUFFER, false);
		material.setFlag(EMF_ZWRITE_ENABLE, false);
		if (flags & EMF_LIGHTING)
		{
			material.setFlag(EMF_LIGHTING, false);
			material.setFlag(EMF_COLOR_MATERIAL, true);
		}
		material.setFlag(EMF_BACK_FACE_CULLING, false);
	}
	// Items with matching materials go on sharing one batch, which saves a draw call for each.
	if (isBatchCompatible(material))
		return;
	flush();
	setCurrentMaterial(material);
}

void CCommonGLDriver::set2DTexture(const ITexture* texture, bool useAlphaChannel)
{
	SMaterial& material = DynamicBatch->getMaterial();
	if (material.getTexture(0) == texture &&
	    ((material.getFlags() & EMF2D_ALPHA_CHANNEL) != 0) == useAlphaChannel)
		return;
	if (getOption(EDO_BATCHING))
		flush();
	const bool vertexAlpha = (material.getFlags() & EMF2D_VERTEX_ALPHA) != 0;
	// Alpha from the texture or from the vertices is enough to need blending; the type falls back
	// to solid only when both are off.
	material.setMaterialType(useAlphaChannel || vertexAlpha ? EMT_2D_ALPHA : EMT_SOLID);
	material.setFlag(static_cast<E_MATERIAL_FLAG>(EMF2D_ALPHA_CHANNEL), useAlphaChannel);
	material.setTexture(0, const_cast<ITexture*>(texture));
	// Going to or from a null texture changes whether vertices need texture coordinates.
	updateBatchMask();
}

void CCommonGLDriver::set2DUseVertexAlpha(bool useVertexAlpha)
{
	SMaterial& material = DynamicBatch->getMaterial();
	if (((material.getFlags() & EMF2D_VERTEX_ALPHA) != 0) == useVertexAlpha)
		return;
	if (getOption(EDO_BATCHING))
		flush();
	// The texture's alpha setting is kept, so turning vertex alpha off doesn't make a texture with
	// alpha solid.
	const bool textureAlpha = (material.getFlags() & EMF2D_ALPHA_CHANNEL) != 0;
	material.setMaterialType(useVertexAlpha || textureAlpha ? EMT_2D_ALPHA : EMT_SOLID);
	material.setFlag(static_cast<E_MATERIAL_FLAG>(EMF2D_VERTEX_ALPHA), useVertexAlpha);
	updateBatchMask();
}

// --- Scissor, view port, clip planes ---

void CCommonGLDriver::setScissor(const core::rect<s32>& r)
{
	flush();
	glEnable(GL_SCISSOR_TEST);
	const core::dimension2d<s32>& size = getCurrentRenderTargetSize();
	const s32 W = size.Width;
	const s32 H = size.Height;
	const s32 left = r.UpperLeftCorner.X;
	const s32 top = r.UpperLeftCorner.Y;
	const s32 right = r.LowerRightCorner.X;
	const s32 bottom = r.LowerRightCorner.Y;
	const s32 w = right - left;
	const s32 h = bottom - top;
	// The rectangle counts from the top left, GL from the bottom left. Unrotated with H 480, top
	// 10 and bottom 60 give y 420 and height 50. The quarter turns swap width and height: for
	// EOO_90, (10, 20) to (110, 60) becomes x 20, y 10, 40 wide, 100 high.
	switch (Orientation3D)
	{
	case EOO_90:
		glScissor(top, left, h, w);
		break;
	case EOO_180:
		glScissor(W - right, top, w, h);
		break;
	case EOO_270:
		glScissor(W - bottom, H - right, h, w);
		break;
	default:
		glScissor(left, H - bottom, w, h);
		break;
	}
}

void CCommonGLDriver::resetScissor()
{
	flush();
	glDisable(GL_SCISSOR_TEST);
}

void CCommonGLDriver::setViewPort(const core::rect<s32>& area)
{
	const core::dimension2d<s32>& size = getCurrentRenderTargetSize();
	// Clips the area to the target: (-10, -10) to (900, 500) on 800x480 becomes (0, 0) to (800,
	// 480). Capping left at right and top at bottom keeps the size from going negative.
	const s32 right = std::min(area.LowerRightCorner.X, size.Width);
	const s32 bottom = std::min(area.LowerRightCorner.Y, size.Height);
	const s32 left = std::min(std::max(area.UpperLeftCorner.X, 0), right);
	const s32 top = std::min(std::max(area.UpperLeftCorner.Y, 0), bottom);
	// An empty area leaves GL's view port as it was, though ViewPort still records it. The y is
	// flipped: bottom 100 of 480 starts at 380.
	if (bottom - top > 0 && right - left > 0)
		glViewport(left, size.Height - bottom, right - left, bottom - top);
	ViewPort = core::rect<s32>(left, top, right, bottom);
}

void CCommonGLDriver::OnResize(const core::dimension2d<s32>& size)
{
	CNullDriver::OnResize(size);
	glViewport(0, 0, size.Width, size.Height);
}

const core::dimension2d<s32>& CCommonGLDriver::getCurrentRenderTargetSize() const
{
	// A width of 0 means no render target is set. The result refers to a member, so it follows
	// later size changes.
	return RenderTargetSize.Width == 0 ? ScreenSize : RenderTargetSize;
}

bool CCommonGLDriver::setClipPlane(u32 index, const core::plane3df& plane, bool enable)
{
	if (index >= UserClipPlanes.size())
		return false;
	// Stored first, because enableClipPlane uploads from this array.
	UserClipPlanes[index] = plane;
	enableClipPlane(index, enable);
	return true;
}

void CCommonGLDriver::enableClipPlane(u32 index, bool enable)
{
	if (index >= UserClipPlanes.size())
		return;
	// Queued vertices must be drawn under the clipping in force when they were queued.
	flush();
	if (enable)
	{
		if (!UserClipPlaneEnabled[index])
		{
			uploadClipPlane(index, UserClipPlanes[index]);
			glEnable(GL_CLIP_PLANE0 + index);
		}
	}
	else
		glDisable(GL_CLIP_PLANE0 + index);
	UserClipPlaneEnabled[index] = enable;
}
} // namespace zov::video
