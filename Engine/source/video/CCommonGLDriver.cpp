/*
 * Brings up a GL ES context for drawing and runs the frame cycle around one dynamic batch.
 * Start-up sets the GL state and creates the batch object without memory; beginScene lends it heap
 * blocks, and endScene draws what is pending and gives them back. Whatever changes the target,
 * clears it or reads it back calls flush first, so that batched geometry lands where and when it
 * was issued. The shader entry points only log and report failure or nothing.
 */
#include "video/CCommonGLDriver.h"

#include "CZovDeviceIPhoneOS.h"
#include "CommonGLCalls.h"
#include "SZovCreationParameters.h"
#include "os/Printer.h"
#include "scene/CBatchBuffer.h"
#include "video/CCommonGLDriverShared.h"
#include "video/CCommonGLTexture.h"
#include "video/CImage.h"
#include "video/ProcessBufferHeap.h"

#include <algorithm>

// The GL ES driver: start-up, frames, screenshots, render targets and the
// shader entry points GL ES 1.1 cannot serve.
namespace zov::video
{
using namespace gldriver;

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
	// The batch's memory came from the process heap and is returned there before the batch object
	// itself is dropped.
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
	// The version string is widened one character at a time, each as a small terminated string
	// that append can take.
	for (const GLubyte* p = version; *p; ++p)
	{
		const wchar_t c[2] = {static_cast<wchar_t>(*p), 0};
		Name.append(c);
	}
	printVersion();

	const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
	const char* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
	// Either string may be null; VendorName then keeps its earlier value.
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
	// Fragments of equal depth pass, so a later pass over the same geometry is still drawn.
	glDepthFunc(GL_LEQUAL);
	// Clockwise triangles face the viewer here, the opposite of GL's own default.
	glFrontFace(GL_CW);

	UserClipPlanes.clear();
	UserClipPlaneEnabled.clear();
	// The two arrays run in parallel, one entry per plane, and must keep the same length.
	for (u32 i = 0; i < MaxUserClipPlanes; ++i)
	{
		UserClipPlanes.push_back(core::plane3df(core::vector3df(0.f, 1.f, 0.f), -0.f));
		UserClipPlaneEnabled.push_back(false);
	}

	DynamicBatch = new scene::CBatchBuffer(this);
	MaxBatchVertices = BatchVertexLimit = 16;
	// These are the sizes beginScene asks for: 32768 bytes of vertices, and 4096 bytes of indices,
	// which is room for 2048 16-bit ones.
	FrameBatchVertexBytes = 0x8000;
	FrameBatchIndexBytes = 4096;

	// 2D quads: position, texture set 0 and colour interleaved in QuadVertices.
	QuadComponents.Position.Type = ECT_FLOAT;
	// The pointers aim into the first element of QuadVertices and the stride is a whole vertex, so
	// new quads can be written into the array without setting these up again.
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
	// Once the alpha test is enabled, fragments with an alpha of 0.5 or less are discarded.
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

	// This comes last because clearBuffers flushes first and needs the batch and the state set up
	// above.
	clearBuffers(ECBF_COLOR);
	return true;
}

// Values outside the feature table skip the switch-off test and go straight to the extension
// handler.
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

IImage* CCommonGLDriver::createScreenShot()
{
	// Batched geometry is drawn first, or it would be absent from the picture. The caller owns the
	// returned image; null means an empty screen size or an image that could not be locked.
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
	// Four bytes per pixel keep each row a multiple of GL's default pack alignment of 4, so the
	// rows arrive without gaps.
	glReadPixels(0, 0, size.Width, size.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
	const u32 pitch = image->getPitch();
	for (u32 y = 0; y < height; ++y)
	{
		// GL delivers the bottom row first: with a height of 480, output row 0 is read from row
		// 479. The output is addressed by pitch, which need not be width * 3.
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
	// Nothing is registered and the arguments are ignored; 0 is returned whatever was passed.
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
	// This overload has no result, so the log line is the only sign that the constant was not set.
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

// --- Frames ---

bool CCommonGLDriver::beginScene()
{
	CNullDriver::beginScene();
	// A scene begun twice draws what is pending and gives the earlier frame
	// memory back first, so no heap block is left behind.
	flush();
	releaseDynamicBatch(nullptr, nullptr);
	allocateDynamicBatch(FrameBatchVertexBytes, FrameBatchIndexBytes);
	// allocateDynamicBatch does not refresh the limit itself, unlike releaseDynamicBatch, so it
	// has to be done after the new buffers are in place.
	updateBatchVertexLimit();
	return true;
}

bool CCommonGLDriver::endScene()
{
	// The pending geometry lives in the batch's heap blocks, so it must be drawn before they are
	// released below. glFlush hands the commands on without waiting for them to finish.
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
	// Both out parameters are optional. Each size is read before its buffer is detached, because
	// detaching sets it to 0.
	if (vertexBytes)
		*vertexBytes = DynamicBatch->getVertexBufferSize();
	if (u8* memory = DynamicBatch->getVertexBuffer())
	{
		// Detaching comes before releasing, so the batch does not hold a pointer to freed memory.
		DynamicBatch->setVertexBuffer(nullptr, 0, false, false);
		zov::releaseProcessBuffer(memory);
	}
	// The size is rounded down to whole 16-bit indices: 4097 becomes 4096.
	if (indexBytes)
		*indexBytes = DynamicBatch->getIndexBufferSize() & ~1u;
	if (u16* memory = DynamicBatch->getIndexBuffer())
	{
		DynamicBatch->setIndexBuffer(nullptr, 0, false, false);
		zov::releaseProcessBuffer(memory);
	}
	updateBatchVertexLimit();
}

void CCommonGLDriver::allocateDynamicBatch(u32 vertexBytes, u32 indexBytes)
{
	// Only the vertex size is capped, and a size of 0 leaves that buffer as it is. Earlier buffers
	// are not freed here, so releaseDynamicBatch has to come first.
	vertexBytes = std::min(vertexBytes, MAX_FRAME_BATCH_VERTEX_BYTES);
	if (vertexBytes)
		DynamicBatch->setVertexBuffer(allocProcessBuffer(static_cast<int>(vertexBytes)), vertexBytes, false,
		                              false);
	if (indexBytes)
		DynamicBatch->setIndexBuffer(allocProcessBuffer(static_cast<int>(indexBytes)), indexBytes, false,
		                             false);
}

void CCommonGLDriver::clearBuffers(s32 clearFlags)
{
	// Earlier draws must reach the target before it is cleared, or they would appear on top of the
	// cleared picture.
	flush();
	GLbitfield mask = 0;
	if (clearFlags & ECBF_COLOR)
	{
		const auto clear = toGLColor(ClearColor);
		glClearColor(clear[0], clear[1], clear[2], clear[3]);
		mask |= GL_COLOR_BUFFER_BIT;
	}
	if (clearFlags & ECBF_DEPTH)
	{
		// GL applies the depth mask to clears too; with writes off, the depth clear would do
		// nothing.
		glDepthMask(GL_TRUE);
		// Keep the cached material in step with GL's depth mask.
		if (!LastMaterial.getFlag(EMF_ZWRITE_ENABLE))
			LastMaterial.setFlag(EMF_ZWRITE_ENABLE, true);
		glClearDepthf(ClearDepth);
		mask |= GL_DEPTH_BUFFER_BIT;
	}
	// Without a colour or depth flag the call amounts to a flush.
	if (mask)
		gl::clear(mask);
}

bool CCommonGLDriver::swapBuffers(s32 clearFlags)
{
	// The device is flushed before the clear, so the clear affects only what is drawn afterwards.
	if (Device)
		Device->flush();
	if (clearFlags)
		clearBuffers(clearFlags);
	return true;
}

// --- Render targets ---

bool CCommonGLDriver::setRenderTarget(ITexture* texture, s32 clearFlags)
{
	// What is pending belongs to the old target and is drawn there before the switch.
	flush();
	// This test protects the casts to CCommonGLTexture below. A refused texture leaves the current
	// target in place.
	if (texture && texture->getDriverType() != getDriverType())
	{
		os::Printer::log("Fatal Error: Tried to set a texture not owned by this driver.", ELL_ERROR);
		return false;
	}
	// Unit 0 is emptied so that the new target is not still bound there as a texture to read from.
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
		// A size of 0 by 0 goes with drawing to the screen.
		RenderTargetSize = core::dimension2d<s32>(0, 0);
	}
	// The clear follows the switch and therefore applies to the new target.
	if (clearFlags)
		clearBuffers(clearFlags);
	return true;
}

ITexture* CCommonGLDriver::addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name,
                                                  ECOLOR_FORMAT)
{
	// The requested colour format is ignored.
	return addRenderTargetTexture(size, name, true, false);
}

ITexture* CCommonGLDriver::addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name,
                                                  bool flag1, bool flag2)
{
	// Render targets get no mip-maps.
	const bool mipmaps = getOption(EDO_CREATE_MIPMAPS);
	// The option is shared by the whole driver, so it is put back at the end, also when creation
	// fails.
	setOption(EDO_CREATE_MIPMAPS, false);
	if (!name)
		name = "rt";
	ITexture* texture = nullptr;
	if (queryFeature(EVDF_RENDER_TARGET_TEXTURE))
	{
		// The result may be null. Otherwise it belongs to the texture list after the drop below,
		// and the caller must not drop it.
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
} // namespace zov::video
