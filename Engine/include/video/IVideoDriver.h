#pragma once

// The one interface through which scene nodes, the GUI and the game draw, load
// textures and images, set materials and transforms and read frame statistics.
// Nothing is applied when it is set: materials and transforms take effect when
// something is drawn.
#include "IReferenceCounted.h"
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
#include "core/dimension2d.h"
#include "core/plane3d.h"
#include "core/rect.h"
#include "core/triangle3d.h"
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/EPrimitiveTypes.h"
#include "video/EClearBufferFlags.h"
#include "video/EColorFormat.h"
#include "video/EDriverFeatures.h"
#include "video/EDriverTypes.h"
#include "video/EIndexType.h"
#include "video/EOrthoOrientation.h"
#include "video/EProcessBufferType.h"
#include "video/ETransformationState.h"
#include "video/IDriverBinding.h"
#include "video/IMaterialRenderer.h"
#include "video/ITexture.h"
#include "video/S3DVertex.h"
#include "video/S3DVertexComponentArrays.h"
#include "video/SColor.h"
#include "video/SExposedVideoData.h"
#include "video/SLight.h"
#include "video/SMaterial.h"

namespace zov::io
{
class IAttributes;
class IFileSystem;
class IReadFile;
} // namespace zov::io

namespace zov::scene
{
class IMeshBuffer;
class IMeshManipulator;
} // namespace zov::scene

namespace zov::video
{
class ICompiledBatchList;
class IGPUProgrammingServices;
class IImage;
class IImageLoader;
class IImageWriter;

class IVideoDriver : public virtual IReferenceCounted
{
public:
	// What a compile block records into (beginCompile); owned by the caller.
	class ICompileData
	{
	public:
		virtual ~ICompileData() = default;

		// Receives the recorded draws and batches.
		ICompiledBatchList* BatchList = nullptr;
		// Batch memory (bytes) the block may use for vertices and indices.
		u32 VertexBytes = 0;
		u32 IndexBytes = 0;
	};

	// --- Frames ---

	virtual bool beginScene() = 0;
	// Counts the frame.
	virtual bool endScene() = 0;
	// Presents the frame; clearFlags are E_CLEAR_BUFFER_FLAG bits.
	virtual bool swapBuffers(s32 clearFlags) = 0;
	virtual void clearBuffers(s32 clearFlags) = 0;
	virtual void setClearColor(const SColor& color) = 0;
	virtual SColor getClearColor() const = 0;
	virtual void setClearDepth(f32 depth) = 0;
	virtual f32 getClearDepth() const = 0;
	virtual void setClearStencil(s32 stencil) = 0;
	virtual s32 getClearStencil() const = 0;
	// Between these two, all drawing is 2D and always batched.
	virtual bool beginScene2D() = 0;
	virtual bool endScene2D() = 0;

	// False for any value at or above EVDF_COUNT.
	virtual bool queryFeature(E_VIDEO_DRIVER_FEATURE feature) const = 0;
	virtual void disableFeature(E_VIDEO_DRIVER_FEATURE feature, bool flag = true) = 0;
	virtual bool checkDriverReset() = 0;

	// --- Transforms and materials ---

	virtual void setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat) = 0;
	virtual const core::matrix4& getTransform(E_TRANSFORMATION_STATE state) const = 0;
	virtual void setMaterial(const SMaterial& material) = 0;
	// Adjusts the caller's material for 2D drawing.
	virtual void set2DMaterial(SMaterial& material) = 0;
	virtual void set2DTexture(const ITexture* texture, bool useAlphaChannel = false) = 0;
	virtual void set2DUseVertexAlpha(bool useVertexAlpha) = 0;

	// --- Textures (kept by the driver; callers take no reference) ---

	virtual ITexture* getTexture(const c8* filename) = 0;
	virtual ITexture* getTexture(const core::stringc& filename) = 0;
	virtual ITexture* getTexture(io::IReadFile* file, bool flag = false) = 0;
	virtual ITexture* getTextureByIndex(u32 index) = 0;
	virtual u32 getTextureCount() const = 0;
	virtual void renameTexture(ITexture* texture, const c8* newName) = 0;
	virtual ITexture* addTexture(const core::dimension2d<s32>& size, const c8* name,
	                             ECOLOR_FORMAT format = ECF_A8R8G8B8) = 0;
	virtual ITexture* addTexture(const c8* name, IImage* image) = 0;
	virtual ITexture* addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name = nullptr,
	                                         ECOLOR_FORMAT format = ECF_UNKNOWN) = 0;
	// The caller owns one reference.
	virtual ITexture* createRenderTargetTexture(const core::dimension2d<s32>& size,
	                                            const c8* name = nullptr) = 0;
	virtual void removeTexture(ITexture* texture) = 0;
	virtual void removeAllTextures() = 0;
	virtual void removeHardwareBuffer(const scene::IMeshBuffer* mb) = 0;
	virtual void removeAllHardwareBuffers() = 0;
	virtual void makeColorKeyTexture(ITexture* texture, SColor color) = 0;
	virtual void makeColorKeyTexture(ITexture* texture, core::position2d<s32> colorKeyPixelPos) = 0;
	virtual void makeNormalMapTexture(ITexture* texture, f32 amplitude = 1.0f) = 0;
	virtual bool setRenderTarget(ITexture* texture, s32 clearFlags = ECBF_ALL) = 0;
	virtual void setViewPort(const core::rect<s32>& area) = 0;
	virtual ITexture* createDeviceDependentNativeTexture(const c8* name, s32 a, s32 b, s32 c, void* data) = 0;
	virtual const core::rect<s32>& getViewPort() const = 0;

	// --- Drawing ---

	// Indexed primitives from vertex records (or component arrays, type 3);
	// vertexEnd is exclusive. The binding, when given, is where the driver may
	// keep its own data for these vertices.
	virtual void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart,
	                                     u32 vertexEnd, u32 primitiveCount, E_VERTEX_TYPE vType,
	                                     scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType,
	                                     IDriverBinding** binding) = 0;
	virtual void draw3DLine(const core::vector3df& start, const core::vector3df& end,
	                        SColor color = SColor(255, 255, 255, 255)) = 0;
	virtual void draw3DTriangle(const core::triangle3df& triangle,
	                            SColor color = SColor(255, 255, 255, 255)) = 0;
	virtual void draw3DBox(const core::aabbox3df& box, SColor color = SColor(255, 255, 255, 255)) = 0;
	virtual void draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos) = 0;
	virtual void draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos,
	                         const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                         SColor color = SColor(255, 255, 255, 255),
	                         bool useAlphaChannelOfTexture = false) = 0;
	// Glyph-style run: one source rectangle per index, advancing by its width plus kerning.
	virtual void draw2DImage(const ITexture* texture, const core::position2d<s32>& pos,
	                         const core::array<core::rect<s32>>& sourceRects, const core::array<s32>& indices,
	                         s32 kerningWidth = 0, const core::rect<s32>* clipRect = nullptr,
	                         SColor color = SColor(255, 255, 255, 255),
	                         bool useAlphaChannelOfTexture = false) = 0;
	// colors: four corner colours or null.
	virtual void draw2DImage(const ITexture* texture, const core::rect<s32>& destRect,
	                         const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                         const SColor* colors = nullptr, bool useAlphaChannelOfTexture = false) = 0;
	virtual void draw2DRectangle(SColor color, const core::rect<s32>& pos,
	                             const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw2DRectangle(const core::rect<s32>& pos, SColor colorLeftUp, SColor colorRightUp,
	                             SColor colorLeftDown, SColor colorRightDown,
	                             const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw2DLine(const core::position2d<s32>& start, const core::position2d<s32>& end,
	                        SColor color = SColor(255, 255, 255, 255)) = 0;
	virtual void draw2DPolygon(core::position2d<s32> center, f32 radius,
	                           SColor color = SColor(100, 255, 255, 255), s32 vertexCount = 10) = 0;
	// colors: four corner colours or null.
	virtual void draw2DRectangle(const core::rect<s32>& destRect, const core::rect<s32>& sourceRect,
	                             const SColor* colors, const core::rect<s32>* clipRect = nullptr) = 0;
	virtual void drawStencilShadowVolume(const core::vector3df* triangles, s32 count, bool zfail = true) = 0;
	virtual void drawStencilShadow(bool clearStencilBuffer = false, SColor leftUpEdge = SColor(0, 0, 0, 0),
	                               SColor rightUpEdge = SColor(0, 0, 0, 0),
	                               SColor leftDownEdge = SColor(0, 0, 0, 0),
	                               SColor rightDownEdge = SColor(0, 0, 0, 0)) = 0;
	virtual void drawMeshBuffer(const scene::IMeshBuffer* mb) = 0;
	virtual void setFog(SColor color = SColor(0, 255, 255, 255), bool linearFog = true, f32 start = 50.0f,
	                    f32 end = 100.0f, f32 density = 0.01f, bool pixelFog = false,
	                    bool rangeFog = false) = 0;

	// --- Information ---

	virtual ECOLOR_FORMAT getColorFormat() const = 0;
	virtual const core::dimension2d<s32>& getScreenSize() const = 0;
	virtual const core::dimension2d<s32>& getCurrentRenderTargetSize() const = 0;
	virtual s32 getFPS() const = 0;
	// Mode 0 the last frame, 1 per second, anything else the running total.
	virtual u32 getPrimitiveCountDrawn(u32 mode = 0) const = 0;
	virtual u32 getDrawCallCount() const = 0;
	virtual u32 getDrawCall2DCount() const = 0;
	virtual u32 getTextureBindingCount() const = 0;

	// --- Lights ---

	virtual void deleteAllDynamicLights() = 0;
	virtual void addDynamicLight(const SLight& light) = 0;
	virtual u32 getMaximalDynamicLightAmount() const = 0;
	virtual u32 getDynamicLightCount() const = 0;
	// Null at or above the count.
	virtual const SLight* getDynamicLight(u32 idx) const = 0;

	virtual const wchar_t* getName() const = 0;

	// --- Images ---

	virtual void addExternalImageLoader(IImageLoader* loader) = 0;
	virtual void addExternalImageWriter(IImageWriter* writer) = 0;
	virtual u32 getMaximalPrimitiveCount() const = 0;
	// Images are the caller's (one reference).
	virtual IImage* createImageFromFile(const c8* filename) = 0;
	virtual IImage* createImageFromFile(io::IReadFile* file) = 0;
	virtual bool writeImageToFile(IImage* image, const c8* filename, u32 param = 0) = 0;
	virtual IImage* createImageFromData(ECOLOR_FORMAT format, const core::dimension2d<s32>& size, void* data,
	                                    bool ownForeignMemory = false, bool deleteMemory = true) = 0;
	virtual IImage* createImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size) = 0;
	virtual IImage* createImage(ECOLOR_FORMAT format, IImage* imageToCopy) = 0;
	virtual IImage* createImage(IImage* imageToCopy, const core::position2d<s32>& pos,
	                            const core::dimension2d<s32>& size) = 0;

	virtual void OnResize(const core::dimension2d<s32>& size) = 0;

	// --- Material renderers ---

	// The new material type, or -1.
	virtual s32 addMaterialRenderer(IMaterialRenderer* renderer, const c8* name = nullptr) = 0;
	// Null at or above the count.
	virtual IMaterialRenderer* getMaterialRenderer(u32 idx) = 0;
	virtual u32 getMaterialRendererCount() const = 0;
	// Null at or above the count.
	virtual const c8* getMaterialRendererName(u32 idx) const = 0;
	virtual void setMaterialRendererName(s32 idx, const c8* name) = 0;
	// The caller owns the list.
	virtual io::IAttributes* createAttributesFromMaterial(const SMaterial& material) = 0;
	virtual void fillMaterialStructureFromAttributes(SMaterial& outMaterial, io::IAttributes* attributes) = 0;

	virtual const SExposedVideoData& getExposedVideoData() = 0;
	virtual E_DRIVER_KIND getDriverType() const = 0;
	virtual IGPUProgrammingServices* getGPUProgrammingServices() = 0;
	virtual scene::IMeshManipulator* getMeshManipulator() = 0;
	virtual IImage* createScreenShot() = 0;
	// A texture already loaded under that name, or null; never loads.
	virtual ITexture* findTexture(const c8* filename) = 0;
	virtual bool setClipPlane(u32 index, const core::plane3df& plane, bool enable = false) = 0;
	virtual void enableClipPlane(u32 index, bool enable) = 0;
	virtual core::stringc getVendorInfo() = 0;
	virtual void setAmbientLight(const SColorf& color) = 0;
	virtual void setMaxTextureSize(const core::dimension2d<s32>& size) = 0;
	virtual const core::dimension2d<s32>& getMaxTextureSize() const = 0;

	// --- Screen orientation ---

	virtual void setOrthoOrientation(E_ORTHO_ORIENTATION orientation) = 0;
	virtual E_ORTHO_ORIENTATION getOrthoOrientation() const = 0;
	virtual void setOrientation3D(E_ORTHO_ORIENTATION orientation) = 0;
	virtual E_ORTHO_ORIENTATION getOrientation3D() const = 0;
	// Adjust 16 matrix floats in place for an orientation.
	virtual void Orientation3DProjectionTransform(f32* matrix, E_ORTHO_ORIENTATION orientation) = 0;
	virtual void Orientation3DViewTransform(f32* matrix, E_ORTHO_ORIENTATION orientation) = 0;
	// Convert a position in place between screen and internal coordinates.
	virtual void Orientation3D_ScreenPos2Internal(s32& x, s32& y) = 0;
	virtual void Orientation3D_Internal2ScreenPos(s32& x, s32& y) = 0;

	virtual void setScissor(const core::rect<s32>& rect) = 0;
	virtual void resetScissor() = 0;
	virtual void setColorMask(bool r, bool g, bool b, bool a) = 0;
	virtual void setDepthRange(f32 zNear, f32 zFar) = 0;
	virtual const SColorf& getAmbientLight() const = 0;

	// --- Options (E_DRIVER_OPTION bits) ---

	// True when any of the bits is set.
	virtual bool getOption(u32 option) const = 0;
	virtual void setOption(u32 option, bool value) = 0;

	// Draws and empties the pending batch.
	virtual void flush() {}

	// --- Compile blocks and process buffers ---

	virtual void beginCompile(ICompileData* data) = 0;
	virtual void endCompile() = 0;
	// Vertex memory for [vertexStart, vertexEnd) in the layout of componentMask;
	// answers a status code.
	virtual u32 getProcessBuffer(u32 vertexStart, u32 vertexEnd, u32 componentMask,
	                             E_PROCESS_BUFFER_TYPE type, S3DVertexComponentArrays& components,
	                             IDriverBinding** binding, bool allowReallocation) = 0;
	virtual void releaseProcessBuffer(E_PROCESS_BUFFER_TYPE type, void* buffer, u32 start, u32 stride) = 0;
	virtual IDriverBinding* createBinding() = 0;

	~IVideoDriver() override = default;
};
} // namespace zov::video
