/*
 * Turns materials, textures, lights and fog into GL ES calls while issuing as few of them as it
 * can. A new material is first compared with the one held by the dynamic batch; setCurrentMaterial
 * flushes queued vertices if they differ, stores the new one and adapts the vertex layout to it.
 * applyMaterial later hands the stored material to its renderer, with LastMaterial as the base for
 * finding changes. CurrentTexture and LastSetLight mirror what GL holds, so each must change
 * together with the GL call it describes.
 */
#include "video/CCommonGLDriver.h"

#include "CommonGLCalls.h"
#include "os/Printer.h"
#include "scene/CBatchBuffer.h"
#include "video/CCommonGLDriverShared.h"
#include "video/CCommonGLTexture.h"

#include <algorithm>

// The GL ES driver's render state: materials, textures, lights, fog,
// masks and options.
namespace zov::video
{
using namespace gldriver;

namespace
{
// Indexed by the material's depth function, 0 to 7, so the order of the entries matters: 3 gives
// GL_LEQUAL.
const GLenum ZBufferFuncMap[8] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

void loadColor(GLenum light, GLenum name, const SColorf& c)
{
	const GLfloat v[4] = {c.r, c.g, c.b, c.a};
	glLightfv(light, name, v);
}

void materialColor(GLenum name, SColor c)
{
	// GL ES accepts material colours for both faces together only. The temporary array lives until
	// the call returns, and GL copies its values.
	glMaterialfv(GL_FRONT_AND_BACK, name, toGLColor(c).data());
}

void setEnabled(GLenum capability, bool on)
{
	if (on)
		glEnable(capability);
	else
		glDisable(capability);
}
} // namespace

// --- Materials ---

bool CCommonGLDriver::isBatchCompatible(const SMaterial& m) const
{
	// The batch has one material for all its vertices, so a single difference means the queued
	// vertices must be drawn before the new material is stored.
	const SMaterial& b = DynamicBatch->getMaterial();
	// Both hashes are brought up to date first, as a stale one could report a difference that
	// isn't there. Equal hashes alone don't settle the answer: the fields are still compared.
	m.updateHashValue();
	b.updateHashValue();
	if (m.getHashValue() != b.getHashValue() || m.getMaterialType() != b.getMaterialType() ||
	    m.getAmbientColor() != b.getAmbientColor() || m.getEmissiveColor() != b.getEmissiveColor() ||
	    m.getSpecularColor() != b.getSpecularColor() || m.getShininess() != b.getShininess() ||
	    m.getThickness() != b.getThickness() || m.getFlags() != b.getFlags() ||
	    m.getZBufferFuncWord() != b.getZBufferFuncWord())
		return false;
	// Vertex colours carry the diffuse colour when the colour-material bit is set.
	if (!(m.getFlags() & SMaterial::COLOR_MATERIAL_BIT) && m.getDiffuseColor() != b.getDiffuseColor())
		return false;
	if (m.getParam1() != b.getParam1() || m.getParam2() != b.getParam2() || m.getParam3() != b.getParam3() ||
	    m.getParam4() != b.getParam4())
		return false;
	for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
		if (m.getTexture(i) != b.getTexture(i))
			return false;
	return true;
}

void CCommonGLDriver::updateBatchMask()
{
	// Derives which vertex components the batch must store: start from the renderer's needs, add
	// or drop some by lighting, then drop unused texture coordinates.
	SMaterial& material = DynamicBatch->getMaterial();
	IMaterialRenderer* renderer = getMaterialRenderer(static_cast<u32>(material.getMaterialType()));
	if (!renderer)
	{
		// No layout is defined for a type without a renderer: draw it as solid.
		os::Printer::log("Material type without a material renderer; drawn as solid.", ELL_WARNING);
		material.setMaterialType(EMT_SOLID);
		renderer = getMaterialRenderer(EMT_SOLID);
	}
	u32 mask = renderer ? renderer->getVertexAttributeMask() : u32(EVC_POSITION);
	if (material.getFlag(EMF_LIGHTING))
	{
		// Lighting needs normals. Without colour material the lit result comes from the material's
		// colours, so vertex colours would only take up space.
		mask |= EVC_NORMAL;
		if (!(material.getFlags() & SMaterial::COLOR_MATERIAL_BIT))
			mask &= ~u32(EVC_COLOR);
	}
	for (u32 i = 0; i < 28; ++i)
	{
		// Coordinates survive only for a stage that exists and has a texture. With a texture in
		// stage 0 alone, the bit for stage 1 is cleared and each vertex gets smaller.
		const u32 bit = u32(EVC_TEXCOORD0) << i;
		if ((mask & bit) && (i >= MATERIAL_MAX_TEXTURES || !material.getTexture(i)))
			mask &= ~bit;
	}
	// The layout is committed only when it differs. The limit below depends on the stride, so it
	// has to be worked out after the commit.
	if (mask != DynamicBatch->getVertexComponentMask())
		DynamicBatch->commitMaterialChanges(mask);
	updateBatchVertexLimit();
}

void CCommonGLDriver::updateBatchVertexLimit()
{
	const u32 stride = DynamicBatch->getVertexStride();
	// A buffer of 2883540 bytes with a 44-byte stride holds 65535 vertices; MaxBatchVertices may
	// lower that. A stride of 0 gives a limit of 0 instead of a division by zero.
	const u32 capacity = stride ? DynamicBatch->getVertexBufferSize() / stride : 0u;
	BatchVertexLimit = std::min(MaxBatchVertices, capacity);
}

void CCommonGLDriver::updateTextureMatrices()
{
	const SMaterial& material = DynamicBatch->getMaterial();
	const u32 mask = DynamicBatch->getVertexComponentMask();
	for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
	{
		if (!(mask & (u32(EVC_TEXCOORD0) << i)))
			continue;
		const auto state = static_cast<E_TRANSFORMATION_STATE>(ETS_TEXTURE_0 + i);
		// A stage without its own matrix goes back to identity, and the call is skipped if
		// identity is already stored. A render target always takes the call, because setTransform
		// must then clear the identity flag for the flip to be loaded.
		if (const core::matrix4* matrix = material.getTextureMatrix(i))
			setTransform(state, *matrix);
		else if (!Matrices[state].getDefinitelyIdentityMatrix() || isRenderTarget(material.getTexture(i)))
			setTransform(state, Identity);
	}
}

void CCommonGLDriver::setCurrentMaterial(const SMaterial& material)
{
	if (getOption(EDO_BATCHING) && !isBatchCompatible(material))
		flush();
	// The order matters: updateBatchMask reads the stored material, and updateTextureMatrices
	// reads both that material and the mask just computed.
	DynamicBatch->getMaterial() = material;
	updateBatchMask();
	updateTextureMatrices();
}

void CCommonGLDriver::applyMaterial()
{
	const SMaterial& material = DynamicBatch->getMaterial();
	const u32 type = static_cast<u32>(material.getMaterialType());
	const u32 lastType = static_cast<u32>(LastMaterial.getMaterialType());
	const u32 count = getMaterialRendererCount();
	if (ResetRenderStates || material != LastMaterial)
	{
		// The old renderer undoes its state before the new one sets its own; the other way round
		// it could undo the new state. The count checks skip types that have no renderer.
		if (type != lastType && lastType < count)
			getMaterialRenderer(lastType)->onUnsetMaterial();
		if (type < count)
			getMaterialRenderer(type)->onSetMaterial(material, LastMaterial, ResetRenderStates, this);
		LastMaterial = material;
		ResetRenderStates = false;
	}
	// Runs even when the material is unchanged and onSetMaterial was skipped.
	if (type < count)
		getMaterialRenderer(type)->onRender(this, EVT_STANDARD);
}

void CCommonGLDriver::setRenderStates3DMode()
{
	if (RenderMode != ERM_3D)
	{
		// Coming from another mode, the blend state is set to a known start, all three matrices
		// are marked for upload and the material is sent in full.
		glDisable(GL_BLEND);
		gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
		MatrixDirty |= VIEW_BIT | WORLD_BIT | PROJECTION_BIT;
		ResetRenderStates = true;
	}
	applyMaterial();
	RenderMode = ERM_3D;
}

void CCommonGLDriver::setRenderStates2DMode()
{
	applyMaterial();
}

void CCommonGLDriver::setBasicRenderStates(const SMaterial& material, const SMaterial& lastMaterial,
                                           bool reset)
{
	const u32 flags = material.getFlags();
	const u32 lastFlags = lastMaterial.getFlags();
	// True if any of the given bits differs between the two materials, or on a reset, when GL's
	// present state can't be assumed to match lastMaterial.
	const auto changed = [&](u32 bits) { return reset || (flags & bits) != (lastFlags & bits); };

	if (reset || (flags & EMF_LIGHTING))
	{
		materialColor(GL_AMBIENT, material.getAmbientColor());
		// With colour material on, GL takes ambient and diffuse from the vertex colour, so the
		// diffuse colour is sent only in the other branch.
		if (flags & SMaterial::COLOR_MATERIAL_BIT)
			glEnable(GL_COLOR_MATERIAL);
		else
		{
			materialColor(GL_DIFFUSE, material.getDiffuseColor());
			glDisable(GL_COLOR_MATERIAL);
		}
		glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.getShininess());
		if (material.getShininess() != 0.f)
			materialColor(GL_SPECULAR, material.getSpecularColor());
		materialColor(GL_EMISSION, material.getEmissiveColor());
	}

	if (changed(EMF_GOURAUD_SHADING))
		glShadeModel((flags & EMF_GOURAUD_SHADING) ? GL_SMOOTH : GL_FLAT);
	if (changed(EMF_LIGHTING))
		setEnabled(GL_LIGHTING, (flags & EMF_LIGHTING) != 0);
	if (changed(EMF_ZBUFFER))
		setEnabled(GL_DEPTH_TEST, (flags & EMF_ZBUFFER) != 0);
	// The mask keeps the index within the eight entries of the table.
	if (reset || material.getZBufferFunc() != lastMaterial.getZBufferFunc())
		glDepthFunc(ZBufferFuncMap[material.getZBufferFunc() & 7u]);

	// Set on each call without a change test, because the result also depends on the renderer and
	// on EDO_TRANSPARENT_ZWRITE, which can change while the flags stay the same.
	bool depthWrite = (flags & EMF_ZWRITE_ENABLE) != 0;
	if (depthWrite)
	{
		IMaterialRenderer* renderer = getMaterialRenderer(static_cast<u32>(material.getMaterialType()));
		if (renderer && renderer->isTransparent())
			depthWrite = getOption(EDO_TRANSPARENT_ZWRITE);
	}
	glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);

	if (changed(EMF_BACK_FACE_CULLING | EMF_FRONT_FACE_CULLING))
	{
		const bool front = (flags & EMF_FRONT_FACE_CULLING) != 0;
		const bool back = (flags & EMF_BACK_FACE_CULLING) != 0;
		if (front || back)
		{
			// Culling both faces drops all triangles, while points and lines are still drawn.
			glCullFace(front && back ? GL_FRONT_AND_BACK : (front ? GL_FRONT : GL_BACK));
			glEnable(GL_CULL_FACE);
		}
		else
			glDisable(GL_CULL_FACE);
	}

	if (changed(EMF_FOG_ENABLE))
		setEnabled(GL_FOG, (flags & EMF_FOG_ENABLE) != 0);
	if (changed(EMF_NORMALIZE_NORMALS))
		setEnabled(GL_NORMALIZE, (flags & EMF_NORMALIZE_NORMALS) != 0);
	if (reset || material.getThickness() != lastMaterial.getThickness())
	{
		glPointSize(material.getThickness());
		glLineWidth(material.getThickness());
	}
	glActiveTexture(GL_TEXTURE0);
}

bool CCommonGLDriver::setTexture(u32 stage, const ITexture* texture)
{
	if (stage >= MaxTextureUnits)
		return false;
	// The texture is already bound here, but its sampler settings may have changed since, so dirty
	// parameters are still sent.
	if (texture == CurrentTexture[stage])
	{
		if (texture && (texture->getStateFlags() & ITexture::ETSF_DIRTY_MASK))
		{
			// The sampler state goes to this stage's texture, whichever unit is active.
			glActiveTexture(GL_TEXTURE0 + stage);
			static_cast<const CCommonGLTexture*>(texture)->updateParameters();
		}
		return true;
	}

	glActiveTexture(GL_TEXTURE0 + stage);
	CurrentTexture[stage] = texture;
	if (!texture)
	{
		glDisable(GL_TEXTURE_2D);
		return true;
	}
	if (texture->getDriverType() != getDriverType())
	{
		// The entry was set above; clearing it keeps the cache in step with the unit, which is now
		// disabled.
		CurrentTexture[stage] = nullptr;
		glDisable(GL_TEXTURE_2D);
		os::Printer::log("Fatal Error: Tried to set a texture not owned by this driver.", ELL_ERROR);
		return false;
	}

	const auto* glTexture = static_cast<const CCommonGLTexture*>(texture);
	++TextureBindings;
	glEnable(GL_TEXTURE_2D);
	// The bias is a texture-environment setting where the context offers it.
	if (queryOpenGLFeature(ZOV_EXT_texture_lod_bias))
		gl::texEnvf(GL_TEXTURE_FILTER_CONTROL_EXT, GL_TEXTURE_LOD_BIAS_EXT, texture->getLODBias());
	gl::bindTexture(GL_TEXTURE_2D, glTexture->getOpenGLTextureName());
	if (texture->getStateFlags() & ITexture::ETSF_DIRTY_MASK)
		glTexture->updateParameters();
	return true;
}

bool CCommonGLDriver::disableTextures(u32 fromStage)
{
	bool result = true;
	// &= does not short-circuit, so a failing stage doesn't keep the later ones from being
	// disabled.
	for (u32 i = fromStage; i < MaxTextureUnits; ++i)
		result &= setTexture(i, nullptr);
	return result;
}

void CCommonGLDriver::setTexGenMode(u32 stage, u32 mode)
{
	if (stage >= MATERIAL_MAX_TEXTURES)
		return;
	// Only records the mode. Bit n of TexGenMask is set while stage n has a mode other than
	// ETGM_NONE: stage 2 sets 0x4.
	TexGenMode[stage] = mode;
	if (mode == ETGM_NONE)
		TexGenMask &= ~(1u << stage);
	else
		TexGenMask |= 1u << stage;
}

// --- Lights, fog, masks, options ---

void CCommonGLDriver::deleteAllDynamicLights()
{
	// LastSetLight is the highest light index in use and -1 when there is none, in which case the
	// loop does nothing.
	for (s32 i = 0; i <= LastSetLight; ++i)
		glDisable(GL_LIGHT0 + i);
	LastSetLight = -1;
	CNullDriver::deleteAllDynamicLights();
}

void CCommonGLDriver::addDynamicLight(const SLight& light)
{
	// Once all lights are taken, further ones are dropped without a message. With MaxLights 8,
	// index 7 is the last; with 0, the test already holds at -1.
	if (LastSetLight == static_cast<s32>(MaxLights) - 1)
		return;

	// Positions are given in world space.
	setTransform(ETS_WORLD, Identity);
	// GL transforms a light's position by the modelview matrix current at the glLight call, so the
	// view must be loaded by now. The world matrix stays identity afterwards.
	applyMatricesChanges(false);

	++LastSetLight;
	CNullDriver::addDynamicLight(light);
	const GLenum id = GL_LIGHT0 + LastSetLight;

	// w 1 places a point, w 0 gives a direction.
	const auto loadVector = [id](GLenum name, const core::vector3df& v, GLfloat w)
	{
		const GLfloat data[4] = {v.X, v.Y, v.Z, w};
		glLightfv(id, name, data);
	};
	switch (light.Type)
	{
	case ELT_POINT:
		loadVector(GL_POSITION, light.Position, 1.f);
		glLightf(id, GL_SPOT_EXPONENT, 0.f);
		// A cutoff of 180 degrees is GL's value for light that spreads evenly in all directions.
		glLightf(id, GL_SPOT_CUTOFF, 180.f);
		break;
	case ELT_SPOT:
		loadVector(GL_SPOT_DIRECTION, light.Direction, 0.f);
		loadVector(GL_POSITION, light.Position, 1.f);
		glLightf(id, GL_SPOT_EXPONENT, light.Falloff);
		glLightf(id, GL_SPOT_CUTOFF, light.OuterCone);
		break;
	case ELT_DIRECTIONAL:
		loadVector(GL_POSITION, light.Direction, 0.f);
		glLightf(id, GL_SPOT_EXPONENT, 0.f);
		glLightf(id, GL_SPOT_CUTOFF, 180.f);
		break;
	default:
		break;
	}
	loadColor(id, GL_DIFFUSE, light.DiffuseColor);
	loadColor(id, GL_SPECULAR, light.SpecularColor);
	loadColor(id, GL_AMBIENT, light.AmbientColor);
	glLightf(id, GL_CONSTANT_ATTENUATION, light.Attenuation.X);
	glLightf(id, GL_LINEAR_ATTENUATION, light.Attenuation.Y);
	glLightf(id, GL_QUADRATIC_ATTENUATION, light.Attenuation.Z);
	glEnable(id);
}

void CCommonGLDriver::setAmbientLight(const SColorf& color)
{
	AmbientLight = color;
	const GLfloat data[4] = {color.r, color.g, color.b, color.a};
	glLightModelfv(GL_LIGHT_MODEL_AMBIENT, data);
}

void CCommonGLDriver::setFog(SColor color, bool linearFog, f32 start, f32 end, f32 density, bool pixelFog,
                             bool rangeFog)
{
	CNullDriver::setFog(color, linearFog, start, end, density, pixelFog, rangeFog);
	if (linearFog)
	{
		glFogf(GL_FOG_MODE, GL_LINEAR);
		glFogf(GL_FOG_START, start);
		glFogf(GL_FOG_END, end);
	}
	else
	{
		// The share of the fragment's own colour is e^(-density * distance): density 0.01 at
		// distance 100 leaves about 0.37. Start and end play no part in this mode.
		glFogf(GL_FOG_MODE, GL_EXP);
		glFogf(GL_FOG_DENSITY, density);
	}
	glHint(GL_FOG_HINT, pixelFog ? GL_NICEST : GL_FASTEST);
	glFogfv(GL_FOG_COLOR, toGLColor(color).data());
}

void CCommonGLDriver::setColorMask(bool r, bool g, bool b, bool a)
{
	// Queued vertices were submitted under the old mask and must be drawn before it changes.
	flush();
	glColorMask(r, g, b, a);
}

void CCommonGLDriver::setDepthRange(f32 zNear, f32 zFar)
{
	flush();
	glDepthRangef(zNear, zFar);
}

void CCommonGLDriver::setOption(u32 option, bool value)
{
	CNullDriver::setOption(option, value);
	if ((option & EDO_BATCHING) && !value)
	{
		// Vertices still queued are drawn now, since later calls may no longer go through the
		// batch.
		flush();
		// Batching cannot be switched off inside a compile block.
		if (CompileData)
			CNullDriver::setOption(EDO_BATCHING, true);
	}
}
} // namespace zov::video
