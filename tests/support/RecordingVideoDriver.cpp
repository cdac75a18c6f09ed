#include "RecordingVideoDriver.h"

#include <algorithm>

namespace zov::test
{
using namespace video;

RecordingVideoDriver::RecordingVideoDriver() = default;

RecordingVideoDriver::~RecordingVideoDriver()
{
	for (IMaterialRenderer* r : Renderers)
		if (r)
			r->drop();
}

std::size_t RecordingVideoDriver::count(const std::string& name) const
{
	return static_cast<std::size_t>(std::count(Calls.begin(), Calls.end(), name));
}

// --- Frames ---

bool RecordingVideoDriver::beginScene()
{
	record("beginScene");
	return true;
}
bool RecordingVideoDriver::endScene()
{
	record("endScene");
	return true;
}
bool RecordingVideoDriver::swapBuffers(s32)
{
	record("swapBuffers");
	return true;
}
void RecordingVideoDriver::clearBuffers(s32)
{
	record("clearBuffers");
}
void RecordingVideoDriver::setClearColor(const SColor& color)
{
	record("setClearColor");
	ClearColor = color;
}
SColor RecordingVideoDriver::getClearColor() const
{
	record("getClearColor");
	return ClearColor;
}
void RecordingVideoDriver::setClearDepth(f32 depth)
{
	record("setClearDepth");
	ClearDepth = depth;
}
f32 RecordingVideoDriver::getClearDepth() const
{
	record("getClearDepth");
	return ClearDepth;
}
void RecordingVideoDriver::setClearStencil(s32 stencil)
{
	record("setClearStencil");
	ClearStencil = stencil;
}
s32 RecordingVideoDriver::getClearStencil() const
{
	record("getClearStencil");
	return ClearStencil;
}
bool RecordingVideoDriver::beginScene2D()
{
	record("beginScene2D");
	return true;
}
bool RecordingVideoDriver::endScene2D()
{
	record("endScene2D");
	return true;
}
bool RecordingVideoDriver::queryFeature(E_VIDEO_DRIVER_FEATURE) const
{
	record("queryFeature");
	return false;
}
void RecordingVideoDriver::disableFeature(E_VIDEO_DRIVER_FEATURE, bool)
{
	record("disableFeature");
}
bool RecordingVideoDriver::checkDriverReset()
{
	record("checkDriverReset");
	return false;
}

// --- Transforms and materials ---

void RecordingVideoDriver::setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat)
{
	record("setTransform");
	if (state >= 0 && state < ETS_COUNT)
		Transforms[state] = mat;
}
const core::matrix4& RecordingVideoDriver::getTransform(E_TRANSFORMATION_STATE state) const
{
	record("getTransform");
	static const core::matrix4 identity;
	return state >= 0 && state < ETS_COUNT ? Transforms[state] : identity;
}
void RecordingVideoDriver::setMaterial(const SMaterial&)
{
	record("setMaterial");
}
void RecordingVideoDriver::set2DMaterial(SMaterial&)
{
	record("set2DMaterial");
}
void RecordingVideoDriver::set2DTexture(const ITexture*, bool)
{
	record("set2DTexture");
}
void RecordingVideoDriver::set2DUseVertexAlpha(bool)
{
	record("set2DUseVertexAlpha");
}

// --- Textures ---

ITexture* RecordingVideoDriver::getTexture(const c8*)
{
	record("getTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::getTexture(const core::stringc&)
{
	record("getTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::getTexture(io::IReadFile*, bool)
{
	record("getTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::getTextureByIndex(u32)
{
	record("getTextureByIndex");
	return nullptr;
}
u32 RecordingVideoDriver::getTextureCount() const
{
	record("getTextureCount");
	return 0;
}
void RecordingVideoDriver::renameTexture(ITexture*, const c8*)
{
	record("renameTexture");
}
ITexture* RecordingVideoDriver::addTexture(const core::dimension2d<s32>&, const c8*, ECOLOR_FORMAT)
{
	record("addTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::addTexture(const c8*, IImage*)
{
	record("addTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::addRenderTargetTexture(const core::dimension2d<s32>&, const c8*,
                                                       ECOLOR_FORMAT)
{
	record("addRenderTargetTexture");
	return nullptr;
}
ITexture* RecordingVideoDriver::createRenderTargetTexture(const core::dimension2d<s32>&, const c8*)
{
	record("createRenderTargetTexture");
	return nullptr;
}
void RecordingVideoDriver::removeTexture(ITexture*)
{
	record("removeTexture");
}
void RecordingVideoDriver::removeAllTextures()
{
	record("removeAllTextures");
}
void RecordingVideoDriver::removeHardwareBuffer(const scene::IMeshBuffer*)
{
	record("removeHardwareBuffer");
}
void RecordingVideoDriver::removeAllHardwareBuffers()
{
	record("removeAllHardwareBuffers");
}
void RecordingVideoDriver::makeColorKeyTexture(ITexture*, SColor)
{
	record("makeColorKeyTexture");
}
void RecordingVideoDriver::makeColorKeyTexture(ITexture*, core::position2d<s32>)
{
	record("makeColorKeyTexture");
}
void RecordingVideoDriver::makeNormalMapTexture(ITexture*, f32)
{
	record("makeNormalMapTexture");
}
bool RecordingVideoDriver::setRenderTarget(ITexture*, s32)
{
	record("setRenderTarget");
	return false;
}
void RecordingVideoDriver::setViewPort(const core::rect<s32>& area)
{
	record("setViewPort");
	ViewPort = area;
}
ITexture* RecordingVideoDriver::createDeviceDependentNativeTexture(const c8*, s32, s32, s32, void*)
{
	record("createDeviceDependentNativeTexture");
	return nullptr;
}
const core::rect<s32>& RecordingVideoDriver::getViewPort() const
{
	record("getViewPort");
	return ViewPort;
}

// --- Drawing ---

void RecordingVideoDriver::drawVertexPrimitiveList(const void*, const void*, u32, u32, u32, E_VERTEX_TYPE,
                                                   scene::E_PRIMITIVE_TYPE, E_INDEX_TYPE, IDriverBinding**)
{
	record("drawVertexPrimitiveList");
}
void RecordingVideoDriver::draw3DLine(const core::vector3df&, const core::vector3df&, SColor)
{
	record("draw3DLine");
}
void RecordingVideoDriver::draw3DTriangle(const core::triangle3df&, SColor)
{
	record("draw3DTriangle");
}
void RecordingVideoDriver::draw3DBox(const core::aabbox3df&, SColor)
{
	record("draw3DBox");
}
void RecordingVideoDriver::draw2DImage(const ITexture*, const core::position2d<s32>&)
{
	record("draw2DImage");
}
void RecordingVideoDriver::draw2DImage(const ITexture*, const core::position2d<s32>&, const core::rect<s32>&,
                                       const core::rect<s32>*, SColor, bool)
{
	record("draw2DImage");
}
void RecordingVideoDriver::draw2DImage(const ITexture*, const core::position2d<s32>&,
                                       const core::array<core::rect<s32>>&, const core::array<s32>&, s32,
                                       const core::rect<s32>*, SColor, bool)
{
	record("draw2DImage");
}
void RecordingVideoDriver::draw2DImage(const ITexture*, const core::rect<s32>&, const core::rect<s32>&,
                                       const core::rect<s32>*, const SColor*, bool)
{
	record("draw2DImage");
}
void RecordingVideoDriver::draw2DRectangle(SColor, const core::rect<s32>&, const core::rect<s32>*)
{
	record("draw2DRectangle");
}
void RecordingVideoDriver::draw2DRectangle(const core::rect<s32>&, SColor, SColor, SColor, SColor,
                                           const core::rect<s32>*)
{
	record("draw2DRectangle");
}
void RecordingVideoDriver::draw2DLine(const core::position2d<s32>&, const core::position2d<s32>&, SColor)
{
	record("draw2DLine");
}
void RecordingVideoDriver::draw2DPolygon(core::position2d<s32>, f32, SColor, s32)
{
	record("draw2DPolygon");
}
void RecordingVideoDriver::draw2DRectangle(const core::rect<s32>&, const core::rect<s32>&, const SColor*,
                                           const core::rect<s32>*)
{
	record("draw2DRectangle");
}
void RecordingVideoDriver::drawStencilShadowVolume(const core::vector3df*, s32, bool)
{
	record("drawStencilShadowVolume");
}
void RecordingVideoDriver::drawStencilShadow(bool, SColor, SColor, SColor, SColor)
{
	record("drawStencilShadow");
}
void RecordingVideoDriver::drawMeshBuffer(const scene::IMeshBuffer*)
{
	record("drawMeshBuffer");
}
void RecordingVideoDriver::setFog(SColor, bool, f32, f32, f32, bool, bool)
{
	record("setFog");
}

// --- Information ---

ECOLOR_FORMAT RecordingVideoDriver::getColorFormat() const
{
	record("getColorFormat");
	return ECF_R8G8B8;
}
const core::dimension2d<s32>& RecordingVideoDriver::getScreenSize() const
{
	record("getScreenSize");
	return ScreenSize;
}
const core::dimension2d<s32>& RecordingVideoDriver::getCurrentRenderTargetSize() const
{
	record("getCurrentRenderTargetSize");
	return ScreenSize;
}
s32 RecordingVideoDriver::getFPS() const
{
	record("getFPS");
	return 0;
}
u32 RecordingVideoDriver::getPrimitiveCountDrawn(u32) const
{
	record("getPrimitiveCountDrawn");
	return 0;
}
u32 RecordingVideoDriver::getDrawCallCount() const
{
	record("getDrawCallCount");
	return 0;
}
u32 RecordingVideoDriver::getDrawCall2DCount() const
{
	record("getDrawCall2DCount");
	return 0;
}
u32 RecordingVideoDriver::getTextureBindingCount() const
{
	record("getTextureBindingCount");
	return 0;
}

// --- Lights ---

void RecordingVideoDriver::deleteAllDynamicLights()
{
	record("deleteAllDynamicLights");
}
void RecordingVideoDriver::addDynamicLight(const SLight&)
{
	record("addDynamicLight");
}
u32 RecordingVideoDriver::getMaximalDynamicLightAmount() const
{
	record("getMaximalDynamicLightAmount");
	return 0;
}
u32 RecordingVideoDriver::getDynamicLightCount() const
{
	record("getDynamicLightCount");
	return 0;
}
const SLight* RecordingVideoDriver::getDynamicLight(u32) const
{
	record("getDynamicLight");
	return nullptr;
}
const wchar_t* RecordingVideoDriver::getName() const
{
	record("getName");
	return L"RecordingVideoDriver";
}

// --- Images ---

void RecordingVideoDriver::addExternalImageLoader(IImageLoader*)
{
	record("addExternalImageLoader");
}
void RecordingVideoDriver::addExternalImageWriter(IImageWriter*)
{
	record("addExternalImageWriter");
}
u32 RecordingVideoDriver::getMaximalPrimitiveCount() const
{
	record("getMaximalPrimitiveCount");
	return 0xFFFF;
}
IImage* RecordingVideoDriver::createImageFromFile(const c8*)
{
	record("createImageFromFile");
	return nullptr;
}
IImage* RecordingVideoDriver::createImageFromFile(io::IReadFile*)
{
	record("createImageFromFile");
	return nullptr;
}
bool RecordingVideoDriver::writeImageToFile(IImage*, const c8*, u32)
{
	record("writeImageToFile");
	return false;
}
IImage* RecordingVideoDriver::createImageFromData(ECOLOR_FORMAT, const core::dimension2d<s32>&, void*, bool,
                                                  bool)
{
	record("createImageFromData");
	return nullptr;
}
IImage* RecordingVideoDriver::createImage(ECOLOR_FORMAT, const core::dimension2d<s32>&)
{
	record("createImage");
	return nullptr;
}
IImage* RecordingVideoDriver::createImage(ECOLOR_FORMAT, IImage*)
{
	record("createImage");
	return nullptr;
}
IImage* RecordingVideoDriver::createImage(IImage*, const core::position2d<s32>&,
                                          const core::dimension2d<s32>&)
{
	record("createImage");
	return nullptr;
}
void RecordingVideoDriver::OnResize(const core::dimension2d<s32>& size)
{
	record("OnResize");
	ScreenSize = size;
}

// --- Material renderers ---

s32 RecordingVideoDriver::addMaterialRenderer(IMaterialRenderer* renderer, const c8*)
{
	record("addMaterialRenderer");
	if (!renderer)
		return -1;
	renderer->grab();
	Renderers.push_back(renderer);
	return static_cast<s32>(Renderers.size() - 1);
}
IMaterialRenderer* RecordingVideoDriver::getMaterialRenderer(u32 idx)
{
	record("getMaterialRenderer");
	return idx < Renderers.size() ? Renderers[idx] : nullptr;
}
u32 RecordingVideoDriver::getMaterialRendererCount() const
{
	record("getMaterialRendererCount");
	return static_cast<u32>(Renderers.size());
}
const c8* RecordingVideoDriver::getMaterialRendererName(u32) const
{
	record("getMaterialRendererName");
	return nullptr;
}
void RecordingVideoDriver::setMaterialRendererName(s32, const c8*)
{
	record("setMaterialRendererName");
}
io::IAttributes* RecordingVideoDriver::createAttributesFromMaterial(const SMaterial&)
{
	record("createAttributesFromMaterial");
	return nullptr;
}
void RecordingVideoDriver::fillMaterialStructureFromAttributes(SMaterial&, io::IAttributes*)
{
	record("fillMaterialStructureFromAttributes");
}

const SExposedVideoData& RecordingVideoDriver::getExposedVideoData()
{
	record("getExposedVideoData");
	return ExposedData;
}
E_DRIVER_KIND RecordingVideoDriver::getDriverType() const
{
	record("getDriverType");
	return EDK_NULL;
}
IGPUProgrammingServices* RecordingVideoDriver::getGPUProgrammingServices()
{
	record("getGPUProgrammingServices");
	return nullptr;
}
scene::IMeshManipulator* RecordingVideoDriver::getMeshManipulator()
{
	record("getMeshManipulator");
	return nullptr;
}
IImage* RecordingVideoDriver::createScreenShot()
{
	record("createScreenShot");
	return nullptr;
}
ITexture* RecordingVideoDriver::findTexture(const c8*)
{
	record("findTexture");
	return nullptr;
}
bool RecordingVideoDriver::setClipPlane(u32, const core::plane3df&, bool)
{
	record("setClipPlane");
	return false;
}
void RecordingVideoDriver::enableClipPlane(u32, bool)
{
	record("enableClipPlane");
}
core::stringc RecordingVideoDriver::getVendorInfo()
{
	record("getVendorInfo");
	return core::stringc();
}
void RecordingVideoDriver::setAmbientLight(const SColorf& color)
{
	record("setAmbientLight");
	AmbientLight = color;
}
void RecordingVideoDriver::setMaxTextureSize(const core::dimension2d<s32>& size)
{
	record("setMaxTextureSize");
	MaxTextureSize = size;
}
const core::dimension2d<s32>& RecordingVideoDriver::getMaxTextureSize() const
{
	record("getMaxTextureSize");
	return MaxTextureSize;
}

// --- Screen orientation ---

void RecordingVideoDriver::setOrthoOrientation(E_ORTHO_ORIENTATION orientation)
{
	record("setOrthoOrientation");
	OrthoOrientation = orientation;
}
E_ORTHO_ORIENTATION RecordingVideoDriver::getOrthoOrientation() const
{
	record("getOrthoOrientation");
	return OrthoOrientation;
}
void RecordingVideoDriver::setOrientation3D(E_ORTHO_ORIENTATION orientation)
{
	record("setOrientation3D");
	Orientation3D = orientation;
}
E_ORTHO_ORIENTATION RecordingVideoDriver::getOrientation3D() const
{
	record("getOrientation3D");
	return Orientation3D;
}
void RecordingVideoDriver::Orientation3DProjectionTransform(f32*, E_ORTHO_ORIENTATION)
{
	record("Orientation3DProjectionTransform");
}
void RecordingVideoDriver::Orientation3DViewTransform(f32*, E_ORTHO_ORIENTATION)
{
	record("Orientation3DViewTransform");
}
void RecordingVideoDriver::Orientation3D_ScreenPos2Internal(s32&, s32&)
{
	record("Orientation3D_ScreenPos2Internal");
}
void RecordingVideoDriver::Orientation3D_Internal2ScreenPos(s32&, s32&)
{
	record("Orientation3D_Internal2ScreenPos");
}

void RecordingVideoDriver::setScissor(const core::rect<s32>&)
{
	record("setScissor");
}
void RecordingVideoDriver::resetScissor()
{
	record("resetScissor");
}
void RecordingVideoDriver::setColorMask(bool, bool, bool, bool)
{
	record("setColorMask");
}
void RecordingVideoDriver::setDepthRange(f32, f32)
{
	record("setDepthRange");
}
const SColorf& RecordingVideoDriver::getAmbientLight() const
{
	record("getAmbientLight");
	return AmbientLight;
}

// --- Options ---

bool RecordingVideoDriver::getOption(u32 option) const
{
	record("getOption");
	return (Options & option) != 0;
}
void RecordingVideoDriver::setOption(u32 option, bool value)
{
	record("setOption");
	if (value)
		Options |= option;
	else
		Options &= ~option;
}
void RecordingVideoDriver::flush()
{
	record("flush");
}

// --- Compile blocks and process buffers ---

void RecordingVideoDriver::beginCompile(ICompileData*)
{
	record("beginCompile");
}
void RecordingVideoDriver::endCompile()
{
	record("endCompile");
}
u32 RecordingVideoDriver::getProcessBuffer(u32, u32, u32, E_PROCESS_BUFFER_TYPE, S3DVertexComponentArrays&,
                                           IDriverBinding**, bool)
{
	record("getProcessBuffer");
	// Nothing provided.
	return 8;
}
void RecordingVideoDriver::releaseProcessBuffer(E_PROCESS_BUFFER_TYPE, void*, u32, u32)
{
	record("releaseProcessBuffer");
}
IDriverBinding* RecordingVideoDriver::createBinding()
{
	record("createBinding");
	return nullptr;
}
} // namespace zov::test
