/*
 * Gives the driver interface a body that works without a graphics device: operations that need
 * hardware are empty or answer false or null inline, while the device-independent ones are
 * implemented once for derived drivers. Draw calls are counted in running members, and the
 * finished frame's totals pass to the statistics object, which the getters read. A mesh buffer is
 * drawn through a record kept in a map when a derived driver supplies one, and as plain vertex and
 * index lists otherwise. Derived drivers share this state through the protected members and
 * replace the empty virtual methods.
 */
#pragma once

// The driver that draws nothing, and the device-independent base of the GL
// driver: textures (through the texture manager), image readers and writers,
// the material renderer table, lights, fog, options, frame statistics,
// hardware-buffer bookkeeping, and the algorithms that need no graphics
// interface (reader choice, material attributes, 2D clipping, screen
// orientation, colour keys, normal maps).
#include "core/zovArray.h"
#include "video/CFPSCounter.h"
#include "video/IGPUProgrammingServices.h"
#include "video/IVideoDriver.h"
#include "video/SDriverOptions.h"

#include <map>

namespace zov::io
{
class IFileSystem;
class IReadFile;
} // namespace zov::io

namespace zov::video
{
// Only declared here, since the class holds no more than a pointer to it; code that calls into the
// manager has to include its header.
class CTextureManager;

// Both bases are interfaces to this one object. The shader methods of the second are implemented
// here, but getGPUProgrammingServices decides whether callers get to see them.
class CNullDriver : public IVideoDriver, public IGPUProgrammingServices
{
public:
	// Record of a mesh buffer mirrored in GPU memory; the GL layer extends it.
	struct SHWBufferLink
	{
		// Stores the address alone, so the link neither keeps the mesh buffer alive nor notices
		// its destruction.
		explicit SHWBufferLink(const scene::IMeshBuffer* meshBuffer) : MeshBuffer(meshBuffer) {}
		// Virtual because the driver handles links through this base type; deleting an extended
		// link through a base pointer must run the derived destructor too.
		virtual ~SHWBufferLink() = default;

		// The key of the driver's map (not grabbed).
		const scene::IMeshBuffer* MeshBuffer;
		// Frames since the link was last drawn.
		u32 LastUsed = 0;
	};

	// While this constructor runs, virtual calls reach the versions of this class, not a derived
	// driver's overrides. Set-up that needs the real device, such as making textures, belongs in
	// the derived constructor.
	CNullDriver(io::IFileSystem* fileSystem, const core::dimension2d<s32>& screenSize);
	// By the time this runs the derived part is gone, so a virtual call such as
	// deleteHardwareBuffer resolves to this class. A driver whose links or textures own device
	// objects must release them in its own destructor, while its overrides and its context still
	// exist.
	~CNullDriver() override;

	bool beginScene() override;
	// Hands the frame's counters to FPSCounter. A derived driver that overrides it has to call
	// this version or register the frame itself; otherwise getFPS stays at its initial 60 and the
	// draw statistics at 0.
	bool endScene() override;
	// Reports success although nothing is shown, so a frame loop that tests the result carries on.
	bool swapBuffers(s32) override { return true; }
	void clearBuffers(s32) override {}
	void setClearColor(const SColor&) override {}
	SColor getClearColor() const override { return SColor(0); }
	void setClearDepth(f32) override {}
	f32 getClearDepth() const override { return 1.0f; }
	void setClearStencil(s32) override {}
	s32 getClearStencil() const override { return 0; }
	bool beginScene2D() override { return true; }
	bool endScene2D() override { return true; }
	// Answers without looking at FeatureEnabled, so disableFeature cannot change the reply at this
	// level; a derived driver has to combine its capabilities with those flags itself.
	bool queryFeature(E_VIDEO_DRIVER_FEATURE) const override { return false; }
	void disableFeature(E_VIDEO_DRIVER_FEATURE feature, bool flag = true) override;
	bool checkDriverReset() override { return false; }

	// The matrix is dropped, so getTransform after a set does not return what was set. A derived
	// driver that overrides one of the two needs to override the other.
	void setTransform(E_TRANSFORMATION_STATE, const core::matrix4&) override {}
	// The one identity matrix, whatever the state.
	const core::matrix4& getTransform(E_TRANSFORMATION_STATE) const override { return Transform; }
	// Material and texture state is not remembered here: no member holds a current or last
	// material, so a driver that compares the new one with the previous one must keep its own
	// copy.
	void setMaterial(const SMaterial&) override {}
	void set2DMaterial(SMaterial&) override {}
	void set2DTexture(const ITexture*, bool = false) override {}
	void set2DUseVertexAlpha(bool) override {}

	ITexture* getTexture(const c8* filename) override;
	ITexture* getTexture(const core::stringc& filename) override;
	ITexture* getTexture(io::IReadFile* file, bool flag = false) override;
	ITexture* getTextureByIndex(u32 index) override;
	u32 getTextureCount() const override;
	void renameTexture(ITexture* texture, const c8* newName) override;
	ITexture* addTexture(const core::dimension2d<s32>& size, const c8* name,
	                     ECOLOR_FORMAT format = ECF_A8R8G8B8) override;
	ITexture* addTexture(const c8* name, IImage* image) override;
	// Null for any size, name or format, so callers must test the result before using it. Default
	// arguments of virtual methods are taken from the static type of the call, so these must stay
	// equal to those of the interface and of overriding drivers.
	ITexture* addRenderTargetTexture(const core::dimension2d<s32>&, const c8* = nullptr,
	                                 ECOLOR_FORMAT = ECF_UNKNOWN) override
	{
		return nullptr;
	}
	ITexture* createRenderTargetTexture(const core::dimension2d<s32>& size,
	                                    const c8* name = nullptr) override;
	void removeTexture(ITexture* texture) override;
	void removeAllTextures() override;
	// The map is keyed by address and holds no reference. Call this before the mesh buffer is
	// destroyed, or a later buffer allocated at the same address could be matched with the old
	// link and its outdated data.
	void removeHardwareBuffer(const scene::IMeshBuffer* mb) override;
	void removeAllHardwareBuffers() override;
	void makeColorKeyTexture(ITexture* texture, SColor color) override;
	void makeColorKeyTexture(ITexture* texture, core::position2d<s32> colorKeyPixelPos) override;
	void makeNormalMapTexture(ITexture* texture, f32 amplitude = 1.0f) override;
	// Refuses every target, null included, which is why getCurrentRenderTargetSize can simply
	// return the screen size.
	bool setRenderTarget(ITexture*, s32 = ECBF_ALL) override { return false; }
	void setViewPort(const core::rect<s32>&) override {}
	ITexture* createDeviceDependentNativeTexture(const c8*, s32, s32, s32, void*) override { return nullptr; }
	const core::rect<s32>& getViewPort() const override { return ViewPort; }

	// Counts the draw; draws nothing.
	void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart, u32 vertexEnd,
	                             u32 primitiveCount, E_VERTEX_TYPE vType, scene::E_PRIMITIVE_TYPE pType,
	                             E_INDEX_TYPE iType, IDriverBinding** binding) override;
	void draw3DLine(const core::vector3df&, const core::vector3df&,
	                SColor = SColor(255, 255, 255, 255)) override
	{
	}
	void draw3DTriangle(const core::triangle3df& triangle,
	                    SColor color = SColor(255, 255, 255, 255)) override;
	void draw3DBox(const core::aabbox3df& box, SColor color = SColor(255, 255, 255, 255)) override;
	// This name has several overloads. A derived class that overrides only some of them hides the
	// others from calls made through its own type, unless it brings them back with a using
	// declaration.
	void draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos) override;
	void draw2DImage(const ITexture*, const core::position2d<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>* = nullptr, SColor = SColor(255, 255, 255, 255),
	                 bool = false) override
	{
	}
	void draw2DImage(const ITexture* texture, const core::position2d<s32>& pos,
	                 const core::array<core::rect<s32>>& sourceRects, const core::array<s32>& indices,
	                 s32 kerningWidth = 0, const core::rect<s32>* clipRect = nullptr,
	                 SColor color = SColor(255, 255, 255, 255),
	                 bool useAlphaChannelOfTexture = false) override;
	void draw2DImage(const ITexture*, const core::rect<s32>&, const core::rect<s32>&,
	                 const core::rect<s32>* = nullptr, const SColor* = nullptr, bool = false) override
	{
	}
	void draw2DRectangle(SColor color, const core::rect<s32>& pos,
	                     const core::rect<s32>* clip = nullptr) override;
	void draw2DRectangle(const core::rect<s32>&, SColor, SColor, SColor, SColor,
	                     const core::rect<s32>* = nullptr) override
	{
	}
	void draw2DLine(const core::position2d<s32>&, const core::position2d<s32>&,
	                SColor = SColor(255, 255, 255, 255)) override
	{
	}
	// The default colour has alpha 100 of 255, about 39 percent, whereas the line, triangle and
	// box methods default to an opaque 255.
	void draw2DPolygon(core::position2d<s32> center, f32 radius, SColor color = SColor(100, 255, 255, 255),
	                   s32 vertexCount = 10) override;
	void draw2DRectangle(const core::rect<s32>&, const core::rect<s32>&, const SColor*,
	                     const core::rect<s32>* = nullptr) override
	{
	}
	void drawStencilShadowVolume(const core::vector3df*, s32, bool = true) override {}
	void drawStencilShadow(bool = false, SColor = SColor(0, 0, 0, 0), SColor = SColor(0, 0, 0, 0),
	                       SColor = SColor(0, 0, 0, 0), SColor = SColor(0, 0, 0, 0)) override
	{
	}
	// Through the buffer's hardware link when it has one, else as a primitive list.
	void drawMeshBuffer(const scene::IMeshBuffer* mb) override;
	// The default arguments equal the initial values of the fog members below, so a call without
	// arguments describes the same fog a new driver starts with. Change both together.
	void setFog(SColor color = SColor(0, 255, 255, 255), bool linearFog = true, f32 start = 50.0f,
	            f32 end = 100.0f, f32 density = 0.01f, bool pixelFog = false, bool rangeFog = false) override;

	ECOLOR_FORMAT getColorFormat() const override { return ECF_R5G6B5; }
	const core::dimension2d<s32>& getScreenSize() const override { return ScreenSize; }
	// Right only while no render target can be set; a driver that accepts targets must override
	// this to give the bound target's size.
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override { return ScreenSize; }
	s32 getFPS() const override { return FPSCounter.getFPS(); }
	u32 getPrimitiveCountDrawn(u32 mode = 0) const override;
	// Read from FPSCounter and not from the running DrawCalls member, so draws of the frame in
	// progress do not show until that frame has been registered. The two getters below work the
	// same way.
	u32 getDrawCallCount() const override { return FPSCounter.getDrawCalls(); }
	u32 getDrawCall2DCount() const override { return FPSCounter.getDrawCalls2D(); }
	u32 getTextureBindingCount() const override { return FPSCounter.getTextureBindings(); }

	void deleteAllDynamicLights() override;
	void addDynamicLight(const SLight& light) override;
	// Zero because nothing is lit here. It is independent of getDynamicLightCount, which gives the
	// length of the Lights list, so the count may exceed this maximum.
	u32 getMaximalDynamicLightAmount() const override { return 0; }
	u32 getDynamicLightCount() const override { return Lights.size(); }
	const SLight* getDynamicLight(u32 idx) const override;

	const wchar_t* getName() const override;

	void addExternalImageLoader(IImageLoader* loader) override;
	void addExternalImageWriter(IImageWriter* writer) override;
	// The largest u32, so checkPrimitiveCount cannot fail at this level: no u32 count exceeds
	// 0xFFFFFFFF. A driver with a real limit, say 65535, overrides this and the same check then
	// rejects 65536.
	u32 getMaximalPrimitiveCount() const override { return 0xFFFFFFFF; }
	IImage* createImageFromFile(const c8* filename) override;
	// The built-in readers first, by extension, then by content.
	IImage* createImageFromFile(io::IReadFile* file) override;
	bool writeImageToFile(IImage* image, const c8* filename, u32 param = 0) override;
	// The default of ownForeignMemory is the opposite of the one in CImage's constructor. False
	// there means the pixels are copied and `data` stays the caller's; true means the image works
	// on `data` directly, so the memory must stay valid as long as the image does.
	IImage* createImageFromData(ECOLOR_FORMAT format, const core::dimension2d<s32>& size, void* data,
	                            bool ownForeignMemory = false, bool deleteMemory = true) override;
	IImage* createImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size) override;
	IImage* createImage(ECOLOR_FORMAT format, IImage* imageToCopy) override;
	IImage* createImage(IImage* imageToCopy, const core::position2d<s32>& pos,
	                    const core::dimension2d<s32>& size) override;

	void OnResize(const core::dimension2d<s32>& size) override;

	// Renderers are addressed by their index in the table, so the order of adding them fixes the
	// numbers that getMaterialRenderer and the name methods take. Inserting one in the middle
	// would shift the later ones.
	s32 addMaterialRenderer(IMaterialRenderer* renderer, const c8* name = nullptr) override;
	IMaterialRenderer* getMaterialRenderer(u32 idx) override;
	u32 getMaterialRendererCount() const override { return MaterialRenderers.size(); }
	const c8* getMaterialRendererName(u32 idx) const override;
	// The built-in types keep their names.
	void setMaterialRendererName(s32 idx, const c8* name) override;
	io::IAttributes* createAttributesFromMaterial(const SMaterial& material) override;
	void fillMaterialStructureFromAttributes(SMaterial& outMaterial, io::IAttributes* attributes) override;

	const SExposedVideoData& getExposedVideoData() override { return ExposedData; }
	E_DRIVER_KIND getDriverType() const override { return EDK_NULL; }
	// Null although this class implements the interface. A driver that supports shaders overrides
	// this to return itself, which makes the addShaderMaterial family reachable.
	IGPUProgrammingServices* getGPUProgrammingServices() override { return nullptr; }
	scene::IMeshManipulator* getMeshManipulator() override { return MeshManipulator; }
	IImage* createScreenShot() override { return nullptr; }
	ITexture* findTexture(const c8* filename) override;
	bool setClipPlane(u32, const core::plane3df&, bool = false) override { return false; }
	void enableClipPlane(u32, bool) override {}
	core::stringc getVendorInfo() override { return "Not available on this driver."; }
	void setAmbientLight(const SColorf&) override {}
	// Stored as given, without a check or rounding; code that creates textures has to ask for the
	// limit and apply it.
	void setMaxTextureSize(const core::dimension2d<s32>& size) override { MaxTextureSize = size; }
	const core::dimension2d<s32>& getMaxTextureSize() const override { return MaxTextureSize; }

	void setOrthoOrientation(E_ORTHO_ORIENTATION) override {}
	E_ORTHO_ORIENTATION getOrthoOrientation() const override { return EOO_0; }
	void setOrientation3D(E_ORTHO_ORIENTATION) override {}
	E_ORTHO_ORIENTATION getOrientation3D() const override { return EOO_0; }
	// The orientation is an argument and is not taken from getOrientation3D, which answers EOO_0
	// here, so a derived driver can pass its own. The result can only come back through `matrix`.
	void Orientation3DProjectionTransform(f32* matrix, E_ORTHO_ORIENTATION orientation) override;
	void Orientation3DViewTransform(f32* matrix, E_ORTHO_ORIENTATION orientation) override;
	// Both coordinates are references, so the caller's variables receive the result; keep a copy
	// if the original position is still needed.
	void Orientation3D_ScreenPos2Internal(s32& x, s32& y) override;
	void Orientation3D_Internal2ScreenPos(s32& x, s32& y) override;

	void setScissor(const core::rect<s32>&) override {}
	void resetScissor() override {}
	void setColorMask(bool, bool, bool, bool) override {}
	void setDepthRange(f32, f32) override {}
	const SColorf& getAmbientLight() const override { return AmbientLight; }

	bool getOption(u32 option) const override { return Options.getOption(option); }
	void setOption(u32 option, bool value) override { Options.setOption(option, value); }

	void flush() override {}

	void beginCompile(ICompileData*) override {}
	void endCompile() override {}
	// Provides nothing: answers status 8.
	u32 getProcessBuffer(u32, u32, u32, E_PROCESS_BUFFER_TYPE, S3DVertexComponentArrays&, IDriverBinding**,
	                     bool) override
	{
		return 8;
	}
	void releaseProcessBuffer(E_PROCESS_BUFFER_TYPE, void*, u32, u32) override {}
	IDriverBinding* createBinding() override { return nullptr; }

	// --- Operations of this class ---

	// Off: texture names are used as given (lower-cased) instead of made absolute.
	virtual void setTextureFullPathMode(bool value);
	// The buffer's link; made (createHardwareBuffer) when the buffer asks for one.
	virtual SHWBufferLink* getBufferLink(const scene::IMeshBuffer* mb);
	// This hook and the two after it belong together. With createHardwareBuffer returning null no
	// link comes into being and drawMeshBuffer takes the primitive-list path. Once a driver
	// returns links, drawMeshBuffer uses drawHardwareBuffer instead, so leaving that one empty
	// would make those buffers disappear.
	virtual bool updateHardwareBuffer(SHWBufferLink*) { return false; }
	virtual SHWBufferLink* createHardwareBuffer(const scene::IMeshBuffer*) { return nullptr; }
	virtual void drawHardwareBuffer(SHWBufferLink*) {}
	// Once per frame: ages every link and deletes those unused for more than 20000 frames.
	virtual void updateAllHardwareBuffers();
	// Virtual so that a driver can free the device objects of its extended link before the record
	// goes; the pointer must not be used afterwards. For scale, the 20000-frame age limit is about
	// 333 seconds at 60 frames a second.
	virtual void deleteHardwareBuffer(SHWBufferLink* link);
	// True when the buffer's index or vertex mapping hint is not "never".
	virtual bool isHardwareBufferRecommend(const scene::IMeshBuffer* mb);

	s32 addShaderMaterial(const c8* vertexShaderProgram, const c8* pixelShaderProgram,
	                      IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                      s32 userData) override;
	s32 addShaderMaterialFromFiles(io::IReadFile* vertexShaderProgram, io::IReadFile* pixelShaderProgram,
	                               IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                               s32 userData) override;
	// Differs from the overload above only in the first two parameter types. Passing nullptr for
	// both programs is ambiguous and does not compile; one typed argument is enough to select the
	// overload. The high-level pair below behaves alike.
	s32 addShaderMaterialFromFiles(const c8* vertexShaderProgramFileName,
	                               const c8* pixelShaderProgramFileName, IShaderConstantSetCallBack* callback,
	                               E_MATERIAL_TYPE baseMaterial, s32 userData) override;
	s32 addHighLevelShaderMaterial(const c8* vertexShaderProgram, const c8* vertexShaderEntryPointName,
	                               E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgram,
	                               const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	                               IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                               s32 userData) override;
	s32 addHighLevelShaderMaterialFromFiles(
	    const c8* vertexShaderProgramFileName, const c8* vertexShaderEntryPointName,
	    E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgramFileName,
	    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData) override;
	s32 addHighLevelShaderMaterialFromFiles(
	    io::IReadFile* vertexShaderProgram, const c8* vertexShaderEntryPointName,
	    E_VERTEX_SHADER_TYPE vsCompileTarget, io::IReadFile* pixelShaderProgram,
	    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData) override;

	// Returns the stored pointer without adding a reference, so a caller that keeps it must grab
	// it.
	virtual io::IFileSystem* getFileSystem() { return FileSystem; }
	// A texture of the image under `name` (the caller owns it); none in the null driver.
	virtual ITexture* createDeviceDependentTexture(IImage*, const c8*) { return nullptr; }
	// A texture read from a native texture file; none in the null driver.
	virtual ITexture* createDeviceDependentNativeTextureFromFile(io::IReadFile*, const c8*, bool)
	{
		return nullptr;
	}

	// Lists a texture made elsewhere (a render target).
	void addTexture(ITexture* texture);
	void deleteAllTextures();
	s32 addAndDropMaterialRenderer(IMaterialRenderer* renderer);
	void deleteMaterialRenders();

	// Cuts `dest` to `clipRect`, moving the texture coordinates and the corner
	// colours (0 top left, 1 bottom left, 2 bottom right, 3 top right; may be
	// null) with it; false when nothing is left to draw.
	bool clip(core::rect<s32>& dest, core::rect<f32>& source, const core::rect<s32>& clipRect,
	          SColor* colours);

	// False (logged) when `count` exceeds getMaximalPrimitiveCount().
	bool checkPrimitiveCount(u32 count) const;
	void printVersion();

	// Primitives that `indexCount` indices form in a draw of type `type`.
	static u32 getPrimitiveCount(scene::E_PRIMITIVE_TYPE type, u32 indexCount);

protected:
	// One entry of the renderer table. It has no destructor of its own, so dropping an entry from
	// the array does not release the renderer; the driver has to do that first.
	struct SMaterialRenderer
	{
		core::stringc Name;
		IMaterialRenderer* Renderer = nullptr;
	};

	CTextureManager* TextureManager = nullptr;
	core::array<IImageLoader*> SurfaceLoader;
	core::array<IImageWriter*> SurfaceWriter;
	core::array<SLight> Lights;
	core::array<SMaterialRenderer> MaterialRenderers;
	// The values are plain pointers: erasing an entry does not free its link, and freeing a link
	// without erasing the entry leaves a dangling pointer for the next lookup. Both steps must go
	// together.
	std::map<const scene::IMeshBuffer*, SHWBufferLink*> HWBufferMap;
	io::IFileSystem* FileSystem = nullptr;
	scene::IMeshManipulator* MeshManipulator = nullptr;
	core::rect<s32> ViewPort;
	core::dimension2d<s32> ScreenSize;
	core::matrix4 Transform;
	CFPSCounter FPSCounter;
	// Running counts of the frame being drawn. These four stand in the order of registerFrame's
	// parameters after the time; since all are u32, swapped arguments would compile without a
	// warning.
	u32 PrimitivesDrawn = 0;
	u32 DrawCalls = 0;
	u32 DrawCalls2D = 0;
	u32 TextureBindings = 0;
	SDriverOptions Options;
	f32 FogStart = 50.0f;
	f32 FogEnd = 100.0f;
	f32 FogDensity = 0.01f;
	// Packed form of alpha 0 with red, green and blue at 255, the same colour as SColor(0, 255,
	// 255, 255) in setFog.
	SColor FogColor = SColor(0x00FFFFFF);
	bool LinearFog = true;
	bool PixelFog = false;
	bool RangeFog = false;
	SExposedVideoData ExposedData;
	// Unlike the scalar members this array has no initializer here, so its entries are
	// indeterminate until the constructor writes them.
	bool FeatureEnabled[EVDF_COUNT];
	core::dimension2d<s32> MaxTextureSize;
	// Black with full alpha. The base setAmbientLight ignores its argument, so getAmbientLight
	// keeps giving this value unless a derived driver writes the member.
	SColorf AmbientLight = SColorf(0.f, 0.f, 0.f, 1.f);
};

// A new null driver (the caller owns it) with a null renderer for every built-in material type.
IVideoDriver* createNullDriver(io::IFileSystem* fileSystem, const core::dimension2d<s32>& screenSize);
} // namespace zov::video
