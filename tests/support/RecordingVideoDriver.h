#pragma once

// Test video driver: every operation does nothing but record its name, so
// tests of code that talks to a driver can check what it asked for. It keeps
// the little state such code reads back: transforms, material renderers,
// options, clear colour, orientations.
#include "zov.h"

#include <string>
#include <vector>

namespace zov::test
{
class RecordingVideoDriver : public video::IVideoDriver
{
public:
	RecordingVideoDriver();
	~RecordingVideoDriver() override;

	// Names of the operations called, in order.
	mutable std::vector<std::string> Calls;
	// How often `name` was called.
	std::size_t count(const std::string& name) const;
	void clearCalls() { Calls.clear(); }

	core::matrix4 Transforms[video::ETS_COUNT];
	// Grabbed; dropped with the driver.
	std::vector<video::IMaterialRenderer*> Renderers;
	u32 Options = 0;

	// --- IVideoDriver ---
	bool beginScene() override;
	bool endScene() override;
	bool swapBuffers(s32 clearFlags) override;
	void clearBuffers(s32 clearFlags) override;
	void setClearColor(const video::SColor& color) override;
	video::SColor getClearColor() const override;
	void setClearDepth(f32 depth) override;
	f32 getClearDepth() const override;
	void setClearStencil(s32 stencil) override;
	s32 getClearStencil() const override;
	bool beginScene2D() override;
	bool endScene2D() override;
	bool queryFeature(video::E_VIDEO_DRIVER_FEATURE feature) const override;
	void disableFeature(video::E_VIDEO_DRIVER_FEATURE feature, bool flag = true) override;
	bool checkDriverReset() override;
	void setTransform(video::E_TRANSFORMATION_STATE state, const core::matrix4& mat) override;
	const core::matrix4& getTransform(video::E_TRANSFORMATION_STATE state) const override;
	void setMaterial(const video::SMaterial& material) override;
	void set2DMaterial(video::SMaterial& material) override;
	void set2DTexture(const video::ITexture* texture, bool useAlphaChannel = false) override;
	void set2DUseVertexAlpha(bool useVertexAlpha) override;
	video::ITexture* getTexture(const c8* filename) override;
	video::ITexture* getTexture(const core::stringc& filename) override;
	video::ITexture* getTexture(io::IReadFile* file, bool flag = false) override;
	video::ITexture* getTextureByIndex(u32 index) override;
	u32 getTextureCount() const override;
	void renameTexture(video::ITexture* texture, const c8* newName) override;
	video::ITexture* addTexture(const core::dimension2d<s32>& size, const c8* name,
	                            video::ECOLOR_FORMAT format = video::ECF_A8R8G8B8) override;
	video::ITexture* addTexture(const c8* name, video::IImage* image) override;
	video::ITexture* addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name = nullptr,
	                                        video::ECOLOR_FORMAT format = video::ECF_UNKNOWN) override;
	video::ITexture* createRenderTargetTexture(const core::dimension2d<s32>& size,
	                                           const c8* name = nullptr) override;
	void removeTexture(video::ITexture* texture) override;
	void removeAllTextures() override;
	void removeHardwareBuffer(const scene::IMeshBuffer* mb) override;
	void removeAllHardwareBuffers() override;
	void makeColorKeyTexture(video::ITexture* texture, video::SColor color) override;
	void makeColorKeyTexture(video::ITexture* texture, core::position2d<s32> colorKeyPixelPos) override;
	void makeNormalMapTexture(video::ITexture* texture, f32 amplitude = 1.0f) override;
	bool setRenderTarget(video::ITexture* texture, s32 clearFlags = video::ECBF_ALL) override;
	void setViewPort(const core::rect<s32>& area) override;
	video::ITexture* createDeviceDependentNativeTexture(const c8* name, s32 a, s32 b, s32 c,
	                                                    void* data) override;
	const core::rect<s32>& getViewPort() const override;
	void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart, u32 vertexEnd,
	                             u32 primitiveCount, video::E_VERTEX_TYPE vType,
	                             scene::E_PRIMITIVE_TYPE pType, video::E_INDEX_TYPE iType,
	                             video::IDriverBinding** binding) override;
	void draw3DLine(const core::vector3df& start, const core::vector3df& end,
	                video::SColor color = video::SColor(255, 255, 255, 255)) override;
	void draw3DTriangle(const core::triangle3df& triangle,
	                    video::SColor color = video::SColor(255, 255, 255, 255)) override;
	void draw3DBox(const core::aabbox3df& box,
	               video::SColor color = video::SColor(255, 255, 255, 255)) override;
	void draw2DImage(const video::ITexture* texture, const core::position2d<s32>& destPos) override;
	void draw2DImage(const video::ITexture* texture, const core::position2d<s32>& destPos,
	                 const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                 video::SColor color = video::SColor(255, 255, 255, 255),
	                 bool useAlphaChannelOfTexture = false) override;
	void draw2DImage(const video::ITexture* texture, const core::position2d<s32>& pos,
	                 const core::array<core::rect<s32>>& sourceRects, const core::array<s32>& indices,
	                 s32 kerningWidth = 0, const core::rect<s32>* clipRect = nullptr,
	                 video::SColor color = video::SColor(255, 255, 255, 255),
	                 bool useAlphaChannelOfTexture = false) override;
	void draw2DImage(const video::ITexture* texture, const core::rect<s32>& destRect,
	                 const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                 const video::SColor* colors = nullptr, bool useAlphaChannelOfTexture = false) override;
	void draw2DRectangle(video::SColor color, const core::rect<s32>& pos,
	                     const core::rect<s32>* clip = nullptr) override;
	void draw2DRectangle(const core::rect<s32>& pos, video::SColor colorLeftUp, video::SColor colorRightUp,
	                     video::SColor colorLeftDown, video::SColor colorRightDown,
	                     const core::rect<s32>* clip = nullptr) override;
	void draw2DLine(const core::position2d<s32>& start, const core::position2d<s32>& end,
	                video::SColor color = video::SColor(255, 255, 255, 255)) override;
	void draw2DPolygon(core::position2d<s32> center, f32 radius,
	                   video::SColor color = video::SColor(100, 255, 255, 255),
	                   s32 vertexCount = 10) override;
	void draw2DRectangle(const core::rect<s32>& destRect, const core::rect<s32>& sourceRect,
	                     const video::SColor* colors, const core::rect<s32>* clipRect = nullptr) override;
	void drawStencilShadowVolume(const core::vector3df* triangles, s32 count, bool zfail = true) override;
	void drawStencilShadow(bool clearStencilBuffer = false,
	                       video::SColor leftUpEdge = video::SColor(0, 0, 0, 0),
	                       video::SColor rightUpEdge = video::SColor(0, 0, 0, 0),
	                       video::SColor leftDownEdge = video::SColor(0, 0, 0, 0),
	                       video::SColor rightDownEdge = video::SColor(0, 0, 0, 0)) override;
	void drawMeshBuffer(const scene::IMeshBuffer* mb) override;
	void setFog(video::SColor color = video::SColor(0, 255, 255, 255), bool linearFog = true,
	            f32 start = 50.0f, f32 end = 100.0f, f32 density = 0.01f, bool pixelFog = false,
	            bool rangeFog = false) override;
	video::ECOLOR_FORMAT getColorFormat() const override;
	const core::dimension2d<s32>& getScreenSize() const override;
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override;
	s32 getFPS() const override;
	u32 getPrimitiveCountDrawn(u32 mode = 0) const override;
	u32 getDrawCallCount() const override;
	u32 getDrawCall2DCount() const override;
	u32 getTextureBindingCount() const override;
	void deleteAllDynamicLights() override;
	void addDynamicLight(const video::SLight& light) override;
	u32 getMaximalDynamicLightAmount() const override;
	u32 getDynamicLightCount() const override;
	const video::SLight* getDynamicLight(u32 idx) const override;
	const wchar_t* getName() const override;
	void addExternalImageLoader(video::IImageLoader* loader) override;
	void addExternalImageWriter(video::IImageWriter* writer) override;
	u32 getMaximalPrimitiveCount() const override;
	video::IImage* createImageFromFile(const c8* filename) override;
	video::IImage* createImageFromFile(io::IReadFile* file) override;
	bool writeImageToFile(video::IImage* image, const c8* filename, u32 param = 0) override;
	video::IImage* createImageFromData(video::ECOLOR_FORMAT format, const core::dimension2d<s32>& size,
	                                   void* data, bool ownForeignMemory = false,
	                                   bool deleteMemory = true) override;
	video::IImage* createImage(video::ECOLOR_FORMAT format, const core::dimension2d<s32>& size) override;
	video::IImage* createImage(video::ECOLOR_FORMAT format, video::IImage* imageToCopy) override;
	video::IImage* createImage(video::IImage* imageToCopy, const core::position2d<s32>& pos,
	                           const core::dimension2d<s32>& size) override;
	void OnResize(const core::dimension2d<s32>& size) override;
	// Appends and grabs the renderer; answers its material type.
	s32 addMaterialRenderer(video::IMaterialRenderer* renderer, const c8* name = nullptr) override;
	video::IMaterialRenderer* getMaterialRenderer(u32 idx) override;
	u32 getMaterialRendererCount() const override;
	const c8* getMaterialRendererName(u32 idx) const override;
	void setMaterialRendererName(s32 idx, const c8* name) override;
	io::IAttributes* createAttributesFromMaterial(const video::SMaterial& material) override;
	void fillMaterialStructureFromAttributes(video::SMaterial& outMaterial,
	                                         io::IAttributes* attributes) override;
	const video::SExposedVideoData& getExposedVideoData() override;
	video::E_DRIVER_KIND getDriverType() const override;
	video::IGPUProgrammingServices* getGPUProgrammingServices() override;
	scene::IMeshManipulator* getMeshManipulator() override;
	video::IImage* createScreenShot() override;
	video::ITexture* findTexture(const c8* filename) override;
	bool setClipPlane(u32 index, const core::plane3df& plane, bool enable = false) override;
	void enableClipPlane(u32 index, bool enable) override;
	core::stringc getVendorInfo() override;
	void setAmbientLight(const video::SColorf& color) override;
	void setMaxTextureSize(const core::dimension2d<s32>& size) override;
	const core::dimension2d<s32>& getMaxTextureSize() const override;
	void setOrthoOrientation(video::E_ORTHO_ORIENTATION orientation) override;
	video::E_ORTHO_ORIENTATION getOrthoOrientation() const override;
	void setOrientation3D(video::E_ORTHO_ORIENTATION orientation) override;
	video::E_ORTHO_ORIENTATION getOrientation3D() const override;
	void Orientation3DProjectionTransform(f32* matrix, video::E_ORTHO_ORIENTATION orientation) override;
	void Orientation3DViewTransform(f32* matrix, video::E_ORTHO_ORIENTATION orientation) override;
	void Orientation3D_ScreenPos2Internal(s32& x, s32& y) override;
	void Orientation3D_Internal2ScreenPos(s32& x, s32& y) override;
	void setScissor(const core::rect<s32>& rect) override;
	void resetScissor() override;
	void setColorMask(bool r, bool g, bool b, bool a) override;
	void setDepthRange(f32 zNear, f32 zFar) override;
	const video::SColorf& getAmbientLight() const override;
	bool getOption(u32 option) const override;
	void setOption(u32 option, bool value) override;
	void flush() override;
	void beginCompile(ICompileData* data) override;
	void endCompile() override;
	u32 getProcessBuffer(u32 vertexStart, u32 vertexEnd, u32 componentMask, video::E_PROCESS_BUFFER_TYPE type,
	                     video::S3DVertexComponentArrays& components, video::IDriverBinding** binding,
	                     bool allowReallocation) override;
	void releaseProcessBuffer(video::E_PROCESS_BUFFER_TYPE type, void* buffer, u32 start,
	                          u32 stride) override;
	video::IDriverBinding* createBinding() override;

private:
	void record(const char* name) const { Calls.emplace_back(name); }

	video::SColor ClearColor;
	f32 ClearDepth = 1.f;
	s32 ClearStencil = 0;
	core::rect<s32> ViewPort;
	core::dimension2d<s32> ScreenSize;
	core::dimension2d<s32> MaxTextureSize;
	video::SColorf AmbientLight;
	video::SExposedVideoData ExposedData;
	video::E_ORTHO_ORIENTATION OrthoOrientation = video::EOO_0;
	video::E_ORTHO_ORIENTATION Orientation3D = video::EOO_0;
};
} // namespace zov::test
