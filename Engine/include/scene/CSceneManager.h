/*
 * Keeps a scene tree and turns it into frames, in two stages that have to run in order. First the
 * nodes report to registerNodeForRendering, which files them by pass into camera, light, sky box,
 * solid, shadow and transparent lists; then walkList renders a list while CurrentRendered and
 * NextRendered tell the node being drawn where it stands. The object is itself the root of the
 * tree, so nodes without another parent hang below the manager. Nodes that must go during a frame
 * wait in DeletionList, and meshes are shared by name through MeshCache.
 */
#pragma once

// The engine's scene manager and the root node of its tree. It shares the
// device's driver, file system, cursor control and GUI environment, owns the
// mesh cache, collision manager, mesh loaders and the node and animator
// factory registries, and draws a frame in passes from what the nodes
// registered.
#include "core/zovArray.h"
#include "scene/ESceneNodeAnimatorTypes.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNode.h"

namespace zov::gui
{
class ICursorControl;
} // namespace zov::gui

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
// The two base parts of one object can lie at different addresses, so going from ISceneManager to
// ISceneNode needs a real conversion, such as the one getRootSceneNode makes by returning this.
class CSceneManager : public ISceneManager, public ISceneNode
{
public:
	// A null mesh cache means the manager makes its own; cursor control and
	// GUI environment may be null.
	CSceneManager(video::IVideoDriver* driver, io::IFileSystem* fileSystem,
	              gui::ICursorControl* cursorControl, IMeshCache* cache = nullptr,
	              gui::IGUIEnvironment* guiEnvironment = nullptr);
	~CSceneManager() override;

	// --- ISceneManager ---
	IAnimatedMesh* getMesh(const c8* filename) override;
	IAnimatedMesh* getMesh(io::IReadFile* file) override;
	ISceneNode* loadColladaScene(const c8* filename) override;
	ISceneNode* loadColladaScene(io::IReadFile* file) override;
	// This getter and the ones like it return the stored pointer without adding a reference, so a
	// caller that keeps the object beyond the manager's life has to grab it first.
	IMeshCache* getMeshCache() override { return MeshCache; }
	video::IVideoDriver* getVideoDriver() override { return Driver; }
	// Null when the manager was constructed without a GUI environment, so callers have to test it.
	gui::IGUIEnvironment* getGUIEnvironment() override { return GUIEnvironment; }
	// A node that goes through attachNew is held by its parent alone afterwards. The caller must
	// not drop the returned pointer, and has to grab it if it should survive the node's removal
	// from the tree.
	ISceneNode* addVolumeLightSceneNode(ISceneNode* parent, s32 id, u32 subdivU, u32 subdivV,
	                                    video::SColor foot, video::SColor tail,
	                                    const core::vector3df& position, const core::vector3df& rotation,
	                                    const core::vector3df& scale) override;
	ISceneNode* addCubeSceneNode(f32 size, ISceneNode* parent, s32 id, const core::vector3df& position,
	                             const core::vector3df& rotation, const core::vector3df& scale) override;
	ISceneNode* addSphereSceneNode(f32 radius, s32 polyCount, ISceneNode* parent, s32 id,
	                               const core::vector3df& position, const core::vector3df& rotation,
	                               const core::vector3df& scale) override;
	IAnimatedMeshSceneNode* addAnimatedMeshSceneNode(IAnimatedMesh* mesh, ISceneNode* parent, s32 id,
	                                                 const core::vector3df& position,
	                                                 const core::vector3df& rotation,
	                                                 const core::vector3df& scale,
	                                                 bool alsoAddIfMeshPointerZero) override;
	IMeshSceneNode* addMeshSceneNode(IMesh* mesh, ISceneNode* parent, s32 id, const core::vector3df& position,
	                                 const core::vector3df& rotation, const core::vector3df& scale,
	                                 bool alsoAddIfMeshPointerZero) override;
	IMeshSceneNode* addWaterSurfaceSceneNode(IMesh* mesh, f32 waveHeight, f32 waveSpeed, f32 waveLength,
	                                         ISceneNode* parent, s32 id, const core::vector3df& position,
	                                         const core::vector3df& rotation,
	                                         const core::vector3df& scale) override;
	// A bare nullptr fits this overload and the IMesh one equally well, so a call without a mesh
	// has to cast its null to one of the two pointer types.
	ISceneNode* addOctTreeSceneNode(IAnimatedMesh* mesh, ISceneNode* parent, s32 id, s32 minimalPolysPerNode,
	                                bool alsoAddIfMeshPointerZero) override;
	ISceneNode* addOctTreeSceneNode(IMesh* mesh, ISceneNode* parent, s32 id, s32 minimalPolysPerNode,
	                                bool alsoAddIfMeshPointerZero) override;
	ICameraSceneNode* addCameraSceneNode(ISceneNode* parent, const core::vector3df& position,
	                                     const core::vector3df& lookat, s32 id) override;
	ICameraSceneNode* addCameraSceneNodeTargetTraker(ISceneNode* parent, const core::vector3df& position,
	                                                 ISceneNode* target, s32 id) override;
	ICameraSceneNode* addCameraSceneNodeMaya(ISceneNode* parent, f32 rotateSpeed, f32 zoomSpeed,
	                                         f32 translationSpeed, s32 id) override;
	// The key map arrives as a bare pointer, so keyMapSize is the sole source for its length and
	// must count entries, not bytes.
	ICameraSceneNode* addCameraSceneNodeFPS(ISceneNode* parent, f32 rotateSpeed, f32 moveSpeed, s32 id,
	                                        SKeyMap* keyMapArray, s32 keyMapSize, bool noVerticalMovement,
	                                        f32 jumpSpeed) override;
	ILightSceneNode* addLightSceneNode(ISceneNode* parent, const core::vector3df& position,
	                                   video::SColorf color, f32 radius, s32 id) override;
	ISceneNode* addBillboardSceneNode(ISceneNode* parent, const core::dimension2d<f32>& size,
	                                  const core::vector3df& position, s32 id, video::SColor colorTop,
	                                  video::SColor colorBottom) override;
	ISceneNode* addSkyBoxSceneNode(video::ITexture* top, video::ITexture* bottom, video::ITexture* left,
	                               video::ITexture* right, video::ITexture* front, video::ITexture* back,
	                               ISceneNode* parent, s32 id) override;
	ISceneNode* addSkyDomeSceneNode(video::ITexture* texture, u32 horiRes, u32 vertRes, f64 texturePercentage,
	                                f64 spherePercentage, ISceneNode* parent, s32 id) override;
	ISceneNode* addParticleSystemSceneNode(bool withDefaultEmitter, ISceneNode* parent, s32 id,
	                                       const core::vector3df& position, const core::vector3df& rotation,
	                                       const core::vector3df& scale) override;
	ISceneNode* addTerrainSceneNode(const c8* heightMapFileName, ISceneNode* parent, s32 id,
	                                const core::vector3df& position, const core::vector3df& rotation,
	                                const core::vector3df& scale, video::SColor vertexColor, s32 maxLOD,
	                                s32 patchSize, s32 smoothFactor, bool addAlsoIfHeightmapEmpty) override;
	ISceneNode* addTerrainSceneNode(io::IReadFile* heightMapFile, ISceneNode* parent, s32 id,
	                                const core::vector3df& position, const core::vector3df& rotation,
	                                const core::vector3df& scale, video::SColor vertexColor, s32 maxLOD,
	                                s32 patchSize, s32 smoothFactor, bool addAlsoIfHeightmapEmpty) override;
	ISceneNode* addQuake3SceneNode(IMeshBuffer* meshBuffer, const quake3::SShader* shader, ISceneNode* parent,
	                               s32 id) override;
	ISceneNode* addEmptySceneNode(ISceneNode* parent, s32 id) override;
	ISceneNode* addDummyTransformationSceneNode(ISceneNode* parent, s32 id) override;
	ITextSceneNode* addTextSceneNode(gui::IGUIFont* font, const wchar_t* text, video::SColor color,
	                                 ISceneNode* parent, const core::vector3df& position, s32 id) override;
	ITextSceneNode* addBillboardTextSceneNode(gui::IGUIFont* font, const wchar_t* text, ISceneNode* parent,
	                                          const core::dimension2d<f32>& size,
	                                          const core::vector3df& position, s32 id, video::SColor colorTop,
	                                          video::SColor colorBottom) override;
	IAnimatedMesh* addHillPlaneMesh(const c8* name, const core::dimension2d<f32>& tileSize,
	                                const core::dimension2d<u32>& tileCount, video::SMaterial* material,
	                                f32 hillHeight, const core::dimension2d<f32>& countHills,
	                                const core::dimension2d<f32>& textureRepeatCount) override;
	IAnimatedMesh* addTerrainMesh(const c8* meshname, video::IImage* texture, video::IImage* heightmap,
	                              const core::dimension2d<f32>& stretchSize, f32 maxHeight,
	                              const core::dimension2d<s32>& defaultVertexBlockSize) override;
	IAnimatedMesh* addArrowMesh(const c8* name, video::SColor vtxColor0, video::SColor vtxColor1,
	                            u32 tesselationCylinder, u32 tesselationCone, f32 height, f32 cylinderHeight,
	                            f32 width0, f32 width1) override;
	IAnimatedMesh* addSphereMesh(const c8* name, f32 radius, u32 polyCountX, u32 polyCountY) override;
	// Because the root is this very object, a node added with a null parent becomes a direct child
	// of the manager.
	ISceneNode* getRootSceneNode() override { return this; }
	ISceneNode* getSceneNodeFromId(s32 id, ISceneNode* start = nullptr) override;
	ISceneNode* getSceneNodeFromUID(const c8* uid, ISceneNode* start = nullptr) override;
	ISceneNode* getSceneNodeFromName(const c8* name, ISceneNode* start = nullptr) override;
	ISceneNode* getSceneNodeFromType(ESCENE_NODE_TYPE type, ISceneNode* start = nullptr) override;
	void getSceneNodesFromType(ESCENE_NODE_TYPE type, core::array<ISceneNode*>& outNodes,
	                           ISceneNode* start = nullptr) override;
	// Null while no camera is active, which is the state at construction and again after
	// removeAll, so callers have to test the result.
	ICameraSceneNode* getActiveCamera() override { return ActiveCamera; }
	void setActiveCamera(ICameraSceneNode* camera) override;
	void setShadowColor(video::SColor color) override { ShadowColor = color; }
	video::SColor getShadowColor() const override { return ShadowColor; }
	// The list entries keep node, render data and material as bare pointers, so what they point to
	// has to stay valid and in place until the pass has been drawn. A material on the caller's
	// stack would be gone by then. The position is different: no entry has a field for it, just a
	// distance, so it is needed during this call alone.
	bool registerNodeForRendering(ISceneNode* node, const video::SMaterial* material, void* renderData,
	                              E_SCENE_NODE_RENDER_PASS pass, const core::vector3df* position,
	                              s32 layer) override;
	void drawAll(ISceneNode* start = nullptr) override;
	void update(f32 timeMs = -123456.0f, bool onlyTime = false) override;
	void enableCulling() override { CullingEnabled = true; }
	void disableCulling() override { CullingEnabled = false; }
	bool isCullingEnabled() const override { return CullingEnabled; }
	ISceneNodeAnimator* createRotationAnimator(const core::vector3df& rotationPerMs) override;
	ISceneNodeAnimator* createFlyCircleAnimator(const core::vector3df& center, f32 radius, f32 speed,
	                                            const core::vector3df& direction) override;
	ISceneNodeAnimator* createFlyStraightAnimator(const core::vector3df& startPoint,
	                                              const core::vector3df& endPoint, u32 timeForWay,
	                                              bool loop) override;
	ISceneNodeAnimator* createTextureAnimator(const core::array<video::ITexture*>& textures, s32 timePerFrame,
	                                          bool loop) override;
	ISceneNodeAnimator* createDeleteAnimator(u32 timeMs) override;
	ISceneNodeAnimator* createCollisionResponseAnimator(ITriangleSelector* world, ISceneNode* sceneNode,
	                                                    const core::vector3df& ellipsoidRadius,
	                                                    const core::vector3df& gravityPerSecond,
	                                                    const core::vector3df& ellipsoidTranslation,
	                                                    f32 slidingValue) override;
	ISceneNodeAnimator* createFollowSplineAnimator(s32 startTime, const core::array<core::vector3df>& points,
	                                               f32 speed, f32 tightness) override;
	ITriangleSelector* createTriangleSelector(IMesh* mesh, ISceneNode* node) override;
	ITriangleSelector* createTriangleSelectorFromBoundingBox(ISceneNode* node) override;
	ITriangleSelector* createOctTreeTriangleSelector(IMesh* mesh, ISceneNode* node,
	                                                 s32 minimalPolysPerNode) override;
	IMetaTriangleSelector* createMetaTriangleSelector() override;
	ITriangleSelector* createTerrainTriangleSelector(ITerrainSceneNode* node, s32 LOD) override;
	// Since loadMesh asks the last added loader first, a loader added here takes precedence over
	// the earlier ones for a file that both can read.
	void addExternalMeshLoader(IMeshLoader* externalLoader) override;
	ISceneCollisionManager* getSceneCollisionManager() override { return CollisionManager; }
	IMeshManipulator* getMeshManipulator() override;
	// Puts the removal off, so that a node can be given up while the tree or a render list is
	// being walked, for example by an animator working on that same node. Removing it on the spot
	// would pull the child list from under the loop and leave a dangling pointer in the entries
	// already registered.
	void addToDeletionQueue(ISceneNode* node) override;
	bool postEventFromUser(const SEvent& event) override;
	void clear() override;
	// The live attribute list, not a copy: what a caller sets through this pointer changes the
	// manager's own parameters.
	io::IAttributes* getParameters() override { return Parameters; }
	// A node registered for several passes gets the same render call in each, and this value lets
	// it tell which one is being drawn. It is ERP_NONE until a pass has been set.
	E_SCENE_NODE_RENDER_PASS getSceneNodeRenderPass() const override { return CurrentRenderPass; }
	E_SCENE_NODE_RENDER_PASS setSceneNodeRenderPass(E_SCENE_NODE_RENDER_PASS pass) override;
	// The default is whichever factory sits at index 0, so the order of registration decides it,
	// and the intended default has to be registered before all others.
	ISceneNodeFactory* getDefaultSceneNodeFactory() override { return getSceneNodeFactory(0); }
	void registerSceneNodeFactory(ISceneNodeFactory* factoryToAdd) override;
	u32 getRegisteredSceneNodeFactoryCount() const override { return SceneNodeFactoryList.size(); }
	ISceneNodeFactory* getSceneNodeFactory(u32 index) override;
	ISceneNodeAnimatorFactory* getDefaultSceneNodeAnimatorFactory() override
	{
		// Goes through the indexed getter, so the case of an empty list is handled in one place
		// for both.
		return getSceneNodeAnimatorFactory(0);
	}
	void registerSceneNodeAnimatorFactory(ISceneNodeAnimatorFactory* factoryToAdd) override;
	u32 getRegisteredSceneNodeAnimatorFactoryCount() const override { return AnimatorFactoryList.size(); }
	ISceneNodeAnimatorFactory* getSceneNodeAnimatorFactory(u32 index) override;
	const c8* getSceneNodeTypeName(ESCENE_NODE_TYPE type) override;
	ISceneNode* addSceneNode(const char* sceneNodeTypeName, ISceneNode* parent = nullptr) override;
	ISceneManager* createNewSceneManager(bool cloneContent = false) override;
	bool saveScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer = nullptr) override;
	bool saveScene(io::IWriteFile* file, ISceneUserDataSerializer* userDataSerializer = nullptr) override;
	// CSceneFileReaderWriter checks a file whole before it builds from it, so a file that fails
	// this check leaves the tree as it was. The user data serializer is optional.
	bool loadScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer = nullptr) override;
	bool loadScene(io::IReadFile* file, ISceneUserDataSerializer* userDataSerializer = nullptr) override;
	IMeshWriter* createMeshWriter(EMESH_WRITER_TYPE type) override;
	void setAmbientLight(const video::SColorf& ambientColor) override { AmbientLight = ambientColor; }
	const video::SColorf& getAmbientLight() const override { return AmbientLight; }
	bool isCulled(const ISceneNode* node) const override;
	bool isCulled(const core::aabbox3df& box, E_CULLING_TYPE type) const override;
	// Meaningful while a pass is being walked. Both output pointers default to null, so a caller
	// can ask for the node alone.
	ISceneNode* getCurrentRenderedNode(void** renderData = nullptr, s32* value = nullptr) override;
	// Lets a node look ahead while it renders, for example to leave driver state in place when the
	// following entry is the same node with other render data. The last entry of a list has no
	// successor.
	ISceneNode* getNextRenderedNode(void** renderData = nullptr, s32* value = nullptr) override;
	bool isTransparentPassRegisteredAsSolid() const override { return TransparentAsSolid; }
	void setRegisterTransparentPassAsSolid(bool value) override { TransparentAsSolid = value; }

	// --- The root node ---
	void render(void* renderData) override;
	// The root has no extent: a box at the origin.
	const core::aabbox3df& getBoundingBox() const override;
	void OnRegisterSceneNode() override;
	// Removes every child of the root and forgets the active camera.
	void removeAll() override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_SCENE_MANAGER; }
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	void onDelete() override;

	// Asked of the animator factories, the first registered first.
	virtual const c8* getAnimatorTypeName(ESCENE_NODE_ANIMATOR_TYPE type);

private:
	// Has no comparison, so lists of this type cannot be sorted and cameras, sky boxes and shadow
	// casters stay in the order in which they were added.
	struct SUnsortedNodeEntry
	{
		// The entry itself neither grabs nor drops the node, so the node has to live until its
		// list has been drawn and emptied.
		ISceneNode* Node = nullptr;
		void* RenderData = nullptr;
	};

	struct SDistanceNodeEntry
	{
		ISceneNode* Node = nullptr;
		void* RenderData = nullptr;
		f64 Distance = 0.0;
		// Sorts the smallest distance first: 25, 4 and 9 become 4, 9 and 25. Near lights thus lead
		// the list, which matters where a driver can use a limited number of lights at once.
		bool operator<(const SDistanceNodeEntry& other) const { return Distance < other.Distance; }
	};

	struct SDefaultNodeEntry
	{
		ISceneNode* Node = nullptr;
		void* RenderData = nullptr;
		// Stays null for an entry made without a material, a case that a comparison by material
		// has to allow for before it reads through the pointer.
		const video::SMaterial* Material = nullptr;
		s32 Layer = 0;
		// Has to be a strict weak ordering: false for an entry compared with itself, and never
		// true in both directions for two entries. Otherwise the sorted order of SolidNodeList is
		// undefined.
		bool operator<(const SDefaultNodeEntry& other) const;
	};

	struct STransparentNodeEntry
	{
		ISceneNode* Node = nullptr;
		void* RenderData = nullptr;
		const video::SMaterial* Material = nullptr;
		s32 Layer = 0;
		// Blending mixes a surface with what is already in the frame buffer, so transparent nodes
		// have to be drawn from far to near. That is why this entry carries a distance and
		// SDefaultNodeEntry does not.
		f32 Distance = 0.f;
		bool operator<(const STransparentNodeEntry& other) const;
	};

	// The entry being rendered and the one after it.
	struct SRenderedEntry
	{
		ISceneNode* Node = nullptr;
		void* RenderData = nullptr;
		// The number handed out through the value argument of getCurrentRenderedNode and
		// getNextRenderedNode.
		s32 Value = 0;
	};

	// Adds a node just created under the parent (the root when null) and
	// drops the creator's reference.
	void attachNew(ISceneNode* node, ISceneNode* parent);
	// Tries the loaders for the name, the last added first, and caches the
	// mesh under that name.
	IAnimatedMesh* loadMesh(io::IReadFile* file, const c8* filename);
	// A template because the lists hold four unrelated entry types. Node and RenderData are the
	// fields common to them all, so shared code can use just these two; Material, Layer and
	// Distance need a case for the type. The template is only declared here, so its definition has
	// to be visible in the source file that calls it.
	template <class Entry>
	void walkList(core::array<Entry>& list, E_SCENE_NODE_RENDER_PASS pass);
	// Takes no position, since a solid entry has no distance to compute: the depth buffer resolves
	// overlap between opaque surfaces whatever order they are drawn in.
	void addToSolid(ISceneNode* node, const video::SMaterial* material, void* renderData, s32 layer);
	// The position comes as a pointer and may therefore be absent, unlike a reference. It serves
	// to find the entry's Distance and is not stored.
	void addToTransparent(ISceneNode* node, const video::SMaterial* material, void* renderData,
	                      const core::vector3df* position, s32 layer);
	bool isBoxCulled(const core::aabbox3df& box, E_CULLING_TYPE type) const;
	// Must run at a point where neither a child list nor a render list is being walked, because
	// nodes can be destroyed here.
	void emptyDeletionQueue();
	// Wraps a procedural mesh and files it in the cache under the name.
	IAnimatedMesh* fileProceduralMesh(const c8* name, IMesh* mesh);
	void setIntParameter(const c8* name, s32 value);
	bool getBoolParameter(const c8* name) const;

	// Render state.
	core::array<SUnsortedNodeEntry> CameraList;
	core::array<SDistanceNodeEntry> LightList;
	core::array<SUnsortedNodeEntry> SkyBoxList;
	core::array<SDefaultNodeEntry> SolidNodeList;
	core::array<SUnsortedNodeEntry> ShadowNodeList;
	core::array<STransparentNodeEntry> TransparentNodeList;
	// Both records describe the walk in progress and hold bare pointers, so they have to be reset
	// when a list ends; otherwise the getters would go on returning nodes of a finished pass.
	SRenderedEntry CurrentRendered;
	SRenderedEntry NextRendered;
	// The reference point for entry distances. It has to be brought up to date before nodes
	// register, or the lists would be sorted for the camera position of an earlier frame.
	core::vector3df CamWorldPos;
	E_SCENE_NODE_RENDER_PASS CurrentRenderPass = ERP_NONE;
	ICameraSceneNode* ActiveCamera = nullptr;
	bool CullingEnabled = true;
	// Moving transparent nodes to the solid list gives up their ordering by distance, because
	// SDefaultNodeEntry has no such field.
	bool TransparentAsSolid = false;
	// Black with an alpha of 150 out of 255, so a shadow covers about 59 percent of what lies
	// below it.
	video::SColor ShadowColor = video::SColor(150, 0, 0, 0);
	// Starts black, so ambient light adds nothing until setAmbientLight is called.
	video::SColorf AmbientLight = video::SColorf(0.f, 0.f, 0.f, 0.f);
	core::array<ISceneNode*> DeletionList;
	f32 SceneTime = 0.f;
	// Registration calls and rejections since the last drawAll, shared by every
	// manager of the process.
	static inline u32 s_registrations = 0;
	// An inline static is one variable for the whole program, however many sources include this
	// header. With two managers drawing in turn, a drawAll on one also ends the count of the
	// other. The counters are plain integers, so all managers have to register from the same
	// thread.
	static inline u32 s_rejections = 0;

	// Services and registries.
	video::IVideoDriver* Driver = nullptr;
	io::IFileSystem* FileSystem = nullptr;
	gui::IGUIEnvironment* GUIEnvironment = nullptr;
	gui::ICursorControl* CursorControl = nullptr;
	// Holds a pointer back to this manager without a reference, so it must not be used once the
	// manager is gone, even by a caller that grabbed it.
	ISceneCollisionManager* CollisionManager = nullptr;
	// Order matters: the search runs from the end towards the start, so appending a loader gives
	// it priority.
	core::array<IMeshLoader*> MeshLoaderList;
	// The position is part of the interface, as callers address factories by index and entry 0
	// serves as the default. Reordering the list would change both.
	core::array<ISceneNodeFactory*> SceneNodeFactoryList;
	// Searched from the front, the opposite of the mesh loaders: when two factories know the same
	// animator type, the earlier one supplies its name.
	core::array<ISceneNodeAnimatorFactory*> AnimatorFactoryList;
	io::IAttributes* Parameters = nullptr;
	// Can be a cache passed to the constructor and so shared with another manager, in which case
	// clearing it or renaming a mesh affects both.
	IMeshCache* MeshCache = nullptr;
};
} // namespace zov::scene
