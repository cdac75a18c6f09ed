// The stencil shadow volume node: created by the animated mesh node, built
// from the driver's lights, drawn through a recording driver.
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"
#include "scene/CShadowVolumeSceneNode.h"

#include <gtest/gtest.h>

#include <vector>

using zov::f32;
using zov::s32;
using zov::u16;
using zov::u32;
using zov::core::vector3df;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
// Keeps the volumes it is asked to draw and hands out the lights it holds.
class ShadowDriver : public zov::test::NodeDriver
{
public:
	struct VolumeDraw
	{
		std::vector<vector3df> Positions;
		bool DepthFail;
		zov::core::matrix4 World;
	};

	u32 getDynamicLightCount() const override { return static_cast<u32>(Lights.size()); }
	const video::SLight* getDynamicLight(u32 i) const override
	{
		return i < Lights.size() ? &Lights[i] : nullptr;
	}
	void drawStencilShadowVolume(const vector3df* positions, s32 count, bool zfail) override
	{
		NodeDriver::drawStencilShadowVolume(positions, count, zfail);
		Volumes.push_back(
		    {std::vector<vector3df>(positions, positions + count), zfail, Transforms[video::ETS_WORLD]});
	}

	std::vector<VolumeDraw> Volumes;
};

video::SLight light(const vector3df& position, f32 radius = 100.f, bool casts = true)
{
	video::SLight l;
	l.Position = position;
	l.Radius = radius;
	l.CastShadows = casts;
	return l;
}

// The quad of the node helpers turned over: both triangles face -y.
scene::SMesh* downQuad()
{
	scene::SMesh* mesh = zov::test::makeMesh({video::EMT_SOLID});
	auto* buffer = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	for (u32 i = 0; i < buffer->Indices.size(); i += 3)
		std::swap(buffer->Indices[i + 1], buffer->Indices[i + 2]);
	return mesh;
}

class ShadowVolumeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new ShadowDriver();
		driver->Stencil = true;
		fileSystem = new io::CFileSystem();
		smgr = new scene::CSceneManager(driver, fileSystem, nullptr);
		animated = zov::test::makeAnimatedMesh(1);
		node = smgr->addAnimatedMeshSceneNode(animated);
	}
	void TearDown() override
	{
		smgr->drop();
		animated->drop();
		fileSystem->drop();
		driver->drop();
	}

	// A shadow child of the animated node over the mesh.
	scene::CShadowVolumeSceneNode* shadowOf(const scene::IMesh* mesh, bool zfail = false, f32 infinity = 10.f)
	{
		return static_cast<scene::CShadowVolumeSceneNode*>(
		    node->addShadowVolumeSceneNode(mesh, -1, zfail, infinity));
	}

	ShadowDriver* driver = nullptr;
	io::IFileSystem* fileSystem = nullptr;
	scene::ISceneManager* smgr = nullptr;
	scene::SAnimatedMesh* animated = nullptr;
	scene::IAnimatedMeshSceneNode* node = nullptr;
};
} // namespace

TEST_F(ShadowVolumeTest, OnlyADriverWithAStencilBufferGetsOneShadowPerNode)
{
	driver->Stencil = false;
	EXPECT_EQ(node->addShadowVolumeSceneNode(), nullptr);
	EXPECT_TRUE(node->getChildren().empty());

	driver->Stencil = true;
	scene::ISceneNode* shadow = node->addShadowVolumeSceneNode();
	ASSERT_NE(shadow, nullptr);
	EXPECT_EQ(shadow->getType(), scene::ESNT_SHADOW_VOLUME);
	EXPECT_EQ(shadow->getParent(), node);
	EXPECT_EQ(shadow->getAutomaticCulling(), scene::EAC_OFF);
	EXPECT_EQ(shadow->getBoundingBox(), zov::core::aabbox3df(-1, -1, -1, 1, 1, 1));

	zov::test::RecordingLogger logger;
	EXPECT_EQ(node->addShadowVolumeSceneNode(), nullptr);
	EXPECT_TRUE(logger.contains("This node already has a shadow.", zov::ELL_WARNING));

	// Removing the child releases the node's hold: a new one can be added.
	node->removeChild(shadow);
	EXPECT_NE(node->addShadowVolumeSceneNode(), nullptr);
}

TEST_F(ShadowVolumeTest, QualifyingLightsGiveOneVolumeEachInLightOrder)
{
	scene::SMesh* mesh = downQuad();
	scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh);
	node->setPosition(vector3df(0, 10, 0));
	node->updateAbsolutePosition();
	driver->Lights = {
	    light({0, 15, 0}, 10.f),        // (0, 5, 0) in the quad's space
	    light({0, 15, 0}, 10.f, false), // casts no shadow
	    light({0, 40, 0}, 10.f),        // 30 away: farther than two radii
	    light({3, 13, 0}, 10.f),        // (3, 3, 0) in the quad's space
	};
	shadow->updateShadowVolumes();
	ASSERT_EQ(shadow->getVolumeCount(), 2);

	shadow->render(nullptr);
	ASSERT_EQ(driver->Volumes.size(), 2u);
	EXPECT_EQ(driver->Volumes[0].World, node->getAbsoluteTransformation());
	// The first edge (corner 0 to corner 1) and its copy pulled away from each light.
	const vector3df a(-1, 0, -1), b(1, 0, -1);
	const vector3df offsets[2] = {vector3df(0, 5, 0) * 10.f, vector3df(3, 3, 0) * 10.f};
	for (u32 v = 0; v < 2; ++v)
	{
		const std::vector<vector3df>& p = driver->Volumes[v].Positions;
		ASSERT_GE(p.size(), 6u);
		EXPECT_EQ(p[0], a);
		EXPECT_EQ(p[1], b);
		EXPECT_EQ(p[2], a - offsets[v]);
		EXPECT_EQ(p[3], b);
		EXPECT_EQ(p[4], b - offsets[v]);
		EXPECT_EQ(p[5], a - offsets[v]);
		EXPECT_FALSE(driver->Volumes[v].DepthFail);
	}

	// A light on the lit side: no triangle faces away from it.
	driver->Lights = {light({0, 0, 0}, 20.f)};
	shadow->updateShadowVolumes();
	ASSERT_EQ(shadow->getVolumeCount(), 1);
	EXPECT_EQ(shadow->getVolume(0).Count, 0);
	mesh->drop();
}

TEST_F(ShadowVolumeTest, CapacityDropsEdgesAndDepthFailAddsCapsFirst)
{
	scene::SMesh* mesh = downQuad();
	driver->Lights = {light({0, 2, 0})};
	const struct
	{
		bool zfail;
		s32 capPositions;
	} cases[] = {{false, 0}, {true, 12}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.zfail);
		scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh, c.zfail, 5.f);
		shadow->updateShadowVolumes();
		ASSERT_EQ(shadow->getVolumeCount(), 1);
		const scene::CShadowVolumeSceneNode::SShadowVolume& volume = shadow->getVolume(0);
		// Five positions per index: 30 for two triangles, so only five of
		// the six edges fit (four after the caps).
		EXPECT_EQ(volume.Capacity, 30);
		EXPECT_EQ(volume.Count, 30);
		const vector3df L(0, 10, 0);
		if (c.zfail)
		{
			// Front cap P0, P2, P1, then the back cap pulled away from the light.
			EXPECT_EQ(volume.Positions[0], vector3df(-1, 0, -1));
			EXPECT_EQ(volume.Positions[1], vector3df(1, 0, 1));
			EXPECT_EQ(volume.Positions[2], vector3df(1, 0, -1));
			EXPECT_EQ(volume.Positions[3], vector3df(-1, 0, -1) - L);
		}
		// The first edge quad follows the caps.
		EXPECT_EQ(volume.Positions[static_cast<std::size_t>(c.capPositions)], vector3df(-1, 0, -1));
		EXPECT_EQ(volume.Positions[static_cast<std::size_t>(c.capPositions) + 2], vector3df(-1, 0, -1) - L);
		node->removeChild(shadow);
	}
	mesh->drop();
}

TEST_F(ShadowVolumeTest, ALightAtTheOriginTestsFacesWithANudgeButDoesNotExtrude)
{
	scene::SMesh* mesh = downQuad();
	scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh);
	driver->Lights = {light({0, 0, 0})};
	shadow->updateShadowVolumes();
	ASSERT_EQ(shadow->getVolumeCount(), 1);
	const scene::CShadowVolumeSceneNode::SShadowVolume& volume = shadow->getVolume(0);
	ASSERT_GT(volume.Count, 0);
	EXPECT_EQ(volume.Positions[2], volume.Positions[0]);
	EXPECT_EQ(volume.Positions[4], volume.Positions[1]);
	mesh->drop();
}

TEST_F(ShadowVolumeTest, NoMeshOrNoLightsGiveNoVolumes)
{
	scene::SMesh* mesh = downQuad();
	scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh);
	shadow->updateShadowVolumes();
	EXPECT_EQ(shadow->getVolumeCount(), 0);

	driver->Lights = {light({0, 2, 0})};
	shadow->updateShadowVolumes();
	EXPECT_EQ(shadow->getVolumeCount(), 1);
	shadow->setShadowMesh(nullptr);
	EXPECT_EQ(mesh->getReferenceCount(), 1);
	shadow->updateShadowVolumes();
	EXPECT_EQ(shadow->getVolumeCount(), 0);
	shadow->render(nullptr);
	EXPECT_TRUE(driver->Volumes.empty());
	mesh->drop();
}

TEST_F(ShadowVolumeTest, BuffersWithIndicesPastTheirVerticesCastNothing)
{
	scene::SMesh* mesh = downQuad();
	auto* bad = zov::test::makeQuadBuffer();
	bad->Indices[1] = 4; // one past its four vertices
	mesh->addMeshBuffer(bad);
	bad->drop();
	scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh, false, 1.f);
	driver->Lights = {light({0, 2, 0})};

	zov::test::RecordingLogger logger;
	shadow->updateShadowVolumes();
	shadow->updateShadowVolumes();
	EXPECT_EQ(logger.count(zov::ELL_WARNING), 1u);
	ASSERT_EQ(shadow->getVolumeCount(), 1);
	// The good buffer still casts: all its positions lie on the quad.
	const scene::CShadowVolumeSceneNode::SShadowVolume& volume = shadow->getVolume(0);
	EXPECT_GT(volume.Count, 0);
	for (s32 i = 0; i < volume.Count; ++i)
		EXPECT_LE(volume.Positions[static_cast<std::size_t>(i)].getLength(), 2.5f) << i;
	mesh->drop();
}

TEST_F(ShadowVolumeTest, PositionsPastSixteenBitsKeepTheirOwnIndices)
{
	// A first buffer of 65535 far-away points without triangles, then the quad:
	// its indices in the combined list pass 65535.
	scene::SMesh* mesh = new scene::SMesh();
	auto* far = new scene::SMeshBuffer();
	far->Vertices.set_used(65535);
	for (u32 i = 0; i < 65535; ++i)
		far->Vertices[i].Pos.set(500, 500, 500);
	mesh->addMeshBuffer(far);
	far->drop();
	scene::SMesh* quad = downQuad();
	mesh->addMeshBuffer(quad->getMeshBuffer(0));
	quad->drop();

	scene::CShadowVolumeSceneNode* shadow = shadowOf(mesh, true, 1.f);
	driver->Lights = {light({0, 2, 0})};
	shadow->updateShadowVolumes();
	ASSERT_EQ(shadow->getVolumeCount(), 1);
	const scene::CShadowVolumeSceneNode::SShadowVolume& volume = shadow->getVolume(0);
	EXPECT_EQ(volume.Count, 30);
	for (s32 i = 0; i < volume.Count; ++i)
		EXPECT_LE(volume.Positions[static_cast<std::size_t>(i)].getLength(), 3.f) << i;
	mesh->drop();
}

TEST_F(ShadowVolumeTest, TheAnimatedNodeRebuildsItsShadowAndTheShadowPassDrawsIt)
{
	scene::SMesh* mesh = downQuad();
	node->addShadowVolumeSceneNode(mesh, -1, true, 10.f);
	node->setPosition(vector3df(0, 3, 0));
	smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -20), vector3df(0, 0, 0));
	smgr->addLightSceneNode(nullptr, vector3df(0, 5, 0), video::SColorf(1, 1, 1), 50.f);
	zov::test::addRenderers(driver, 27, {});

	smgr->getRootSceneNode()->OnAnimate(0);
	smgr->drawAll();
	ASSERT_EQ(driver->Volumes.size(), 1u);
	EXPECT_TRUE(driver->Volumes[0].DepthFail);
	EXPECT_EQ(driver->Volumes[0].World.getTranslation(), vector3df(0, 3, 0));
	EXPECT_EQ(driver->count("drawStencilShadow"), 1u);
	mesh->drop();
}
