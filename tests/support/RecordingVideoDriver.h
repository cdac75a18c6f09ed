/*
 * Stands in for a real video driver and logs each operation's name in Calls. The overrides go
 * through three private helpers: record() logs only, answer() logs and returns a value, and keep()
 * logs and stores what it was given. Setters and getters that belong together share a member, so a
 * value set by the code under test can be read back. Everything else answers a fixed value, mostly
 * null, zero or false, and draws or creates nothing.
 */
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
// Getters are logged as well as setters, so a test that compares the whole of Calls has to list
// the reads too. Overloads log the same name and arguments are not logged, so Calls can't tell
// which overload ran or with what.
class RecordingVideoDriver : public video::IVideoDriver
{
public:
	RecordingVideoDriver();
	~RecordingVideoDriver() override;

	// Names of the operations called, in order.
	mutable std::vector<std::string> Calls;
	// How often `name` was called.
	std::size_t count(const std::string& name) const;
	// Empties the log alone; transforms, options, renderers and the other kept values stay. A test
	// can set up its scene, clear, and then check just what follows.
	void clearCalls() { Calls.clear(); }

	// Indexed by transformation state. Reading the array directly, unlike getTransform(), leaves
	// no entry in Calls.
	core::matrix4 Transforms[video::ETS_COUNT];
	// Grabbed; dropped with the driver.
	std::vector<video::IMaterialRenderer*> Renderers;
	// A set of bits that setOption() turns on or off by mask. With Options at 5, getOption(4) is
	// true and getOption(2) is false; a mask of several bits is true when at least one of them is
	// set.
	u32 Options = 0;

	// --- IVideoDriver ---

	// --- Frames ---
	bool beginScene() override { return answer("beginScene", true); }
	// Succeeds even without a beginScene() before it. Whether the two are paired has to be checked
	// from the order of Calls.
	bool endScene() override { return answer("endScene", true); }
	bool swapBuffers(s32) override { return answer("swapBuffers", true); }
	void clearBuffers(s32) override { record("clearBuffers"); }
	void setClearColor(const video::SColor& color) override { keep("setClearColor", ClearColor, color); }
	video::SColor getClearColor() const override { return answer("getClearColor", ClearColor); }
	// Stored as given, with no clamping: a depth of 2 reads back as 2.
	void setClearDepth(f32 depth) override { keep("setClearDepth", ClearDepth, depth); }
	f32 getClearDepth() const override { return answer("getClearDepth", ClearDepth); }
	void setClearStencil(s32 stencil) override { keep("setClearStencil", ClearStencil, stencil); }
	s32 getClearStencil() const override { return answer("getClearStencil", ClearStencil); }
	bool beginScene2D() override { return answer("beginScene2D", true); }
	bool endScene2D() override { return answer("endScene2D", true); }
	// False for each feature asked about, so the code under test takes its path for a driver
	// without it. disableFeature() has no effect on this answer.
	bool queryFeature(video::E_VIDEO_DRIVER_FEATURE) const override { return answer("queryFeature", false); }
	void disableFeature(video::E_VIDEO_DRIVER_FEATURE, bool = true) override { record("disableFeature"); }
	bool checkDriverReset() override { return answer("checkDriverReset", false); }

	// --- Transforms and materials ---
	void setTransform(video::E_TRANSFORMATION_STATE state, const core::matrix4& mat) override;
	const core::matrix4& getTransform(video::E_TRANSFORMATION_STATE state) const override;
	// The material itself is not kept, so a test can check that one was set but not which.
	void setMaterial(const video::SMaterial&) override { record("setMaterial"); }
	void set2DMaterial(video::SMaterial&) override { record("set2DMaterial"); }
	void set2DTexture(const video::ITexture*, bool = false) override { record("set2DTexture"); }
	void set2DUseVertexAlpha(bool) override { record("set2DUseVertexAlpha"); }

	// --- Textures ---
	video::ITexture* getTexture(const c8*) override { return answer("getTexture", nullptr); }
	video::ITexture* getTexture(const core::stringc&) override { return answer("getTexture", nullptr); }
	// The file is neither read nor moved, so its position is the same afterwards.
	video::ITexture* getTexture(io::IReadFile*, bool = false) override
	{
		return answer("getTexture", nullptr);
	}
	video::ITexture* getTextureByIndex(u32) override { return answer("getTextureByIndex", nullptr); }
	// Stays 0 after addTexture() calls too, in line with the null textures they return.
	u32 getTextureCount() const override { return answer("getTextureCount", 0); }
	void renameTexture(video::ITexture*, const c8*) override { record("renameTexture"); }
	video::ITexture* addTexture(const core::dimension2d<s32>&, const c8*,
	                            video::ECOLOR_FORMAT = video::ECF_A8R8G8B8) override
	{
		return answer("addTexture", nullptr);
	}
	// Null even for a valid image, so code under test that uses the result has to cope with a
	// failed creation. The image's reference count is left alone.
	video::ITexture* addTexture(const c8*, video::IImage*) override { return answer("addTexture", nullptr); }
	video::ITexture* addRenderTargetTexture(const core::dimension2d<s32>&, const c8* = nullptr,
	                                        video::ECOLOR_FORMAT = video::ECF_UNKNOWN) override
	{
		return answer("addRenderTargetTexture", nullptr);
	}
	video::ITexture* createRenderTargetTexture(const core::dimension2d<s32>&, const c8* = nullptr) override
	{
		return answer("createRenderTargetTexture", nullptr);
	}
	// Drops nothing: a reference the caller holds is still its own to release.
	void removeTexture(video::ITexture*) override { record("removeTexture"); }
	void removeAllTextures() override { record("removeAllTextures"); }
	void removeHardwareBuffer(const scene::IMeshBuffer*) override { record("removeHardwareBuffer"); }
	void removeAllHardwareBuffers() override { record("removeAllHardwareBuffers"); }
	void makeColorKeyTexture(video::ITexture*, video::SColor) override { record("makeColorKeyTexture"); }
	void makeColorKeyTexture(video::ITexture*, core::position2d<s32>) override
	{
		record("makeColorKeyTexture");
	}
	void makeNormalMapTexture(video::ITexture*, f32 = 1.0f) override { record("makeNormalMapTexture"); }
	bool setRenderTarget(video::ITexture*, s32 = video::ECBF_ALL) override
	{
		// Reports failure and switches nothing, so the viewport and the target size stay as they
		// were.
		return answer("setRenderTarget", false);
	}
	// Kept exactly as passed, without clipping to the screen size.
	void setViewPort(const core::rect<s32>& area) override { keep("setViewPort", ViewPort, area); }
	video::ITexture* createDeviceDependentNativeTexture(const c8*, s32, s32, s32, void*) override
	{
		return answer("createDeviceDependentNativeTexture", nullptr);
	}
	// Refers to the member, so a reference held by the caller shows the next setViewPort() as
	// well. Copy it to compare before and after.
	const core::rect<s32>& getViewPort() const override { return answer("getViewPort", ViewPort); }

	// --- Drawing ---
	void drawVertexPrimitiveList(const void*, const void*, u32, u32, u32, video::E_VERTEX_TYPE,
	                             scene::E_PRIMITIVE_TYPE, video::E_INDEX_TYPE,
	                             video::IDriverBinding**) override
	{
		// The vertex, index and binding pointers are not touched, so a test may pass null for
		// them.
		record("drawVertexPrimitiveList");
	}
	void draw3DLine(const core::vector3df&, const core::vector3df&,
	                video::SColor = video::SColor(255, 255, 255, 255)) override
	{
		record("draw3DLine");
	}
	void draw3DTriangle(const core::triangle3df&, video::SColor = video::SColor(255, 255, 255, 255)) override
	{
		record("draw3DTriangle");
	}
	void draw3DBox(const core::aabbox3df&, video::SColor = video::SColor(255, 255, 255, 255)) override
	{
		record("draw3DBox");
	}
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&) override { record("draw2DImage"); }
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>* = nullptr, video::SColor = video::SColor(255, 255, 255, 255),
	                 bool = false) override
	{
		record("draw2DImage");
	}
	void draw2DImage(const video::ITexture*, const core::position2d<s32>&,
	                 const core::array<core::rect<s32>>&, const core::array<s32>&, s32 = 0,
	                 const core::rect<s32>* = nullptr, video::SColor = video::SColor(255, 255, 255, 255),
	                 bool = false) override
	{
		// One entry for the whole batch: a call with ten rectangles still adds a single
		// "draw2DImage".
		record("draw2DImage");
	}
	void draw2DImage(const video::ITexture*, const core::rect<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>* = nullptr, const video::SColor* = nullptr, bool = false) override
	{
		record("draw2DImage");
	}
	void draw2DRectangle(video::SColor, const core::rect<s32>&, const core::rect<s32>* = nullptr) override
	{
		record("draw2DRectangle");
	}
	void draw2DRectangle(const core::rect<s32>&, video::SColor, video::SColor, video::SColor, video::SColor,
	                     const core::rect<s32>* = nullptr) override
	{
		record("draw2DRectangle");
	}
	void draw2DLine(const core::position2d<s32>&, const core::position2d<s32>&,
	                video::SColor = video::SColor(255, 255, 255, 255)) override
	{
		record("draw2DLine");
	}
	void draw2DPolygon(core::position2d<s32>, f32, video::SColor = video::SColor(100, 255, 255, 255),
	                   s32 = 10) override
	{
		record("draw2DPolygon");
	}
	void draw2DRectangle(const core::rect<s32>&, const core::rect<s32>&, const video::SColor*,
	                     const core::rect<s32>* = nullptr) override
	{
		record("draw2DRectangle");
	}
	void drawStencilShadowVolume(const core::vector3df*, s32, bool = true) override
	{
		record("drawStencilShadowVolume");
	}
	void drawStencilShadow(bool = false, video::SColor = video::SColor(0, 0, 0, 0),
	                       video::SColor = video::SColor(0, 0, 0, 0),
	                       video::SColor = video::SColor(0, 0, 0, 0),
	                       video::SColor = video::SColor(0, 0, 0, 0)) override
	{
		record("drawStencilShadow");
	}
	void drawMeshBuffer(const scene::IMeshBuffer*) override { record("drawMeshBuffer"); }
	void setFog(video::SColor = video::SColor(0, 255, 255, 255), bool = true, f32 = 50.0f, f32 = 100.0f,
	            f32 = 0.01f, bool = false, bool = false) override
	{
		// The fog values are not kept; the entry in Calls is the only trace.
		record("setFog");
	}

	// --- Information ---
	video::ECOLOR_FORMAT getColorFormat() const override
	{
		return answer("getColorFormat", video::ECF_R8G8B8);
	}
	const core::dimension2d<s32>& getScreenSize() const override
	{
		// Changes only through OnResize(); until then it is the default-constructed size.
		return answer("getScreenSize", ScreenSize);
	}
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override
	{
		// The same member as the screen size, which fits because setRenderTarget() never switches
		// to another target.
		return answer("getCurrentRenderTargetSize", ScreenSize);
	}
	s32 getFPS() const override { return answer("getFPS", 0); }
	// Stays 0 however much is drawn. To check the number of draws, use count() with the name of
	// the draw operation.
	u32 getPrimitiveCountDrawn(u32 = 0) const override { return answer("getPrimitiveCountDrawn", 0); }
	u32 getDrawCallCount() const override { return answer("getDrawCallCount", 0); }
	u32 getDrawCall2DCount() const override { return answer("getDrawCall2DCount", 0); }
	u32 getTextureBindingCount() const override { return answer("getTextureBindingCount", 0); }

	// --- Lights ---
	void deleteAllDynamicLights() override { record("deleteAllDynamicLights"); }
	void addDynamicLight(const video::SLight&) override { record("addDynamicLight"); }
	u32 getMaximalDynamicLightAmount() const override { return answer("getMaximalDynamicLightAmount", 0); }
	// Not raised by addDynamicLight(), so code that reads the lights back finds none.
	u32 getDynamicLightCount() const override { return answer("getDynamicLightCount", 0); }
	const video::SLight* getDynamicLight(u32) const override { return answer("getDynamicLight", nullptr); }
	// The wide literal has static storage, so the pointer stays valid after the call.
	const wchar_t* getName() const override { return answer("getName", L"RecordingVideoDriver"); }

	// --- Images ---
	void addExternalImageLoader(video::IImageLoader*) override { record("addExternalImageLoader"); }
	void addExternalImageWriter(video::IImageWriter*) override { record("addExternalImageWriter"); }
	// A fixed 65535 rather than 0, so code that splits its batches by this limit still has room
	// for primitives.
	u32 getMaximalPrimitiveCount() const override { return answer("getMaximalPrimitiveCount", 0xFFFF); }
	video::IImage* createImageFromFile(const c8*) override { return answer("createImageFromFile", nullptr); }
	video::IImage* createImageFromFile(io::IReadFile*) override
	{
		return answer("createImageFromFile", nullptr);
	}
	bool writeImageToFile(video::IImage*, const c8*, u32 = 0) override
	{
		// Answers failure, and no file is written.
		return answer("writeImageToFile", false);
	}
	video::IImage* createImageFromData(video::ECOLOR_FORMAT, const core::dimension2d<s32>&, void*,
	                                   bool = false, bool = true) override
	{
		// The pixel memory is neither read nor freed, whatever the flags say, so it stays with the
		// caller.
		return answer("createImageFromData", nullptr);
	}
	video::IImage* createImage(video::ECOLOR_FORMAT, const core::dimension2d<s32>&) override
	{
		return answer("createImage", nullptr);
	}
	video::IImage* createImage(video::ECOLOR_FORMAT, video::IImage*) override
	{
		return answer("createImage", nullptr);
	}
	video::IImage* createImage(video::IImage*, const core::position2d<s32>&,
	                           const core::dimension2d<s32>&) override
	{
		return answer("createImage", nullptr);
	}
	// Sets the size that both getScreenSize() and getCurrentRenderTargetSize() answer. The
	// viewport doesn't follow it.
	void OnResize(const core::dimension2d<s32>& size) override { keep("OnResize", ScreenSize, size); }

	// --- Material renderers ---
	// Appends and grabs the renderer; answers its material type.
	s32 addMaterialRenderer(video::IMaterialRenderer* renderer, const c8* name = nullptr) override;
	video::IMaterialRenderer* getMaterialRenderer(u32 idx) override
	{
		// With two renderers, 0 and 1 find one and 2 gives null. The pointer is borrowed: no grab
		// is made for the caller.
		return answer("getMaterialRenderer", idx < Renderers.size() ? Renderers[idx] : nullptr);
	}
	u32 getMaterialRendererCount() const override
	{
		return answer("getMaterialRendererCount", static_cast<u32>(Renderers.size()));
	}
	const c8* getMaterialRendererName(u32) const override
	{
		// Null even when addMaterialRenderer() or setMaterialRendererName() was given a name,
		// since names are not stored.
		return answer("getMaterialRendererName", nullptr);
	}
	void setMaterialRendererName(s32, const c8*) override { record("setMaterialRendererName"); }
	io::IAttributes* createAttributesFromMaterial(const video::SMaterial&) override
	{
		return answer("createAttributesFromMaterial", nullptr);
	}
	void fillMaterialStructureFromAttributes(video::SMaterial&, io::IAttributes*) override
	{
		record("fillMaterialStructureFromAttributes");
	}
	const video::SExposedVideoData& getExposedVideoData() override
	{
		return answer("getExposedVideoData", ExposedData);
	}
	// Code that chooses by driver kind sees the null driver here.
	video::E_DRIVER_KIND getDriverType() const override { return answer("getDriverType", video::EDK_NULL); }
	video::IGPUProgrammingServices* getGPUProgrammingServices() override
	{
		// Null, so code that wants shaders has to take its path without them.
		return answer("getGPUProgrammingServices", nullptr);
	}
	scene::IMeshManipulator* getMeshManipulator() override { return answer("getMeshManipulator", nullptr); }
	video::IImage* createScreenShot() override { return answer("createScreenShot", nullptr); }
	video::ITexture* findTexture(const c8*) override { return answer("findTexture", nullptr); }
	bool setClipPlane(u32, const core::plane3df&, bool = false) override
	{
		return answer("setClipPlane", false);
	}
	void enableClipPlane(u32, bool) override { record("enableClipPlane"); }
	core::stringc getVendorInfo() override { return answer("getVendorInfo", core::stringc()); }
	void setAmbientLight(const video::SColorf& color) override
	{
		keep("setAmbientLight", AmbientLight, color);
	}
	void setMaxTextureSize(const core::dimension2d<s32>& size) override
	{
		// Kept for reading back only; no other operation here applies the limit.
		keep("setMaxTextureSize", MaxTextureSize, size);
	}
	const core::dimension2d<s32>& getMaxTextureSize() const override
	{
		return answer("getMaxTextureSize", MaxTextureSize);
	}

	// --- Screen orientation ---
	void setOrthoOrientation(video::E_ORTHO_ORIENTATION orientation) override
	{
		// Separate from the 3D orientation: setting one leaves the other unchanged.
		keep("setOrthoOrientation", OrthoOrientation, orientation);
	}
	video::E_ORTHO_ORIENTATION getOrthoOrientation() const override
	{
		return answer("getOrthoOrientation", OrthoOrientation);
	}
	void setOrientation3D(video::E_ORTHO_ORIENTATION orientation) override
	{
		keep("setOrientation3D", Orientation3D, orientation);
	}
	video::E_ORTHO_ORIENTATION getOrientation3D() const override
	{
		return answer("getOrientation3D", Orientation3D);
	}
	void Orientation3DProjectionTransform(f32*, video::E_ORTHO_ORIENTATION) override
	{
		// The matrix is left as it came in, whatever the orientation.
		record("Orientation3DProjectionTransform");
	}
	void Orientation3DViewTransform(f32*, video::E_ORTHO_ORIENTATION) override
	{
		record("Orientation3DViewTransform");
	}
	// Both coordinates keep their values: (10, 20) is still (10, 20) afterwards, even when an
	// orientation is set.
	void Orientation3D_ScreenPos2Internal(s32&, s32&) override { record("Orientation3D_ScreenPos2Internal"); }
	void Orientation3D_Internal2ScreenPos(s32&, s32&) override { record("Orientation3D_Internal2ScreenPos"); }
	void setScissor(const core::rect<s32>&) override { record("setScissor"); }
	void resetScissor() override { record("resetScissor"); }
	void setColorMask(bool, bool, bool, bool) override { record("setColorMask"); }
	void setDepthRange(f32, f32) override { record("setDepthRange"); }
	const video::SColorf& getAmbientLight() const override { return answer("getAmbientLight", AmbientLight); }

	// --- Options ---
	bool getOption(u32 option) const override { return answer("getOption", (Options & option) != 0); }
	void setOption(u32 option, bool value) override;
	void flush() override { record("flush"); }

	// --- Compile blocks and process buffers ---
	void beginCompile(ICompileData*) override { record("beginCompile"); }
	void endCompile() override { record("endCompile"); }
	u32 getProcessBuffer(u32 vertexStart, u32 vertexEnd, u32 componentMask, video::E_PROCESS_BUFFER_TYPE type,
	                     video::S3DVertexComponentArrays& components, video::IDriverBinding** binding,
	                     bool allowReallocation) override;
	void releaseProcessBuffer(video::E_PROCESS_BUFFER_TYPE, void*, u32, u32) override
	{
		// Nothing is freed. Comparing its count with that of "getProcessBuffer" shows whether the
		// two are balanced.
		record("releaseProcessBuffer");
	}
	video::IDriverBinding* createBinding() override { return answer("createBinding", nullptr); }

private:
	// Const, so const getters can log too; Calls is mutable for this. The name is copied into a
	// string.
	void record(const char* name) const { Calls.emplace_back(name); }
	// Records the call and answers the value.
	template <class T>
	const T& answer(const char* name, const T& value) const
	{
		record(name);
		// This is a reference to the argument itself. A literal such as 0 lives until the end of
		// the caller's return statement, long enough for a getter that returns by value. A getter
		// that returns a reference must pass a member, or the reference would dangle.
		return value;
	}
	// Records the call and keeps the value it was given.
	template <class T>
	void keep(const char* name, T& slot, const T& value)
	{
		// T is deduced from both the slot and the value, so their types must be the same; an int
		// passed for an f32 slot would not compile.
		record(name);
		slot = value;
	}

	video::SColor ClearColor;
	f32 ClearDepth = 1.f;
	s32 ClearStencil = 0;
	core::rect<s32> ViewPort;
	// Shared by the screen size and render target size getters.
	core::dimension2d<s32> ScreenSize;
	core::dimension2d<s32> MaxTextureSize;
	video::SColorf AmbientLight;
	// Never written here, so its getter answers the default-constructed data.
	video::SExposedVideoData ExposedData;
	// Both orientations start at EOO_0 and change only through their own setters.
	video::E_ORTHO_ORIENTATION OrthoOrientation = video::EOO_0;
	video::E_ORTHO_ORIENTATION Orientation3D = video::EOO_0;
};
} // namespace zov::test
