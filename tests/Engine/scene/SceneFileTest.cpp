/*
 * Saves scene trees to memory or to a temporary file, loads them into another scene manager and
 * compares the two trees node by node. buildScene() fills the fixture's manager, save() turns it
 * into bytes, and load() feeds those bytes to a manager from freshManager(), which shares the mesh
 * cache so that mesh names in the file lead back to the same meshes. A custom animator with its
 * factory and a user data serializer show that extensions take part in the round trip.
 * Hand-written and damaged files cover unknown elements, foreign roots and rejected input. The
 * objects are reference counted: a pointer from new is dropped once its new holder has taken a
 * reference.
 */
#include "MemoryFiles.h"
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zov::c8;
using zov::f32;
using zov::s32;
using zov::u32;
using zov::core::vector3df;
using zov::test::MemoryReadFile;
using zov::test::MemoryWriteFile;
using zov::test::NodeDriver;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
// Lies 100 past ESNAT_COUNT, so it cannot coincide with an enumerator below the count.
constexpr auto SPIN = static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(scene::ESNAT_COUNT + 100);

// An animator with one attribute of its own.
class SpinAnimator : public zov::test::TestAnimator
{
public:
	scene::ESCENE_NODE_ANIMATOR_TYPE getType() const override { return SPIN; }
	void serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const override
	{
		// The attribute name is the key deserializeAttributes() looks up, so both methods must use
		// the same spelling or the speed is lost on loading.
		out->addFloat("Speed", Speed);
	}
	void deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*) override
	{
		Speed = in->getAttributeAsFloat("Speed");
	}
	f32 Speed = 0.f;
};

// Knows the "spin" animator.
class SpinFactory : public scene::ISceneNodeAnimatorFactory
{
public:
	scene::ISceneNodeAnimator* createSceneNodeAnimator(scene::ESCENE_NODE_ANIMATOR_TYPE type,
	                                                   scene::ISceneNode* target) override
	{
		// Another type or a missing target yields null, so nothing is allocated that no node would
		// hold.
		if (type != SPIN || !target)
			return nullptr;
		SpinAnimator* a = new SpinAnimator();
		target->addAnimator(a);
		// The target took its own reference in addAnimator(); the one from new is not dropped here
		// and passes to the caller.
		return a;
	}
	scene::ISceneNodeAnimator* createSceneNodeAnimator(const c8* typeName, scene::ISceneNode* target) override
	{
		// The null test comes first because building a std::string from a null pointer is
		// undefined. A match goes on to the overload above, which also checks the target.
		return typeName && std::string(typeName) == "spin" ? createSceneNodeAnimator(SPIN, target) : nullptr;
	}
	u32 getCreatableSceneNodeAnimatorTypeCount() const override { return 1; }
	scene::ESCENE_NODE_ANIMATOR_TYPE getCreateableSceneNodeAnimatorType(u32 idx) const override
	{
		// The reported count is 1, so index 0 is the one valid index; the name lookup below
		// follows the same rule.
		return idx == 0 ? SPIN : scene::ESNAT_UNKNOWN;
	}
	const c8* getCreateableSceneNodeAnimatorTypeName(u32 idx) const override
	{
		return idx == 0 ? "spin" : nullptr;
	}
	const c8* getCreateableSceneNodeAnimatorTypeName(scene::ESCENE_NODE_ANIMATOR_TYPE type) const override
	{
		return type == SPIN ? "spin" : nullptr;
	}
};

// Stores a tag with every node that has a name starting with "tagged".
class TagSerializer : public scene::ISceneUserDataSerializer
{
public:
	// Keeps the plain pointer without grabbing it, so the driver must outlive the serializer.
	explicit TagSerializer(video::IVideoDriver* driver) : Driver(driver) {}
	void OnCreateNode(scene::ISceneNode* node) override { Created.push_back(node->getName()); }
	void OnReadUserData(scene::ISceneNode* node, io::IAttributes* data) override
	{
		// Joins node name and stored tag, so one string shows that the data came back to the node
		// it was written for: "tagged group=for tagged group".
		Read.push_back(std::string(node->getName()) + "=" + data->getAttributeAsString("Tag").c_str());
	}
	io::IAttributes* createUserData(scene::ISceneNode* node) override
	{
		// rfind() with position 0 can match at the very start only, which makes this a prefix
		// test. Other nodes get null and thereby no user data.
		if (std::string(node->getName()).rfind("tagged", 0) != 0)
			return nullptr;
		io::CAttributes* a = new io::CAttributes(Driver);
		a->addString("Tag", (std::string("for ") + node->getName()).c_str());
		// Returned with the reference from new, which the caller takes over.
		return a;
	}

	video::IVideoDriver* Driver;
	std::vector<std::string> Created;
	std::vector<std::string> Read;
};

// The file's text as 8-bit characters (the writer writes UTF-32).
std::string narrow(const std::vector<zov::u8>& bytes)
{
	// Skips the first four bytes, where a UTF-32 file has its byte order mark, then takes the
	// lowest byte of each little-endian unit. This is exact for characters below 256, which is
	// enough for the tags and names searched here. An incomplete unit at the end is ignored.
	std::string out;
	for (std::size_t i = 4; i + 3 < bytes.size(); i += 4)
		out += static_cast<char>(bytes[i]);
	return out;
}

std::size_t occurrences(const std::string& text, const std::string& what)
{
	// The search resumes one character after the last hit, so overlapping matches count too: "aa"
	// occurs twice in "aaa".
	std::size_t n = 0;
	for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
		++n;
	return n;
}

class SceneFileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new NodeDriver();
		fileSystem = new io::CFileSystem();
		smgr = new scene::CSceneManager(driver, fileSystem, nullptr);
		SpinFactory* factory = new SpinFactory();
		smgr->registerSceneNodeAnimatorFactory(factory);
		// The manager holds the factory from here on; this gives up the reference from new.
		factory->drop();
	}
	void TearDown() override
	{
		// The manager is built on the file system and the driver, so it goes first.
		smgr->drop();
		fileSystem->drop();
		driver->drop();
	}

	// A manager over the same services and mesh cache, with the spin factory.
	scene::ISceneManager* freshManager()
	{
		// With false the new manager starts without the nodes of this one, so what a test finds in
		// it was loaded or added there. The caller must drop it.
		scene::ISceneManager* other = smgr->createNewSceneManager(false);
		SpinFactory* factory = new SpinFactory();
		other->registerSceneNodeAnimatorFactory(factory);
		factory->drop();
		return other;
	}

	std::vector<zov::u8> save(scene::ISceneManager* manager, scene::ISceneUserDataSerializer* user = nullptr)
	{
		MemoryWriteFile* file = new MemoryWriteFile();
		// An ASSERT macro returns without a value and so cannot stand in a function that returns
		// one. After a failed save the test goes on with whatever was written.
		EXPECT_TRUE(manager->saveScene(file, user));
		// Copied before the drop, because the buffer belongs to the file object.
		std::vector<zov::u8> bytes = file->Bytes;
		file->drop();
		return bytes;
	}

	bool load(scene::ISceneManager* manager, const std::string& bytes,
	          scene::ISceneUserDataSerializer* user = nullptr)
	{
		MemoryReadFile* file = new MemoryReadFile("scene.xml", bytes);
		const bool ok = manager->loadScene(file, user);
		file->drop();
		return ok;
	}
	bool load(scene::ISceneManager* manager, const std::vector<zov::u8>& bytes,
	          scene::ISceneUserDataSerializer* user = nullptr)
	{
		// Built from iterators, not from a C string, so the many zero bytes of UTF-32 text are
		// kept.
		return load(manager, std::string(bytes.begin(), bytes.end()), user);
	}

	// A tree of every node kind that needs no font: a light, a group holding a
	// mesh node and an animated mesh node, a sky box and a camera.
	void buildScene()
	{
		// Gives seven nodes with the root. Four hang directly below it: lamp, tagged group, sky
		// and eye; crate and walker are children of the group. Tests rely on these counts and on
		// this order.
		smgr->getRootSceneNode()->setName("level one");
		smgr->setAmbientLight(video::SColorf(0.25f, 0.5f, 0.75f, 1.f));

		scene::ILightSceneNode* light =
		    smgr->addLightSceneNode(nullptr, vector3df(1, 2, 3), video::SColorf(1.f, 0.5f, 0.25f), 30.f, 11);
		light->setName("lamp");
		// Works on a copy of the light data, which takes effect through setLightData() below.
		video::SLight data = light->getLightData();
		data.Type = video::ELT_SPOT;
		data.OuterCone = 20.f;
		light->setLightData(data);

		scene::ISceneNode* group = smgr->addEmptySceneNode(nullptr, 12);
		group->setName("tagged group");
		group->setPosition(vector3df(0, 5, 0));
		group->setScale(vector3df(2, 2, 2));

		scene::SMesh* box = zov::test::makeMesh({video::EMT_SOLID, video::EMT_SOLID});
		scene::SAnimatedMesh* boxFile = new scene::SAnimatedMesh(box);
		// The cache entry gives the mesh a name by which a loaded node can find it again; the
		// first test checks that the crate ends up with this very mesh.
		smgr->getMeshCache()->addMesh("box.mesh", boxFile);
		boxFile->drop();
		scene::IMeshSceneNode* mesh = smgr->addMeshSceneNode(box, group, 13, vector3df(-4, 0, 0));
		// Dropped only now, as the mesh is still needed for the node after boxFile has been let
		// go.
		box->drop();
		mesh->setName("crate");
		// Only the second material is changed, so a loader that swapped the two or restored just
		// the first would be noticed.
		mesh->getMaterial(1)->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
		mesh->getMaterial(1)->setFlag(video::EMF_LIGHTING, false);
		// Two animators of one type with different speeds, so that their order can be checked
		// after loading.
		for (f32 speed : {1.5f, 2.5f})
		{
			SpinAnimator* spin = new SpinAnimator();
			spin->Speed = speed;
			mesh->addAnimator(spin);
			spin->drop();
		}

		// Eight frames, numbered 0 to 7, hence the end frame 7 expected after loading.
		scene::SAnimatedMesh* walker = zov::test::makeAnimatedMesh(8);
		smgr->getMeshCache()->addMesh("walker.mesh", walker);
		walker->drop();
		scene::IAnimatedMeshSceneNode* animated = smgr->addAnimatedMeshSceneNode(walker, group, 14);
		animated->setName("walker");
		animated->setLoopMode(false);
		animated->setAnimationSpeed(12.f);

		scene::ISceneNode* sky =
		    smgr->addSkyBoxSceneNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
		sky->setName("sky");
		smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -50), vector3df(0, 0, 0), 15)->setName("eye");
	}

	NodeDriver* driver = nullptr;
	io::IFileSystem* fileSystem = nullptr;
	scene::ISceneManager* smgr = nullptr;
};

// Lists a node's attributes as name and value strings in the order it writes them. Comparing two
// such lists therefore catches a changed value as well as a missing, extra or reordered attribute.
std::vector<std::pair<std::string, std::string>> attributesOf(const scene::ISceneNode* node,
                                                              video::IVideoDriver* driver)
{
	io::CAttributes* attr = new io::CAttributes(driver);
	node->serializeAttributes(attr);
	std::vector<std::pair<std::string, std::string>> out;
	for (u32 i = 0; i < attr->getAttributeCount(); ++i)
		out.emplace_back(attr->getAttributeName(static_cast<s32>(i)),
		                 attr->getAttributeAsString(static_cast<s32>(i)).c_str());
	// The strings in the result are copies, so they stay valid when the attribute object goes.
	attr->drop();
	return out;
}

// Same types, attributes and materials, child by child.
void expectSameTree(const scene::ISceneNode* a, const scene::ISceneNode* b, video::IVideoDriver* driver)
{
	// A failing ASSERT leaves this call only; the comparison goes on with the siblings in the
	// calling level.
	ASSERT_EQ(a->getType(), b->getType()) << a->getName();
	EXPECT_EQ(attributesOf(a, driver), attributesOf(b, driver)) << a->getName();
	// The casts give access to the materials through non-const pointers; the nodes are only read.
	scene::ISceneNode* ma = const_cast<scene::ISceneNode*>(a);
	scene::ISceneNode* mb = const_cast<scene::ISceneNode*>(b);
	// Must hold before the loop, which uses the count of the first node to index the materials of
	// both.
	ASSERT_EQ(ma->getMaterialCount(), mb->getMaterialCount()) << a->getName();
	for (u32 i = 0; i < ma->getMaterialCount(); ++i)
	{
		EXPECT_EQ(ma->getMaterial(i)->getMaterialType(), mb->getMaterial(i)->getMaterialType());
		EXPECT_EQ(ma->getMaterial(i)->getFlag(video::EMF_LIGHTING),
		          mb->getMaterial(i)->getFlag(video::EMF_LIGHTING));
	}
	// Compares how many animators there are, not their settings; the tests check the speed
	// themselves.
	EXPECT_EQ(a->getAnimators().getSize(), b->getAnimators().getSize()) << a->getName();
	// Equal counts are needed for the walk below, which tests only the first iterator against its
	// end.
	ASSERT_EQ(a->getChildren().getSize(), b->getChildren().getSize()) << a->getName();
	auto ia = a->getChildren().begin();
	auto ib = b->getChildren().begin();
	for (; ia != a->getChildren().end(); ++ia, ++ib)
		expectSameTree(*ia, *ib, driver);
}
} // namespace

TEST_F(SceneFileTest, ASavedSceneReadsBackToTheSameTree)
{
	buildScene();
	const std::vector<zov::u8> bytes = save(smgr);
	const std::string text = narrow(bytes);
	// The header's own bracket stands at index 0, so a search from index 1 finds the next tag.
	EXPECT_EQ(text.find("<zov_scene>"), text.find('<', 1)); // right after the XML header
	EXPECT_EQ(occurrences(text, "<node type=\"light\">"), 1u);
	EXPECT_EQ(occurrences(text, "<node type=\"animatedMesh\">"), 1u);
	EXPECT_EQ(occurrences(text, "<animators>"), 1u); // only the crate has animators
	EXPECT_EQ(occurrences(text, "name=\"Type\" value=\"spin\""), 2u);

	scene::ISceneManager* other = freshManager();
	ASSERT_TRUE(load(other, bytes));
	expectSameTree(smgr->getRootSceneNode(), other->getRootSceneNode(), driver);
	EXPECT_STREQ(other->getRootSceneNode()->getName(), "level one");
	EXPECT_EQ(other->getAmbientLight(), video::SColorf(0.25f, 0.5f, 0.75f, 1.f));

	// Spot-checks of what the attributes carried.
	auto* lamp = static_cast<scene::ILightSceneNode*>(other->getSceneNodeFromName("lamp"));
	ASSERT_NE(lamp, nullptr);
	EXPECT_EQ(lamp->getLightData().Type, video::ELT_SPOT);
	EXPECT_FLOAT_EQ(lamp->getLightData().OuterCone, 20.f);
	auto* crate = static_cast<scene::IMeshSceneNode*>(other->getSceneNodeFromName("crate"));
	ASSERT_NE(crate, nullptr);
	// The same pointer, not just an equal mesh: the loaded node took it from the shared cache.
	EXPECT_EQ(crate->getMesh(), smgr->getMeshCache()->getMeshByFilename("box.mesh")->getMesh(0));
	EXPECT_EQ(crate->getParent(), other->getSceneNodeFromName("tagged group"));
	EXPECT_EQ(crate->getMaterial(1)->getMaterialType(), video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	ASSERT_EQ(crate->getAnimators().getSize(), 2u);
	// The animator added first, with 1.5, must also come first after loading.
	EXPECT_FLOAT_EQ(static_cast<SpinAnimator*>(*crate->getAnimators().begin())->Speed, 1.5f);
	auto* walker = static_cast<scene::CAnimatedMeshSceneNode*>(other->getSceneNodeFromName("walker"));
	ASSERT_NE(walker, nullptr);
	EXPECT_FALSE(walker->getLoopMode());
	// Set as 12 frames per second: 12 / 1000 = 0.012 per millisecond.
	EXPECT_FLOAT_EQ(walker->getAnimationSpeedPerMs(), 0.012f);
	EXPECT_EQ(walker->getEndFrame(), 7);
	other->drop();
}

TEST_F(SceneFileTest, SavingAndLoadingByFileName)
{
	buildScene();
	zov::test::ScopedTempDir dir;
	const std::string path = (dir.path() / "level.zscene").string();
	EXPECT_TRUE(smgr->saveScene(path.c_str()));
	// The directory "missing" was never created, so the file cannot be opened for writing.
	EXPECT_FALSE(smgr->saveScene((dir.path() / "missing" / "x.zscene").string().c_str()));
	// The cast picks the overload that takes a file, since a bare nullptr would fit the file name
	// as well.
	EXPECT_FALSE(smgr->saveScene(static_cast<io::IWriteFile*>(nullptr)));

	scene::ISceneManager* other = freshManager();
	ASSERT_TRUE(other->loadScene(path.c_str()));
	expectSameTree(smgr->getRootSceneNode(), other->getRootSceneNode(), driver);
	other->drop();

	// Created after the successful save and load, so its entries come from the failing calls
	// below.
	zov::test::RecordingLogger logger;
	EXPECT_FALSE(smgr->loadScene((dir.path() / "none.zscene").string().c_str()));
	EXPECT_TRUE(logger.contains("Unable to open scene file", zov::ELL_ERROR));
	EXPECT_FALSE(smgr->loadScene(static_cast<io::IReadFile*>(nullptr)));
}

TEST_F(SceneFileTest, UserDataTravelsWithTheNodes)
{
	buildScene();
	TagSerializer writer(driver);
	const std::vector<zov::u8> bytes = save(smgr, &writer);
	// Of the seven names only "tagged group" starts with "tagged"; for the other nodes
	// createUserData() returns null and no element is written.
	EXPECT_EQ(occurrences(narrow(bytes), "<userData>"), 1u);

	scene::ISceneManager* other = freshManager();
	TagSerializer reader(driver);
	ASSERT_TRUE(load(other, bytes, &reader));
	EXPECT_EQ(reader.Read, (std::vector<std::string>{"tagged group=for tagged group"}));
	// Every node created, children before their parents, the root last.
	ASSERT_EQ(reader.Created.size(), 7u);
	// In full the order is lamp, crate, walker, tagged group, sky, eye, level one. The lamp has no
	// children and is the first child of the root, so it opens the list.
	EXPECT_EQ(reader.Created.front(), "lamp");
	EXPECT_EQ(reader.Created.back(), "level one");
	other->drop();
}

TEST_F(SceneFileTest, DebugObjectsAreNotWritten)
{
	scene::ISceneNode* helper = smgr->addEmptySceneNode();
	helper->setIsAnimated(scene::ESNAF_DEBUG_OBJECT, true);
	smgr->addEmptySceneNode(helper); // its subtree goes with it
	const std::string text = narrow(save(smgr));
	// These two hits show that the text was written and decoded, so the failed searches below mean
	// something.
	EXPECT_NE(text.find("<zov_scene>"), std::string::npos);
	EXPECT_NE(text.find("name=\"AmbientLight\""), std::string::npos);
	EXPECT_EQ(text.find("<node"), std::string::npos);
	EXPECT_EQ(text.find("<materials>"), std::string::npos);
}

TEST_F(SceneFileTest, UnknownTypesAreSkippedWithTheirSubtree)
{
	zov::test::RecordingLogger logger;
	// Set to true beforehand so that the last check can show that loading leaves the parameter as
	// it was. The next test does the same for the value false.
	smgr->getParameters()->setAttribute("COLLADA_CreateSceneInstances", true);
	const std::string text =
	    "<?xml version=\"1.0\"?>\n"
	    "<zov_scene>\n"
	    " <node type=\"noSuchType\">\n"
	    "  <attributes><string name=\"Name\" value=\"ghost\"/></attributes>\n"
	    "  <node type=\"empty\"><attributes><string name=\"Name\" value=\"ghost child\"/>"
	    "</attributes></node>\n"
	    " </node>\n"
	    " <strange/>\n"
	    " <node type=\"empty\"><attributes><string name=\"Name\" value=\"kept\"/>"
	    "</attributes></node>\n"
	    " <node type=\"light\"/>\n"
	    "</zov_scene>\n";
	ASSERT_TRUE(load(smgr, text));
	EXPECT_TRUE(logger.contains("Could not create scene node of unknown type", zov::ELL_INFORMATION));
	EXPECT_TRUE(logger.contains("Found unknown element in zov scene file", zov::ELL_INFORMATION));
	const auto& children = smgr->getRootSceneNode()->getChildren();
	// Only "kept" and the light remain: the ghost took its child with it, although that child has
	// a known type.
	ASSERT_EQ(children.getSize(), 2u);
	EXPECT_STREQ((*children.begin())->getName(), "kept");
	EXPECT_EQ(smgr->getSceneNodeFromName("ghost child"), nullptr);
	// A node element without any attributes is still created, with default values.
	EXPECT_NE(smgr->getSceneNodeFromType(scene::ESNT_LIGHT), nullptr);
	EXPECT_TRUE(smgr->getParameters()->getAttributeAsBool("COLLADA_CreateSceneInstances"));
}

TEST_F(SceneFileTest, AnotherRootElementCreatesNothing)
{
	// A well-formed file with a foreign root is not an error: loading reports success but adds no
	// nodes.
	ASSERT_TRUE(load(smgr, std::string("<level><node type=\"empty\"/></level>")));
	EXPECT_EQ(smgr->getRootSceneNode()->getChildren().getSize(), 0u);
	EXPECT_FALSE(smgr->getParameters()->getAttributeAsBool("COLLADA_CreateSceneInstances"));
}

TEST_F(SceneFileTest, MalformedFilesAreRejectedAndLeaveTheSceneAlone)
{
	buildScene();
	const std::vector<zov::u8> bytes = save(smgr);
	scene::ISceneManager* other = freshManager();
	scene::ISceneNode* existing = other->addEmptySceneNode(nullptr, 99);
	existing->setName("existing");
	other->getRootSceneNode()->setName("current");

	zov::test::RecordingLogger logger;
	// The size is divided by 8 before it is multiplied by 4, so the cut falls between two UTF-32
	// units: 1004 bytes give 125 * 4 = 500. What breaks is the XML, not a character. The last
	// entry states its length of 5, as its leading zero byte would otherwise end the string at
	// once.
	const std::vector<std::string> broken = {
	    std::string(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 8 * 4)), // cut in half
	    "", "not xml at all", "<zov_scene><node type=\"empty\"></zov_scene></node>",
	    std::string("\x00\x01\x02\xff\xfe", 5)};
	for (const std::string& file : broken)
	{
		// Without this the message logged for an earlier file would satisfy the check for the
		// present one.
		logger.entries.clear();
		EXPECT_FALSE(load(other, file)) << file.size();
		EXPECT_TRUE(logger.contains("Scene is not a valid XML file", zov::ELL_ERROR)) << file.size();
		// Stops the test before the next line would dereference the iterator of an empty list.
		ASSERT_EQ(other->getRootSceneNode()->getChildren().getSize(), 1u);
		EXPECT_EQ(*other->getRootSceneNode()->getChildren().begin(), existing);
		EXPECT_STREQ(other->getRootSceneNode()->getName(), "current");
	}

	// The whole file still loads, next to what was there.
	EXPECT_TRUE(load(other, bytes));
	// The existing node plus the four top-level nodes of buildScene(): 1 + 4 = 5.
	EXPECT_EQ(other->getRootSceneNode()->getChildren().getSize(), 5u);
	other->drop();
}

// Runs the round trip on a real device with the null driver instead of the fixture's NodeDriver,
// so the material attributes are written and read with that driver's own lists.
TEST(SceneFileDevice, TheNullDriversMaterialListsRoundTrip)
{
	zov::SZovCreationParameters p;
	p.DriverKind = video::EDK_NULL;
	zov::ZovDevice* device = zov::createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	scene::ISceneManager* smgr = device->getSceneManager();

	// Meshes are found again through the mesh cache.
	scene::SMesh* box = zov::test::makeMesh({video::EMT_SOLID});
	scene::SAnimatedMesh* file = new scene::SAnimatedMesh(box);
	smgr->getMeshCache()->addMesh("crate.mesh", file);
	file->drop();
	scene::IMeshSceneNode* mesh = smgr->addMeshSceneNode(box);
	box->drop();
	mesh->setName("crate");
	mesh->getMaterial(0)->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
	// expectSameTree() compares material type and lighting flag directly, so wireframe and
	// shininess get checks of their own at the end.
	mesh->getMaterial(0)->setFlag(video::EMF_WIREFRAME, true);
	mesh->getMaterial(0)->setShininess(12.f);
	smgr->addLightSceneNode(mesh)->setName("lamp");

	MemoryWriteFile* out = new MemoryWriteFile();
	ASSERT_TRUE(smgr->saveScene(out));
	const std::string bytes(out->Bytes.begin(), out->Bytes.end());
	out->drop();

	// Needs no spin factory, since this scene has no animators.
	scene::ISceneManager* other = smgr->createNewSceneManager(false);
	MemoryReadFile* in = new MemoryReadFile("scene.xml", bytes);
	ASSERT_TRUE(other->loadScene(in));
	in->drop();
	expectSameTree(smgr->getRootSceneNode(), other->getRootSceneNode(), smgr->getVideoDriver());
	scene::ISceneNode* crate = other->getSceneNodeFromName("crate");
	ASSERT_NE(crate, nullptr);
	EXPECT_EQ(crate->getMaterial(0)->getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	EXPECT_TRUE(crate->getMaterial(0)->getFlag(video::EMF_WIREFRAME));
	EXPECT_FLOAT_EQ(crate->getMaterial(0)->getShininess(), 12.f);
	EXPECT_NE(other->getSceneNodeFromName("lamp"), nullptr);
	other->drop();
	// Dropped last, because both managers use the device's driver.
	device->drop();
}
