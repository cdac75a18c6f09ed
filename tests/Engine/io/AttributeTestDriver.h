#pragma once

// A video driver that does nothing but keep a few named textures, so texture
// attributes can look textures up by name. Names are compared lower-cased,
// as the driver's texture manager stores them.
#include "FakeTexture.h"
#include "zov.h"

#include <vector>

namespace zov::test
{
class AttributeTestDriver : public video::IVideoDriver
{
public:
	~AttributeTestDriver() override
	{
		for (FakeTexture* texture : Textures)
			texture->drop();
	}

	// The driver keeps the texture; callers take no reference.
	FakeTexture* addFakeTexture(const char* name)
	{
		Textures.push_back(new FakeTexture(name));
		return Textures.back();
	}

	video::ITexture* getTexture(const c8* filename) override
	{
		++Lookups;
		core::stringc name(filename);
		name.make_lower();
		for (FakeTexture* texture : Textures)
			if (texture->getName() == name)
				return texture;
		return nullptr;
	}
	video::ITexture* getTexture(const core::stringc& filename) override
	{
		return getTexture(filename.c_str());
	}

	bool beginScene() override { return {}; }
	bool endScene() override { return {}; }
	bool swapBuffers(s32) override { return {}; }
	void clearBuffers(s32) override {}
	void setClearColor(const video::SColor&) override {}
	video::SColor getClearColor() const override { return {}; }
	void setClearDepth(f32) override {}
	f32 getClearDepth() const override { return {}; }
	void setClearStencil(s32) override {}
	s32 getClearStencil() const override { return {}; }
	bool beginScene2D() override { return {}; }
	bool endScene2D() override { return {}; }
	bool queryFeature(video::E_VIDEO_DRIVER_FEATURE) const override { return {}; }
	void disableFeature(video::E_VIDEO_DRIVER_FEATURE, bool) override {}
	bool checkDriverReset() override { return {}; }
	void setTransform(video::E_TRANSFORMATION_STATE, const core::matrix4&) override {}
	const core::matrix4& getTransform(video::E_TRANSFORMATION_STATE) const override { return Matrix; }
	void setMaterial(const video::SMaterial&) override {}
	void set2DMaterial(video::SMaterial&) override {}
	void set2DTexture(const video::ITexture*, bool) override {}
	void set2DUseVertexAlpha(bool) override {}
	video::ITexture* getTexture(io::IReadFile*, bool) override { return {}; }
	video::ITexture* getTextureByIndex(u32) override { return {}; }
	u32 getTextureCount() const override { return {}; }
	void renameTexture(video::ITexture*, const c8*) override {}
	video::ITexture* addTexture(const core::dimension2d<s32>&, const c8*, video::ECOLOR_FORMAT) override
	{
		return {};
	}
	video::ITexture* addTexture(const c8*, video::IImage*) override { return {}; }
	video::ITexture* addRenderTargetTexture(const core::dimension2d<s32>&, const c8*,
	                                        video::ECOLOR_FORMAT) override
	{
		return {};
	}
	video::ITexture* createRenderTargetTexture(const core::dimension2d<s32>&, const c8*) override
	{
		return {};
	}
	void removeTexture(video::ITexture*) override {}
	void removeAllTextures() override {}
	void removeHardwareBuffer(const scene::IMeshBuffer*) override {}
	void removeAllHardwareBuffers() override {}
	void makeColorKeyTexture(video::ITexture*, video::SColor) override {}
	void makeColorKeyTexture(video::ITexture*, core::position2d<s32>) override {}
	void makeNormalMapTexture(video::ITexture*, f32) override {}
	bool setRenderTarget(video::ITexture*, s32) override { return {}; }
	void setViewPort(const core::rect<s32>&) override {}
	video::ITexture* createDeviceDependentNativeTexture(const c8*, s32, s32, s32, void*) override
	{
		return {};
	}
	const core::rect<s32>& getViewPort() const override { return ViewPort; }
	void drawVertexPrimitiveList(const void*, const void*, u32, u32, u32, video::E_VERTEX_TYPE,
	                             scene::E_PRIMITIVE_TYPE, video::E_INDEX_TYPE,
	                             video::IDriverBinding**) override
	{
	}
	void draw3DLine(const core::vector3df&, const core::vector3df&, video::SColor) override {}
	void draw3DTriangle(const core::triangle3df&, video::SColor) override {}
	void draw3DBox(const core::aabbox3df&, video::SColor) override {}
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&) override {}
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>*, video::SColor, bool) override
	{
	}
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&,
	                 const core::array<core::rect<s32>>&, const core::array<s32>&, s32,
	                 const core::rect<s32>*, video::SColor, bool) override
	{
	}
	void draw2DImage(const video::ITexture*, const core::rect<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>*, const video::SColor*, bool) override
	{
	}
	void draw2DRectangle(video::SColor, const core::rect<s32>&, const core::rect<s32>*) override {}
	void draw2DRectangle(const core::rect<s32>&, video::SColor, video::SColor, video::SColor, video::SColor,
	                     const core::rect<s32>*) override
	{
	}
	void draw2DLine(const core::position2d<s32>&, const core::position2d<s32>&, video::SColor) override {}
	void draw2DPolygon(core::position2d<s32>, f32, video::SColor, s32) override {}
	void draw2DRectangle(const core::rect<s32>&, const core::rect<s32>&, const video::SColor*,
	                     const core::rect<s32>*) override
	{
	}
	void drawStencilShadowVolume(const core::vector3df*, s32, bool) override {}
	void drawStencilShadow(bool, video::SColor, video::SColor, video::SColor, video::SColor) override {}
	void drawMeshBuffer(const scene::IMeshBuffer*) override {}
	void setFog(video::SColor, bool, f32, f32, f32, bool, bool) override {}
	video::ECOLOR_FORMAT getColorFormat() const override { return {}; }
	const core::dimension2d<s32>& getScreenSize() const override { return Size; }
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override { return Size; }
	s32 getFPS() const override { return {}; }
	u32 getPrimitiveCountDrawn(u32) const override { return {}; }
	u32 getDrawCallCount() const override { return {}; }
	u32 getDrawCall2DCount() const override { return {}; }
	u32 getTextureBindingCount() const override { return {}; }
	void deleteAllDynamicLights() override {}
	void addDynamicLight(const video::SLight&) override {}
	u32 getMaximalDynamicLightAmount() const override { return {}; }
	u32 getDynamicLightCount() const override { return {}; }
	const video::SLight* getDynamicLight(u32) const override { return {}; }
	const wchar_t* getName() const override { return {}; }
	void addExternalImageLoader(video::IImageLoader*) override {}
	void addExternalImageWriter(video::IImageWriter*) override {}
	u32 getMaximalPrimitiveCount() const override { return {}; }
	video::IImage* createImageFromFile(const c8*) override { return {}; }
	video::IImage* createImageFromFile(io::IReadFile*) override { return {}; }
	bool writeImageToFile(video::IImage*, const c8*, u32) override { return {}; }
	video::IImage* createImageFromData(video::ECOLOR_FORMAT, const core::dimension2d<s32>&, void*, bool,
	                                   bool) override
	{
		return {};
	}
	video::IImage* createImage(video::ECOLOR_FORMAT, const core::dimension2d<s32>&) override { return {}; }
	video::IImage* createImage(video::ECOLOR_FORMAT, video::IImage*) override { return {}; }
	video::IImage* createImage(video::IImage*, const core::position2d<s32>&,
	                           const core::dimension2d<s32>&) override
	{
		return {};
	}
	void OnResize(const core::dimension2d<s32>&) override {}
	s32 addMaterialRenderer(video::IMaterialRenderer*, const c8*) override { return {}; }
	video::IMaterialRenderer* getMaterialRenderer(u32) override { return {}; }
	u32 getMaterialRendererCount() const override { return {}; }
	const c8* getMaterialRendererName(u32) const override { return {}; }
	void setMaterialRendererName(s32, const c8*) override {}
	io::IAttributes* createAttributesFromMaterial(const video::SMaterial&) override { return {}; }
	void fillMaterialStructureFromAttributes(video::SMaterial&, io::IAttributes*) override {}
	const video::SExposedVideoData& getExposedVideoData() override { return ExposedData; }
	video::E_DRIVER_KIND getDriverType() const override { return {}; }
	video::IGPUProgrammingServices* getGPUProgrammingServices() override { return {}; }
	scene::IMeshManipulator* getMeshManipulator() override { return {}; }
	video::IImage* createScreenShot() override { return {}; }
	video::ITexture* findTexture(const c8*) override { return {}; }
	bool setClipPlane(u32, const core::plane3df&, bool) override { return {}; }
	void enableClipPlane(u32, bool) override {}
	core::stringc getVendorInfo() override { return {}; }
	void setAmbientLight(const video::SColorf&) override {}
	void setMaxTextureSize(const core::dimension2d<s32>&) override {}
	const core::dimension2d<s32>& getMaxTextureSize() const override { return Size; }
	void setOrthoOrientation(video::E_ORTHO_ORIENTATION) override {}
	video::E_ORTHO_ORIENTATION getOrthoOrientation() const override { return {}; }
	void setOrientation3D(video::E_ORTHO_ORIENTATION) override {}
	video::E_ORTHO_ORIENTATION getOrientation3D() const override { return {}; }
	void Orientation3DProjectionTransform(f32*, video::E_ORTHO_ORIENTATION) override {}
	void Orientation3DViewTransform(f32*, video::E_ORTHO_ORIENTATION) override {}
	void Orientation3D_ScreenPos2Internal(s32&, s32&) override {}
	void Orientation3D_Internal2ScreenPos(s32&, s32&) override {}
	void setScissor(const core::rect<s32>&) override {}
	void resetScissor() override {}
	void setColorMask(bool, bool, bool, bool) override {}
	void setDepthRange(f32, f32) override {}
	const video::SColorf& getAmbientLight() const override { return Ambient; }
	bool getOption(u32) const override { return {}; }
	void setOption(u32, bool) override {}
	void beginCompile(ICompileData*) override {}
	void endCompile() override {}
	u32 getProcessBuffer(u32, u32, u32, video::E_PROCESS_BUFFER_TYPE, video::S3DVertexComponentArrays&,
	                     video::IDriverBinding**, bool) override
	{
		return {};
	}
	void releaseProcessBuffer(video::E_PROCESS_BUFFER_TYPE, void*, u32, u32) override {}
	video::IDriverBinding* createBinding() override { return {}; }

	std::vector<FakeTexture*> Textures;
	int Lookups = 0;

private:
	core::matrix4 Matrix;
	core::rect<s32> ViewPort;
	core::dimension2d<s32> Size;
	video::SExposedVideoData ExposedData;
	video::SColorf Ambient;
};
} // namespace zov::test
