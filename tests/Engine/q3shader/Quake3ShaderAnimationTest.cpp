// Shader stage animation: texture matrices from "tcmod" lines, vertex
// deformation, vertex colours, texture coordinate sources, animated maps and
// camera-facing sprites.
#include "ShaderFixtures.h"
#include "io/CFileSystem.h"
#include "scene/CQuake3ShaderSceneNode.h"
#include "scene/CSceneManager.h"
#include "scene/ICameraSceneNode.h"
#include "scene/SModifierFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zov;
using test::ShaderLines;
using test::TestShader;

namespace
{
class Quake3ShaderAnimationTest : public ::testing::Test
{
protected:
	~Quake3ShaderAnimationTest() override
	{
		smgr->drop();
		driver->drop();
		fs->drop();
		buffer->drop();
	}

	// Stage 2 of a fresh node built from these lines, animated at `seconds`.
	scene::CQuake3ShaderSceneNode* animated(const ShaderLines& stage, f32 seconds, core::matrix4& m)
	{
		Shaders.emplace_back(test::oneStage(stage));
		auto* node = static_cast<scene::CQuake3ShaderSceneNode*>(
		    smgr->addQuake3SceneNode(buffer, Shaders.back()->get()));
		node->OnAnimate(static_cast<u32>(std::lround(seconds * 1000.f)));
		m.makeIdentity();
		node->animate(2, m);
		return node;
	}
	const video::S3DVertex& vertex(scene::CQuake3ShaderSceneNode* node, u32 i)
	{
		return node->getDrawBuffer()->Vertices[i];
	}

	io::CFileSystem* fs = new io::CFileSystem();
	test::MaterialRecordingDriver* driver = new test::MaterialRecordingDriver();
	scene::ISceneManager* smgr = new scene::CSceneManager(driver, fs, nullptr);
	scene::CMeshBuffer<video::S3DVertex2TCoords>* buffer = test::levelBuffer(1, 2);
	std::vector<std::unique_ptr<TestShader>> Shaders;
};
} // namespace

TEST(Quake3Wave, FormsOverOnePeriod)
{
	struct Case
	{
		s32 form;
		f32 x;
		f32 want;
	} cases[] = {{0, 0.25f, 1.f},  {1, 0.5f, -1.f},   {2, 0.25f, 1.f},   {2, 0.75f, -1.f}, {3, 0.25f, -0.5f},
	             {3, 0.75f, 0.5f}, {4, 0.25f, 0.25f}, {5, 0.25f, 0.75f}, {9, 0.25f, 0.f}};
	for (const Case& c : cases)
	{
		scene::quake3::SModifierFunction f;
		f.WaveForm = c.form;
		f.Base = 1.f;
		f.Amplitude = 2.f;
		// Phase and frequency: (t + 0.5) × 1, shifted back by a whole period.
		f.Phase = 0.5f;
		EXPECT_NEAR(f.evaluate(c.x + 0.5f), 1.f + 2.f * c.want, 1e-5f) << c.form << " " << c.x;
	}
}

TEST_F(Quake3ShaderAnimationTest, TcmodLinesBuildTheTextureMatrix)
{
	core::matrix4 m;
	animated({{"tcmod", "scroll 0.5 0"}}, 2.f, m);
	EXPECT_FLOAT_EQ(m[8], 1.f);
	EXPECT_FLOAT_EQ(m[9], 0.f);
	EXPECT_FALSE(m.getDefinitelyIdentityMatrix());

	animated({{"tcmod", "scroll 0 0"}, {"tcmod", "scale 1 1"}, {"tcmod", "rotate 0"}}, 3.f, m);
	EXPECT_TRUE(m.getDefinitelyIdentityMatrix());

	animated({{"tcmod", "rotate 90"}}, 1.f, m);
	EXPECT_NEAR(m[0], 0.f, 1e-6f);
	EXPECT_FLOAT_EQ(m[1], 1.f);
	EXPECT_NEAR(m[8], 1.f, 1e-6f);
	EXPECT_NEAR(m[9], 0.f, 1e-6f);

	// The second line's matrix multiplies what the first left.
	animated({{"tcmod", "scale 2 3"}, {"tcmod", "scroll 1 0.5"}}, 1.f, m);
	EXPECT_FLOAT_EQ(m[0], 2.f);
	EXPECT_FLOAT_EQ(m[5], 3.f);
	EXPECT_FLOAT_EQ(m[8], 2.f);
	EXPECT_FLOAT_EQ(m[9], 1.5f);

	// Stretch by a constant wave of 2: half size about the centre.
	animated({{"tcmod", "stretch sin 2 0 0 1"}}, 0.3f, m);
	EXPECT_FLOAT_EQ(m[0], 0.5f);
	EXPECT_FLOAT_EQ(m[8], 0.25f);

	// Matrix words on other lines never reach the stage.
	animated({{"rgbgen", "scroll 1 1"}, {"tcmod", "turb sin 0 1 0 1"}}, 1.f, m);
	EXPECT_TRUE(m.getDefinitelyIdentityMatrix());
}

TEST_F(Quake3ShaderAnimationTest, VertexLinesDeformAndColour)
{
	core::matrix4 m;
	const f32 t = 0.3f;
	scene::CQuake3ShaderSceneNode* node = animated({{"deformvertexes", "wave 100 sin 0 2 0 1"}}, t, m);
	for (u32 i = 0; i < 4; ++i)
	{
		const video::S3DVertex2TCoords& src = buffer->Vertices[i];
		// Source positions are relative to the node, which sits at the buffer's centre.
		const core::vector3df p = src.Pos - node->getPosition();
		f32 x = t + (p.X + p.Y + p.Z) / 100.f;
		x -= std::floor(x);
		const f32 want = 2.f * static_cast<f32>(std::sin(x * 2.0 * M_PI));
		EXPECT_NEAR(vertex(node, i).Pos.Z, -want, 1e-4f) << i;
		EXPECT_NEAR(vertex(node, i).Pos.X, p.X, 1e-5f) << i;
	}

	node = animated({{"rgbgen", "wave square 0 1 0 1"}}, 0.25f, m);
	EXPECT_EQ(vertex(node, 0).Color, video::SColor(255, 255, 255, 255));
	node = animated({{"rgbgen", "wave square 0 1 0 1"}}, 0.75f, m);
	EXPECT_EQ(vertex(node, 0).Color, video::SColor(0, 0, 0, 0));
	node = animated({{"rgbgen", "wave sin 0 1.0e30 0 1"}}, 0.25f, m);
	EXPECT_EQ(vertex(node, 0).Color, video::SColor(255, 255, 255, 255));

	node = animated({{"rgbgen", "vertex"}}, 0.f, m);
	EXPECT_EQ(vertex(node, 0).Color, video::SColor(128, 255, 0, 0));
	node = animated({{"rgbgen", "vertex"}, {"rgbgen", "identity"}}, 0.f, m);
	EXPECT_EQ(vertex(node, 0).Color, video::SColor(0xFFFFFFFF));

	// Bulge 1 3 10 at 0.125 s: base 1 + 3 × sin(2π × frac(0.125 × 10 × 0.1 × 10)) = 4
	// for the vertex at u = 0, 1 + 3 × sin(2π × frac(1.25 + 10)) = 4 at u = 1 too.
	node = animated({{"deformvertexes", "bulge 1 3 10"}}, 0.125f, m);
	EXPECT_NEAR(vertex(node, 0).Pos.Z, -4.f, 1e-4f);
	EXPECT_NEAR(vertex(node, 1).Pos.Z, -4.f, 1e-4f);
}

TEST_F(Quake3ShaderAnimationTest, TexCoordSourcesLastLineWins)
{
	struct Case
	{
		ShaderLines lines;
		bool lightmap;
	} cases[] = {
	    {{}, false},
	    {{{"tcgen", "lightmap"}}, true},
	    {{{"map", "$lightmap"}}, true},
	    {{{"tcgen", "environment"}, {"tcgen", "texture"}}, false},
	    {{{"tcgen", "lightmap"}, {"tcgen", "texture"}}, false},
	};
	core::matrix4 m;
	for (const Case& c : cases)
	{
		scene::CQuake3ShaderSceneNode* node = animated(c.lines, 1.f, m);
		for (u32 i = 0; i < 4; ++i)
			EXPECT_EQ(vertex(node, i).TCoords,
			          c.lightmap ? buffer->Vertices[i].TCoords2 : buffer->Vertices[i].TCoords)
			    << c.lines.size();
	}

	// Environment coordinates come from the active camera and stay in 0 … 1.
	smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -10), core::vector3df(0, 0, 0));
	smgr->getActiveCamera()->OnRegisterSceneNode();
	scene::CQuake3ShaderSceneNode* node = animated({{"tcgen", "environment"}}, 1.f, m);
	for (u32 i = 0; i < 4; ++i)
	{
		EXPECT_GE(vertex(node, i).TCoords.X, 0.f);
		EXPECT_LE(vertex(node, i).TCoords.X, 1.f);
		EXPECT_GE(vertex(node, i).TCoords.Y, 0.f);
		EXPECT_LE(vertex(node, i).TCoords.Y, 1.f);
	}
}

TEST_F(Quake3ShaderAnimationTest, AnimatedMapsPickTheirFrame)
{
	struct Case
	{
		const char* animmap;
		f32 seconds;
		f32 rate;
		u32 textures;
		u32 frame;
	} cases[] = {
	    {"2 a b c", 1.2f, 2.f, 3, 2},
	    {"2 a b c", 1.6f, 2.f, 3, 0},
	    {"0 a b", 1000.f, 0.0001f, 2, 0},
	    // A rate with no names, and rates whose frame number leaves the integer range.
	    {"5", 3.f, 5.f, 1, 0},
	    {"1.0e30 a b c", 5000.f, 1e30f, 3, 2},
	    {"1.0e99 a b c", 7.f, INFINITY, 3, 0},
	};
	for (const Case& c : cases)
	{
		core::matrix4 m;
		scene::CQuake3ShaderSceneNode* node = animated({{"animmap", c.animmap}}, c.seconds, m);
		const auto& stage = node->getStageTextures()[2];
		EXPECT_FLOAT_EQ(stage.FrameRate, c.rate) << c.animmap;
		ASSERT_EQ(stage.Textures.size(), c.textures) << c.animmap;
		EXPECT_LT(stage.FrameIndex, c.textures) << c.animmap;
		if (c.rate < 1e20f)
		{
			EXPECT_EQ(stage.FrameIndex, c.frame) << c.animmap;
		}
	}

	// "clampmap" clamps; "map" wins over "animmap" in one stage.
	core::matrix4 m;
	scene::CQuake3ShaderSceneNode* node = animated({{"clampmap", "a"}}, 0.f, m);
	EXPECT_EQ(node->getStageTextures()[2].AddressMode, 1u);
	node = animated({{"animmap", "2 a b"}, {"map", "c"}}, 0.f, m);
	EXPECT_EQ(node->getStageTextures()[2].FrameRate, 0.f);
	EXPECT_EQ(node->getStageTextures()[2].Textures.size(), 1u);
}

TEST_F(Quake3ShaderAnimationTest, AutospriteTurnsWholeQuadsToTheCamera)
{
	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNode(nullptr, core::vector3df(-10, 0, 0), core::vector3df(0, 0, 0));
	camera->OnRegisterSceneNode();
	for (const char* word : {"autosprite", "autosprite2"})
	{
		core::matrix4 m;
		scene::CQuake3ShaderSceneNode* node = animated({{"deformvertexes", word}}, 0.f, m);
		// Looking along +x the camera's right axis is −z: the quad, 2 high and
		// flat in z, collapses onto its vertical centre line facing the camera.
		const core::vector3df centre = core::vector3df(1, 1, 0) - node->getPosition();
		for (u32 i = 0; i < 4; ++i)
		{
			EXPECT_NEAR(vertex(node, i).Pos.X, centre.X, 1e-4f) << word << i;
			EXPECT_NEAR(std::fabs(vertex(node, i).Pos.Y - centre.Y), 1.f, 1e-4f) << word << i;
			EXPECT_NEAR(vertex(node, i).Normal.X, -1.f, 1e-4f) << word << i;
		}
		// The two loose vertices after the last whole quad stay where they were.
		EXPECT_TRUE(vertex(node, 4).Pos.equals(buffer->Vertices[4].Pos - node->getPosition()));
		EXPECT_EQ(vertex(node, 5).Normal, core::vector3df(0, 0, -1));
	}
}
