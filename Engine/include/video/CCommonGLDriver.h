#pragma once

// The fixed-function OpenGL ES 1.1 layer of the video driver, on top of the
// device-independent null driver. Nothing reaches GL when it is set:
// materials go into the dynamic batch's material (flushing pending batched
// geometry when the change matters) and matrices are only stored; the GL state
// is applied from the batch's material, and the dirty matrices are loaded,
// when something is actually drawn. Small indexed triangle draws are gathered
// in the dynamic batch so that a screen of 2D quads costs one GL draw per
// material, texture or scissor change.
#include "core/zovString.h"
#include "video/CCommonGLExtensionHandler.h"
#include "video/CNullDriver.h"
#include "video/IBatchBinding.h"
#include "video/IMaterialRendererServices.h"
#include "video/SProcessBufferBindingBase.h"

namespace zov
{
class CZovDeviceIPhoneOS;
struct SZovCreationParameters;
} // namespace zov

namespace zov::scene
{
class CBatchBuffer;
}

namespace zov::video
{
class ICompiledBatchList;

class CCommonGLDriver : public CNullDriver, public IMaterialRendererServices, public CCommonGLExtensionHandler
{
public:
	// A mesh buffer mirrored in GL buffer objects; re-uploaded whenever the
	// buffer's change ids move.
	struct SHWBufferLink_opengl : public SHWBufferLink
	{
		// Grabs the mesh buffer for as long as the link lives.
		explicit SHWBufferLink_opengl(const scene::IMeshBuffer* meshBuffer);
		~SHWBufferLink_opengl() override;

		u32 ChangedID_Vertex = 0;
		u32 ChangedID_Index = 0;
		u32 Mapped_Vertex = 0;
		u32 Mapped_Index = 0;
		u32 VertexBufferName = 0;
		u32 IndexBufferName = 0;
		u32 VertexBufferSize = 0;
		u32 IndexBufferSize = 0;
	};

	// Ties a mesh buffer to vertices converted for it (owned memory) or to its
	// draw inside a compiled batch. Owned by the mesh buffer that holds it.
	struct SBinding : public SProcessBufferBindingBase<SBinding, IBatchBinding>
	{
		explicit SBinding(CCommonGLDriver* driver) : Driver(driver) {}
		~SBinding() override;
		E_DRIVER_KIND getDriverType() const override { return EDK_COMMON_GL; }
		// Frees the owned vertices and forgets their range.
		void releaseOwnedBuffer();

		// Set while the binding refers to a draw in a compiled batch (not grabbed).
		ICompiledBatchList* BatchList = nullptr;
		s32 Segment = 0;
		u32 Draw = 0;
		// The owned vertices: vertex `Start` is at the first byte.
		u8* OwnedBuffer = nullptr;
		u32 Start = 0;
		u32 End = 0;
		u32 Mask = 0;
		u32 Stride = 0;
		CCommonGLDriver* Driver;
	};

	// Result codes of getProcessBuffer.
	enum E_PROCESS_BUFFER_RESULT : u32
	{
		// The views lie over memory for the range; the caller writes the vertices.
		EPBR_MEMORY = 4,
		// The views lie over the binding's draw in a compiled batch.
		EPBR_COMPILED = 5,
		// Nothing to provide (empty range or mask, or no memory).
		EPBR_NOTHING = 8,
		// The binding holds memory of another range or layout; nothing changed.
		EPBR_OTHER_LAYOUT = 9,
		// Refused.
		EPBR_REFUSED = 16
	};
	// Material flag bits the GL layer uses beyond E_MATERIAL_FLAG.
	enum E_GL_MATERIAL_FLAG : u32
	{
		// Triangles are drawn as their vertices.
		EMF_POINT_CLOUD = 0x40,
		// 2D drawing takes its alpha from the vertex colours.
		EMF2D_VERTEX_ALPHA = 0x800,
		// 2D drawing takes its alpha from the texture.
		EMF2D_ALPHA_CHANNEL = 0x1000
	};

	// Software texture-coordinate generation of a texture stage.
	enum E_TEXGEN_MODE : u32
	{
		ETGM_NONE = 0,
		ETGM_SPHERE_MAP = 1,
		// Sphere map from the normals alone.
		ETGM_SPHERE_MAP_FROM_NORMALS = 2
	};

	// 0 before the first material application, then 2D or 3D.
	enum E_RENDER_MODE : u32
	{
		ERM_NONE = 0,
		ERM_2D = 1,
		ERM_3D = 2
	};

	CCommonGLDriver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
	                CZovDeviceIPhoneOS* device);
	~CCommonGLDriver() override;

	// GL start-up on the current context; the second flag is not used.
	bool initDriver(const core::dimension2d<s32>& screenSize, bool vsync, bool stencilBuffer);
	bool genericDriverInit(const core::dimension2d<s32>& screenSize, bool stencilBuffer);

	// --- Frames ---

	// Hands the dynamic batch its frame memory.
	bool beginScene() override;
	// Draws what is pending, counts the frame and takes the batch memory back.
	bool endScene() override;
	bool swapBuffers(s32 clearFlags) override;
	void clearBuffers(s32 clearFlags) override;
	void setClearColor(const SColor& color) override { ClearColor = color; }
	SColor getClearColor() const override { return ClearColor; }
	void setClearDepth(f32 depth) override { ClearDepth = depth; }
	f32 getClearDepth() const override { return ClearDepth; }
	// 2D mode: identity view and world, a pixel projection (rotated by the
	// ortho orientation), 2D default material, batching forced on.
	bool beginScene2D() override;
	bool endScene2D() override;
	bool queryFeature(E_VIDEO_DRIVER_FEATURE feature) const override;

	// --- Transforms and materials ---

	// Only stores (view and projection flush the batch first).
	void setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat) override;
	const core::matrix4& getTransform(E_TRANSFORMATION_STATE state) const override;
	void setMaterial(const SMaterial& material) override { setCurrentMaterial(material); }
	void set2DMaterial(SMaterial& material) override;
	void set2DTexture(const ITexture* texture, bool useAlphaChannel = false) override;
	void set2DUseVertexAlpha(bool useVertexAlpha) override;
	void setViewPort(const core::rect<s32>& area) override;

	// --- Drawing ---

	// Batched when small enough (16-bit triangles), else drawn at once.
	void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart, u32 vertexEnd,
	                             u32 primitiveCount, E_VERTEX_TYPE vType, scene::E_PRIMITIVE_TYPE pType,
	                             E_INDEX_TYPE iType, IDriverBinding** binding) override;
	// The direct draw: applies the batch's material and the matrices and
	// draws now. With fromBufferObject the pointers are offsets into bound
	// GL buffer objects.
	void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart, u32 vertexEnd,
	                             u32 primitiveCount, E_VERTEX_TYPE vType, scene::E_PRIMITIVE_TYPE pType,
	                             E_INDEX_TYPE iType, bool fromBufferObject);
	void draw3DLine(const core::vector3df& start, const core::vector3df& end,
	                SColor color = SColor(255, 255, 255, 255)) override;
	using CNullDriver::draw2DImage;
	void draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos,
	                 const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                 SColor color = SColor(255, 255, 255, 255),
	                 bool useAlphaChannelOfTexture = false) override;
	void draw2DImage(const ITexture* texture, const core::rect<s32>& destRect,
	                 const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect = nullptr,
	                 const SColor* colors = nullptr, bool useAlphaChannelOfTexture = false) override;
	// A run of sub-images side by side; stops at the first inverted source rectangle.
	virtual void draw2DImage(const ITexture* texture, const core::position2d<s32>& pos,
	                         const core::array<core::rect<s32>>& sourceRects, const core::array<s32>& indices,
	                         const core::rect<s32>* clipRect, SColor color, bool useAlphaChannelOfTexture);
	void draw2DRectangle(SColor color, const core::rect<s32>& pos,
	                     const core::rect<s32>* clip = nullptr) override;
	// The colours go to the upper-left, lower-left, upper-right and lower-right
	// corners, in the order given.
	void draw2DRectangle(const core::rect<s32>& pos, SColor colorLeftUp, SColor colorRightUp,
	                     SColor colorLeftDown, SColor colorRightDown,
	                     const core::rect<s32>* clip = nullptr) override;
	void draw2DLine(const core::position2d<s32>& start, const core::position2d<s32>& end,
	                SColor color = SColor(255, 255, 255, 255)) override;
	// The quad every 2D operation draws: colours are upper left, lower left,
	// lower right, upper right (null: white).
	void draw2DRectangle(const core::rect<s32>& destRect, const core::rect<s32>& sourceRect,
	                     const SColor* colors, const core::rect<s32>* clipRect = nullptr) override;
	void drawMeshBuffer(const scene::IMeshBuffer* mb) override;
	void setFog(SColor color = SColor(0, 255, 255, 255), bool linearFog = true, f32 start = 50.0f,
	            f32 end = 100.0f, f32 density = 0.01f, bool pixelFog = false, bool rangeFog = false) override;

	// --- Information ---

	ECOLOR_FORMAT getColorFormat() const override { return ColorFormat; }
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override;
	const wchar_t* getName() const override { return Name.c_str(); }
	u32 getMaximalPrimitiveCount() const override { return 0xFFFF; }
	void OnResize(const core::dimension2d<s32>& size) override;
	E_DRIVER_KIND getDriverType() const override { return EDK_COMMON_GL; }
	IGPUProgrammingServices* getGPUProgrammingServices() override;
	// The colour buffer as an R8G8B8 image (top row first), or null.
	IImage* createScreenShot() override;
	core::stringc getVendorInfo() override { return VendorName; }

	// --- Lights ---

	void deleteAllDynamicLights() override;
	// Ignored once every GL light is in use.
	void addDynamicLight(const SLight& light) override;
	u32 getMaximalDynamicLightAmount() const override { return MaxLights; }
	void setAmbientLight(const SColorf& color) override;

	// --- Orientation, clipping ---

	void setOrthoOrientation(E_ORTHO_ORIENTATION orientation) override { OrthoOrientation = orientation; }
	E_ORTHO_ORIENTATION getOrthoOrientation() const override { return OrthoOrientation; }
	void setOrientation3D(E_ORTHO_ORIENTATION orientation) override { Orientation3D = orientation; }
	E_ORTHO_ORIENTATION getOrientation3D() const override { return Orientation3D; }
	bool setClipPlane(u32 index, const core::plane3df& plane, bool enable = false) override;
	void enableClipPlane(u32 index, bool enable) override;
	// The rectangle in 2D drawing coordinates, mapped by the 3D orientation.
	void setScissor(const core::rect<s32>& rect) override;
	void resetScissor() override;
	void setColorMask(bool r, bool g, bool b, bool a) override;
	void setDepthRange(f32 zNear, f32 zFar) override;

	// Switching batching off flushes (inside a compile block batching stays on).
	void setOption(u32 option, bool value) override;
	// Draws and empties the dynamic batch.
	void flush() override;

	// --- Shaders (not supported: logged, answered 0) ---

	s32 addShaderMaterial(const c8* vertexShaderProgram, const c8* pixelShaderProgram,
	                      IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                      s32 userData) override;
	s32 addHighLevelShaderMaterial(const c8* vertexShaderProgram, const c8* vertexShaderEntryPointName,
	                               E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgram,
	                               const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	                               IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                               s32 userData) override;

	// --- Material renderer services ---

	// The states every renderer shares; only what differs from lastMaterial
	// is sent unless resetAllRenderstates.
	void setBasicRenderStates(const SMaterial& material, const SMaterial& lastMaterial,
	                          bool resetAllRenderstates) override;
	void setVertexShaderConstant(const f32* data, s32 startRegister, s32 constantAmount = 1) override;
	void setPixelShaderConstant(const f32* data, s32 startRegister, s32 constantAmount = 1) override;
	bool setVertexShaderConstant(const c8* name, const f32* floats, s32 count) override;
	bool setPixelShaderConstant(const c8* name, const f32* floats, s32 count) override;
	IVideoDriver* getVideoDriver() override { return this; }

	// --- Render targets ---

	// Drawing goes into the texture (a render target of this driver), or back
	// to the screen with null; flags other than 0 clear the new target.
	bool setRenderTarget(ITexture* texture, s32 clearFlags = ECBF_ALL) override;
	ITexture* getRenderTarget() const { return CurrentRenderTarget; }
	// A render target texture listed by the driver (the caller takes no
	// reference); an ordinary texture where frame buffers are missing.
	ITexture* addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name = nullptr,
	                                 ECOLOR_FORMAT format = ECF_UNKNOWN) override;
	ITexture* addRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name, bool flag1,
	                                 bool flag2);

	// --- Hardware buffers ---

	SHWBufferLink* createHardwareBuffer(const scene::IMeshBuffer* mb) override;
	bool updateHardwareBuffer(SHWBufferLink* link) override;
	void drawHardwareBuffer(SHWBufferLink* link) override;
	void deleteHardwareBuffer(SHWBufferLink* link) override;

	// --- Compile blocks, bindings, process buffers ---

	// Until endCompile, batched draws go to the data's compiled batch list
	// instead of the screen; other draws are dropped.
	void beginCompile(ICompileData* data) override;
	void endCompile() override;
	// Views over vertex memory for [start, end) in the layout of `mask`. The
	// views address vertex `start` at their pointers (offset 0). EPBT_HEAP
	// memory is given back with releaseProcessBuffer(EPBT_HEAP, position
	// pointer, ...); EPBT_BINDING memory belongs to *binding (made when null).
	u32 getProcessBuffer(u32 start, u32 end, u32 mask, E_PROCESS_BUFFER_TYPE kind,
	                     S3DVertexComponentArrays& views, IDriverBinding** binding,
	                     bool allowReallocation) override;
	// EPBT_HEAP: `buffer` is the memory; EPBT_BINDING: `buffer` is the binding.
	// The last two arguments are not used.
	void releaseProcessBuffer(E_PROCESS_BUFFER_TYPE kind, void* buffer, u32 start, u32 stride) override;
	IDriverBinding* createBinding() override { return new SBinding(this); }
	bool isCompiling() const { return CompileData != nullptr; }

	// Sphere-map texture coordinates in software for the stages of `stages`:
	// each generated set goes into a process buffer (holders[i], released by
	// the caller) and replaces the views' texture set i.
	void softTexGen(u32 stages, void* holders[MATERIAL_MAX_TEXTURES], S3DVertexComponentArrays* views,
	                u32 first, u32 end);

	// --- Supplied by the GL ES driver ---

	virtual ITexture* createDeviceDependentRTTexture(const core::dimension2d<s32>& size, const c8* name,
	                                                 bool flag1, bool flag2) = 0;
	// Fills the material renderer table for the built-in types.
	virtual void createMaterialRenderers() = 0;

	// --- Used by the material renderers ---

	// Binds a texture on a stage (null unbinds); false for a stage the context
	// does not have or a texture of another driver.
	bool setTexture(u32 stage, const ITexture* texture);
	// Unbinds every stage from `fromStage` on.
	bool disableTextures(u32 fromStage = 0);
	// Generation of the texture coordinates of a stage (E_TEXGEN_MODE).
	void setTexGenMode(u32 stage, u32 mode);
	u32 getTexGenMode(u32 stage) const { return stage < MATERIAL_MAX_TEXTURES ? TexGenMode[stage] : 0u; }
	u32 getTexGenMask() const { return TexGenMask; }

	// --- Material application ---

	// The 3D material setter: the material goes into the batch.
	void setCurrentMaterial(const SMaterial& material);
	// Apply the batch's material (3D also resets blending when it enters 3D mode).
	void setRenderStates3DMode();
	void setRenderStates2DMode();
	// Loads the matrices marked dirty (all with reset).
	void applyMatricesChanges(bool reset);
	// Gives the batch memory back to the process-buffer heap; reports its sizes.
	void releaseDynamicBatch(u32* vertexBytes, u32* indexBytes);
	// Takes batch memory of these sizes (vertices capped) from the process-buffer heap.
	void allocateDynamicBatch(u32 vertexBytes, u32 indexBytes);

	// --- State, for callers that inspect the driver ---

	scene::CBatchBuffer* getDynamicBatch() const { return DynamicBatch; }
	u32 getRenderMode() const { return RenderMode; }
	u32 getBatchVertexLimit() const { return BatchVertexLimit; }
	const SMaterial& getLastMaterial() const { return LastMaterial; }
	const ITexture* getCurrentTexture(u32 stage) const
	{
		return stage < MATERIAL_MAX_TEXTURES ? CurrentTexture[stage] : nullptr;
	}

protected:
	// One vertex of a 2D quad.
	struct SQuadVertex
	{
		f32 X, Y, Z, U, V;
		SColor Color;
	};

	// Whether `m` can join what the batch holds without a flush.
	bool isBatchCompatible(const SMaterial& m) const;
	// The batch's vertex component mask for its material (step shared by the
	// material setters); a type without a renderer falls back to solid.
	void updateBatchMask();
	void updateBatchVertexLimit();
	// Texture matrices of the batch's texture sets.
	void updateTextureMatrices();
	// Calls the renderers for the batch's material.
	void applyMaterial();
	void loadTextureMatrix(u32 stage);

	void drawQuads(const core::rect<s32>& dest, const core::rect<f32>& texCoords, const SColor* colors);
	// Views over engine vertex records in ConvertedComponents, with colours
	// copied into a process buffer (ConvertedColors).
	bool convertVertexType(const void* vertices, u32 first, u32 end, E_VERTEX_TYPE type);
	void releaseConvertedColors();
	u32 setupArrays(u32 mask, const S3DVertexComponentArrays* v, bool fromBufferObject,
	                bool* textureMatrixModeUsed);
	void setupArrayEnables(u32 mask);
	// One line in the current mode's space, untextured, in one colour.
	void drawLine(const core::vector3df& start, const core::vector3df& end, SColor color);
	void drawPrimitives(const void* indices, u32 vertexStart, u32 vertexEnd, u32 primitiveCount,
	                    scene::E_PRIMITIVE_TYPE pType, E_INDEX_TYPE iType);
	bool updateVertexHardwareBuffer(SHWBufferLink_opengl* link);
	bool updateIndexHardwareBuffer(SHWBufferLink_opengl* link);
	// Records a draw just appended to the batch into the compile block.
	void recordCompiledDraw(u32 firstBatchVertex, u32 vertexCount, u32 firstIndex, u32 indexCount,
	                        IDriverBinding** binding);

	core::stringw Name;
	core::matrix4 Matrices[ETS_COUNT];
	u16 MatrixDirty = 0;
	core::matrix4 Saved2DMatrices[3];
	u32 RenderMode = ERM_NONE;
	E_ORTHO_ORIENTATION OrthoOrientation = EOO_0;
	E_ORTHO_ORIENTATION Orientation3D = EOO_0;
	SColor ClearColor = SColor(0);
	f32 ClearDepth = 0.f;
	bool ResetRenderStates = true;
	// Copied from the creation parameters; not read.
	bool AntiAlias = false;
	bool Saved2DBatching = false;
	bool FlushingBatch = false;
	bool LastFlushingBatch = false;
	scene::CBatchBuffer* DynamicBatch = nullptr;
	u32 MaxBatchVertices = 16;
	u32 BatchVertexLimit = 16;
	SMaterial LastMaterial;
	u32 EnabledArrays = 0;
	u32 FrameBatchVertexBytes = 0x8000;
	u32 FrameBatchIndexBytes = 4096;
	ITexture* CurrentRenderTarget = nullptr;
	const ITexture* CurrentTexture[MATERIAL_MAX_TEXTURES] = {};
	s32 LastSetLight = -1;
	core::array<core::plane3df> UserClipPlanes;
	core::array<bool> UserClipPlaneEnabled;
	core::dimension2d<s32> RenderTargetSize;
	core::stringc VendorName;
	core::matrix4 FlipTextureMatrix;
	SQuadVertex QuadVertices[4] = {};
	S3DVertexComponentArrays QuadComponents;
	u32 TexGenMask = 0;
	u32 TexGenMode[MATERIAL_MAX_TEXTURES] = {};
	ECOLOR_FORMAT ColorFormat = ECF_R8G8B8;
	S3DVertexComponentArrays ConvertedComponents;
	// Process buffer of the colours of converted vertices (null when none).
	void* ConvertedColors = nullptr;
	CZovDeviceIPhoneOS* Device;
	// A hardware draw reads its indices from a bound element buffer.
	bool IndexBufferBound = false;
	// Open compile block (null when none) and what it saved of the frame.
	ICompileData* CompileData = nullptr;
	s32 CompileSegment = -1;
	u32 CompileDraw = 0;
	u32 SavedMaxBatchVertices = 16;
	u32 SavedVertexBytes = 0;
	u32 SavedIndexBytes = 0;
	bool SavedCompileBatching = false;
};
} // namespace zov::video
