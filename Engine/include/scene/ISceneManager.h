/*
 * Declares the abstract interface through which a program builds a scene, moves it forward in time
 * and draws it. Nodes are hung under a parent; animators and selectors made here are then attached
 * to them. For a frame, update advances the scene time and runs the animators, then drawAll lets
 * visible nodes file themselves through registerNodeForRendering and calls them back to render.
 * The active camera and the culling switch are state shared by these steps, so they should be
 * settled before drawAll starts. A node that has to go in the middle of a frame is queued and
 * dropped when drawAll ends.
 */
#pragma once

// The scene graph's manager: owner of the node tree (its root is the manager's
// own node part), factory of nodes, animators, selectors and meshes, and the
// driver of a frame: nodes register per render pass, the manager sorts what it
// collected and renders pass by pass.
#include "IReferenceCounted.h"
#include "SEvent.h"
#include "core/aabbox3d.h"
#include "core/dimension2d.h"
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "scene/ECullingTypes.h"
#include "scene/ESceneNodeRenderPass.h"
#include "scene/ESceneNodeTypes.h"
#include "video/SColor.h"

namespace zov
{
// The names declared ahead of the manager are used here just through pointers and references, so
// incomplete types are enough. A caller that calls methods on an answer has to include the header
// of that type.
struct SKeyMap;
} // namespace zov

namespace zov::gui
{
class IGUIEnvironment;
class IGUIFont;
} // namespace zov::gui

namespace zov::io
{
class IAttributes;
class IReadFile;
class IWriteFile;
} // namespace zov::io

namespace zov::video
{
class IImage;
class ITexture;
class IVideoDriver;
class SMaterial;
} // namespace zov::video

namespace zov::scene
{
namespace quake3
{
// Has to stay in this nested namespace and match the definition in IQ3Shader.h; a declaration
// elsewhere would name a different type and break addQuake3SceneNode.
struct SShader;
} // namespace quake3

class IAnimatedMesh;
// From a bare declaration the compiler does not know that such a class derives from ISceneNode.
// Passing a camera or a light as a parent therefore compiles only once its own header is included.
class IAnimatedMeshSceneNode;
class ICameraSceneNode;
class ILightSceneNode;
class IMesh;
class IMeshBuffer;
class IMeshCache;
class IMeshLoader;
class IMeshManipulator;
class IMeshSceneNode;
class IMeshWriter;
class IMetaTriangleSelector;
class ISceneCollisionManager;
class ISceneNode;
class ISceneNodeAnimator;
class ISceneNodeAnimatorFactory;
class ISceneNodeFactory;
class ISceneUserDataSerializer;
class ITerrainSceneNode;
class ITextSceneNode;
class ITriangleSelector;

// Kinds of mesh writers.
enum EMESH_WRITER_TYPE : u32
{
	// The values after this one follow from their order: COLLADA is 1 and STL is 2. A new kind put
	// between them would shift the later numbers, so add it at the end if the numbers are kept
	// anywhere.
	EMWT_ZOV_MESH = 0,
	EMWT_COLLADA,
	EMWT_STL
};

// The base is virtual so that a class which is both manager and scene node, as the root is, can
// hold one reference count instead of two. Default arguments are taken from the static type of the
// pointer at the call, so an implementation that repeats them must use the same values, or the
// same call would act differently through the derived type.
class ISceneManager : public virtual IReferenceCounted
{
public:
	~ISceneManager() override = default;

	// --- Meshes, services ---

	// From the cache, else through the loaders; the cache owns the answer.
	virtual IAnimatedMesh* getMesh(const c8* filename) = 0;
	// A bare nullptr fits both getMesh overloads and does not compile; cast it to the type that is
	// meant. The same holds for the other pairs that take a name or a file. Since the cache owns
	// the mesh, a caller that keeps it beyond its life in the cache grabs it first and drops it
	// later.
	virtual IAnimatedMesh* getMesh(io::IReadFile* file) = 0;
	virtual ISceneNode* loadColladaScene(const c8* filename) = 0;
	virtual ISceneNode* loadColladaScene(io::IReadFile* file) = 0;
	// Cached meshes are shared between the nodes that show them, so changing the vertices or
	// materials of one shows up wherever it is used.
	virtual IMeshCache* getMeshCache() = 0;
	// Callers should be ready for null: ISceneNode::isTransparent, for instance, answers false
	// when there is no driver.
	virtual video::IVideoDriver* getVideoDriver() = 0;
	virtual gui::IGUIEnvironment* getGUIEnvironment() = 0;

	// --- Adding nodes (a null parent means the root; the tree owns the node;
	// rotations are Euler angles in radians). Kinds without an interface of
	// their own answer the node base. ---

	virtual ISceneNode*
	addVolumeLightSceneNode(ISceneNode* parent = nullptr, s32 id = -1, u32 subdivU = 32, u32 subdivV = 32,
	                        video::SColor foot = video::SColor(51, 0, 230, 180),
	                        video::SColor tail = video::SColor(0, 0, 0, 0),
	                        const core::vector3df& position = core::vector3df(0, 0, 0),
	                        const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                        const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f)) = 0;
	// The angles are radians although ISceneNode keeps its rotation as a quaternion, so a quarter
	// turn about y is (0, 1.5708, 0), not (0, 90, 0). Later changes go through
	// ISceneNode::setRotation, which takes the quaternion.
	virtual ISceneNode* addCubeSceneNode(f32 size = 10.0f, ISceneNode* parent = nullptr, s32 id = -1,
	                                     const core::vector3df& position = core::vector3df(0, 0, 0),
	                                     const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                                     const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f)) = 0;
	virtual ISceneNode* addSphereSceneNode(f32 radius = 5.0f, s32 polyCount = 16,
	                                       ISceneNode* parent = nullptr, s32 id = -1,
	                                       const core::vector3df& position = core::vector3df(0, 0, 0),
	                                       const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                                       const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f)) = 0;
	// The last argument sits behind position, rotation and scale, so asking for a node without a
	// mesh means spelling out those three as well.
	virtual IAnimatedMeshSceneNode*
	addAnimatedMeshSceneNode(IAnimatedMesh* mesh, ISceneNode* parent = nullptr, s32 id = -1,
	                         const core::vector3df& position = core::vector3df(0, 0, 0),
	                         const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                         const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f),
	                         bool alsoAddIfMeshPointerZero = false) = 0;
	virtual IMeshSceneNode* addMeshSceneNode(IMesh* mesh, ISceneNode* parent = nullptr, s32 id = -1,
	                                         const core::vector3df& position = core::vector3df(0, 0, 0),
	                                         const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                                         const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f),
	                                         bool alsoAddIfMeshPointerZero = false) = 0;
	// The three wave values come before the parent, unlike in the other mesh nodes. Numbers given
	// in the wrong order still compile, because they are all of type f32.
	virtual IMeshSceneNode*
	addWaterSurfaceSceneNode(IMesh* mesh, f32 waveHeight = 2.0f, f32 waveSpeed = 300.0f,
	                         f32 waveLength = 10.0f, ISceneNode* parent = nullptr, s32 id = -1,
	                         const core::vector3df& position = core::vector3df(0, 0, 0),
	                         const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                         const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f)) = 0;
	// The static type of the mesh pointer picks the overload and with it the default split size:
	// 512 for an IAnimatedMesh pointer, 256 for an IMesh pointer. Give the number yourself when
	// the same geometry can arrive through either type.
	virtual ISceneNode* addOctTreeSceneNode(IAnimatedMesh* mesh, ISceneNode* parent = nullptr, s32 id = -1,
	                                        s32 minimalPolysPerNode = 512,
	                                        bool alsoAddIfMeshPointerZero = false) = 0;
	virtual ISceneNode* addOctTreeSceneNode(IMesh* mesh, ISceneNode* parent = nullptr, s32 id = -1,
	                                        s32 minimalPolysPerNode = 256,
	                                        bool alsoAddIfMeshPointerZero = false) = 0;
	// The new camera becomes the active camera.
	virtual ICameraSceneNode* addCameraSceneNode(ISceneNode* parent = nullptr,
	                                             const core::vector3df& position = core::vector3df(0, 0, 0),
	                                             const core::vector3df& lookat = core::vector3df(0, 0, 100),
	                                             s32 id = -1) = 0;
	// The target is a node rather than a point, and it defaults to null. The position comes before
	// it, so a target cannot be given without a position.
	virtual ICameraSceneNode*
	addCameraSceneNodeTargetTraker(ISceneNode* parent = nullptr,
	                               const core::vector3df& position = core::vector3df(0, 0, 0),
	                               ISceneNode* target = nullptr, s32 id = -1) = 0;
	// There is no position argument; place the camera through the returned node. The id follows
	// the three speeds, so setting it means repeating them.
	virtual ICameraSceneNode* addCameraSceneNodeMaya(ISceneNode* parent = nullptr, f32 rotateSpeed = -1500.0f,
	                                                 f32 zoomSpeed = 200.0f, f32 translationSpeed = 1500.0f,
	                                                 s32 id = -1) = 0;
	// keyMapArray is a plain pointer that carries no length, so keyMapSize must be the number of
	// entries it points to. The defaults, null and 0, belong together.
	virtual ICameraSceneNode* addCameraSceneNodeFPS(ISceneNode* parent = nullptr, f32 rotateSpeed = 100.0f,
	                                                f32 moveSpeed = 500.0f, s32 id = -1,
	                                                SKeyMap* keyMapArray = nullptr, s32 keyMapSize = 0,
	                                                bool noVerticalMovement = false,
	                                                f32 jumpSpeed = 0.0f) = 0;
	virtual ILightSceneNode* addLightSceneNode(ISceneNode* parent = nullptr,
	                                           const core::vector3df& position = core::vector3df(0, 0, 0),
	                                           video::SColorf color = video::SColorf(1.0f, 1.0f, 1.0f),
	                                           f32 radius = 100.0f, s32 id = -1) = 0;
	virtual ISceneNode*
	addBillboardSceneNode(ISceneNode* parent = nullptr,
	                      const core::dimension2d<f32>& size = core::dimension2d<f32>(10.0f, 10.0f),
	                      const core::vector3df& position = core::vector3df(0, 0, 0), s32 id = -1,
	                      video::SColor colorTop = video::SColor(0xFFFFFFFF),
	                      video::SColor colorBottom = video::SColor(0xFFFFFFFF)) = 0;
	// The six textures share one type, so two swapped sides still compile and show up just as
	// wrong faces. The order is top, bottom, left, right, front, back.
	virtual ISceneNode* addSkyBoxSceneNode(video::ITexture* top, video::ITexture* bottom,
	                                       video::ITexture* left, video::ITexture* right,
	                                       video::ITexture* front, video::ITexture* back,
	                                       ISceneNode* parent = nullptr, s32 id = -1) = 0;
	virtual ISceneNode* addSkyDomeSceneNode(video::ITexture* texture, u32 horiRes, u32 vertRes,
	                                        f64 texturePercentage, f64 spherePercentage,
	                                        ISceneNode* parent = nullptr, s32 id = -1) = 0;
	virtual ISceneNode*
	addParticleSystemSceneNode(bool withDefaultEmitter = true, ISceneNode* parent = nullptr, s32 id = -1,
	                           const core::vector3df& position = core::vector3df(0, 0, 0),
	                           const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                           const core::vector3df& scale = core::vector3df(1.0f, 1.0f, 1.0f)) = 0;
	// A patch edge of 17 vertices spans 16 quads, which can be halved down to one: 16, 8, 4, 2, 1.
	// That makes five levels of detail, matching the default maxLOD of 5. The answer is the node
	// base, so createTerrainTriangleSelector needs it cast to ITerrainSceneNode first.
	virtual ISceneNode*
	addTerrainSceneNode(const c8* heightMapFileName, ISceneNode* parent = nullptr, s32 id = -1,
	                    const core::vector3df& position = core::vector3df(0.0f, 0.0f, 0.0f),
	                    const core::vector3df& rotation = core::vector3df(0.0f, 0.0f, 0.0f),
	                    const core::vector3df& scale = core::vector3df(1.0f, 1.0f, 1.0f),
	                    video::SColor vertexColor = video::SColor(255, 255, 255, 255), s32 maxLOD = 5,
	                    s32 patchSize = 17, s32 smoothFactor = 0, bool addAlsoIfHeightmapEmpty = false) = 0;
	virtual ISceneNode*
	addTerrainSceneNode(io::IReadFile* heightMapFile, ISceneNode* parent = nullptr, s32 id = -1,
	                    const core::vector3df& position = core::vector3df(0.0f, 0.0f, 0.0f),
	                    const core::vector3df& rotation = core::vector3df(0.0f, 0.0f, 0.0f),
	                    const core::vector3df& scale = core::vector3df(1.0f, 1.0f, 1.0f),
	                    video::SColor vertexColor = video::SColor(255, 255, 255, 255), s32 maxLOD = 5,
	                    s32 patchSize = 17, s32 smoothFactor = 0, bool addAlsoIfHeightmapEmpty = false) = 0;
	// The arguments fit what IQ3LevelMesh hands out: a buffer of its mesh 1, which holds the faces
	// drawn with shaders, and the record getShader finds. getShader may answer null, so check it
	// before passing it on.
	virtual ISceneNode* addQuake3SceneNode(IMeshBuffer* meshBuffer, const quake3::SShader* shader,
	                                       ISceneNode* parent = nullptr, s32 id = -1) = 0;
	virtual ISceneNode* addEmptySceneNode(ISceneNode* parent = nullptr, s32 id = -1) = 0;
	virtual ISceneNode* addDummyTransformationSceneNode(ISceneNode* parent = nullptr, s32 id = -1) = 0;
	virtual ITextSceneNode* addTextSceneNode(gui::IGUIFont* font, const wchar_t* text,
	                                         video::SColor color = video::SColor(100, 255, 255, 255),
	                                         ISceneNode* parent = nullptr,
	                                         const core::vector3df& position = core::vector3df(0, 0, 0),
	                                         s32 id = -1) = 0;
	// The parent follows the text directly here, while addTextSceneNode has the colour in that
	// place. Calls cannot be switched from one to the other without reordering the arguments.
	virtual ITextSceneNode*
	addBillboardTextSceneNode(gui::IGUIFont* font, const wchar_t* text, ISceneNode* parent = nullptr,
	                          const core::dimension2d<f32>& size = core::dimension2d<f32>(10.0f, 10.0f),
	                          const core::vector3df& position = core::vector3df(0, 0, 0), s32 id = -1,
	                          video::SColor colorTop = video::SColor(0xFFFFFFFF),
	                          video::SColor colorBottom = video::SColor(0xFFFFFFFF)) = 0;

	// --- Procedural meshes (filed in the mesh cache under the name) ---

	virtual IAnimatedMesh* addHillPlaneMesh(
	    const c8* name, const core::dimension2d<f32>& tileSize, const core::dimension2d<u32>& tileCount,
	    video::SMaterial* material = nullptr, f32 hillHeight = 0.0f,
	    const core::dimension2d<f32>& countHills = core::dimension2d<f32>(0.0f, 0.0f),
	    const core::dimension2d<f32>& textureRepeatCount = core::dimension2d<f32>(1.0f, 1.0f)) = 0;
	// A full block of 64 by 64 holds 4096 vertices. A larger heightmap is spread over several
	// blocks, so callers should not expect a single mesh buffer.
	virtual IAnimatedMesh*
	addTerrainMesh(const c8* meshname, video::IImage* texture, video::IImage* heightmap,
	               const core::dimension2d<f32>& stretchSize = core::dimension2d<f32>(10.0f, 10.0f),
	               f32 maxHeight = 200.0f,
	               const core::dimension2d<s32>& defaultVertexBlockSize = core::dimension2d<s32>(64, 64)) = 0;
	// The cone takes what the cylinder leaves of the height: with the defaults 1.0 - 0.6 = 0.4.
	// cylinderHeight should therefore stay below height.
	virtual IAnimatedMesh* addArrowMesh(const c8* name, video::SColor vtxColor0 = video::SColor(0xFFFFFFFF),
	                                    video::SColor vtxColor1 = video::SColor(0xFFFFFFFF),
	                                    u32 tesselationCylinder = 4, u32 tesselationCone = 8,
	                                    f32 height = 1.f, f32 cylinderHeight = 0.6f, f32 width0 = 0.05f,
	                                    f32 width1 = 0.3f) = 0;
	virtual IAnimatedMesh* addSphereMesh(const c8* name, f32 radius = 5.f, u32 polyCountX = 16,
	                                     u32 polyCountY = 16) = 0;

	// --- The tree ---

	virtual ISceneNode* getRootSceneNode() = 0;
	// Depth-first searches from start (null: the root), the start node first.
	virtual ISceneNode* getSceneNodeFromId(s32 id, ISceneNode* start = nullptr) = 0;
	// ISceneNode has a search of the same name for a single subtree; that one ignores case and
	// begins with the node itself.
	virtual ISceneNode* getSceneNodeFromUID(const c8* uid, ISceneNode* start = nullptr) = 0;
	// Names need not be unique. With duplicates the first in depth-first order wins, so a start
	// node narrows the search to the intended branch. The same goes for ids: nodes made without
	// one share the default -1.
	virtual ISceneNode* getSceneNodeFromName(const c8* name, ISceneNode* start = nullptr) = 0;
	// ESNT_ANY matches every node.
	virtual ISceneNode* getSceneNodeFromType(ESCENE_NODE_TYPE type, ISceneNode* start = nullptr) = 0;
	// The array holds plain pointers without references. Grab a node that has to outlive its
	// removal from the tree.
	virtual void getSceneNodesFromType(ESCENE_NODE_TYPE type, core::array<ISceneNode*>& outNodes,
	                                   ISceneNode* start = nullptr) = 0;
	// Null until a camera is set and again after clear, so check the answer before using it.
	virtual ICameraSceneNode* getActiveCamera() = 0;
	// Grabs the new camera and drops the old one.
	virtual void setActiveCamera(ICameraSceneNode* camera) = 0;
	virtual void setShadowColor(video::SColor color = video::SColor(150, 0, 0, 0)) = 0;
	virtual video::SColor getShadowColor() const = 0;

	// --- Frames ---

	// Files a node for a pass; layer 0x7fffffff means the node's own layer and
	// a null position the node's absolute position. False when rejected.
	virtual bool registerNodeForRendering(ISceneNode* node, const video::SMaterial* material = nullptr,
	                                      void* renderData = nullptr,
	                                      E_SCENE_NODE_RENDER_PASS pass = ERP_AUTOMATIC,
	                                      const core::vector3df* position = nullptr,
	                                      s32 layer = 0x7fffffff) = 0;
	// Registers the subtree of start (null: the root) and renders pass by pass.
	virtual void drawAll(ISceneNode* start = nullptr) = 0;
	// Advances the scene time by timeMs (-123456.0: takes the timer's time) and
	// animates the tree, or only updates its time.
	virtual void update(f32 timeMs = -123456.0f, bool onlyTime = false) = 0;
	// This is the switch for the whole scene; a node also has its own culling type, which starts
	// as EAC_BOX and is changed with setAutomaticCulling.
	virtual void enableCulling() = 0;
	virtual void disableCulling() = 0;
	virtual bool isCullingEnabled() const = 0;

	// --- Animators and selectors (one reference for the caller) ---

	virtual ISceneNodeAnimator* createRotationAnimator(const core::vector3df& rotationPerMs) = 0;
	// ISceneNode::addAnimator grabs what it is given, so the usual order is create, add, drop;
	// without the final drop the animator outlives its node. The speed is in radians per
	// millisecond: at 0.001 a full turn of 6.283 radians takes about 6.3 seconds.
	virtual ISceneNodeAnimator*
	createFlyCircleAnimator(const core::vector3df& center = core::vector3df(0.f, 0.f, 0.f),
	                        f32 radius = 100.f, f32 speed = 0.001f,
	                        const core::vector3df& direction = core::vector3df(0.f, 1.f, 0.f)) = 0;
	virtual ISceneNodeAnimator* createFlyStraightAnimator(const core::vector3df& startPoint,
	                                                      const core::vector3df& endPoint, u32 timeForWay,
	                                                      bool loop = false) = 0;
	// The time is per picture, not per cycle: four textures at 100 ms repeat after 400 ms.
	virtual ISceneNodeAnimator* createTextureAnimator(const core::array<video::ITexture*>& textures,
	                                                  s32 timePerFrame, bool loop = true) = 0;
	// Taking a node out while its parent walks the child list would upset that walk;
	// addToDeletionQueue exists to put such a removal off. Once the time is up, pointers to the
	// node without a reference of their own are no longer valid.
	virtual ISceneNodeAnimator* createDeleteAnimator(u32 timeMs) = 0;
	// The radii are half extents, so (30, 60, 30) stands for a body 60 wide and 120 high.
	// slidingValue has the same default, 0.0005, as the slidingSpeed of
	// getCollisionResultPosition.
	virtual ISceneNodeAnimator*
	createCollisionResponseAnimator(ITriangleSelector* world, ISceneNode* sceneNode,
	                                const core::vector3df& ellipsoidRadius = core::vector3df(30, 60, 30),
	                                const core::vector3df& gravityPerSecond = core::vector3df(0, -10.0f, 0),
	                                const core::vector3df& ellipsoidTranslation = core::vector3df(0, 0, 0),
	                                f32 slidingValue = 0.0005f) = 0;
	virtual ISceneNodeAnimator* createFollowSplineAnimator(s32 startTime,
	                                                       const core::array<core::vector3df>& points,
	                                                       f32 speed = 1.0f, f32 tightness = 0.5f) = 0;
	// ISceneNode::setTriangleSelector grabs the selector, so the caller still drops its own
	// reference after attaching it.
	virtual ITriangleSelector* createTriangleSelector(IMesh* mesh, ISceneNode* node) = 0;
	virtual ITriangleSelector* createTriangleSelectorFromBoundingBox(ISceneNode* node) = 0;
	// The split size of 32 is far smaller than the 256 or 512 of the drawn octrees: a query gains
	// from testing few triangles, while drawing gains from large batches.
	virtual ITriangleSelector* createOctTreeTriangleSelector(IMesh* mesh, ISceneNode* node,
	                                                         s32 minimalPolysPerNode = 32) = 0;
	virtual IMetaTriangleSelector* createMetaTriangleSelector() = 0;
	virtual ITriangleSelector* createTerrainTriangleSelector(ITerrainSceneNode* node, s32 LOD = 0) = 0;

	// --- Registries and services ---

	// Grabbed; loaders added later are asked first.
	virtual void addExternalMeshLoader(IMeshLoader* externalLoader) = 0;
	// Several queries have neutral defaults in ISceneCollisionManager, such as a null node or no
	// hit, so a light implementation can answer a pick with nothing although the scene has nodes.
	virtual ISceneCollisionManager* getSceneCollisionManager() = 0;
	// The driver's mesh manipulator.
	virtual IMeshManipulator* getMeshManipulator() = 0;
	// Removed and dropped at the end of the next drawAll.
	virtual void addToDeletionQueue(ISceneNode* node) = 0;
	// The active camera's answer; false without a camera.
	virtual bool postEventFromUser(const SEvent& event) = 0;
	// Removes every node and forgets the active camera.
	virtual void clear() = 0;
	// Named settings of the manager.
	virtual io::IAttributes* getParameters() = 0;
	// A node can be registered for both the solid and the transparent pass. Its render then reads
	// this value to tell which of its materials are due in the present call.
	virtual E_SCENE_NODE_RENDER_PASS getSceneNodeRenderPass() const = 0;
	// Answers the previous pass.
	virtual E_SCENE_NODE_RENDER_PASS setSceneNodeRenderPass(E_SCENE_NODE_RENDER_PASS pass) = 0;
	virtual ISceneNodeFactory* getDefaultSceneNodeFactory() = 0;
	// Grabbed and appended; null is ignored.
	virtual void registerSceneNodeFactory(ISceneNodeFactory* factoryToAdd) = 0;
	virtual u32 getRegisteredSceneNodeFactoryCount() const = 0;
	// Indices run from 0 to the count minus 1 in the order of registration, the reverse of the
	// order in which factories are asked. With three factories, number 2 is asked first and number
	// 0 last.
	virtual ISceneNodeFactory* getSceneNodeFactory(u32 index) = 0;
	virtual ISceneNodeAnimatorFactory* getDefaultSceneNodeAnimatorFactory() = 0;
	virtual void registerSceneNodeAnimatorFactory(ISceneNodeAnimatorFactory* factoryToAdd) = 0;
	virtual u32 getRegisteredSceneNodeAnimatorFactoryCount() const = 0;
	virtual ISceneNodeAnimatorFactory* getSceneNodeAnimatorFactory(u32 index) = 0;
	// Asked of the node factories, the last registered first.
	virtual const c8* getSceneNodeTypeName(ESCENE_NODE_TYPE type) = 0;
	// The first node a factory (the last registered first) creates, or null.
	virtual ISceneNode* addSceneNode(const char* sceneNodeTypeName, ISceneNode* parent = nullptr) = 0;
	// A manager over the same services; cloneContent copies the tree.
	virtual ISceneManager* createNewSceneManager(bool cloneContent = false) = 0;

	// --- Scene files ---

	virtual bool saveScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer = nullptr) = 0;
	virtual bool saveScene(io::IWriteFile* file, ISceneUserDataSerializer* userDataSerializer = nullptr) = 0;
	virtual bool loadScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer = nullptr) = 0;
	virtual bool loadScene(io::IReadFile* file, ISceneUserDataSerializer* userDataSerializer = nullptr) = 0;
	// As with the other create methods, the caller holds a reference and drops the writer when
	// done.
	virtual IMeshWriter* createMeshWriter(EMESH_WRITER_TYPE type) = 0;

	// --- Lighting, culling, passes ---

	virtual void setAmbientLight(const video::SColorf& ambientColor) = 0;
	virtual const video::SColorf& getAmbientLight() const = 0;
	virtual bool isCulled(const ISceneNode* node) const = 0;
	// Takes the box and the culling type directly, for parts that are no nodes of their own. The
	// box has to be in world space, like the one getTransformedBoundingBox gives for a node.
	virtual bool isCulled(const core::aabbox3df& box, E_CULLING_TYPE type) const = 0;
	// The entry being rendered and the one after it; the out-pointers may be null.
	virtual ISceneNode* getCurrentRenderedNode(void** renderData = nullptr, s32* value = nullptr) = 0;
	// Lets a node look ahead while it renders, for instance to join its work with that of a
	// following entry. renderData is the untyped pointer given at registration, so check that the
	// next node is of the expected kind before casting it.
	virtual ISceneNode* getNextRenderedNode(void** renderData = nullptr, s32* value = nullptr) = 0;
	virtual bool isTransparentPassRegisteredAsSolid() const = 0;
	// Nodes choose their passes while they register, so change this before drawAll; entries
	// already filed keep their pass.
	virtual void setRegisterTransparentPassAsSolid(bool value) = 0;
};
} // namespace zov::scene
