// The level scenery node: loading the layer geometry file, choosing the
// screen block under the camera, and drawing layer groups with the level's
// actors between them.
#include "3D/VKLevelSceneNode.h"
#include "3D/TextureCache.h"
#include "FakeTexture.h"
#include "Game/LevelData/LayerGeometryWriter.h"
#include "Game/Root.h"
#include "LayerTestDriver.h"
#include "ScopedTempDir.h"
#include "TestDevice.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace zov;

namespace
{
// Hands out fake textures for the names it knows.
class TextureDriver : public quill::test::LayerTestDriver
{
public:
	~TextureDriver() override
	{
		// The map made each texture with one reference, which is given back here; getTexture hands
		// out plain pointers and adds none.
		for (auto& [name, texture] : Textures)
			texture->drop();
	}
	video::ITexture* getTexture(const c8* name) override
	{
		// Recorded before the lookup, so names that aren't found are listed too.
		Requested.push_back(name);
		const auto it = Textures.find(name);
		return it == Textures.end() ? nullptr : it->second;
	}
	std::map<std::string, test::FakeTexture*> Textures{{"dirt.png", new test::FakeTexture("dirt.png")},
	                                                   {"sky.png", new test::FakeTexture("sky.png")}};
	std::vector<std::string> Requested;
};

// Plays the level's part: it supplies the camera centre that selects the block and logs each call
// the node makes between layer groups.
class RecordingLevel : public ILevelLayerHost
{
public:
	core::vector2df GetLayerCameraCenter() const override { return Centre; }
	void RenderLayer(int group, bool last) override { Calls.emplace_back(group, last); }

	core::vector2df Centre{100, 100};
	std::vector<std::pair<int, bool>> Calls;
};

// Builds a layer whose blocks[i] lists the quads to draw while screen block i is current; texture
// is an index into the geometry's textureNames.
LayerGeometry::Layer Layer(int32_t texture, uint8_t group, std::vector<std::vector<uint16_t>> blocks,
                           int quads = 1)
{
	LayerGeometry::Layer layer;
	layer.texture = texture;
	layer.group = group;
	for (int q = 0; q < quads; ++q)
	{
		// Quads are 50 wide and start 100 apart, so quad 0 begins at x = 10 and quad 1 at 110, and
		// the first x of a drawn quad identifies it.
		const float x = 10.f + 100.f * q;
		for (auto [vx, vy, u, v] : {std::tuple{x, 10.f, 0.f, 0.f}, std::tuple{x + 50, 10.f, 1.f, 0.f},
		                            std::tuple{x + 50, 60.f, 1.f, 1.f}, std::tuple{x, 60.f, 0.f, 1.f}})
			layer.vertices.push_back({vx, vy, 7.f, u, v});
	}
	layer.blocks = std::move(blocks);
	return layer;
}

// Blocks of 480 x 320 at (0, 0), two across and one down.
LayerGeometry Grid(std::vector<LayerGeometry::Layer> layers)
{
	LayerGeometry g;
	// The capital D is deliberate: the loading test expects the name to be asked for in lower
	// case.
	g.textureNames = {"Dirt.png", "sky.png"};
	g.layers = std::move(layers);
	// The extent has to agree with the grid: 2 * 480 = 960 across and 1 * 320 = 320 down.
	g.extent = {0, 0, 960, 320};
	g.blocksAcross = 2;
	g.blocksDown = 1;
	g.blockWidth = 480;
	g.blockHeight = 320;
	return g;
}

class VKLevelSceneNodeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		device = test::createTestDevice(video::EDK_NULL, core::dimension2d<s32>(480, 320));
		ASSERT_NE(device, nullptr);
		driver = new TextureDriver();
		// The scene manager takes its files from the null device but draws through the recording
		// driver.
		smgr = new scene::CSceneManager(driver, device->getFileSystem(), nullptr);
		Root::GetSingletonPtr()->SetDevice(device);
		// Textures are looked up through the driver held in Root, so it must be set before a test
		// loads a level.
		Root::GetSingletonPtr()->SetVideoDriver(driver);
		node = new VKLevelSceneNode(smgr->getRootSceneNode(), smgr, 7, &level);
		node->drop();
	}
	void TearDown() override
	{
		// The singletons go first, while the driver and device they refer to still exist.
		TextureCache::DeleteSingleton();
		Root::DeleteSingleton();
		smgr->drop();
		driver->drop();
		device->drop();
	}

	// Goes through a real file, since LoadLevelData takes a path. The string is built from a
	// range, which keeps zero bytes in the encoded data.
	bool Load(const LayerGeometry& g)
	{
		const std::vector<unsigned char> bytes = LayerGeometryWriter::Encode(g);
		const auto path = dir.write("level.bg", std::string(bytes.begin(), bytes.end()));
		return node->LoadLevelData(path.c_str());
	}

	test::ScopedTempDir dir;
	ZovDevice* device = nullptr;
	TextureDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	RecordingLevel level;
	VKLevelSceneNode* node = nullptr;
};
} // namespace

TEST_F(VKLevelSceneNodeTest, BlockUnderAPointTruncatesTowardZero)
{
	ASSERT_TRUE(Load(Grid({Layer(0, 0, {{0}, {}})})));
	const struct
	{
		float x, y;
		// -1 means off the grid. -100 / 480 truncates to column 0, while -500 / 480 truncates to
		// -1 and is rejected; 960 / 480 = 2 is past the last column. NaN and 1e30 must be rejected
		// too, as neither fits an integer.
		int block;
	} cases[] = {
	    {-100, 10, 0}, {-500, 10, -1}, {480, 0, 1},   {959, 319, 1}, {960, 10, -1},
	    {10, -100, 0}, {10, -400, -1}, {10, 320, -1}, {NAN, 10, -1}, {1e30f, 10, -1},
	};
	for (const auto& c : cases)
		EXPECT_EQ(node->GetScreenBlockIndex(c.x, c.y), c.block) << c.x << ", " << c.y;
}

TEST_F(VKLevelSceneNodeTest, GroupsCallTheLevelBetweenThemAndHiddenGroupsStillCallIt)
{
	// Five layers in three groups, numbered 0, 0, 1, 1 and 2, so the level must be called three
	// times and not once per layer.
	ASSERT_TRUE(Load(Grid({Layer(0, 0, {{0}, {}}), Layer(1, 0, {{0}, {}}), Layer(0, 1, {{0}, {}}),
	                       Layer(0, 1, {{0}, {}}), Layer(1, 2, {{0}, {}})})));
	node->render(nullptr);
	EXPECT_EQ(level.Calls, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}));
	EXPECT_EQ(driver->Draws.size(), 5u);

	// Both recorders keep adding, so they are emptied before the second frame is counted.
	level.Calls.clear();
	driver->Draws.clear();
	node->SetLayerViewStatus(1, false);
	node->SetLayerViewStatus(3, false);
	EXPECT_FALSE(node->GetLayerViewStatus(1));
	EXPECT_FALSE(node->GetLayerViewStatus(3));
	node->render(nullptr);
	EXPECT_EQ(level.Calls, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}));
	// Hiding takes away two of the five draws, while the calls to the level stay the same, so its
	// actors keep their place between the groups.
	EXPECT_EQ(driver->Draws.size(), 3u);
}

TEST_F(VKLevelSceneNodeTest, DrawsTheQuadsOfTheBlockUnderTheCameraAndKeepsThemOffTheGrid)
{
	// Layer 0: quad 0 in block 0, quads 1 and 0 in block 1.
	ASSERT_TRUE(Load(Grid({Layer(1, 0, {{0}, {1, 0}}, 2)})));
	// -1000 / 480 truncates to -2, which is off the grid, and no earlier block has been chosen to
	// fall back on.
	level.Centre = {-1000, 10};
	node->render(nullptr);
	EXPECT_TRUE(driver->Draws.empty()) << "nothing before the first block inside the grid";

	level.Centre = {100, 10};
	node->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 1u);
	const auto& first = driver->Draws[0];
	EXPECT_EQ(first.vertexCount, 4u);
	EXPECT_EQ(first.primitiveCount, 2u);
	EXPECT_EQ(first.type, scene::EPT_TRIANGLES);
	EXPECT_TRUE(first.transparentZWrite);
	// The third corner of quad 0 is (10 + 50, 60). The z of 7 stored in the file isn't used:
	// vertices are drawn at z = 0.
	EXPECT_EQ(first.vertices[2].Pos, core::vector3df(60, 60, 0));
	EXPECT_EQ(first.vertices[1].TCoords, core::vector2df(1, 0));
	EXPECT_EQ(first.material.getTexture(0), driver->Textures["sky.png"]);
	// Type 27 is the first of the game's own renderers, the one for vertex alpha.
	EXPECT_EQ(first.material.getMaterialType(), 27);
	EXPECT_FALSE(first.material.getFlag(video::EMF_ZBUFFER));

	// 500 / 480 truncates to block 1, whose two quads go out in one draw of 8 vertices.
	level.Centre = {500, 10};
	node->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 2u);
	EXPECT_EQ(driver->Draws[1].vertexCount, 8u);
	// The block lists quad 1 before quad 0, and the draw keeps that order: first x = 110, then x =
	// 10.
	EXPECT_EQ(driver->Draws[1].vertices[0].Pos.X, 110);
	EXPECT_EQ(driver->Draws[1].vertices[4].Pos.X, 10);

	// Off the grid the last block stays.
	level.Centre = {5000, 10};
	node->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 3u);
	// The node remembers the last block inside the grid, so the scenery doesn't vanish when the
	// camera leaves it.
	EXPECT_EQ(node->GetCurrentBlock(), 1);
	EXPECT_EQ(driver->Draws[2].vertexCount, 8u);
}

TEST_F(VKLevelSceneNodeTest, LoadingLooksUpTexturesAndFailsCleanly)
{
	// "Dirt.png" is asked for as "dirt.png"; the textures sample nearest and clamp.
	ASSERT_TRUE(Load(Grid({Layer(0, 0, {{0}, {}}), Layer(1, 0, {{}, {}}, 0)})));
	EXPECT_EQ(driver->Requested, (std::vector<std::string>{"dirt.png", "sky.png"}));
	EXPECT_EQ(driver->Textures["dirt.png"]->getMinFilter(), 0);
	EXPECT_EQ(driver->Textures["dirt.png"]->getWrapT(), video::ETC_CLAMP);
	EXPECT_EQ(node->getMaterialCount(), 2u);
	// A layer without quads still gets a material, which keeps material numbers in step with layer
	// numbers, but no texture is put in it.
	EXPECT_EQ(node->getMaterial(1)->getTexture(0), nullptr);

	// A null or empty path counts as success with nothing to load; a path that names no file is a
	// failure.
	EXPECT_TRUE(node->LoadLevelData(nullptr));
	EXPECT_TRUE(node->LoadLevelData(""));
	EXPECT_FALSE(node->LoadLevelData((dir.path() / "missing.bg").c_str()));

	LayerGeometry unknownTexture = Grid({Layer(0, 0, {{0}, {}})});
	// The driver has no texture of this name and returns null, which must fail the whole load.
	unknownTexture.textureNames[0] = "stone.png";
	EXPECT_FALSE(Load(unknownTexture));
	// The failed load also removes the layers and materials of the level loaded before it.
	EXPECT_EQ(node->getMaterialCount(), 0u);
	EXPECT_EQ(node->GetLayerCount(), 0);
	// Rendering after a failed load has no groups to go through, so the level isn't called at all.
	node->render(nullptr);
	EXPECT_TRUE(level.Calls.empty());

	// The file exists but holds just two bytes, so this failure comes from decoding and not from
	// opening it.
	const auto path = dir.write("broken.bg", "\x01\x02");
	EXPECT_FALSE(node->LoadLevelData(path.c_str()));
}
