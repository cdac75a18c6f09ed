/*
 * Implements the scene root, itself a node, with the services around it, and draws one frame at a
 * time. The add methods hang an object under a parent and return a pointer the tree keeps alive;
 * the create methods for animators and selectors hand their reference to the caller. In drawAll,
 * nodes register through registerNodeForRendering, which culls them and files them into lists by
 * pass; walkList then renders and empties these in a fixed order. Sort keys use CamWorldPos, so it
 * is set before the tree registers. Queued deletions run after the last pass.
 */
#include "scene/CSceneManager.h"

#include "ReplaceHeld.h"
#include "gui/ICursorControl.h"
#include "gui/IGUIEnvironment.h"
#include "io/CAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "io/IZovXMLReader.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/C3DSMeshFileLoader.h"
#include "scene/CAnimatedMeshSceneNode.h"
#include "scene/CB3DMeshFileLoader.h"
#include "scene/CBSPMeshFileLoader.h"
#include "scene/CBillboardSceneNode.h"
#include "scene/CBillboardTextSceneNode.h"
#include "scene/CCameraSceneNode.h"
#include "scene/CCameraTargetTrackerSceneNode.h"
#include "scene/CCubeSceneNode.h"
#include "scene/CDefaultSceneNodeAnimatorFactory.h"
#include "scene/CDefaultSceneNodeFactory.h"
#include "scene/CDummyTransformationSceneNode.h"
#include "scene/CEmptySceneNode.h"
#include "scene/CGeometryCreator.h"
#include "scene/CLightSceneNode.h"
#include "scene/CMD2MeshFileLoader.h"
#include "scene/CMD3MeshFileLoader.h"
#include "scene/CMeshCache.h"
#include "scene/CMetaTriangleSelector.h"
#include "scene/COBJMeshFileLoader.h"
#include "scene/COctTreeSceneNode.h"
#include "scene/COctTreeTriangleSelector.h"
#include "scene/CParticleSystemSceneNode.h"
#include "scene/CQuake3ShaderSceneNode.h"
#include "scene/CSceneCollisionManager.h"
#include "scene/CSceneFileReaderWriter.h"
#include "scene/CSceneNodeAnimatorCameraFPS.h"
#include "scene/CSceneNodeAnimatorCameraMaya.h"
#include "scene/CSceneNodeAnimatorCollisionResponse.h"
#include "scene/CSceneNodeAnimatorDelete.h"
#include "scene/CSceneNodeAnimatorFlyCircle.h"
#include "scene/CSceneNodeAnimatorFlyStraight.h"
#include "scene/CSceneNodeAnimatorFollowSpline.h"
#include "scene/CSceneNodeAnimatorRotation.h"
#include "scene/CSceneNodeAnimatorTexture.h"
#include "scene/CSkyBoxSceneNode.h"
#include "scene/CSkyDomeSceneNode.h"
#include "scene/CSphereSceneNode.h"
#include "scene/CTerrainSceneNode.h"
#include "scene/CTerrainTriangleSelector.h"
#include "scene/CTextSceneNode.h"
#include "scene/CTriangleBBSelector.h"
#include "scene/CTriangleSelector.h"
#include "scene/CVolumeLightSceneNode.h"
#include "scene/CWaterSurfaceSceneNode.h"
#include "scene/CXMeshFileLoader.h"
#include "scene/CZovMeshFileLoader.h"
#include "scene/IMeshLoader.h"
#include "scene/ISceneNodeAnimator.h"
#include "scene/ISceneNodeAnimatorFactory.h"
#include "scene/ISceneNodeFactory.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"
#include "video/EDriverOptions.h"
#include "video/IMaterialRenderer.h"
#include "video/IVideoDriver.h"

#include <strings.h>

namespace zov::scene
{
namespace
{
// Sentinel layer: a caller passing it asks for the node's own getRenderingLayer, so it cannot
// serve as a real layer.
constexpr s32 LAYER_OF_NODE = 0x7fffffff;

// The solid order once layers are equal: material order, then the smaller
// draw first among equal materials.
bool materialOrderLess(ISceneNode* nodeA, void* dataA, const video::SMaterial* a, ISceneNode* nodeB,
                       void* dataB, const video::SMaterial* b)
{
	// When one side lacks a material, the pointer comparison keeps such entries together in the
	// list. When both do, the node addresses give the sort a definite order.
	if (!a || !b)
	{
		if (a != b)
			return a < b;
		return nodeA < nodeB;
	}
	// With equal materials the vertex counts decide: a draw of 40 vertices goes before one of 300.
	if (*a == *b)
		return nodeA->getRenderVertexCount(dataA) < nodeB->getRenderVertexCount(dataB);
	return a->sortsBefore(*b);
}
} // namespace

// Higher layers come first: layer 2 is drawn before layer 0, whatever the materials are.
bool CSceneManager::SDefaultNodeEntry::operator<(const SDefaultNodeEntry& other) const
{
	if (Layer != other.Layer)
		return Layer > other.Layer;
	return materialOrderLess(Node, RenderData, Material, other.Node, other.RenderData, other.Material);
}

// Within a layer the farther entry sorts first, so nearer transparent surfaces blend over what
// lies behind them. Equal distances fall back to the solid order.
bool CSceneManager::STransparentNodeEntry::operator<(const STransparentNodeEntry& other) const
{
	if (Layer != other.Layer)
		return Layer > other.Layer;
	if (Distance != other.Distance)
		return Distance > other.Distance;
	return materialOrderLess(Node, RenderData, Material, other.Node, other.RenderData, other.Material);
}

// --- Construction ---

CSceneManager::CSceneManager(video::IVideoDriver* driver, io::IFileSystem* fileSystem,
                             gui::ICursorControl* cursorControl, IMeshCache* cache,
                             gui::IGUIEnvironment* guiEnvironment)
    : ISceneNode(-1, core::vector3df(0, 0, 0), core::quaternion(), core::vector3df(1.f, 1.f, 1.f)),
      Driver(driver), FileSystem(fileSystem), GUIEnvironment(guiEnvironment), CursorControl(cursorControl),
      MeshCache(cache)
{
	// The root is its own manager; createNewSceneManager has to restore this after cloning.
	ISceneNode::SceneManager = this;

	Parameters = new (EMH_DEFAULT) io::CAttributes(Driver);

	// These services are shared with the caller, so a reference is taken here and given back in
	// the destructor. A null service is accepted and left uncounted.
	if (Driver)
		Driver->grab();
	if (FileSystem)
		FileSystem->grab();
	if (CursorControl)
		CursorControl->grab();
	if (GUIEnvironment)
		GUIEnvironment->grab();

	// A cache passed in is shared, as between managers from createNewSceneManager; otherwise a
	// private one is made, whose creation reference the destructor drops. Either way MeshCache is
	// set from here on, and getMesh uses it without a test.
	if (MeshCache)
		MeshCache->grab();
	else
		MeshCache = new (EMH_DEFAULT) CMeshCache();

	CollisionManager = new (EMH_DEFAULT) CSceneCollisionManager(this, Driver);

	// getMesh asks the last added first, so B3D is tried first and XML last.
	MeshLoaderList.push_back(new (EMH_DEFAULT) CZovMeshFileLoader(this, FileSystem));
	// The list takes over the creation references, so no drop follows here, unlike for the
	// factories below.
	MeshLoaderList.push_back(new (EMH_DEFAULT) CBSPMeshFileLoader(this, FileSystem));
	MeshLoaderList.push_back(new (EMH_DEFAULT) CMD2MeshFileLoader());
	MeshLoaderList.push_back(new (EMH_DEFAULT) C3DSMeshFileLoader(this, FileSystem));
	MeshLoaderList.push_back(new (EMH_DEFAULT) CXMeshFileLoader(this, FileSystem));
	MeshLoaderList.push_back(new (EMH_DEFAULT) COBJMeshFileLoader(this, FileSystem));
	MeshLoaderList.push_back(new (EMH_DEFAULT) CMD3MeshFileLoader());
	MeshLoaderList.push_back(new (EMH_DEFAULT) CB3DMeshFileLoader(this));

	ISceneNodeFactory* factory = new (EMH_DEFAULT) CDefaultSceneNodeFactory(this);
	registerSceneNodeFactory(factory);
	// Registering took a reference of its own, so the one from creation goes and the list is left
	// as the holder.
	factory->drop();

	ISceneNodeAnimatorFactory* animatorFactory =
	    new (EMH_DEFAULT) CDefaultSceneNodeAnimatorFactory(this, CursorControl);
	registerSceneNodeAnimatorFactory(animatorFactory);
	animatorFactory->drop();
}

CSceneManager::~CSceneManager()
{
	// The queue holds references to nodes, so it is worked off first, while the tree and the
	// services are still in place.
	emptyDeletionQueue();

	if (FileSystem)
		FileSystem->drop();
	if (CursorControl)
		CursorControl->drop();
	if (CollisionManager)
		CollisionManager->drop();
	if (GUIEnvironment)
		GUIEnvironment->drop();
	for (u32 i = 0; i < MeshLoaderList.size(); ++i)
		MeshLoaderList[i]->drop();
	if (ActiveCamera)
		ActiveCamera->drop();
	// removeAll below calls setActiveCamera, which must not find a camera whose reference has just
	// been given up.
	ActiveCamera = nullptr;
	if (MeshCache)
		MeshCache->drop();
	for (u32 i = 0; i < SceneNodeFactoryList.size(); ++i)
		SceneNodeFactoryList[i]->drop();
	for (u32 i = 0; i < AnimatorFactoryList.size(); ++i)
		AnimatorFactoryList[i]->drop();

	// Children go while the driver they may release things to still exists.
	removeAll();
	removeAnimators();

	// The manager's reference to the driver goes after the children and animators for the same
	// reason.
	if (Driver)
		Driver->drop();
	Parameters->drop();
}

void CSceneManager::onDelete()
{
	ISceneNode::onDelete();
}

// --- Meshes ---

IAnimatedMesh* CSceneManager::getMesh(const c8* filename)
{
	if (!filename)
		return nullptr;
	// A cache hit leaves the file system alone. The pointer returned is borrowed from the cache,
	// so a caller that wants to keep it independently needs its own grab.
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(filename))
		return cached;

	io::IReadFile* file = FileSystem ? FileSystem->createAndOpenFile(filename) : nullptr;
	if (!file)
	{
		os::Printer::log("Could not load mesh, because file could not be opened.", filename, ELL_ERROR);
		return nullptr;
	}
	IAnimatedMesh* mesh = loadMesh(file, filename);
	file->drop();
	return mesh;
}

IAnimatedMesh* CSceneManager::getMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	// The name the file reports is the cache key here. The file stays with the caller, which has
	// to drop it.
	const c8* filename = file->getFileName();
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(filename))
		return cached;
	return loadMesh(file, filename);
}

IAnimatedMesh* CSceneManager::loadMesh(io::IReadFile* file, const c8* filename)
{
	// The lower-cased copy serves the extension test; the cache and the log get the name as it was
	// given, so the cache is handed the same spelling that getMesh looked up.
	core::stringc name = filename;
	name.make_lower();

	IAnimatedMesh* mesh = nullptr;
	for (s32 i = static_cast<s32>(MeshLoaderList.size()) - 1; i >= 0; --i)
	{
		IMeshLoader* loader = MeshLoaderList[static_cast<u32>(i)];
		if (!loader->isALoadableFileExtension(name.c_str()))
			continue;
		// A loader that accepted the extension may have read part of the file before giving up, so
		// the next one has to start again from byte 0.
		file->seek(0);
		mesh = loader->createMesh(file);
		if (mesh)
		{
			MeshCache->addMesh(filename, mesh);
			// The cache's reference is what keeps the returned pointer valid after this drop.
			mesh->drop();
			break;
		}
	}

	if (mesh)
		os::Printer::log("Loaded mesh", filename, ELL_INFORMATION);
	else
		os::Printer::log("Could not load mesh, file format seems to be unsupported", filename, ELL_ERROR);
	return mesh;
}

ISceneNode* CSceneManager::loadColladaScene(const c8* filename)
{
	io::IReadFile* file = FileSystem ? FileSystem->createAndOpenFile(filename) : nullptr;
	ISceneNode* node = loadColladaScene(file);
	if (file)
		file->drop();
	return node;
}

ISceneNode* CSceneManager::loadColladaScene(io::IReadFile*)
{
	return nullptr;
}

// Consumes the caller's reference to the mesh: the animated wrapper holds the mesh, and the cache
// holds the wrapper, so both local references can go. A null mesh from a generator gives null and
// files nothing.
IAnimatedMesh* CSceneManager::fileProceduralMesh(const c8* name, IMesh* mesh)
{
	if (!mesh)
		return nullptr;
	SAnimatedMesh* animated = new (EMH_DEFAULT) SAnimatedMesh();
	animated->addMesh(mesh);
	// Has to follow addMesh, as the box is worked out from the meshes the wrapper contains.
	animated->recalculateBoundingBox();
	mesh->drop();
	MeshCache->addMesh(name, animated);
	animated->drop();
	return animated;
}

IAnimatedMesh* CSceneManager::addHillPlaneMesh(const c8* name, const core::dimension2d<f32>& tileSize,
                                               const core::dimension2d<u32>& tileCount,
                                               video::SMaterial* material, f32 hillHeight,
                                               const core::dimension2d<f32>& countHills,
                                               const core::dimension2d<f32>& textureRepeatCount)
{
	if (!name)
		return nullptr;
	// The name alone decides: a second call with the same name returns the first mesh, even if the
	// sizes or the hill height differ.
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(name))
		return cached;
	return fileProceduralMesh(name,
	                          CGeometryCreator::createHillPlaneMesh(tileSize, tileCount, material, hillHeight,
	                                                                countHills, textureRepeatCount));
}

IAnimatedMesh* CSceneManager::addTerrainMesh(const c8* meshname, video::IImage* texture,
                                             video::IImage* heightmap,
                                             const core::dimension2d<f32>& stretchSize, f32 maxHeight,
                                             const core::dimension2d<s32>& defaultVertexBlockSize)
{
	if (!meshname)
		return nullptr;
	// The texture and heightmap are not looked at when the name is already filed.
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(meshname))
		return cached;
	return fileProceduralMesh(meshname,
	                          CGeometryCreator::createTerrainMesh(texture, heightmap, stretchSize, maxHeight,
	                                                              getVideoDriver(), defaultVertexBlockSize));
}

IAnimatedMesh* CSceneManager::addArrowMesh(const c8* name, video::SColor vtxColor0, video::SColor vtxColor1,
                                           u32 tesselationCylinder, u32 tesselationCone, f32 height,
                                           f32 cylinderHeight, f32 width0, f32 width1)
{
	if (!name)
		return nullptr;
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(name))
		return cached;
	// The generator takes the tesselation counts first and the colours last, which differs from
	// this method's own parameter order.
	return fileProceduralMesh(name, CGeometryCreator::createArrowMesh(tesselationCylinder, tesselationCone,
	                                                                  height, cylinderHeight, width0, width1,
	                                                                  vtxColor0, vtxColor1));
}

IAnimatedMesh* CSceneManager::addSphereMesh(const c8* name, f32 radius, u32 polyCountX, u32 polyCountY)
{
	if (!name)
		return nullptr;
	// Asking for the same name with another radius gives back the sphere built first.
	if (IAnimatedMesh* cached = MeshCache->getMeshByFilename(name))
		return cached;
	return fileProceduralMesh(name, CGeometryCreator::createSphereMesh(radius, polyCountX, polyCountY));
}

// --- Adding nodes ---

void CSceneManager::attachNew(ISceneNode* node, ISceneNode* parent)
{
	(parent ? parent : this)->addChild(node);
	// The parent has its own reference after addChild, so the one from new can go. From here the
	// tree keeps the node alive, and callers of attachNew go on using the pointer on that ground.
	node->drop();
}

ICameraSceneNode* CSceneManager::addCameraSceneNode(ISceneNode* parent, const core::vector3df& position,
                                                    const core::vector3df& lookat, s32 id)
{
	if (!parent)
		parent = this;
	CCameraSceneNode* camera = new (EMH_DEFAULT) CCameraSceneNode(id, position, lookat);
	parent->addChild(camera);
	// A new camera becomes the active one at once. The local reference is dropped after this, when
	// both the parent and the manager have the camera.
	setActiveCamera(camera);
	camera->drop();
	return camera;
}

ISceneNode* CSceneManager::addVolumeLightSceneNode(ISceneNode* parent, s32 id, u32 subdivU, u32 subdivV,
                                                   video::SColor foot, video::SColor tail,
                                                   const core::vector3df& position,
                                                   const core::vector3df& rotation,
                                                   const core::vector3df& scale)
{
	CVolumeLightSceneNode* node =
	    new (EMH_DEFAULT) CVolumeLightSceneNode(id, subdivU, subdivV, foot, tail, position, rotation, scale);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addCubeSceneNode(f32 size, ISceneNode* parent, s32 id,
                                            const core::vector3df& position, const core::vector3df& rotation,
                                            const core::vector3df& scale)
{
	CCubeSceneNode* node = new (EMH_DEFAULT) CCubeSceneNode(size, id, position, rotation, scale);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addSphereSceneNode(f32 radius, s32 polyCount, ISceneNode* parent, s32 id,
                                              const core::vector3df& position,
                                              const core::vector3df& rotation, const core::vector3df& scale)
{
	// One count is used for both directions of the sphere: a polyCount of 16 gives 16 by 16.
	const u32 count = static_cast<u32>(polyCount);
	CSphereSceneNode* node = new (EMH_DEFAULT)
	    CSphereSceneNode(radius, count, count, nullptr, nullptr, id, position, rotation, scale);
	attachNew(node, parent);
	return node;
}

IAnimatedMeshSceneNode* CSceneManager::addAnimatedMeshSceneNode(IAnimatedMesh* mesh, ISceneNode* parent,
                                                                s32 id, const core::vector3df& position,
                                                                const core::vector3df& rotation,
                                                                const core::vector3df& scale,
                                                                bool alsoAddIfMeshPointerZero)
{
	// With the flag set, a node is created even for a null mesh; without it the caller gets null
	// and the tree is unchanged.
	if (!alsoAddIfMeshPointerZero && !mesh)
		return nullptr;
	CAnimatedMeshSceneNode* node =
	    new (EMH_DEFAULT) CAnimatedMeshSceneNode(mesh, id, position, core::quaternion(rotation), scale);
	attachNew(node, parent);
	return node;
}

IMeshSceneNode* CSceneManager::addMeshSceneNode(IMesh* mesh, ISceneNode* parent, s32 id,
                                                const core::vector3df& position,
                                                const core::vector3df& rotation, const core::vector3df& scale,
                                                bool alsoAddIfMeshPointerZero)
{
	if (!alsoAddIfMeshPointerZero && !mesh)
		return nullptr;
	CMeshSceneNode* node =
	    new (EMH_DEFAULT) CMeshSceneNode(mesh, id, position, core::quaternion(rotation), scale);
	attachNew(node, parent);
	return node;
}

// The node borrows this manager's mesh manipulator to copy the mesh and then
// joins the tree under the parent like every other node.
IMeshSceneNode* CSceneManager::addWaterSurfaceSceneNode(IMesh* mesh, f32 waveHeight, f32 waveSpeed,
                                                        f32 waveLength, ISceneNode* parent, s32 id,
                                                        const core::vector3df& position,
                                                        const core::vector3df& rotation,
                                                        const core::vector3df& scale)
{
	if (!mesh)
		return nullptr;
	CWaterSurfaceSceneNode* node = new (EMH_DEFAULT)
	    CWaterSurfaceSceneNode(waveHeight, waveSpeed, waveLength, mesh, this, id, position, rotation, scale);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addOctTreeSceneNode(IAnimatedMesh* mesh, ISceneNode* parent, s32 id,
                                               s32 minimalPolysPerNode, bool alsoAddIfMeshPointerZero)
{
	// An animated mesh is represented by its frame 0. One with no frames is passed on if the flag
	// is set, otherwise the result is null.
	if (mesh && (mesh->getFrameCount() || alsoAddIfMeshPointerZero))
		return addOctTreeSceneNode(mesh->getMesh(0, 255, -1, -1), parent, id, minimalPolysPerNode,
		                           alsoAddIfMeshPointerZero);
	// The cast picks the IMesh overload, since a bare null pointer would fit both overloads
	// equally well.
	if (!mesh && alsoAddIfMeshPointerZero)
		return addOctTreeSceneNode(static_cast<IMesh*>(nullptr), parent, id, minimalPolysPerNode, true);
	return nullptr;
}

ISceneNode* CSceneManager::addOctTreeSceneNode(IMesh* mesh, ISceneNode* parent, s32 id,
                                               s32 minimalPolysPerNode, bool alsoAddIfMeshPointerZero)
{
	if (!alsoAddIfMeshPointerZero && !mesh)
		return nullptr;
	COctTreeSceneNode* node = new (EMH_DEFAULT) COctTreeSceneNode(id, minimalPolysPerNode);
	attachNew(node, parent);
	// The node is already attached when its tree is built, and with a null mesh it stays in the
	// scene without one.
	if (mesh)
		node->createTree(mesh);
	return node;
}

ICameraSceneNode* CSceneManager::addCameraSceneNodeTargetTraker(ISceneNode* parent,
                                                                const core::vector3df& position,
                                                                ISceneNode* target, s32 id)
{
	CCameraTargetTrackerSceneNode* camera =
	    new (EMH_DEFAULT) CCameraTargetTrackerSceneNode(id, position, target);
	attachNew(camera, parent);
	// attachNew has dropped the creation reference, so it is the parent that keeps the camera
	// alive when it is made active.
	setActiveCamera(camera);
	return camera;
}

ICameraSceneNode* CSceneManager::addCameraSceneNodeMaya(ISceneNode* parent, f32 rotateSpeed, f32 zoomSpeed,
                                                        f32 translationSpeed, s32 id)
{
	ICameraSceneNode* camera =
	    addCameraSceneNode(parent, core::vector3df(0, 0, 0), core::vector3df(0, 0, 100), id);
	// The camera itself is the ordinary one, placed at the origin and looking along positive Z;
	// the animator supplies the control. Once added it is held by the camera, so the local
	// reference is dropped.
	ISceneNodeAnimator* animator = new (EMH_DEFAULT)
	    CSceneNodeAnimatorCameraMaya(CursorControl, rotateSpeed, zoomSpeed, translationSpeed);
	camera->addAnimator(animator);
	animator->drop();
	return camera;
}

ICameraSceneNode* CSceneManager::addCameraSceneNodeFPS(ISceneNode* parent, f32 rotateSpeed, f32 moveSpeed,
                                                       s32 id, SKeyMap* keyMapArray, s32 keyMapSize,
                                                       bool noVerticalMovement, f32 jumpSpeed)
{
	ICameraSceneNode* camera =
	    addCameraSceneNode(parent, core::vector3df(0, 0, 0), core::vector3df(0, 0, 100), id);
	// A negative size means no entries.
	const u32 entries = keyMapSize > 0 ? static_cast<u32>(keyMapSize) : 0;
	// The map goes over as a pointer with the adjusted count: a keyMapSize of -1 is passed as 0,
	// one of 4 as 4.
	ISceneNodeAnimator* animator = new (EMH_DEFAULT) CSceneNodeAnimatorCameraFPS(
	    CursorControl, rotateSpeed, moveSpeed, jumpSpeed, keyMapArray, entries, noVerticalMovement);
	camera->addAnimator(animator);
	animator->drop();
	return camera;
}

ILightSceneNode* CSceneManager::addLightSceneNode(ISceneNode* parent, const core::vector3df& position,
                                                  video::SColorf color, f32 radius, s32 id)
{
	CLightSceneNode* node = new (EMH_DEFAULT) CLightSceneNode(id, position, color, radius);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addBillboardSceneNode(ISceneNode* parent, const core::dimension2d<f32>& size,
                                                 const core::vector3df& position, s32 id,
                                                 video::SColor colorTop, video::SColor colorBottom)
{
	CBillboardSceneNode* node =
	    new (EMH_DEFAULT) CBillboardSceneNode(id, position, size, colorTop, colorBottom);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addSkyBoxSceneNode(video::ITexture* top, video::ITexture* bottom,
                                              video::ITexture* left, video::ITexture* right,
                                              video::ITexture* front, video::ITexture* back,
                                              ISceneNode* parent, s32 id)
{
	CSkyBoxSceneNode* node = new (EMH_DEFAULT) CSkyBoxSceneNode(top, bottom, left, right, front, back, id);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addSkyDomeSceneNode(video::ITexture* texture, u32 horiRes, u32 vertRes,
                                               f64 texturePercentage, f64 spherePercentage,
                                               ISceneNode* parent, s32 id)
{
	CSkyDomeSceneNode* node = new (EMH_DEFAULT)
	    CSkyDomeSceneNode(texture, horiRes, vertRes, texturePercentage, spherePercentage, id);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addParticleSystemSceneNode(bool withDefaultEmitter, ISceneNode* parent, s32 id,
                                                      const core::vector3df& position,
                                                      const core::vector3df& rotation,
                                                      const core::vector3df& scale)
{
	CParticleSystemSceneNode* node =
	    new (EMH_DEFAULT) CParticleSystemSceneNode(withDefaultEmitter, id, position, rotation, scale);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addTerrainSceneNode(const c8* heightMapFileName, ISceneNode* parent, s32 id,
                                               const core::vector3df& position,
                                               const core::vector3df& rotation, const core::vector3df& scale,
                                               video::SColor vertexColor, s32 maxLOD, s32 patchSize,
                                               s32 smoothFactor, bool addAlsoIfHeightmapEmpty)
{
	io::IReadFile* file =
	    (FileSystem && heightMapFileName) ? FileSystem->createAndOpenFile(heightMapFileName) : nullptr;
	if (!file && !addAlsoIfHeightmapEmpty)
	{
		os::Printer::log("Could not load terrain, because file could not be opened.", heightMapFileName,
		                 ELL_ERROR);
		return nullptr;
	}
	// The overload borrows the file, so it is dropped here once the terrain is built. A null file
	// gets this far only with addAlsoIfHeightmapEmpty set.
	ISceneNode* node = addTerrainSceneNode(file, parent, id, position, rotation, scale, vertexColor, maxLOD,
	                                       patchSize, smoothFactor, addAlsoIfHeightmapEmpty);
	if (file)
		file->drop();
	return node;
}

ISceneNode* CSceneManager::addTerrainSceneNode(io::IReadFile* heightMapFile, ISceneNode* parent, s32 id,
                                               const core::vector3df& position,
                                               const core::vector3df& rotation, const core::vector3df& scale,
                                               video::SColor vertexColor, s32 maxLOD, s32 patchSize,
                                               s32 smoothFactor, bool addAlsoIfHeightmapEmpty)
{
	if (!heightMapFile && !addAlsoIfHeightmapEmpty)
	{
		os::Printer::log("Could not load terrain, because file could not be opened.", ELL_ERROR);
		return nullptr;
	}
	CTerrainSceneNode* node = new (EMH_DEFAULT)
	    CTerrainSceneNode(FileSystem, id, maxLOD, patchSize, position, core::quaternion(rotation), scale);
	attachNew(node, parent);
	// The node is already in the tree when loading fails, so it has to be taken out again. remove
	// gives up the parent's reference, after which the pointer must not be used. With
	// addAlsoIfHeightmapEmpty the node stays and is returned without a loaded heightmap.
	if (!node->loadHeightMap(heightMapFile, vertexColor, smoothFactor) && !addAlsoIfHeightmapEmpty)
	{
		node->remove();
		return nullptr;
	}
	return node;
}

ISceneNode* CSceneManager::addQuake3SceneNode(IMeshBuffer* meshBuffer, const quake3::SShader* shader,
                                              ISceneNode* parent, s32 id)
{
	if (!shader || !meshBuffer)
		return nullptr;
	// The node copies the level's vertices field by field: only the
	// two-coordinate buffer kind can be read that way.
	auto* levelBuffer = dynamic_cast<CMeshBuffer<video::S3DVertex2TCoords>*>(meshBuffer);
	// The cast gives null for a buffer with another vertex kind, and the call ends before a node
	// exists, so there is nothing to undo.
	if (!levelBuffer)
	{
		os::Printer::log("Quake 3 shader node needs a buffer of two-coordinate vertices",
		                 shader->name.c_str(), ELL_WARNING);
		return nullptr;
	}
	CQuake3ShaderSceneNode* node = new (EMH_DEFAULT)
	    CQuake3ShaderSceneNode(parent ? parent : this, this, id, FileSystem, levelBuffer, shader);
	// The constructor is handed the parent, so attachNew with its addChild is not used. The
	// creation reference still has to go, and the returned pointer relies on the one held by the
	// tree.
	node->drop();
	return node;
}

ISceneNode* CSceneManager::addEmptySceneNode(ISceneNode* parent, s32 id)
{
	CEmptySceneNode* node = new (EMH_DEFAULT) CEmptySceneNode(id);
	attachNew(node, parent);
	return node;
}

ISceneNode* CSceneManager::addDummyTransformationSceneNode(ISceneNode* parent, s32 id)
{
	CDummyTransformationSceneNode* node = new (EMH_DEFAULT) CDummyTransformationSceneNode(id);
	attachNew(node, parent);
	return node;
}

ITextSceneNode* CSceneManager::addTextSceneNode(gui::IGUIFont* font, const wchar_t* text, video::SColor color,
                                                ISceneNode* parent, const core::vector3df& position, s32 id)
{
	if (!font)
		return nullptr;
	CTextSceneNode* node =
	    new (EMH_DEFAULT) CTextSceneNode(id, font, CollisionManager, position, text, color);
	attachNew(node, parent);
	return node;
}

ITextSceneNode* CSceneManager::addBillboardTextSceneNode(gui::IGUIFont* font, const wchar_t* text,
                                                         ISceneNode* parent,
                                                         const core::dimension2d<f32>& size,
                                                         const core::vector3df& position, s32 id,
                                                         video::SColor colorTop, video::SColor colorBottom)
{
	if (!font)
		return nullptr;
	CBillboardTextSceneNode* node =
	    new (EMH_DEFAULT) CBillboardTextSceneNode(id, font, text, position, size, colorTop, colorBottom);
	attachNew(node, parent);
	return node;
}

// --- Animators and selectors (join with the scene extras) ---

ISceneNodeAnimator* CSceneManager::createRotationAnimator(const core::vector3df& rotationPerMs)
{
	// The caller owns the result, as with the other animators and the selectors created below:
	// after giving it to a node, the caller drops its own reference. The current timer value is
	// passed as the time base.
	return new (EMH_DEFAULT)
	    CSceneNodeAnimatorRotation(os::Timer::getTime(), core::quaternion(rotationPerMs));
}

ISceneNodeAnimator* CSceneManager::createFlyCircleAnimator(const core::vector3df& center, f32 radius,
                                                           f32 speed, const core::vector3df& direction)
{
	return new (EMH_DEFAULT)
	    CSceneNodeAnimatorFlyCircle(os::Timer::getTime(), center, radius, speed, direction);
}

ISceneNodeAnimator* CSceneManager::createFlyStraightAnimator(const core::vector3df& startPoint,
                                                             const core::vector3df& endPoint, u32 timeForWay,
                                                             bool loop)
{
	return new (EMH_DEFAULT)
	    CSceneNodeAnimatorFlyStraight(startPoint, endPoint, timeForWay, loop, os::Timer::getTime());
}

ISceneNodeAnimator* CSceneManager::createTextureAnimator(const core::array<video::ITexture*>& textures,
                                                         s32 timePerFrame, bool loop)
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorTexture(textures, timePerFrame, loop, os::Timer::getTime());
}

ISceneNodeAnimator* CSceneManager::createDeleteAnimator(u32 timeMs)
{
	// Turns a delay into a point in time: called at 1000 with 500, the animator is given 1500.
	return new (EMH_DEFAULT) CSceneNodeAnimatorDelete(this, os::Timer::getTime() + timeMs);
}

ISceneNodeAnimator* CSceneManager::createCollisionResponseAnimator(
    ITriangleSelector* world, ISceneNode* sceneNode, const core::vector3df& ellipsoidRadius,
    const core::vector3df& gravityPerSecond, const core::vector3df& ellipsoidTranslation, f32 slidingValue)
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorCollisionResponse(
	    this, world, sceneNode, ellipsoidRadius, gravityPerSecond, ellipsoidTranslation, slidingValue);
}

ISceneNodeAnimator* CSceneManager::createFollowSplineAnimator(s32 startTime,
                                                              const core::array<core::vector3df>& points,
                                                              f32 speed, f32 tightness)
{
	// The start time comes from the caller here, while the rotation and fly animators read the
	// timer.
	return new (EMH_DEFAULT)
	    CSceneNodeAnimatorFollowSpline(static_cast<u32>(startTime), points, speed, tightness);
}

ITriangleSelector* CSceneManager::createTriangleSelector(IMesh* mesh, ISceneNode* node)
{
	// Null is returned when either input is missing, so callers have to test the result before
	// attaching it.
	if (!mesh || !node)
		return nullptr;
	return new (EMH_DEFAULT) CTriangleSelector(mesh, node);
}

ITriangleSelector* CSceneManager::createTriangleSelectorFromBoundingBox(ISceneNode* node)
{
	if (!node)
		return nullptr;
	return new (EMH_DEFAULT) CTriangleBBSelector(node);
}

ITriangleSelector* CSceneManager::createOctTreeTriangleSelector(IMesh* mesh, ISceneNode* node,
                                                                s32 minimalPolysPerNode)
{
	if (!mesh || !node)
		return nullptr;
	return new (EMH_DEFAULT) COctTreeTriangleSelector(mesh, node, minimalPolysPerNode);
}

IMetaTriangleSelector* CSceneManager::createMetaTriangleSelector()
{
	// Created empty; the caller fills it with other selectors.
	return new (EMH_DEFAULT) CMetaTriangleSelector();
}

ITriangleSelector* CSceneManager::createTerrainTriangleSelector(ITerrainSceneNode* node, s32 LOD)
{
	return new (EMH_DEFAULT) CTerrainTriangleSelector(node, LOD);
}

// --- Registries and services ---

void CSceneManager::addExternalMeshLoader(IMeshLoader* externalLoader)
{
	if (!externalLoader)
		return;
	// loadMesh goes through the list from the end, so a loader added here is tried before the
	// built-in ones. If it accepts a file but returns no mesh, the built-in loaders still get
	// their turn.
	externalLoader->grab();
	MeshLoaderList.push_back(externalLoader);
}

IMeshManipulator* CSceneManager::getMeshManipulator()
{
	// The manipulator belongs to the driver and is lent out without a grab.
	return Driver ? Driver->getMeshManipulator() : nullptr;
}

void CSceneManager::registerSceneNodeFactory(ISceneNodeFactory* factoryToAdd)
{
	if (!factoryToAdd)
		return;
	// This reference belongs to the list and is dropped in the destructor. Registering a factory
	// twice makes two entries with a reference for each, so the count still comes out even.
	factoryToAdd->grab();
	SceneNodeFactoryList.push_back(factoryToAdd);
}

ISceneNodeFactory* CSceneManager::getSceneNodeFactory(u32 index)
{
	// An index past the end gives null, so callers can probe without asking for the count first.
	return index < SceneNodeFactoryList.size() ? SceneNodeFactoryList[index] : nullptr;
}

void CSceneManager::registerSceneNodeAnimatorFactory(ISceneNodeAnimatorFactory* factoryToAdd)
{
	if (!factoryToAdd)
		return;
	factoryToAdd->grab();
	AnimatorFactoryList.push_back(factoryToAdd);
}

ISceneNodeAnimatorFactory* CSceneManager::getSceneNodeAnimatorFactory(u32 index)
{
	// The pointer is lent out: the list keeps its reference, so the caller must not drop it.
	return index < AnimatorFactoryList.size() ? AnimatorFactoryList[index] : nullptr;
}

const c8* CSceneManager::getSceneNodeTypeName(ESCENE_NODE_TYPE type)
{
	// Newest factory first, in step with addSceneNode and with createNode in the reader, so a
	// factory added later can take over a type for both saving and loading.
	for (s32 i = static_cast<s32>(SceneNodeFactoryList.size()) - 1; i >= 0; --i)
		if (const c8* name = SceneNodeFactoryList[static_cast<u32>(i)]->getCreateableSceneNodeTypeName(type))
			return name;
	return nullptr;
}

const c8* CSceneManager::getAnimatorTypeName(ESCENE_NODE_ANIMATOR_TYPE type)
{
	// Oldest first, unlike the node factories: the default factory from the constructor is asked
	// before later additions, so those cannot replace a name it supplies.
	for (u32 i = 0; i < AnimatorFactoryList.size(); ++i)
		if (const c8* name = AnimatorFactoryList[i]->getCreateableSceneNodeAnimatorTypeName(type))
			return name;
	return nullptr;
}

ISceneNode* CSceneManager::addSceneNode(const char* sceneNodeTypeName, ISceneNode* parent)
{
	// The first factory to return a node ends the search, so a name known to two factories yields
	// one node. Null means that no factory produced one.
	for (s32 i = static_cast<s32>(SceneNodeFactoryList.size()) - 1; i >= 0; --i)
		if (ISceneNode* node =
		        SceneNodeFactoryList[static_cast<u32>(i)]->addSceneNode(sceneNodeTypeName, parent))
			return node;
	return nullptr;
}

ISceneManager* CSceneManager::createNewSceneManager(bool cloneContent)
{
	// The new manager shares driver, file system, cursor, GUI and mesh cache with this one, so a
	// mesh loaded through one is found by the other. Parameters, loaders and factories are its
	// own, set up by the constructor. The caller owns the returned reference.
	CSceneManager* manager =
	    new (EMH_DEFAULT) CSceneManager(Driver, FileSystem, CursorControl, MeshCache, GUIEnvironment);
	if (cloneContent)
	{
		manager->cloneMembers(this);
		// Copying members clears the manager pointer; the root is its own manager.
		manager->setSceneManager(manager);
	}
	return manager;
}

// --- Scene files ---

bool CSceneManager::saveScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer)
{
	// The reader-writer takes no references of its own, so a temporary is enough and nothing has
	// to be released afterwards.
	return CSceneFileReaderWriter(*this, FileSystem, Driver).write(filename, userDataSerializer);
}

bool CSceneManager::saveScene(io::IWriteFile* file, ISceneUserDataSerializer* userDataSerializer)
{
	return CSceneFileReaderWriter(*this, FileSystem, Driver).write(file, userDataSerializer);
}

bool CSceneManager::loadScene(const c8* filename, ISceneUserDataSerializer* userDataSerializer)
{
	// Adds to the present scene; a caller that wants to replace it calls clear first. A false
	// result means that no node was created, because the file is checked before building starts.
	return CSceneFileReaderWriter(*this, FileSystem, Driver).read(filename, userDataSerializer);
}

bool CSceneManager::loadScene(io::IReadFile* file, ISceneUserDataSerializer* userDataSerializer)
{
	return CSceneFileReaderWriter(*this, FileSystem, Driver).read(file, userDataSerializer);
}

IMeshWriter* CSceneManager::createMeshWriter(EMESH_WRITER_TYPE)
{
	return nullptr;
}

// --- The tree ---

ISceneNode* CSceneManager::getSceneNodeFromId(s32 id, ISceneNode* start)
{
	if (!start)
		start = this;
	// The start node is tested before its children, depth first, so among duplicate ids the first
	// in tree order is returned. The root is constructed with id -1, so searching for -1 from a
	// null start gives the manager itself until its id is changed.
	if (start->getID() == id)
		return start;
	for (ISceneNode* child : start->getChildren())
		if (ISceneNode* found = getSceneNodeFromId(id, child))
			return found;
	return nullptr;
}

ISceneNode* CSceneManager::getSceneNodeFromUID(const c8* uid, ISceneNode* start)
{
	if (!start)
		start = this;
	return start->getSceneNodeFromUID(uid);
}

ISceneNode* CSceneManager::getSceneNodeFromName(const c8* name, ISceneNode* start)
{
	if (!name)
		return nullptr;
	if (!start)
		start = this;
	// Upper and lower case are treated alike, so door finds a node named Door. The start node may
	// itself be the answer.
	if (strcasecmp(start->getName(), name) == 0)
		return start;
	for (ISceneNode* child : start->getChildren())
		if (ISceneNode* found = getSceneNodeFromName(name, child))
			return found;
	return nullptr;
}

ISceneNode* CSceneManager::getSceneNodeFromType(ESCENE_NODE_TYPE type, ISceneNode* start)
{
	if (!start)
		start = this;
	// ESNT_ANY matches straight away, so it returns the start node and looks no further.
	if (type == ESNT_ANY || start->getType() == type)
		return start;
	for (ISceneNode* child : start->getChildren())
		if (ISceneNode* found = getSceneNodeFromType(type, child))
			return found;
	return nullptr;
}

void CSceneManager::getSceneNodesFromType(ESCENE_NODE_TYPE type, core::array<ISceneNode*>& outNodes,
                                          ISceneNode* start)
{
	if (!start)
		start = this;
	// Appends without clearing outNodes, so results of several calls can be gathered in one array;
	// a parent comes before its children. The pointers are not grabbed and hold only as long as
	// the tree keeps the nodes.
	if (type == ESNT_ANY || start->getType() == type)
		outNodes.push_back(start);
	for (ISceneNode* child : start->getChildren())
		getSceneNodesFromType(type, outNodes, child);
}

void CSceneManager::setActiveCamera(ICameraSceneNode* camera)
{
	// Null is allowed and leaves no active camera. In that state isBoxCulled rejects nothing and
	// user events have no receiver.
	replaceHeld(ActiveCamera, camera);
}

void CSceneManager::addToDeletionQueue(ISceneNode* node)
{
	if (!node)
		return;
	// Keeps the node alive until emptyDeletionQueue, even if its parent lets go of it earlier.
	// This makes it possible to ask for a deletion while the node is still being animated or
	// rendered.
	node->grab();
	DeletionList.push_back(node);
}

void CSceneManager::emptyDeletionQueue()
{
	for (u32 i = 0; i < DeletionList.size(); ++i)
	{
		// The order matters: remove takes the node out of the tree while the queue's reference
		// still holds it, and the drop after it may destroy it. The size is read again on each
		// round, so nodes queued during a removal are handled too.
		DeletionList[i]->remove();
		DeletionList[i]->drop();
	}
	DeletionList.clear();
}

bool CSceneManager::postEventFromUser(const SEvent& event)
{
	// The active camera is the sole receiver and its answer is passed back; without a camera the
	// event counts as unhandled.
	return ActiveCamera ? ActiveCamera->OnEvent(event) : false;
}

void CSceneManager::clear()
{
	removeAll();
}

void CSceneManager::removeAll()
{
	ISceneNode::removeAll();
	// The manager's own reference would otherwise keep the camera alive, and active, after it has
	// left the tree.
	setActiveCamera(nullptr);
}

E_SCENE_NODE_RENDER_PASS CSceneManager::setSceneNodeRenderPass(E_SCENE_NODE_RENDER_PASS pass)
{
	// The old value is returned so that a caller can set a pass for a while and then put it back.
	const E_SCENE_NODE_RENDER_PASS previous = CurrentRenderPass;
	CurrentRenderPass = pass;
	return previous;
}

ISceneNode* CSceneManager::getCurrentRenderedNode(void** renderData, s32* value)
{
	// Either output pointer may be null. The result describes the node being rendered by walkList;
	// between walks the record is blank.
	if (renderData)
		*renderData = CurrentRendered.RenderData;
	if (value)
		*value = CurrentRendered.Value;
	return CurrentRendered.Node;
}

ISceneNode* CSceneManager::getNextRenderedNode(void** renderData, s32* value)
{
	// Lets a node see, during its own render, what follows it in the same list. For the last node
	// this is the blank entry that walkList appends.
	if (renderData)
		*renderData = NextRendered.RenderData;
	if (value)
		*value = NextRendered.Value;
	return NextRendered.Node;
}

// --- The root node ---

void CSceneManager::render(void*) {}

const core::aabbox3df& CSceneManager::getBoundingBox() const
{
	// A box of zero size at the origin, static because a reference to it is returned.
	static const core::aabbox3df originBox(0, 0, 0, 0, 0, 0);
	return originBox;
}

void CSceneManager::OnRegisterSceneNode()
{
	ISceneNode::OnRegisterSceneNode();
}

void CSceneManager::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	if (!out)
		return;
	// deserializeAttributes reads back these same three keys, so a rename has to be made in both
	// places. The root's transform and visibility are not saved, as they are reset on loading.
	out->addString("Name", Name.c_str());
	out->addInt("Id", ID);
	out->addColorf("AmbientLight", AmbientLight);
}

void CSceneManager::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	if (!in)
		return;
	Name = in->getAttributeAsString("Name");
	// The root's id comes from the loaded data, which changes what getSceneNodeFromId finds for
	// the old one.
	ID = in->getAttributeAsInt("Id");
	AmbientLight = in->getAttributeAsColorf("AmbientLight");

	// The root itself never moves or hides.
	setPosition(core::vector3df(0, 0, 0));
	setRotation(core::quaternion());
	setScale(core::vector3df(1.f, 1.f, 1.f));
	IsVisible = 1;
	AutomaticCullingState = EAC_BOX;
	DebugDataVisible = 0;
	// The root must not count as a debug object: writeNode passes over those with their children,
	// which would leave nothing to save.
	StateFlags &= ~ESNAF_DEBUG_OBJECT;
}

// --- Parameters ---

void CSceneManager::setIntParameter(const c8* name, s32 value)
{
	Parameters->setAttribute(name, value);
}

bool CSceneManager::getBoolParameter(const c8* name) const
{
	return Parameters->getAttributeAsBool(name);
}

// --- Registration and passes ---

bool CSceneManager::isBoxCulled(const core::aabbox3df& box, E_CULLING_TYPE type) const
{
	// Without a camera there is no frustum to test against, so the box counts as visible.
	if (!ActiveCamera)
		return false;
	const SViewFrustum* frustum = ActiveCamera->getViewFrustum();
	const core::aabbox3df& area = frustum->getBoundingBox();

	// Other culling types are reported as visible here, before a coordinate is compared.
	if (type != EAC_BOX && type != EAC_FRUSTUM_BOX && type != EAC_FRUSTUM_BOX_3)
		return false;

	// The cheap test of box against box comes first for the three types handled here. The
	// comparisons are strict, so boxes that merely touch are kept.
	if (box.MinEdge.X > area.MaxEdge.X || box.MinEdge.Y > area.MaxEdge.Y || box.MinEdge.Z > area.MaxEdge.Z ||
	    area.MinEdge.X > box.MaxEdge.X || area.MinEdge.Y > box.MaxEdge.Y || area.MinEdge.Z > box.MaxEdge.Z)
		return true;
	if (type == EAC_BOX)
		return false;

	// The corner deepest inside each plane; outside it, the whole box is.
	auto outside = [&box](const core::plane3df& plane)
	{
		// Plane normals are taken to point out of the frustum, so a positive result means outside.
		// For normal (1,0,0) and D -10, a box from X 12 to 15 is tested at 12: 12 - 10 = 2,
		// outside. One from 8 to 15 is tested at 8 and gives -2, so it is kept.
		const core::vector3df corner(plane.Normal.X >= 0.f ? box.MinEdge.X : box.MaxEdge.X,
		                             plane.Normal.Y >= 0.f ? box.MinEdge.Y : box.MaxEdge.Y,
		                             plane.Normal.Z >= 0.f ? box.MinEdge.Z : box.MaxEdge.Z);
		return plane.Normal.dotProduct(corner) + plane.D > 0.f;
	};

	if (type == EAC_FRUSTUM_BOX)
	{
		// One plane with the whole box beyond it is enough to cull. A box near a frustum corner
		// may pass although it is out of sight; that costs a draw but loses nothing visible.
		for (const core::plane3df& plane : frustum->planes)
			if (outside(plane))
				return true;
		return false;
	}

	// This type looks at three planes only and leaves the other sides to the box test above.
	return outside(frustum->planes[SViewFrustum::VF_LEFT_PLANE]) ||
	       outside(frustum->planes[SViewFrustum::VF_RIGHT_PLANE]) ||
	       outside(frustum->planes[SViewFrustum::VF_FAR_PLANE]);
}

bool CSceneManager::isCulled(const ISceneNode* node) const
{
	// Both tests come before the transformed box is asked for, so that work is skipped when
	// nothing can be culled.
	if (!CullingEnabled || !ActiveCamera)
		return false;
	return isBoxCulled(node->getTransformedBoundingBox(), node->getAutomaticCulling());
}

bool CSceneManager::isCulled(const core::aabbox3df& box, E_CULLING_TYPE type) const
{
	// Takes two of the three types isBoxCulled knows; EAC_FRUSTUM_BOX_3 is reported as not culled
	// through this overload.
	if (type != EAC_BOX && type != EAC_FRUSTUM_BOX)
		return false;
	return isBoxCulled(box, type);
}

void CSceneManager::addToSolid(ISceneNode* node, const video::SMaterial* material, void* renderData,
                               s32 layer)
{
	SDefaultNodeEntry entry;
	entry.Node = node;
	entry.RenderData = renderData;
	entry.Material = material;
	// The layer is settled at registration, so a node that changes its layer afterwards is still
	// sorted by the old one in this frame.
	entry.Layer = layer == LAYER_OF_NODE ? node->getRenderingLayer() : layer;
	SolidNodeList.push_back(entry);
}

void CSceneManager::addToTransparent(ISceneNode* node, const video::SMaterial* material, void* renderData,
                                     const core::vector3df* position, s32 layer)
{
	STransparentNodeEntry entry;
	entry.Node = node;
	entry.RenderData = renderData;
	entry.Material = material;
	entry.Layer = layer == LAYER_OF_NODE ? node->getRenderingLayer() : layer;
	// A caller may name the point to sort by; otherwise the node's absolute translation is used.
	const core::vector3df where = position ? *position : node->getAbsoluteTransformation().getTranslation();
	// The distance is squared and the camera offset is added to it as it stands. A node 5 units
	// away with offset 3 gets 25 + 3 = 28 and is drawn before one without offset at 26.
	entry.Distance = where.getDistanceFromSQ(CamWorldPos) + node->getCameraOffset();
	TransparentNodeList.push_back(entry);
}

bool CSceneManager::registerNodeForRendering(ISceneNode* node, const video::SMaterial* material,
                                             void* renderData, E_SCENE_NODE_RENDER_PASS pass,
                                             const core::vector3df* position, s32 layer)
{
	// Counts attempts, not accepted nodes; drawAll publishes the number and sets it back to zero.
	++s_registrations;
	bool accepted = false;

	switch (pass)
	{
	case ERP_CAMERA:
	{
		// A camera can arrive twice in a frame, since drawAll registers the active one before
		// walking the tree. The first entry stays and the repeat is refused, so it is not rendered
		// twice.
		bool present = false;
		for (u32 i = 0; i < CameraList.size(); ++i)
			if (CameraList[i].Node == node)
			{
				present = true;
				break;
			}
		if (!present)
		{
			SUnsortedNodeEntry entry;
			entry.Node = node;
			entry.RenderData = renderData;
			CameraList.push_back(entry);
			accepted = true;
		}
		break;
	}
	case ERP_LIGHT:
	{
		SDistanceNodeEntry entry;
		entry.Node = node;
		entry.RenderData = renderData;
		// Elements 12 to 14 hold the translation of the node. The subtraction is done in f64,
		// which loses less for positions far from the origin.
		const core::matrix4& m = node->getAbsoluteTransformation();
		const f64 dx = static_cast<f64>(m[12]) - CamWorldPos.X;
		const f64 dy = static_cast<f64>(m[13]) - CamWorldPos.Y;
		const f64 dz = static_cast<f64>(m[14]) - CamWorldPos.Z;
		const core::aabbox3df& box = node->getBoundingBox();
		const f64 ex = static_cast<f64>(box.MaxEdge.X) - box.MinEdge.X;
		const f64 ey = static_cast<f64>(box.MaxEdge.Y) - box.MinEdge.Y;
		const f64 ez = static_cast<f64>(box.MaxEdge.Z) - box.MinEdge.Z;
		// Squared distance less half the squared box diagonal, so a large box lowers the key. A
		// light 10 away with box edges of 2 gets 100 - 6 = 94; with edges of 10 it gets 100 - 150
		// = -50, so negative keys are ordinary.
		entry.Distance = dx * dx + dy * dy + dz * dz - 0.5 * (ex * ex + ey * ey + ez * ez);
		LightList.push_back(entry);
		accepted = true;
		break;
	}
	case ERP_SKY_BOX:
	{
		// Sky nodes are neither culled nor sorted, so they render in the order they registered.
		SUnsortedNodeEntry entry;
		entry.Node = node;
		entry.RenderData = renderData;
		SkyBoxList.push_back(entry);
		accepted = true;
		break;
	}
	case ERP_AUTOMATIC:
		if (!isCulled(node))
		{
			bool transparent = false;
			// Without a material or a driver the transparency cannot be looked up, and the node
			// goes to the solid list. TransparentAsSolid sends it there on purpose.
			if (material && Driver && !TransparentAsSolid)
			{
				video::IMaterialRenderer* renderer =
				    Driver->getMaterialRenderer(static_cast<u32>(material->getMaterialType()));
				transparent = renderer && renderer->isTransparent();
			}
			if (transparent)
				addToTransparent(node, material, renderData, position, layer);
			else
				addToSolid(node, material, renderData, layer);
			accepted = true;
		}
		break;
	case ERP_SOLID:
		if (!isCulled(node))
		{
			// The caller's choice of pass is taken as given: the material is stored for sorting
			// and not asked whether it is transparent.
			addToSolid(node, material, renderData, layer);
			accepted = true;
		}
		break;
	case ERP_SHADOW:
		if (!isCulled(node))
		{
			// Shadow entries carry no sort key, as drawAll walks this list in registration order.
			SUnsortedNodeEntry entry;
			entry.Node = node;
			entry.RenderData = renderData;
			ShadowNodeList.push_back(entry);
			accepted = true;
		}
		break;
	case ERP_TRANSPARENT:
		if (!isCulled(node))
		{
			// With the switch on, the node is sorted by layer and material like solid ones, and
			// the position argument has no effect.
			if (TransparentAsSolid)
				addToSolid(node, material, renderData, layer);
			else
				addToTransparent(node, material, renderData, position, layer);
			accepted = true;
		}
		break;
	default:
		break;
	}

	// Covers culled nodes, repeated cameras and passes that have no list, since they share this
	// exit.
	if (!accepted)
		++s_rejections;
	return accepted;
}

template <class Entry>
void CSceneManager::walkList(core::array<Entry>& list, E_SCENE_NODE_RENDER_PASS pass)
{
	CurrentRenderPass = pass;
	// Counted before the blank entry goes in, so the blank is not rendered. It gives the last real
	// entry something to report as next, and it lets list[0] be read below even when nothing was
	// registered.
	const u32 count = list.size();
	list.push_back(Entry());

	auto valueOf = [](const Entry& e) -> s32
	{
		// The test is made at compile time, so one template serves entry types with and without a
		// Layer member; those without report 0.
		if constexpr (requires { e.Layer; })
			return e.Layer;
		else
			return 0;
	};

	NextRendered.Node = list[0].Node;
	NextRendered.RenderData = list[0].RenderData;
	NextRendered.Value = valueOf(list[0]);
	for (u32 i = 0; i < count; ++i)
	{
		// Moves the pair on by one: for entries A and B, the first round has A with B next, the
		// second has B with the blank next.
		CurrentRendered = NextRendered;
		const Entry& next = list[i + 1];
		NextRendered.Node = next.Node;
		NextRendered.RenderData = next.RenderData;
		NextRendered.Value = valueOf(next);
		// Both records were copied before this call, so they do not depend on the list staying
		// where it is. A node added to this list while it is being rendered is not visited, and
		// set_used below discards it.
		CurrentRendered.Node->render(CurrentRendered.RenderData);
	}

	// Outside a walk both records are blank, so no pointer lingers to a node that may be deleted
	// later.
	CurrentRendered = SRenderedEntry();
	NextRendered = SRenderedEntry();
	list.set_used(0);
}

void CSceneManager::drawAll(ISceneNode* start)
{
	if (!Driver)
		return;

	setIntParameter("drawn", 0);
	// The parameter is read anew for each frame, so a change to it takes effect with the next
	// draw.
	Driver->setOption(video::EDO_TRANSPARENT_ZWRITE, getBoolParameter("Allow_ZWrite_On_Transparent"));

	// Has to be settled before the tree registers, because light and transparent entries compute
	// their distance at that moment. Without a camera, distances are measured from the origin.
	CamWorldPos.set(0, 0, 0);
	if (ActiveCamera)
	{
		// Registering the active camera separately covers the case where start is a subtree that
		// does not contain it.
		ActiveCamera->OnRegisterSceneNode();
		CamWorldPos = ActiveCamera->getAbsolutePosition();
	}

	// With a start node only that subtree registers, yet the passes below run in full.
	if (start)
		start->OnRegisterSceneNode();
	else
		OnRegisterSceneNode();

	walkList(CameraList, ERP_CAMERA);

	// Last frame's lights go before the light nodes render, or they would add to the old set.
	Driver->deleteAllDynamicLights();
	Driver->setAmbientLight(AmbientLight);

	// Sorting has to come before the cut, because set_used keeps the front of the list: with 12
	// lights and a limit of 8, the last 4 in sorted order are dropped.
	if (LightList.size() > 1)
		LightList.sort();
	const u32 maxLights = Driver->getMaximalDynamicLightAmount();
	if (LightList.size() > maxLights)
		LightList.set_used(maxLights);
	walkList(LightList, ERP_LIGHT);

	walkList(SkyBoxList, ERP_SKY_BOX);

	// Holds for the solid pass alone and is switched off again before shadows and transparent
	// nodes.
	Driver->setOption(video::EDO_NO_FLUSH_BEFORE_DIRECT, true);
	if (SolidNodeList.size() > 1)
		SolidNodeList.sort();
	walkList(SolidNodeList, ERP_SOLID);
	Driver->setOption(video::EDO_NO_FLUSH_BEFORE_DIRECT, false);

	// Noted now because walkList leaves the list empty.
	const bool hadShadows = ShadowNodeList.size() > 0;
	walkList(ShadowNodeList, ERP_SHADOW);
	// One call after the shadow nodes have rendered applies the shadow colour for them together;
	// it is skipped when no shadow was registered.
	if (hadShadows)
		Driver->drawStencilShadow(true, ShadowColor, ShadowColor, ShadowColor, ShadowColor);

	// Transparent nodes are the last pass, so they blend over the finished solid ones.
	if (TransparentNodeList.size() > 1)
		TransparentNodeList.sort();
	walkList(TransparentNodeList, ERP_TRANSPARENT);

	// The render lists are empty by now, so no entry can point to a node that is destroyed here.
	// Doing this earlier could leave walkList with a dead pointer.
	emptyDeletionQueue();
	CurrentRenderPass = ERP_NONE;

	// Published before the reset, so the figures can be read until the next draw. The second one
	// counts every refusal by registerNodeForRendering, not culling alone.
	setIntParameter("calls", static_cast<s32>(s_registrations));
	setIntParameter("culled", static_cast<s32>(s_rejections));
	s_registrations = 0;
	s_rejections = 0;
}

void CSceneManager::update(f32 timeMs, bool onlyTime)
{
	// This exact value, which a float holds without rounding, is a signal to take the scene time
	// from the timer; other values are added as a step.
	if (timeMs == -123456.0f)
		SceneTime = static_cast<f32>(os::Timer::getTime());
	else
		SceneTime += timeMs;

	// The fraction stays in SceneTime and is cut off only for the nodes: two steps of 16.7
	// starting from 0 give 33.4, so nodes get 33, where cutting each step would give 32.
	const u32 t = static_cast<u32>(SceneTime);
	// Either call starts at the root and passes the total scene time, not the step.
	if (onlyTime)
		OnUpdateTime(t);
	else
		OnAnimate(t);
}
} // namespace zov::scene
