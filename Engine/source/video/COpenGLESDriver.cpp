/*
 * Supplies the OpenGL ES 1.1 fixed-function parts of the common GL driver: textures, the table of
 * material renderers and the two steps of stencil shadows. drawStencilShadowVolume first counts
 * volume faces into the stencil buffer, then drawStencilShadow blends colour over the pixels whose
 * count is not zero. Both change GL state directly and put back what they saved. The factory at
 * the end hands out a driver only after initDriver has succeeded.
 */
#include "video/COpenGLESDriver.h"

#include "CCommonGLMaterialRenderer_2D_ALPHA.h"
#include "CCommonGLMaterialRenderer_DETAIL_MAP.h"
#include "CCommonGLMaterialRenderer_LIGHTMAP.h"
#include "CCommonGLMaterialRenderer_ONETEXTURE_BLEND.h"
#include "CCommonGLMaterialRenderer_REFLECTION_2_LAYER.h"
#include "CCommonGLMaterialRenderer_SOLID.h"
#include "CCommonGLMaterialRenderer_SOLID_2_LAYER.h"
#include "CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL.h"
#include "CCommonGLMaterialRenderer_SPHERE_MAP.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_ADD_COLOR.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_TEXTURE_VERTEX_ALPHA.h"
#include "CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA.h"
#include "CCommonGLMaterialRenderer_UNSUPPORTED.h"
#include "CommonGLCalls.h"
#include "SGLStencilPassState.h"
#include "SZovCreationParameters.h"
#include "scene/CBatchBuffer.h"
#include "video/COpenGLESTexture.h"

#include <GLES/gl.h>

namespace zov::video
{
COpenGLESDriver::COpenGLESDriver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
                                 CZovDeviceIPhoneOS* device)
    : CCommonGLDriver(params, fileSystem, device)
{
}

COpenGLESDriver::~COpenGLESDriver()
{
	// Textures go while the GL layer they belong to still exists.
	deleteAllTextures();
}

ITexture* COpenGLESDriver::createDeviceDependentTexture(IImage* image, const c8* name)
{
	return new COpenGLESTexture(image, name, this);
}

ITexture* COpenGLESDriver::createDeviceDependentNativeTextureFromFile(io::IReadFile* file, const c8* name,
                                                                      bool)
{
	auto* texture = new COpenGLESTexture(file, name, this);
	// A constructor cannot return failure, so validity is asked afterwards; the drop gives up the
	// only reference and the caller gets null.
	if (!texture->isValid())
	{
		texture->drop();
		return nullptr;
	}
	return texture;
}

ITexture* COpenGLESDriver::createDeviceDependentRTTexture(const core::dimension2d<s32>& size, const c8* name,
                                                          bool, bool)
{
	return new COpenGLESTexture(size, name, this, false);
}

// Registration order matters: drawStencilShadowVolume uses a material type as an index into this
// table, so moving or leaving out a line gives later types the wrong renderer.
void COpenGLESDriver::createMaterialRenderers()
{
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_SOLID(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_SOLID_2_LAYER(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL(this));

	// One light-map renderer serves the seven light-map types.
	IMaterialRenderer* lightmap = new CCommonGLMaterialRenderer_LIGHTMAP(this);
	for (u32 i = EMT_LIGHTMAP; i <= EMT_LIGHTMAP_LIGHT_M4; ++i)
		addMaterialRenderer(lightmap, nullptr);
	lightmap->drop();

	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_DETAIL_MAP(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_SPHERE_MAP(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_REFLECTION_2_LAYER(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_ADD_COLOR(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER(this));

	// Normal and parallax maps need more than the fixed-function pipeline.
	IMaterialRenderer* unsupported = new CCommonGLMaterialRenderer_UNSUPPORTED(this);
	// Each type in the range still needs its own slot, or the blend renderer registered next would
	// land on the index of EMT_NORMALMAP_SOLID.
	for (u32 i = EMT_NORMALMAP_SOLID; i <= EMT_PARALLAXMAP_TRANS_VERTEXALPHA; ++i)
		addMaterialRenderer(unsupported, nullptr);
	unsupported->drop();

	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_ONETEXTURE_BLEND(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_TRANSPARENT_TEXTURE_VERTEX_ALPHA(this));
	addAndDropMaterialRenderer(new CCommonGLMaterialRenderer_2D_ALPHA(this));
}

// count is in vertices, so 20 triangles pass 60. Colour and depth stay untouched; the result is
// left in the stencil buffer.
void COpenGLESDriver::drawStencilShadowVolume(const core::vector3df* triangles, s32 count, bool zfail)
{
	if (!StencilBuffer || !triangles || count <= 0)
		return;

	if (RenderMode == ERM_3D)
	{
		// Lets the current material's renderer undo its settings before the raw GL calls below. A
		// type beyond the table has no renderer to ask.
		const u32 type = static_cast<u32>(DynamicBatch->getMaterial().getMaterialType());
		if (type < getMaterialRendererCount())
			getMaterialRenderer(type)->onUnsetMaterial();
		ResetRenderStates = true;
	}

	const SGLStencilPassState saved;
	const GLboolean culling = glIsEnabled(GL_CULL_FACE);
	GLint cullFace;
	glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);

	glDisable(GL_LIGHTING);
	glDisable(GL_FOG);
	glDepthFunc(GL_LEQUAL);
	// Both passes compare against the scene's depth, so a volume face written here would spoil the
	// second comparison.
	glDepthMask(GL_FALSE);
	glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	glEnable(GL_STENCIL_TEST);
	glEnable(GL_POLYGON_OFFSET_FILL);
	glPolygonOffset(0.f, 1.f);
	glEnableClientState(GL_VERTEX_ARRAY);
	glVertexPointer(3, GL_FLOAT, sizeof(core::vector3df), triangles);
	glStencilMask(~0u);
	glStencilFunc(GL_ALWAYS, 0, ~0u);
	glEnable(GL_CULL_FACE);

	if (zfail)
	{
		// Back faces hidden behind the scene add one, then hidden front faces take one away. A
		// surface inside the volume hides only the back face and ends at 1; one in front of the
		// volume hides both and ends at 1 - 1 = 0. Adding comes first because GL_DECR stops at
		// zero and an early decrement would be lost.
		glStencilOp(GL_KEEP, GL_INCR, GL_KEEP);
		glCullFace(GL_FRONT);
		gl::drawArrays(GL_TRIANGLES, 0, count);
		glStencilOp(GL_KEEP, GL_DECR, GL_KEEP);
		glCullFace(GL_BACK);
		gl::drawArrays(GL_TRIANGLES, 0, count);
	}
	else
	{
		// Here the visible faces count: front ones add, back ones subtract. A surface inside the
		// volume ends at 1, one behind it at 1 - 1 = 0. This relies on the eye being outside the
		// volume, since from inside the front faces are missed.
		glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
		glCullFace(GL_BACK);
		gl::drawArrays(GL_TRIANGLES, 0, count);
		glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
		glCullFace(GL_FRONT);
		gl::drawArrays(GL_TRIANGLES, 0, count);
	}
	++DrawCalls;

	saved.restore();
	// Culling was forced on above, so only a caller that had it off needs a change.
	if (!culling)
		glDisable(GL_CULL_FACE);
	glCullFace(static_cast<GLenum>(cullFace));
}

void COpenGLESDriver::drawStencilShadow(bool clearStencilBuffer, SColor leftUpEdge, SColor rightUpEdge,
                                        SColor leftDownEdge, SColor rightDownEdge)
{
	if (!StencilBuffer)
		return;
	disableTextures(0);

	const SGLStencilPassState saved;
	const GLboolean blend = glIsEnabled(GL_BLEND);
	GLint shadeModel, frontFace, blendSource, blendDestination;
	glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
	glGetIntegerv(GL_FRONT_FACE, &frontFace);
	glGetIntegerv(GL_BLEND_SRC, &blendSource);
	glGetIntegerv(GL_BLEND_DST, &blendDestination);

	glDisable(GL_LIGHTING);
	glDisable(GL_FOG);
	glDepthMask(GL_FALSE);
	glShadeModel(GL_FLAT);
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_STENCIL_TEST);
	// Passes only where the volumes left a count other than zero. The operations below keep the
	// counts, so they last until a clear.
	glStencilFunc(GL_NOTEQUAL, 0, ~0u);
	glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
	++DrawCalls;

	glPushMatrix();
	glLoadIdentity();
	const GLfloat vertices[12] = {-1.1f, 1.1f, 0.9f, -1.1f, -1.1f, 0.9f, 1.1f, 1.1f, 0.9f, 1.1f, -1.1f, 0.9f};
	// Ordered to match the strip's vertices, left up, left down, right up, right down, which
	// differs from the parameter order.
	const SColor colors[4] = {leftUpEdge, leftDownEdge, rightUpEdge, rightDownEdge};
	glEnableClientState(GL_VERTEX_ARRAY);
	glEnableClientState(GL_COLOR_ARRAY);
	glVertexPointer(3, GL_FLOAT, 0, vertices);
	glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors);
	gl::drawArrays(GL_TRIANGLE_STRIP, 0, 4);
	// EnabledArrays records which arrays the driver believes are on, so the colour array stays
	// enabled if it is listed there.
	if (!(EnabledArrays & EVC_COLOR))
		glDisableClientState(GL_COLOR_ARRAY);
	// Must follow the draw, which still reads the counts.
	if (clearStencilBuffer)
		gl::clear(GL_STENCIL_BUFFER_BIT);
	glPopMatrix();

	saved.restore();
	if (!blend)
		glDisable(GL_BLEND);
	glShadeModel(static_cast<GLenum>(shadeModel));
	glFrontFace(static_cast<GLenum>(frontFace));
	glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
}

IVideoDriver* createOpenGLES1Driver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
                                    CZovDeviceIPhoneOS* device)
{
	auto* driver = new COpenGLESDriver(params, fileSystem, device);
	// Construction alone does not make a usable driver. On failure the drop runs the destructor on
	// a driver whose setup did not finish, so the destructor has to cope with that.
	if (!driver->initDriver(params.WindowSize, params.Vsync, params.Stencilbuffer))
	{
		driver->drop();
		return nullptr;
	}
	return driver;
}
} // namespace zov::video
