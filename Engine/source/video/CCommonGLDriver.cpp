#include "video/CCommonGLDriver.h"

#include "CZovDeviceIPhoneOS.h"
#include "CommonGLCalls.h"
#include "SZovCreationParameters.h"
#include "os/Printer.h"
#include "scene/CBatchBuffer.h"
#include "scene/IMeshBuffer.h"
#include "video/CCommonGLTexture.h"
#include "video/CImage.h"
#include "video/ICompiledBatchList.h"
#include "video/ProcessBufferHeap.h"

#include "core/zovMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zov::video
{
namespace
{
const core::matrix4 Identity;

// Bytes of the largest vertex layout (44) times the 65 535 vertices 16-bit
// indices can address: more frame memory than that is never useful.
constexpr u32 MAX_FRAME_BATCH_VERTEX_BYTES = 2883540;

const GLenum ZBufferFuncMap[8] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Indices of the two triangles of a 2D quad over QuadVertices (0 lower
// right, 1 upper right, 2 lower left, 3 upper left).
const u16 QuadIndices[6] = {2, 3, 0, 0, 3, 1};

constexpr u32 VIEW_BIT = 1u << ETS_VIEW;
constexpr u32 WORLD_BIT = 1u << ETS_WORLD;
constexpr u32 PROJECTION_BIT = 1u << ETS_PROJECTION;
constexpr u32 TEXTURE_BITS = 0x78;
// The texture matrices were last loaded as identity for a batch flush.
constexpr u32 FLUSH_TEXTURE_IDENTITY_BIT = 0x80;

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

u32 indexSize(E_INDEX_TYPE type)
{
	return type == EIT_32BIT ? 4u : 2u;
}

void loadColor(GLenum light, GLenum name, const SColorf& c)
{
	const GLfloat v[4] = {c.r, c.g, c.b, c.a};
	glLightfv(light, name, v);
}

void materialColor(GLenum name, SColor c)
{
	const GLfloat v[4] = {c.getRed() / 255.f, c.getGreen() / 255.f, c.getBlue() / 255.f,
	                      c.getAlpha() / 255.f};
	glMaterialfv(GL_FRONT_AND_BACK, name, v);
}

void setEnabled(GLenum capability, bool on)
{
	if (on)
		glEnable(capability);
	else
		glDisable(capability);
}

bool isRenderTarget(const ITexture* texture)
{
	return texture && texture->isRenderTarget();
}

// The GL form of the engine's 2D texture matrix (2x2 part and translation).
void loadTextureMatrixForm(const core::matrix4& t)
{
	const GLfloat m[16] = {t[0], t[1], 0.f, 0.f, t[4], t[5], 0.f, 0.f,
	                       0.f,  0.f,  1.f, 0.f, t[8], t[9], 0.f, 1.f};
	glLoadMatrixf(m);
}
} // namespace

// --- Construction and start-up ---

CCommonGLDriver::CCommonGLDriver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
                                 CZovDeviceIPhoneOS* device)
    : CNullDriver(fileSystem, params.WindowSize), AntiAlias(params.AntiAlias), Device(device)
{
}

CCommonGLDriver::~CCommonGLDriver()
{
	// The GL buffer objects go while this layer's deleteHardwareBuffer still runs.
	removeAllHardwareBuffers();
	if (DynamicBatch)
	{
		releaseDynamicBatch(nullptr, nullptr);
		DynamicBatch->drop();
		DynamicBatch = nullptr;
	}
	releaseConvertedColors();
	deleteMaterialRenders();
}

bool CCommonGLDriver::initDriver(const core::dimension2d<s32>& screenSize, bool, bool stencilBuffer)
{
	return genericDriverInit(screenSize, stencilBuffer);
}

bool CCommonGLDriver::genericDriverInit(const core::dimension2d<s32>& screenSize, bool stencilBuffer)
{
	Name = L"";
	const GLubyte* version = glGetString(GL_VERSION);
	if (!version)
	{
		// GL answers nothing without a current context: nothing could be drawn.
		os::Printer::log("No current OpenGL ES context; the driver cannot start.", ELL_ERROR);
		return false;
	}
	for (const GLubyte* p = version; *p; ++p)
	{
		const wchar_t c[2] = {static_cast<wchar_t>(*p), 0};
		Name.append(c);
	}
	printVersion();

	const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
	const char* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
	if (renderer && vendor)
	{
		os::Printer::log(renderer, vendor, ELL_INFORMATION);
		VendorName = vendor;
	}

	for (auto& texture : CurrentTexture)
		texture = nullptr;
	initExtensions(stencilBuffer);

	ClearColor = SColor(0);
	ClearDepth = 1.f;
	glViewport(0, 0, screenSize.Width, screenSize.Height);

	setAmbientLight(SColorf(0.f, 0.f, 0.f, 0.f));

	glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
	glDepthFunc(GL_LEQUAL);
	glFrontFace(GL_CW);

	UserClipPlanes.clear();
	UserClipPlaneEnabled.clear();
	for (u32 i = 0; i < MaxUserClipPlanes; ++i)
	{
		UserClipPlanes.push_back(core::plane3df(core::vector3df(0.f, 1.f, 0.f), -0.f));
		UserClipPlaneEnabled.push_back(false);
	}

	DynamicBatch = new scene::CBatchBuffer(this);
	MaxBatchVertices = BatchVertexLimit = 16;
	FrameBatchVertexBytes = 0x8000;
	FrameBatchIndexBytes = 4096;

	// 2D quads: position, texture set 0 and colour interleaved in QuadVertices.
	QuadComponents.Position.Type = ECT_FLOAT;
	QuadComponents.Position.Pointer = &QuadVertices[0].X;
	QuadComponents.Position.Stride = sizeof(SQuadVertex);
	QuadComponents.TexCoord[0].Type = ECT_FLOAT;
	QuadComponents.TexCoord[0].Pointer = &QuadVertices[0].U;
	QuadComponents.TexCoord[0].Stride = sizeof(SQuadVertex);
	QuadComponents.Color.Type = ECT_UNSIGNED_BYTE;
	QuadComponents.Color.Pointer = &QuadVertices[0].Color;
	QuadComponents.Color.Stride = sizeof(SQuadVertex);

	createMaterialRenderers();

	glDisable(GL_BLEND);
	gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
	setRenderStates3DMode();
	glAlphaFunc(GL_GREATER, 0.5f);
	setFog(FogColor, LinearFog, FogStart, FogEnd, FogDensity, PixelFog, RangeFog);

	// Render targets are upside down: v becomes 1 - v.
	FlipTextureMatrix.makeIdentity();
	FlipTextureMatrix[5] = -1.f;
	FlipTextureMatrix[9] = 1.f;
	FlipTextureMatrix.setDefinitelyIdentityMatrix(false);

	glEnableClientState(GL_VERTEX_ARRAY);
	EnabledArrays = DynamicBatch->getVertexComponentMask();
	glMatrixMode(GL_MODELVIEW);

	clearBuffers(ECBF_COLOR);
	return true;
}

bool CCommonGLDriver::queryFeature(E_VIDEO_DRIVER_FEATURE feature) const
{
	// A feature switched off with disableFeature stays off whatever the context offers.
	if (static_cast<u32>(feature) < EVDF_COUNT && !FeatureEnabled[feature])
		return false;
	return CCommonGLExtensionHandler::queryFeature(feature);
}

IGPUProgrammingServices* CCommonGLDriver::getGPUProgrammingServices()
{
	os::Printer::log("Error: CCommonGLDriver::getGPUProgrammingServices() not supported.", ELL_INFORMATION);
	return nullptr;
}

// --- Materials ---

bool CCommonGLDriver::isBatchCompatible(const SMaterial& m) const
{
	const SMaterial& b = DynamicBatch->getMaterial();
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
		mask |= EVC_NORMAL;
		if (!(material.getFlags() & SMaterial::COLOR_MATERIAL_BIT))
			mask &= ~u32(EVC_COLOR);
	}
	for (u32 i = 0; i < 28; ++i)
	{
		const u32 bit = u32(EVC_TEXCOORD0) << i;
		if ((mask & bit) && (i >= MATERIAL_MAX_TEXTURES || !material.getTexture(i)))
			mask &= ~bit;
	}
	if (mask != DynamicBatch->getVertexComponentMask())
		DynamicBatch->commitMaterialChanges(mask);
	updateBatchVertexLimit();
}

void CCommonGLDriver::updateBatchVertexLimit()
{
	const u32 stride = DynamicBatch->getVertexStride();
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
		if (type != lastType && lastType < count)
			getMaterialRenderer(lastType)->onUnsetMaterial();
		if (type < count)
			getMaterialRenderer(type)->onSetMaterial(material, LastMaterial, ResetRenderStates, this);
		LastMaterial = material;
		ResetRenderStates = false;
	}
	if (type < count)
		getMaterialRenderer(type)->onRender(this, EVT_STANDARD);
}

void CCommonGLDriver::setRenderStates3DMode()
{
	if (RenderMode != ERM_3D)
	{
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
	const auto changed = [&](u32 bits) { return reset || (flags & bits) != (lastFlags & bits); };

	if (reset || (flags & EMF_LIGHTING))
	{
		materialColor(GL_AMBIENT, material.getAmbientColor());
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
	if (reset || material.getZBufferFunc() != lastMaterial.getZBufferFunc())
		glDepthFunc(ZBufferFuncMap[material.getZBufferFunc() & 7u]);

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
	for (u32 i = fromStage; i < MaxTextureUnits; ++i)
		result &= setTexture(i, nullptr);
	return result;
}

void CCommonGLDriver::setTexGenMode(u32 stage, u32 mode)
{
	if (stage >= MATERIAL_MAX_TEXTURES)
		return;
	TexGenMode[stage] = mode;
	if (mode == ETGM_NONE)
		TexGenMask &= ~(1u << stage);
	else
		TexGenMask |= 1u << stage;
}

// --- Lights, fog, masks, options ---

void CCommonGLDriver::deleteAllDynamicLights()
{
	for (s32 i = 0; i <= LastSetLight; ++i)
		glDisable(GL_LIGHT0 + i);
	LastSetLight = -1;
	CNullDriver::deleteAllDynamicLights();
}

void CCommonGLDriver::addDynamicLight(const SLight& light)
{
	if (LastSetLight == static_cast<s32>(MaxLights) - 1)
		return;

	// Positions are given in world space.
	setTransform(ETS_WORLD, Identity);
	applyMatricesChanges(false);

	++LastSetLight;
	CNullDriver::addDynamicLight(light);
	const GLenum id = GL_LIGHT0 + LastSetLight;

	GLfloat data[4];
	switch (light.Type)
	{
	case ELT_POINT:
		data[0] = light.Position.X;
		data[1] = light.Position.Y;
		data[2] = light.Position.Z;
		data[3] = 1.f;
		glLightfv(id, GL_POSITION, data);
		glLightf(id, GL_SPOT_EXPONENT, 0.f);
		glLightf(id, GL_SPOT_CUTOFF, 180.f);
		break;
	case ELT_SPOT:
		data[0] = light.Direction.X;
		data[1] = light.Direction.Y;
		data[2] = light.Direction.Z;
		data[3] = 0.f;
		glLightfv(id, GL_SPOT_DIRECTION, data);
		data[0] = light.Position.X;
		data[1] = light.Position.Y;
		data[2] = light.Position.Z;
		data[3] = 1.f;
		glLightfv(id, GL_POSITION, data);
		glLightf(id, GL_SPOT_EXPONENT, light.Falloff);
		glLightf(id, GL_SPOT_CUTOFF, light.OuterCone);
		break;
	case ELT_DIRECTIONAL:
		data[0] = light.Direction.X;
		data[1] = light.Direction.Y;
		data[2] = light.Direction.Z;
		data[3] = 0.f;
		glLightfv(id, GL_POSITION, data);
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
		glFogf(GL_FOG_MODE, GL_EXP);
		glFogf(GL_FOG_DENSITY, density);
	}
	glHint(GL_FOG_HINT, pixelFog ? GL_NICEST : GL_FASTEST);
	const GLfloat data[4] = {color.getRed() / 255.f, color.getGreen() / 255.f, color.getBlue() / 255.f,
	                         color.getAlpha() / 255.f};
	glFogfv(GL_FOG_COLOR, data);
}

void CCommonGLDriver::setColorMask(bool r, bool g, bool b, bool a)
{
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
		flush();
		// Batching cannot be switched off inside a compile block.
		if (CompileData)
			CNullDriver::setOption(EDO_BATCHING, true);
	}
}

IImage* CCommonGLDriver::createScreenShot()
{
	flush();
	const core::dimension2d<s32>& size = ScreenSize;
	if (size.Width <= 0 || size.Height <= 0)
		return nullptr;
	auto* image = new CImage(ECF_R8G8B8, size);
	u8* pixels = static_cast<u8*>(image->lock());
	if (!pixels)
	{
		image->drop();
		return nullptr;
	}
	// GL ES promises RGBA reads only; read those and keep red, green, blue,
	// turning the rows so the top row comes first.
	const u32 width = static_cast<u32>(size.Width);
	const u32 height = static_cast<u32>(size.Height);
	auto* rgba = static_cast<u8*>(allocProcessBuffer(static_cast<int>(width * height * 4u)));
	glReadPixels(0, 0, size.Width, size.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
	const u32 pitch = image->getPitch();
	for (u32 y = 0; y < height; ++y)
	{
		const u8* in = rgba + (height - 1u - y) * width * 4u;
		u8* out = pixels + y * pitch;
		for (u32 x = 0; x < width; ++x, in += 4, out += 3)
		{
			out[0] = in[0];
			out[1] = in[1];
			out[2] = in[2];
		}
	}
	zov::releaseProcessBuffer(rgba);
	image->unlock();
	return image;
}

// --- Shaders ---

s32 CCommonGLDriver::addShaderMaterial(const c8*, const c8*, IShaderConstantSetCallBack*, E_MATERIAL_TYPE,
                                       s32)
{
	os::Printer::log("Error: CCommonGLDriver::addShaderMaterial() not supported.", ELL_INFORMATION);
	return 0;
}

s32 CCommonGLDriver::addHighLevelShaderMaterial(const c8*, const c8*, E_VERTEX_SHADER_TYPE, const c8*,
                                                const c8*, E_PIXEL_SHADER_TYPE, IShaderConstantSetCallBack*,
                                                E_MATERIAL_TYPE, s32)
{
	os::Printer::log("Error: CCommonGLDriver::addHighLevelShaderMaterial() not supported.", ELL_INFORMATION);
	return 0;
}

void CCommonGLDriver::setVertexShaderConstant(const f32*, s32, s32)
{
	os::Printer::log("Error: CCommonGLDriver::setVertexShaderConstant() not supported.", ELL_INFORMATION);
}

void CCommonGLDriver::setPixelShaderConstant(const f32*, s32, s32)
{
	os::Printer::log("Error: CCommonGLDriver::setPixelShaderConstant() not supported.", ELL_INFORMATION);
}

bool CCommonGLDriver::setVertexShaderConstant(const c8*, const f32*, s32)
{
	os::Printer::log("Error: CCommonGLDriver::setVertexShaderConstant() not supported.", ELL_INFORMATION);
	return false;
}

bool CCommonGLDriver::setPixelShaderConstant(const c8*, const f32*, s32)
{
	os::Printer::log("Error: CCommonGLDriver::setPixelShaderConstant() not supported.", ELL_INFORMATION);
	return false;
}

// --- Transforms ---

void CCommonGLDriver::setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat)
{
	switch (state)
	{
	case ETS_VIEW:
		flush();
		MatrixDirty |= VIEW_BIT;
		Matrices[ETS_VIEW] = mat;
		break;
	case ETS_WORLD:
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
	return static_cast<u32>(state) < ETS_COUNT ? Matrices[state] : Identity;
}

void CCommonGLDriver::loadTextureMatrix(u32 stage)
{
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
		LastFlushingBatch = FlushingBatch;
		if (FlushingBatch)
			MatrixDirty |= VIEW_BIT;
		else if (!Matrices[ETS_WORLD].getDefinitelyIdentityMatrix())
			MatrixDirty |= VIEW_BIT | WORLD_BIT;
	}

	if (!reset && !(MatrixDirty & 0x7F))
		return;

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
		MatrixDirty &= ~(VIEW_BIT | WORLD_BIT);

		for (u32 i = 0; i < UserClipPlanes.size(); ++i)
		{
			if (!UserClipPlaneEnabled[i])
				continue;
			const core::plane3df& p = UserClipPlanes[i];
			const GLfloat plane[4] = {p.Normal.X, p.Normal.Y, p.Normal.Z, p.D};
			glClipPlanef(GL_CLIP_PLANE0 + i, plane);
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

			projection[12] = -1.f;
			projection[13] = 1.f;
			projection[14] = 0.f;
			projection.setDefinitelyIdentityMatrix(false);
			projection = projection * rotation;
		}
		glMatrixMode(GL_PROJECTION);
		glLoadMatrixf(projection.pointer());
		projection.setDefinitelyIdentityMatrix(false);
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
			MatrixDirty |= FLUSH_TEXTURE_IDENTITY_BIT;
		}
		MatrixDirty &= ~TEXTURE_BITS;
		return;
	}

	if (reset || (MatrixDirty & FLUSH_TEXTURE_IDENTITY_BIT))
	{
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
	if (!Saved2DBatching)
		Options.setOption(EDO_BATCHING, true);

	Saved2DMatrices[0] = Matrices[ETS_PROJECTION];
	Saved2DMatrices[1] = Matrices[ETS_WORLD];
	Saved2DMatrices[2] = Matrices[ETS_VIEW];
	setTransform(ETS_VIEW, Identity);
	setTransform(ETS_WORLD, Identity);
	setTransform(ETS_TEXTURE_0, Identity);
	setTransform(ETS_TEXTURE_1, Identity);
	RenderMode = ERM_2D;

	// Gouraud shading, colour material and depth writing; no lighting, no
	// depth test, no culling.
	SMaterial material;
	material.setFlag(EMF_LIGHTING, false);
	material.setFlag(EMF_ZBUFFER, false);
	material.setFlag(EMF_BACK_FACE_CULLING, false);
	set2DMaterial(material);
	setBasicRenderStates(material, LastMaterial, true);

	// Pixels, top left at (0, 0), with the 3/8-pixel offset; depth z to 0.5z + 0.5.
	const core::dimension2d<s32>& size = getCurrentRenderTargetSize();
	const f32 W = static_cast<f32>(size.Width);
	const f32 H = static_cast<f32>(size.Height);
	core::matrix4 projection(core::matrix4::EM4CONST_NOTHING);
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
	flush();
	if (!Saved2DBatching)
		Options.setOption(EDO_BATCHING, false);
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
	material.setMaterialType(useAlphaChannel || vertexAlpha ? EMT_2D_ALPHA : EMT_SOLID);
	material.setFlag(static_cast<E_MATERIAL_FLAG>(EMF2D_ALPHA_CHANNEL), useAlphaChannel);
	material.setTexture(0, const_cast<ITexture*>(texture));
	updateBatchMask();
}

void CCommonGLDriver::set2DUseVertexAlpha(bool useVertexAlpha)
{
	SMaterial& material = DynamicBatch->getMaterial();
	if (((material.getFlags() & EMF2D_VERTEX_ALPHA) != 0) == useVertexAlpha)
		return;
	if (getOption(EDO_BATCHING))
		flush();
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
	const s32 right = std::min(area.LowerRightCorner.X, size.Width);
	const s32 bottom = std::min(area.LowerRightCorner.Y, size.Height);
	const s32 left = std::min(std::max(area.UpperLeftCorner.X, 0), right);
	const s32 top = std::min(std::max(area.UpperLeftCorner.Y, 0), bottom);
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
	return RenderTargetSize.Width == 0 ? ScreenSize : RenderTargetSize;
}

bool CCommonGLDriver::setClipPlane(u32 index, const core::plane3df& plane, bool enable)
{
	if (index >= UserClipPlanes.size())
		return false;
	UserClipPlanes[index] = plane;
	enableClipPlane(index, enable);
	return true;
}

void CCommonGLDriver::enableClipPlane(u32 index, bool enable)
{
	if (index >= UserClipPlanes.size())
		return;
	flush();
	if (enable)
	{
		if (!UserClipPlaneEnabled[index])
		{
			const core::plane3df& p = UserClipPlanes[index];
			const GLfloat plane[4] = {p.Normal.X, p.Normal.Y, p.Normal.Z, p.D};
			glClipPlanef(GL_CLIP_PLANE0 + index, plane);
			glEnable(GL_CLIP_PLANE0 + index);
		}
	}
	else
		glDisable(GL_CLIP_PLANE0 + index);
	UserClipPlaneEnabled[index] = enable;
}

// --- Frames ---

bool CCommonGLDriver::beginScene()
{
	CNullDriver::beginScene();
	// A scene begun twice draws what is pending and gives the earlier frame
	// memory back first, so no heap block is left behind.
	flush();
	releaseDynamicBatch(nullptr, nullptr);
	const u32 vertexBytes = std::min(FrameBatchVertexBytes, MAX_FRAME_BATCH_VERTEX_BYTES);
	if (vertexBytes)
		DynamicBatch->setVertexBuffer(allocProcessBuffer(static_cast<int>(vertexBytes)), vertexBytes, false,
		                              false);
	if (FrameBatchIndexBytes)
		DynamicBatch->setIndexBuffer(allocProcessBuffer(static_cast<int>(FrameBatchIndexBytes)),
		                             FrameBatchIndexBytes, false, false);
	updateBatchVertexLimit();
	return true;
}

bool CCommonGLDriver::endScene()
{
	flush();
	glFlush();
	CNullDriver::endScene();
	releaseDynamicBatch(nullptr, nullptr);
	return true;
}

void CCommonGLDriver::releaseDynamicBatch(u32* vertexBytes, u32* indexBytes)
{
	if (!DynamicBatch)
		return;
	if (vertexBytes)
		*vertexBytes = DynamicBatch->getVertexBufferSize();
	if (u8* memory = DynamicBatch->getVertexBuffer())
	{
		DynamicBatch->setVertexBuffer(nullptr, 0, false, false);
		zov::releaseProcessBuffer(memory);
	}
	if (indexBytes)
		*indexBytes = DynamicBatch->getIndexBufferSize() & ~1u;
	if (u16* memory = DynamicBatch->getIndexBuffer())
	{
		DynamicBatch->setIndexBuffer(nullptr, 0, false, false);
		zov::releaseProcessBuffer(memory);
	}
	updateBatchVertexLimit();
}

void CCommonGLDriver::clearBuffers(s32 clearFlags)
{
	flush();
	GLbitfield mask = 0;
	if (clearFlags & ECBF_COLOR)
	{
		glClearColor(ClearColor.getRed() / 255.f, ClearColor.getGreen() / 255.f, ClearColor.getBlue() / 255.f,
		             ClearColor.getAlpha() / 255.f);
		mask |= GL_COLOR_BUFFER_BIT;
	}
	if (clearFlags & ECBF_DEPTH)
	{
		glDepthMask(GL_TRUE);
		// Keep the cached material in step with GL's depth mask.
		if (!LastMaterial.getFlag(EMF_ZWRITE_ENABLE))
			LastMaterial.setFlag(EMF_ZWRITE_ENABLE, true);
		glClearDepthf(ClearDepth);
		mask |= GL_DEPTH_BUFFER_BIT;
	}
	if (mask)
		glClear(mask);
}

bool CCommonGLDriver::swapBuffers(s32 clearFlags)
{
	if (Device)
		Device->flush();
	if (clearFlags)
		clearBuffers(clearFlags);
	return true;
}

// --- Drawing ---

void CCommonGLDriver::flush()
{
	if (!DynamicBatch || DynamicBatch->getIndexCount() == 0)
		return;
	if (CompileData)
	{
		// Inside a compile block the batch goes to the list instead of the screen.
		ICompiledBatchList* list = CompileData->BatchList;
		if (list && list->wantsBatch(CompileSegment))
		{
			auto* copy = new scene::CBatchBuffer(DynamicBatch);
			list->storeBatch(CompileSegment, copy);
			copy->drop();
			CompileSegment = -1;
		}
		DynamicBatch->reset();
		return;
	}
	FlushingBatch = true;
	// With batching off the batch goes through the direct draw.
	const bool batching = Options.getOption(EDO_BATCHING);
	if (batching)
		Options.setOption(EDO_BATCHING, false);
	drawMeshBuffer(DynamicBatch);
	DynamicBatch->reset();
	if (batching)
		Options.setOption(EDO_BATCHING, true);
	FlushingBatch = false;
}

void CCommonGLDriver::drawMeshBuffer(const scene::IMeshBuffer* mb)
{
	if (!mb)
		return;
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
	if (CompileData && CompileData->BatchList)
		CompileData->BatchList->setDrawSource(CompileSegment, CompileDraw, &mb);
}

void CCommonGLDriver::drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart,
                                              u32 vertexEnd, u32 primitiveCount, E_VERTEX_TYPE vType,
                                              scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType,
                                              IDriverBinding** binding)
{
	const u32 vertexCount = vertexEnd - vertexStart;
	bool batchable = getOption(EDO_BATCHING) &&
	                 (pType == scene::EPT_TRIANGLE_STRIP || pType == scene::EPT_TRIANGLE_FAN ||
	                  pType == scene::EPT_TRIANGLES) &&
	                 iType == EIT_16BIT && vertexCount < BatchVertexLimit && vertices;
	if (batchable)
	{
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
		if (CompileData)
			recordCompiledDraw(firstVertex, vertexCount, firstIndex, 3u * primitiveCount, binding);
		return;
	}
	// A compile block keeps batched geometry only.
	if (CompileData)
		return;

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
	applyMatricesChanges(ResetRenderStates);
	if (vertexStart == vertexEnd || primitiveCount == 0 || !checkPrimitiveCount(primitiveCount))
		return;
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
	if (vType != EVT_COMPONENT_ARRAYS && !fromBufferObject)
	{
		convertVertexType(vertices, vertexStart, vertexEnd, vType);
		components = &ConvertedComponents;
	}
	if (RenderMode == ERM_2D)
	{
		++DrawCalls2D;
		--DrawCalls;
		setRenderStates2DMode();
	}
	else
		setRenderStates3DMode();

	u32 mask = DynamicBatch->getVertexComponentMask();
	if (pointPrimitive)
		mask &= ~0xF2u;

	// Stages whose coordinates the material renderer wants generated.
	void* texGenBuffers[MATERIAL_MAX_TEXTURES] = {};
	S3DVertexComponentArrays generated;
	if (TexGenMask && !fromBufferObject)
	{
		generated = *components;
		softTexGen(TexGenMask, texGenBuffers, &generated, vertexStart, vertexEnd);
		components = &generated;
	}

	bool textureMatrixModeUsed = false;
	mask = setupArrays(mask, components, fromBufferObject, &textureMatrixModeUsed);

	drawPrimitives(indices, vertexStart, vertexEnd, primitiveCount, pType, iType);
	for (void* buffer : texGenBuffers)
		if (buffer)
			zov::releaseProcessBuffer(buffer);

	// Undo the dequantisation matrices of setupArrays.
	for (u32 set = 0; set < VERTEX_TEXCOORD_SETS; ++set)
	{
		if ((mask & (u32(EVC_TEXCOORD0) << set)) && components->TexCoord[set].Type != ECT_FLOAT)
		{
			glActiveTexture(GL_TEXTURE0 + set);
			glClientActiveTexture(GL_TEXTURE0 + set);
			glPopMatrix();
		}
	}
	if (textureMatrixModeUsed)
		glMatrixMode(GL_MODELVIEW);
	if (components->Position.Type != ECT_FLOAT)
		glPopMatrix();

	EnabledArrays = mask;
	releaseConvertedColors();
}

void CCommonGLDriver::drawPrimitives(const void* indices, u32 vertexStart, u32 vertexEnd, u32 count,
                                     scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType)
{
	const SMaterial& material = DynamicBatch->getMaterial();
	const bool wireframe = (material.getFlags() & EMF_WIREFRAME) != 0;
	const bool pointCloud = !wireframe && (material.getFlags() & EMF_POINT_CLOUD) != 0;
	const GLenum t = indexType(iType);
	const u32 size = indexSize(iType);
	const u8* idx = static_cast<const u8*>(indices);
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
			glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, 0.f);
			glDisable(GL_POINT_SPRITE_OES);
		}
		break;
	}
	case scene::EPT_LINE_STRIP:
		gl::drawElements(GL_LINE_STRIP, static_cast<GLsizei>(count + 1), t, indices);
		break;
	case scene::EPT_LINE_LOOP:
		gl::drawElements(GL_LINE_LOOP, static_cast<GLsizei>(count), t, indices);
		break;
	case scene::EPT_LINES:
		gl::drawElements(GL_LINES, static_cast<GLsizei>(2 * count), t, indices);
		break;
	case scene::EPT_TRIANGLE_STRIP:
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
		gl::drawElements(wireframe ? GL_LINE_LOOP : (pointCloud ? GL_POINTS : GL_TRIANGLE_FAN),
		                 static_cast<GLsizei>(count), t, indices);
		break;
	default:
		break;
	}
}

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
		ConvertedColors = nullptr;
	}
}

u32 CCommonGLDriver::setupArrays(u32 mask, const S3DVertexComponentArrays* v, bool fromBufferObject,
                                 bool* textureMatrixModeUsed)
{
	const u32 changed = mask ^ EnabledArrays;
	S3DVertexComponentArrays offsets;
	if (fromBufferObject)
	{
		// Buffer objects take offsets from the start of the vertex data.
		offsets = *v;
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
				mask &= ~bit;
				continue;
			}
			if (!(EnabledArrays & bit))
				glEnableClientState(GL_TEXTURE_COORD_ARRAY);
			if (t.Type != ECT_FLOAT)
			{
				if (!textureMode)
				{
					glMatrixMode(GL_TEXTURE);
					textureMode = true;
				}
				// The texture matrix stack belongs to the server-side unit.
				glActiveTexture(GL_TEXTURE0 + i);
				glPushMatrix();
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
			const SColor c = material.getDiffuseColor();
			glColor4ub(static_cast<GLubyte>(c.getRed()), static_cast<GLubyte>(c.getGreen()),
			           static_cast<GLubyte>(c.getBlue()), static_cast<GLubyte>(c.getAlpha()));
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
	QuadVertices[0] = {right, bottom, 0.f, tc.LowerRightCorner.X, tc.LowerRightCorner.Y, colors[2]};
	QuadVertices[1] = {right, top, 0.f, tc.LowerRightCorner.X, tc.UpperLeftCorner.Y, colors[3]};
	QuadVertices[2] = {left, bottom, 0.f, tc.UpperLeftCorner.X, tc.LowerRightCorner.Y, colors[1]};
	QuadVertices[3] = {left, top, 0.f, tc.UpperLeftCorner.X, tc.UpperLeftCorner.Y, colors[0]};
	drawVertexPrimitiveList(&QuadComponents, QuadIndices, 0, 4, 2, EVT_COMPONENT_ARRAYS, scene::EPT_TRIANGLES,
	                        EIT_16BIT, static_cast<IDriverBinding**>(nullptr));
}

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
		const f32 invW = size.Width ? 1.f / static_cast<f32>(size.Width) : 0.f;
		const f32 invH = size.Height ? 1.f / static_cast<f32>(size.Height) : 0.f;
		tc = core::rect<f32>(sourceRect.UpperLeftCorner.X * invW, sourceRect.UpperLeftCorner.Y * invH,
		                     sourceRect.LowerRightCorner.X * invW, sourceRect.LowerRightCorner.Y * invH);
		if (texture->isRenderTarget())
		{
			tc.UpperLeftCorner.Y = 1.f - tc.UpperLeftCorner.Y;
			tc.LowerRightCorner.Y = 1.f - tc.LowerRightCorner.Y;
		}
		if (clipRect && !clip(dest, tc, *clipRect, nullptr))
			return;
	}
	else if (clipRect)
	{
		// An empty result is still drawn, as a degenerate quad.
		const s32 right = std::min(dest.LowerRightCorner.X, clipRect->LowerRightCorner.X);
		const s32 bottom = std::min(dest.LowerRightCorner.Y, clipRect->LowerRightCorner.Y);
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
	const s32 w = std::abs(sourceRect.LowerRightCorner.X - sourceRect.UpperLeftCorner.X);
	const s32 h = std::abs(sourceRect.LowerRightCorner.Y - sourceRect.UpperLeftCorner.Y);
	const core::rect<s32> dest(destPos.X, destPos.Y, destPos.X + w, destPos.Y + h);
	const SColor colors[4] = {color, color, color, color};
	draw2DRectangle(dest, sourceRect, colors, clipRect);
}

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
		x += w;
	}
}

void CCommonGLDriver::draw2DRectangle(SColor color, const core::rect<s32>& pos, const core::rect<s32>* clip)
{
	set2DTexture(nullptr, false);
	const SColor colors[4] = {color, color, color, color};
	draw2DRectangle(pos, core::rect<s32>(0, 0, 0, 0), colors, clip);
}

void CCommonGLDriver::draw2DRectangle(const core::rect<s32>& pos, SColor first, SColor second, SColor third,
                                      SColor fourth, const core::rect<s32>* clip)
{
	set2DTexture(nullptr, false);
	const SColor colors[4] = {first, second, fourth, third};
	draw2DRectangle(pos, core::rect<s32>(0, 0, 0, 0), colors, clip);
}

void CCommonGLDriver::draw2DLine(const core::position2d<s32>& start, const core::position2d<s32>& end,
                                 SColor color)
{
	flush();
	set2DTexture(nullptr, false);
	setRenderStates2DMode();
	++DrawCalls2D;
	applyMatricesChanges(false);
	setupArrayEnables(EVC_POSITION);
	glColor4ub(static_cast<GLubyte>(color.getRed()), static_cast<GLubyte>(color.getGreen()),
	           static_cast<GLubyte>(color.getBlue()), static_cast<GLubyte>(color.getAlpha()));
	const GLfloat points[6] = {static_cast<f32>(start.X), static_cast<f32>(start.Y), 0.f,
	                           static_cast<f32>(end.X),   static_cast<f32>(end.Y),   0.f};
	glVertexPointer(3, GL_FLOAT, 0, points);
	gl::drawArrays(GL_LINES, 0, 2);
}

void CCommonGLDriver::draw3DLine(const core::vector3df& start, const core::vector3df& end, SColor color)
{
	flush();
	setRenderStates3DMode();
	++DrawCalls;
	applyMatricesChanges(false);
	setupArrayEnables(EVC_POSITION);
	glColor4ub(static_cast<GLubyte>(color.getRed()), static_cast<GLubyte>(color.getGreen()),
	           static_cast<GLubyte>(color.getBlue()), static_cast<GLubyte>(color.getAlpha()));
	const GLfloat points[6] = {start.X, start.Y, start.Z, end.X, end.Y, end.Z};
	glVertexPointer(3, GL_FLOAT, 0, points);
	gl::drawArrays(GL_LINES, 0, 2);
}

// --- Render targets ---

bool CCommonGLDriver::setRenderTarget(ITexture* texture, s32 clearFlags)
{
	flush();
	if (texture && texture->getDriverType() != getDriverType())
	{
		os::Printer::log("Fatal Error: Tried to set a texture not owned by this driver.", ELL_ERROR);
		return false;
	}
	setTexture(0, nullptr);
	ResetRenderStates = true;
	if (CurrentRenderTarget)
		static_cast<CCommonGLTexture*>(CurrentRenderTarget)->unbindRTT();
	if (texture)
	{
		CurrentRenderTarget = texture;
		auto* target = static_cast<CCommonGLTexture*>(texture);
		target->bindRTT();
		target->setIsRenderTarget(true);
		RenderTargetSize = target->getSize();
	}
	else
	{
		glViewport(0, 0, ScreenSize.Width, ScreenSize.Height);
		CurrentRenderTarget = nullptr;
		RenderTargetSize = core::dimension2d<s32>(0, 0);
	}
	if (clearFlags)
		clearBuffers(clearFlags);
	return true;
}

ITexture* CCommonGLDriver::addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name,
                                                  ECOLOR_FORMAT)
{
	return addRenderTargetTexture(size, name, true, false);
}

ITexture* CCommonGLDriver::addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name,
                                                  bool flag1, bool flag2)
{
	// Render targets get no mip-maps.
	const bool mipmaps = getOption(EDO_CREATE_MIPMAPS);
	setOption(EDO_CREATE_MIPMAPS, false);
	if (!name)
		name = "rt";
	ITexture* texture = nullptr;
	if (queryFeature(EVDF_RENDER_TARGET_TEXTURE))
	{
		texture = createDeviceDependentRTTexture(size, name, flag1, flag2);
		if (texture)
		{
			// The texture list holds the only reference.
			addTexture(texture);
			texture->drop();
		}
	}
	else
	{
		// Drawn on the screen and copied over when the target is unset.
		texture = addTexture(size, name, ECF_A8R8G8B8);
		if (texture)
			texture->setIsRenderTarget(true);
	}
	setOption(EDO_CREATE_MIPMAPS, mipmaps);
	return texture;
}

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
		size = 0;
	}
	glBindBuffer(target, name);
	for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
	{
	}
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
	link->ChangedID_Vertex = mb->getChangedID_Vertex();
	link->ChangedID_Index = mb->getChangedID_Index();
	link->Mapped_Vertex = vertexMapping;
	link->Mapped_Index = indexMapping;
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
		indices = nullptr;
		IndexBufferBound = true;
	}
	drawVertexPrimitiveList(&views, indices, 0, mb->getVertexCount(), mb->getIndexCount() / 3,
	                        EVT_COMPONENT_ARRAYS, mb->getPrimitiveType(), mb->getIndexType(),
	                        fromBufferObject);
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
	flush();
	SavedCompileBatching = getOption(EDO_BATCHING);
	setOption(EDO_BATCHING, true);
	CompileData = data;
	CompileSegment = -1;
	releaseDynamicBatch(&SavedVertexBytes, &SavedIndexBytes);
	if (data)
	{
		const u32 vertexBytes = std::min(data->VertexBytes, MAX_FRAME_BATCH_VERTEX_BYTES);
		if (vertexBytes)
			DynamicBatch->setVertexBuffer(allocProcessBuffer(static_cast<int>(vertexBytes)), vertexBytes,
			                              false, false);
		if (data->IndexBytes)
			DynamicBatch->setIndexBuffer(allocProcessBuffer(static_cast<int>(data->IndexBytes)),
			                             data->IndexBytes, false, false);
	}
	// Far larger draws are batched inside a block than in a frame.
	SavedMaxBatchVertices = MaxBatchVertices;
	MaxBatchVertices = DynamicBatch->getVertexBufferSize() / 12;
	updateBatchVertexLimit();
}

void CCommonGLDriver::endCompile()
{
	flush();
	CompileData = nullptr;
	releaseDynamicBatch(nullptr, nullptr);
	const u32 vertexBytes = std::min(SavedVertexBytes, MAX_FRAME_BATCH_VERTEX_BYTES);
	if (vertexBytes)
		DynamicBatch->setVertexBuffer(allocProcessBuffer(static_cast<int>(vertexBytes)), vertexBytes, false,
		                              false);
	if (SavedIndexBytes)
		DynamicBatch->setIndexBuffer(allocProcessBuffer(static_cast<int>(SavedIndexBytes)), SavedIndexBytes,
		                             false, false);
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
	if (CompileSegment == -1)
		CompileSegment = list->newSegment(-1);
	CompileDraw =
	    list->addDraw(CompileSegment, static_cast<u16>(firstBatchVertex),
	                  static_cast<u16>(firstBatchVertex + vertexCount), firstIndex, firstIndex + indexCount);
	if (!binding)
		return;
	if (!*binding)
		*binding = createBinding();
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

	if (b->OwnedBuffer && b->Start == start && b->End == end && b->Mask == mask)
	{
		b->Stride = detail::getStrides(mask, views);
		detail::assignPointers(b->OwnedBuffer, b->Stride, mask, views);
		return EPBR_MEMORY;
	}
	if (!allowReallocation)
		return b->OwnedBuffer ? EPBR_OTHER_LAYOUT : EPBR_REFUSED;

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
		auto* binding = static_cast<IDriverBinding*>(buffer);
		if (binding->getDriverType() == EDK_COMMON_GL)
			static_cast<SBinding*>(binding)->releaseOwnedBuffer();
	}
}

// --- Software texture generation ---

void CCommonGLDriver::softTexGen(u32 stages, void* holders[MATERIAL_MAX_TEXTURES],
                                 S3DVertexComponentArrays* views, u32 first, u32 end)
{
	const core::matrix4& view = Matrices[ETS_VIEW];
	const core::matrix4& world = Matrices[ETS_WORLD];
	core::matrix4 modelView;
	if (view.getDefinitelyIdentityMatrix())
		modelView = world;
	else if (world.getDefinitelyIdentityMatrix())
		modelView = view;
	else
		modelView = view * world;

	// Only the sets the views can hold are generated.
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
	{
		if (!(stages & (1u << i)))
			continue;
		void* buffer = allocProcessBuffer(static_cast<int>(static_cast<u64>(end) * 8u));
		if (holders[i])
			zov::releaseProcessBuffer(holders[i]);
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
			if (!views->Normal.Pointer)
			{
				os::Printer::log("COpenGLESDriver::softTexGen",
				                 "requesting sphere map tex gen with no normals", ELL_ERROR);
				continue;
			}
			if (views->Normal.Type != ECT_FLOAT)
			{
				os::Printer::log("CCommonGLDriver::softTexGen",
				                 "software texgen from non float normals not supported", ELL_ERROR);
				continue;
			}
			computeSphereMapTexCoords(modelView, nullptr, first, end, vertexOf(views->Position),
			                          views->Position.Stride, vertexOf(views->Normal), views->Normal.Stride,
			                          out, 8, getOrientation3D());
		}
		else if (mode == ETGM_SPHERE_MAP_FROM_NORMALS)
		{
			if (!views->Normal.Pointer)
			{
				os::Printer::log("COpenGLESDriver::softTexGen",
				                 "requesting sphere map tex gen with no normals", ELL_ERROR);
				continue;
			}
			if (views->Normal.Type != ECT_FLOAT)
			{
				os::Printer::log("CCommonGLDriver::softTexGen",
				                 "software texgen from non float normals not supported", ELL_ERROR);
				continue;
			}
			computeSimpleSphereMapTexCoords(modelView, first, end, vertexOf(views->Normal),
			                                views->Normal.Stride, out, 8, false, getOrientation3D());
		}
		else
			continue;
		views->TexCoord[i].Type = ECT_FLOAT;
		views->TexCoord[i].Pointer = buffer;
		views->TexCoord[i].Stride = 8;
	}
}
} // namespace zov::video
