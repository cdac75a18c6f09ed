/*
 * Drives a scene manager through its factories, mesh lookup and cache, camera ownership, tree
 * searches and cloning, then checks animated meshes alone and one whole device on the null driver.
 * The fixture builds a new manager over a test driver and a file system for each case and releases
 * it before them. A loader and a node factory defined here are registered with the manager and
 * record or mark what reaches them, which shows who was asked and in what order. Objects are
 * reference counted: a test that creates one with new holds one reference and must drop it, so
 * exact counts reveal who else owns it.
 */
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "SceneTestHelpers.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using zov::c8;
using zov::u32;
using zov::core::vector3df;
using zov::scene::CSceneManager;
using zov::scene::ISceneManager;
using zov::scene::ISceneNode;
using zov::test::SceneTestDriver;
using zov::test::TestNode;
namespace scene = zov::scene;
namespace io = zov::io;

namespace
{
// Accepts names containing its extension and answers a fresh mesh (or none).
class TestLoader : public scene::IMeshLoader
{
public:
	// Keeps the extension pointer without copying the text, so the string must outlive the loader;
	// the tests pass literals.
	TestLoader(const char* extension, bool succeeds) : Extension(extension), Succeeds(succeeds) {}

	bool isALoadableFileExtension(const c8* fileName) const override
	{
		// Recorded before the answer is worked out, so refused names are listed as well.
		Offered.push_back(fileName);
		// The match is case sensitive and may fall anywhere in the name: "ship.obj" matches ".obj"
		// but "Ship.OBJ" does not. An accepted mixed-case file therefore proves that the manager
		// offered the name in small letters.
		return std::strstr(fileName, Extension) != nullptr;
	}
	scene::IAnimatedMesh* createMesh(io::IReadFile* file) override
	{
		// Counts attempts, including those that end in a null answer.
		++Loads;
		// Cleared first, so that an empty file leaves 0 here and not the byte of an earlier load.
		FirstByte = 0;
		file->read(&FirstByte, 1);
		// A refusing loader has already consumed one byte by now, so the next loader finds the
		// first byte only if the position was put back.
		if (!Succeeds)
			return nullptr;
		scene::SMesh* frame = new scene::SMesh();
		scene::SAnimatedMesh* mesh = new scene::SAnimatedMesh(frame);
		// Gives up the creating reference, which leaves the animated mesh as the frame's owner.
		frame->drop();
		// Returned with one reference that passes to the caller.
		return mesh;
	}

	const char* Extension;
	bool Succeeds;
	int Loads = 0;
	char FirstByte = 0;
	// Mutable because the const extension query fills it.
	mutable std::vector<std::string> Offered;
};

// A node factory that knows one name and makes test nodes.
class TestNodeFactory : public scene::ISceneNodeFactory
{
public:
	explicit TestNodeFactory(const char* name) : Name(name) {}

	ISceneNode* addSceneNode(scene::ESCENE_NODE_TYPE type, ISceneNode* parent) override
	{
		// Goes through the name overload, so a missing parent is refused in the same way for both.
		return type == scene::ESNT_EMPTY ? addSceneNode(Name, parent) : nullptr;
	}
	ISceneNode* addSceneNode(const c8* typeName, ISceneNode* parent) override
	{
		// The null test has to come before strcmp. A missing parent is refused because nothing
		// would own the node after the drop below.
		if (!typeName || std::strcmp(typeName, Name) != 0 || !parent)
			return nullptr;
		TestNode* node = new TestNode("made by test factory");
		parent->addChild(node);
		// The parent's reference now keeps the node alive. The returned pointer is borrowed, so
		// callers must not drop it.
		node->drop();
		return node;
	}
	u32 getCreatableSceneNodeTypeCount() const override { return 1; }
	scene::ESCENE_NODE_TYPE getCreateableSceneNodeType(u32 idx) const override
	{
		return idx == 0 ? scene::ESNT_EMPTY : scene::ESNT_UNKNOWN;
	}
	const c8* getCreateableSceneNodeTypeName(u32 idx) const override { return idx == 0 ? Name : nullptr; }
	const c8* getCreateableSceneNodeTypeName(scene::ESCENE_NODE_TYPE type) const override
	{
		return type == scene::ESNT_EMPTY ? Name : nullptr;
	}

	const char* Name;
};

// Gives each test its own manager, driver and file system, so registered loaders, factories and
// cached meshes do not leak from one case into the next.
class SceneManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new SceneTestDriver();
		fileSystem = new io::CFileSystem();
		smgr = new CSceneManager(driver, fileSystem, nullptr);
	}
	void TearDown() override
	{
		// The manager works with the other two, so it is released while they still exist.
		smgr->drop();
		fileSystem->drop();
		driver->drop();
	}

	SceneTestDriver* driver = nullptr;
	io::IFileSystem* fileSystem = nullptr;
	ISceneManager* smgr = nullptr;
};
} // namespace

TEST_F(SceneManagerTest, ConstructionRegistersTheDefaultFactoriesAndHoldsItsServices)
{
	// One default factory of each kind is registered at index 0, so index 1, asked for below, is
	// just past the end and must answer null.
	EXPECT_EQ(smgr->getRegisteredSceneNodeFactoryCount(), 1u);
	EXPECT_EQ(smgr->getRegisteredSceneNodeAnimatorFactoryCount(), 1u);
	EXPECT_NE(dynamic_cast<scene::CDefaultSceneNodeFactory*>(smgr->getDefaultSceneNodeFactory()), nullptr);
	EXPECT_NE(
	    dynamic_cast<scene::CDefaultSceneNodeAnimatorFactory*>(smgr->getDefaultSceneNodeAnimatorFactory()),
	    nullptr);
	EXPECT_EQ(smgr->getSceneNodeFactory(1), nullptr);
	EXPECT_EQ(smgr->getSceneNodeAnimatorFactory(1), nullptr);
	EXPECT_NE(smgr->getMeshCache(), nullptr);
	EXPECT_NE(smgr->getSceneCollisionManager(), nullptr);
	EXPECT_NE(smgr->getParameters(), nullptr);
	EXPECT_EQ(smgr->getVideoDriver(), driver);
	EXPECT_EQ(smgr->getRootSceneNode()->getType(), scene::ESNT_SCENE_MANAGER);
	EXPECT_EQ(static_cast<u32>(scene::ESNT_SCENE_MANAGER), 0x72676D73u);
	EXPECT_EQ(smgr->getRootSceneNode()->getSceneManager(), smgr);
	EXPECT_EQ(smgr->getSceneNodeRenderPass(), scene::ERP_NONE);
	// The setter answers the pass that was current before the call, hence NONE although SOLID is
	// being set.
	EXPECT_EQ(smgr->setSceneNodeRenderPass(scene::ERP_SOLID), scene::ERP_NONE);
	EXPECT_EQ(smgr->getShadowColor().color(), 0x96000000u);
	EXPECT_TRUE(smgr->isCullingEnabled());
	EXPECT_EQ(smgr->getAmbientLight().a, 0.f);

	// A given mesh cache is shared, not replaced; services are released again.
	const int driverReferences = driver->getReferenceCount();
	// The cache starts with one reference, goes to two while the second manager shares it, and
	// must be back at one after that manager is dropped. The driver's count must likewise return
	// to the value noted above.
	scene::CMeshCache* cache = new scene::CMeshCache();
	ISceneManager* second = new CSceneManager(driver, fileSystem, nullptr, cache);
	EXPECT_EQ(second->getMeshCache(), cache);
	EXPECT_EQ(cache->getReferenceCount(), 2);
	second->drop();
	EXPECT_EQ(cache->getReferenceCount(), 1);
	EXPECT_EQ(driver->getReferenceCount(), driverReferences);
	cache->drop();
}

TEST_F(SceneManagerTest, NodeFactoryByExactTypeName)
{
	scene::ISceneNodeFactory* f = smgr->getDefaultSceneNodeFactory();
	// Valid indices run from 0 to 17. Index 18 is the first one outside and gives the unknown type
	// and a null name.
	EXPECT_EQ(f->getCreatableSceneNodeTypeCount(), 18u);
	EXPECT_EQ(f->getCreateableSceneNodeType(0), scene::ESNT_CUBE);
	EXPECT_EQ(f->getCreateableSceneNodeType(18), scene::ESNT_UNKNOWN);
	EXPECT_STREQ(f->getCreateableSceneNodeTypeName(17u), "cameraFPS");
	EXPECT_EQ(f->getCreateableSceneNodeTypeName(18u), nullptr);
	// The name getter has two overloads: the calls above pass an index, this one passes a node
	// type.
	EXPECT_STREQ(f->getCreateableSceneNodeTypeName(scene::ESNT_SHADOW_VOLUME), "shadowVolume");
	EXPECT_EQ(f->getCreateableSceneNodeTypeName(scene::ESNT_UNKNOWN), nullptr);
	EXPECT_STREQ(smgr->getSceneNodeTypeName(scene::ESNT_CAMERA), "camera");

	EXPECT_EQ(smgr->addSceneNode("Camera"), nullptr);
	// This name is in the factory's list, yet asking for it yields no node, so a listed name is no
	// promise that addSceneNode can create it.
	EXPECT_EQ(smgr->addSceneNode("shadowVolume"), nullptr);
	EXPECT_EQ(smgr->addSceneNode("noSuchType"), nullptr);
	EXPECT_EQ(smgr->addSceneNode(nullptr), nullptr);

	// With no parent given the node lands under the root, and creating a camera this way also
	// makes it the active one.
	ISceneNode* cam = smgr->addSceneNode("camera");
	ASSERT_NE(cam, nullptr);
	EXPECT_EQ(cam->getType(), scene::ESNT_CAMERA);
	EXPECT_EQ(cam->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(static_cast<ISceneNode*>(smgr->getActiveCamera()), cam);
	EXPECT_EQ(static_cast<scene::ICameraSceneNode*>(cam)->getTarget(), vector3df(0, 0, 100));
}

TEST_F(SceneManagerTest, LaterNodeFactoriesAreAskedFirst)
{
	TestNodeFactory* game = new TestNodeFactory("camera");
	smgr->registerSceneNodeFactory(game);
	// A null factory is ignored: the count below is 2, the default one plus the one added here.
	smgr->registerSceneNodeFactory(nullptr);
	// The manager keeps its own reference, so the factory stays usable after this drop.
	game->drop();
	EXPECT_EQ(smgr->getRegisteredSceneNodeFactoryCount(), 2u);

	// The root is passed explicitly because the test factory refuses a null parent.
	ISceneNode* made = smgr->addSceneNode("camera", smgr->getRootSceneNode());
	ASSERT_NE(made, nullptr);
	EXPECT_STREQ(made->getName(), "made by test factory");
	// The default factory would have made a real camera and activated it. Null shows that the
	// request ended at the later factory.
	EXPECT_EQ(smgr->getActiveCamera(), nullptr);
	// Type names too: the later factory names the empty node type.
	EXPECT_STREQ(smgr->getSceneNodeTypeName(scene::ESNT_EMPTY), "camera");
	// The later factory answers null for this type, so the lookup falls through to the default
	// one.
	EXPECT_STREQ(smgr->getSceneNodeTypeName(scene::ESNT_CUBE), "cube");
}

TEST_F(SceneManagerTest, AnimatorFactoryNamesAndLookup)
{
	scene::ISceneNodeAnimatorFactory* f = smgr->getDefaultSceneNodeAnimatorFactory();
	// Valid indices run from 0 to 8, so 8 gives the last name while 9 gives the unknown type and a
	// null name.
	EXPECT_EQ(f->getCreatableSceneNodeAnimatorTypeCount(), 9u);
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorType(3), scene::ESNAT_ROTATION);
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorType(9), scene::ESNAT_UNKNOWN);
	EXPECT_STREQ(f->getCreateableSceneNodeAnimatorTypeName(8u), "cameraMaya");
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorTypeName(9u), nullptr);
	EXPECT_STREQ(f->getCreateableSceneNodeAnimatorTypeName(scene::ESNAT_DELETION), "deletion");
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorTypeName(scene::ESNAT_UNKNOWN), nullptr);
	EXPECT_EQ(f->createSceneNodeAnimator("Rotation", nullptr), nullptr);
	EXPECT_STREQ(static_cast<CSceneManager*>(smgr)->getAnimatorTypeName(scene::ESNAT_FOLLOW_SPLINE),
	             "followSpline");
}

TEST_F(SceneManagerTest, MeshLookupOffersTheLowerCaseNameAndCachesTheGivenOne)
{
	zov::test::ScopedTempDir dir;
	// The capitals are deliberate: the file must be opened under the given spelling, while loaders
	// and the cache work with small letters.
	const std::string path = dir.write("Models/Ship.OBJ", "x-mesh").string();

	TestLoader* first = new TestLoader(".obj", true);
	TestLoader* refusing = new TestLoader(".obj", false);
	TestLoader* other = new TestLoader(".md2", true);
	smgr->addExternalMeshLoader(first);
	smgr->addExternalMeshLoader(refusing);
	smgr->addExternalMeshLoader(other);
	smgr->addExternalMeshLoader(nullptr);

	// Created before the lookup so that it catches the messages logged by it.
	zov::test::RecordingLogger logger;
	scene::IAnimatedMesh* mesh = smgr->getMesh(path.c_str());
	ASSERT_NE(mesh, nullptr);
	std::string lower = path;
	// The whole path is lowered, directories included, because that is what the loaders are
	// offered. The cast to unsigned char is needed since tolower is undefined for negative values.
	for (char& c : lower)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	// Asked from the last added to the first; a loader answering null passes it on.
	ASSERT_EQ(other->Offered.size(), 1u);
	EXPECT_EQ(other->Offered[0], lower);
	EXPECT_EQ(other->Loads, 0);
	// The ".md2" loader declines by extension and never loads, this one accepts the name but
	// answers null, and the first loader then supplies the mesh.
	EXPECT_EQ(refusing->Loads, 1);
	EXPECT_EQ(first->Loads, 1);
	// The refusing loader read this byte before, so seeing it again shows that the second attempt
	// started at the beginning of the file.
	EXPECT_EQ(first->FirstByte, 'x');
	// The cache lists names in small letters.
	EXPECT_STREQ(smgr->getMeshCache()->getMeshFilename(mesh), lower.c_str());
	EXPECT_EQ(mesh->getReferenceCount(), 1); // held by the cache only
	EXPECT_TRUE(logger.contains("Loaded mesh", zov::ELL_INFORMATION));

	// Cached: the file is not opened again (it is gone now).
	std::filesystem::remove(path);
	EXPECT_EQ(smgr->getMesh(path.c_str()), mesh);
	EXPECT_EQ(first->Loads, 1);
	// Both spellings lead to the same cache entry, so the pointer is the same and no loader runs.
	EXPECT_EQ(smgr->getMesh(lower.c_str()), mesh);
	// This name is neither cached nor on disk, so the answer is null and an error is logged.
	EXPECT_EQ(smgr->getMesh((path + ".gone").c_str()), nullptr);
	EXPECT_TRUE(logger.contains("Could not load mesh, because file could not be opened.", zov::ELL_ERROR));

	first->drop();
	refusing->drop();
	other->drop();
}

TEST_F(SceneManagerTest, MeshFromAFileAndUnsupportedFormats)
{
	zov::test::RecordingLogger logger;
	TestLoader* loader = new TestLoader(".b3d", true);
	smgr->addExternalMeshLoader(loader);
	loader->drop();

	zov::test::MemoryReadFile* file = new zov::test::MemoryReadFile("Level.B3D", std::string("b3d-data"));
	// Position 3 holds '-', so a loader that reads 'b' proves that the manager went back to the
	// start.
	file->seek(3);
	scene::IAnimatedMesh* mesh = smgr->getMesh(file);
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(loader->FirstByte, 'b'); // rewound before loading
	EXPECT_EQ(smgr->getMeshCache()->getMeshByFilename("Level.B3D"), mesh);
	// The manager keeps no reference to the file once the mesh is loaded.
	EXPECT_EQ(file->getReferenceCount(), 1);
	file->drop();

	zov::test::MemoryReadFile* text = new zov::test::MemoryReadFile("notes.txt", std::string("hello"));
	EXPECT_EQ(smgr->getMesh(text), nullptr);
	EXPECT_TRUE(logger.contains("Could not load mesh, file format seems to be unsupported", zov::ELL_ERROR));
	text->drop();
	// The cast selects the overload that takes a file; a bare nullptr would fit the file name
	// overload as well.
	EXPECT_EQ(smgr->getMesh(static_cast<io::IReadFile*>(nullptr)), nullptr);
}

TEST_F(SceneManagerTest, ProceduralMeshNamesAnswerTheCachedMesh)
{
	EXPECT_EQ(smgr->addSphereMesh(nullptr), nullptr);
	// A mesh without frames is enough here, as only the identity of the pointer is compared.
	scene::SAnimatedMesh* cached = new scene::SAnimatedMesh();
	smgr->getMeshCache()->addMesh("ball", cached);
	cached->drop();
	// The name alone decides: radius and polygon counts are ignored when it is cached, and the
	// arrow call below gets the same mesh although it asks for another shape.
	EXPECT_EQ(smgr->addSphereMesh("ball", 99.f, 3, 3), cached);
	EXPECT_EQ(smgr->addArrowMesh("ball"), cached);
}

TEST_F(SceneManagerTest, ActiveCameraAndClear)
{
	// Each camera added becomes the active one, so the second call takes the slot from the first.
	scene::ICameraSceneNode* first = smgr->addCameraSceneNode();
	scene::ICameraSceneNode* second = smgr->addCameraSceneNode();
	EXPECT_EQ(smgr->getActiveCamera(), second);
	EXPECT_EQ(first->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(second->getReferenceCount(), 2); // the tree and the active-camera slot

	// Keeps the camera alive through clear() so that its detached state can be read. Its count
	// goes from 1 for the tree to 2 here and 3 in the active slot, then back to 1 once clear()
	// lets go of both.
	first->grab();
	smgr->setActiveCamera(first);
	EXPECT_EQ(second->getReferenceCount(), 1);
	// The tree holds the last reference to the second camera, so that pointer must not be used
	// after this call.
	smgr->clear();
	EXPECT_EQ(smgr->getActiveCamera(), nullptr);
	EXPECT_EQ(smgr->getRootSceneNode()->getChildren().getSize(), 0u);
	EXPECT_EQ(first->getReferenceCount(), 1);
	EXPECT_EQ(first->getParent(), nullptr);
	EXPECT_EQ(first->getSceneManager(), nullptr);
	first->drop();
}

TEST_F(SceneManagerTest, TreeSearches)
{
	ISceneNode* root = smgr->getRootSceneNode();
	// The tree is root with children a and c, and b below a. Nodes b and c share ID 2, so the
	// answer to an ID search reveals the order of the walk.
	TestNode* a = new TestNode(root, smgr, "Alpha");
	TestNode* b = new TestNode(a, smgr, "beta");
	TestNode* c = new TestNode(root, smgr, "gamma");
	a->setID(1);
	b->setID(2);
	c->setID(2);
	b->Uid = "bee";
	a->drop();
	b->drop();
	c->drop();
	EXPECT_EQ(b->getSceneManager(), smgr);

	EXPECT_EQ(smgr->getSceneNodeFromId(2), b); // depth first: b before its uncle c
	// The search begins with the start node itself, so starting at c finds c and never reaches b.
	EXPECT_EQ(smgr->getSceneNodeFromId(2, c), c);
	EXPECT_EQ(smgr->getSceneNodeFromId(99), nullptr);
	// Names and UIDs are compared without regard to case.
	EXPECT_EQ(smgr->getSceneNodeFromName("ALPHA"), a);
	EXPECT_EQ(smgr->getSceneNodeFromUID("BEE"), b);
	EXPECT_EQ(smgr->getSceneNodeFromType(scene::ESNT_ANY, c), c);
	// The root has the scene manager type, so the first node of unknown type is a. Collecting that
	// type gives 3 nodes, while ESNT_ANY counts the root too and gives 4.
	EXPECT_EQ(smgr->getSceneNodeFromType(scene::ESNT_UNKNOWN), a);
	zov::core::array<ISceneNode*> found;
	smgr->getSceneNodesFromType(scene::ESNT_UNKNOWN, found);
	EXPECT_EQ(found.size(), 3u);
	found.clear();
	smgr->getSceneNodesFromType(scene::ESNT_ANY, found);
	EXPECT_EQ(found.size(), 4u);
}

TEST_F(SceneManagerTest, NewManagerSharesServicesAndCanCloneTheTree)
{
	TestNode* a = new TestNode(smgr->getRootSceneNode(), smgr, "a");
	a->drop();
	// Both new managers come back with a reference owned by the caller. Passing false leaves the
	// tree empty, passing true copies the nodes.
	ISceneManager* empty = smgr->createNewSceneManager(false);
	ISceneManager* copy = smgr->createNewSceneManager(true);
	EXPECT_EQ(empty->getRootSceneNode()->getChildren().getSize(), 0u);
	EXPECT_EQ(copy->getMeshCache(), smgr->getMeshCache());
	EXPECT_EQ(copy->getVideoDriver(), driver);
	ASSERT_EQ(copy->getRootSceneNode()->getChildren().getSize(), 1u);
	ISceneNode* clone = *copy->getRootSceneNode()->getChildren().begin();
	EXPECT_NE(clone, a);
	EXPECT_STREQ(clone->getName(), "a");
	// The cloned node must point to its new manager; otherwise it would still refer to the source,
	// which may be gone first.
	EXPECT_EQ(clone->getSceneManager(), copy);
	empty->drop();
	copy->drop();
}

TEST(AnimatedMesh, FramesBoxAndForwarding)
{
	scene::SAnimatedMesh* mesh = new scene::SAnimatedMesh();
	EXPECT_EQ(mesh->getMeshBufferCount(), 0u);
	EXPECT_EQ(mesh->getMeshBuffer(0u), nullptr);
	EXPECT_EQ(mesh->getFrameCount(), 0u);
	EXPECT_EQ(mesh->getMesh(0, 255, -1, -1), nullptr);
	EXPECT_TRUE(mesh->getBoundingBox() == zov::core::aabbox3df(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_UNKNOWN);
	EXPECT_TRUE(mesh->getUserProperty().size() == 0);
	// A null frame is ignored, so the frame count stays at 0.
	mesh->addMesh(nullptr);
	EXPECT_EQ(mesh->getFrameCount(), 0u);

	scene::SMesh* f0 = new scene::SMesh();
	scene::SMesh* f1 = new scene::SMesh();
	scene::SMeshBuffer* b0 = new scene::SMeshBuffer();
	scene::SMeshBuffer* b1 = new scene::SMeshBuffer();
	f0->addMeshBuffer(b0);
	f1->addMeshBuffer(b1);
	// The frames differ in buffer count, 1 against 2, so the count of 1 read below can only come
	// from the first frame.
	f1->addMeshBuffer(b0);
	f0->BoundingBox = zov::core::aabbox3df(0, 0, 0, 1, 1, 1);
	f1->BoundingBox = zov::core::aabbox3df(-2, 0, 0, 0, 3, 0);
	mesh->addMesh(f0);
	mesh->addMesh(f1);
	EXPECT_EQ(f0->getReferenceCount(), 2);
	EXPECT_EQ(mesh->getMeshBufferCount(), 1u);
	EXPECT_EQ(mesh->getMeshBuffer(0u), b0);
	EXPECT_EQ(mesh->getMesh(1), f1);
	mesh->recalculateBoundingBox();
	// The result is the union of both frame boxes: X runs from min(0, -2) to max(1, 0), Y up to
	// max(1, 3) and Z up to max(1, 0).
	EXPECT_TRUE(mesh->getBoundingBox() == zov::core::aabbox3df(-2, 0, 0, 1, 3, 1));

	mesh->setMaterialFlag(zov::video::EMF_WIREFRAME, true);
	// This buffer belongs to the second frame only, so the flag went to later frames and not just
	// the first.
	EXPECT_TRUE(b1->getMaterial().getFlag(zov::video::EMF_WIREFRAME));

	mesh->drop();
	EXPECT_EQ(f0->getReferenceCount(), 1);
	f0->drop();
	f1->drop();
	b0->drop();
	b1->drop();
}

TEST(SceneManagerDevice, TheDeviceBuildsTheSceneManagerOverItsDriver)
{
	zov::SZovCreationParameters p;
	p.DriverKind = zov::video::EDK_NULL;
	p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
	zov::ZovDevice* device = zov::createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	ISceneManager* smgr = device->getSceneManager();
	ASSERT_NE(dynamic_cast<CSceneManager*>(smgr), nullptr);
	EXPECT_EQ(smgr->getVideoDriver(), device->getVideoDriver());
	EXPECT_EQ(smgr->getGUIEnvironment(), device->getGUIEnvironment());

	// A frame over the null driver builds the active camera's view.
	scene::ICameraSceneNode* cam =
	    smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -10), vector3df(0, 0, 0));
	smgr->drawAll(); // the counters are shared by every manager: start from a clean frame
	smgr->drawAll();
	// The camera stands at Z -10 and looks at the origin, which puts the origin 10 units in front
	// of it. That distance is the Z translation of the view matrix.
	EXPECT_EQ(cam->getViewMatrix()[14], 10.f);
	// Registered before the walk and offered again by it: two calls, one turned away.
	EXPECT_EQ(smgr->getParameters()->getAttributeAsInt("calls"), 2);
	EXPECT_EQ(smgr->getParameters()->getAttributeAsInt("culled"), 1);
	// The manager, camera and driver were only borrowed from the device, so this is the one drop
	// needed.
	device->drop();
}
