// The conveyor belt's mesh: quad layout, strip and roller geometry, the
// outline the actors read, mirroring by setPosition, and the texture that
// scrolls with the frame clock or shows the animation's frame.
#include "3D/CConveyBeltSceneNode.h"
#include "BankFixture.h"
#include "Common/UniqueTimer.h"
#include "LayerTestDriver.h"
#include "Utility/AnimObject2D.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;
using quill::test::LayerTestDriver;

namespace
{
// Two slices of 32 on a belt 870 wide, inclined 0.2, with rollers of two slices and radius 20.
BeltProperty_t SmallBelt()
{
	BeltProperty_t p;
	p.sliceNum = 2;
	p.cylinderSlice = 2;
	p.cylinderRadius = 20.f;
	p.beltWidth = 870.f;
	p.sliceHeight = 32.f;
	// Incline is the sideways shift in x per unit of length along the belt, so one slice of 32
	// shifts by 6.4.
	p.leftIncline = p.rightIncline = 0.2f;
	return p;
}

class ConveyBeltTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new LayerTestDriver();
		smgr = new scene::CSceneManager(driver, nullptr, nullptr);
		// Sets a frame time of 16 ms, the step by which each render scrolls the texture.
		clock.Tick(16);
	}
	void TearDown() override
	{
		// The manager was built on the driver, so it is released first.
		smgr->drop();
		driver->drop();
	}
	CConveyBeltSceneNode* Make(const BeltProperty_t& p = SmallBelt())
	{
		auto* node = new CConveyBeltSceneNode(smgr->getRootSceneNode(), smgr, 1, &clock, p, 0, 0, 0);
		// Gives up the creator's reference. The root node keeps the belt alive, so the returned
		// pointer is good until TearDown drops the manager.
		node->drop();
		return node;
	}
	static const video::S3DVertex& V(const CConveyBeltSceneNode* n, u32 i)
	{
		return static_cast<const video::S3DVertex*>(n->GetMeshBuffer()->getVertices())[i];
	}

	LayerTestDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	UniqueTimer clock{nullptr};
};

void ExpectPos(const video::S3DVertex& v, float x, float y, float z)
{
	EXPECT_NEAR(v.Pos.X, x, 1e-3f);
	EXPECT_NEAR(v.Pos.Y, y, 1e-3f);
	EXPECT_NEAR(v.Pos.Z, z, 1e-3f);
}
} // namespace

TEST_F(ConveyBeltTest, QuadsStripRollersAndOutline)
{
	CConveyBeltSceneNode* belt = Make();
	const scene::SMeshBuffer* mb = belt->GetMeshBuffer();
	// Two strip quads and two for each roller make 6 quads, with 4 vertices and 6 indices apiece.
	ASSERT_EQ(mb->getVertexCount(), 24u);
	ASSERT_EQ(mb->getIndexCount(), 36u);
	const u16* idx = mb->getIndices();
	for (u16 q = 0; q < 6; ++q)
	{
		// Quad q owns vertices 4q to 4q + 3 and splits along its 0-2 diagonal; quad 1 gives 4, 6,
		// 5 and 4, 7, 6.
		const u16 want[6] = {u16(4 * q), u16(4 * q + 2), u16(4 * q + 1),
		                     u16(4 * q), u16(4 * q + 3), u16(4 * q + 2)};
		for (int k = 0; k < 6; ++k)
			EXPECT_EQ(idx[6 * q + k], want[k]) << q;
	}
	// Everything is lowered by N * S + 2R = 104.
	ExpectPos(V(belt, 0), 870.f, -104.f, 0.f);
	// One slice up: y = -104 + 32 = -72, and x moves by 32 * 0.2 = 6.4.
	ExpectPos(V(belt, 1), 870.f + 32.f * 0.2f, -72.f, 0.f);
	ExpectPos(V(belt, 2), 32.f * 0.2f, -72.f, 0.f);
	ExpectPos(V(belt, 3), 0.f, -104.f, 0.f);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.X, 1.f);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.Y, 1.f);
	EXPECT_FLOAT_EQ(V(belt, 3).TCoords.X, 0.f);
	// The bottom roller's last vertex lies 2R deep under the strip's end.
	const float pi = std::acos(-1.f);
	// Quads 2 and 3 form this roller. Its half turn is pi * 20 = 62.8 long, and x keeps leaning
	// over that arc as if it were laid flat, while y is back at the strip's end, -104 + 64 = -40.
	ExpectPos(V(belt, 4 * 3 + 1), 870.f + (64.f + pi * 20.f) * 0.2f, -40.f, 40.f);
	// The texture repeats once per slice height of surface, so the arc spans 62.8 / 32 = 1.96
	// repeats.
	EXPECT_NEAR(V(belt, 4 * 3 + 1).TCoords.Y, -pi * 20.f / 32.f, 1e-5f);
	// The top roller comes back from depth 2R to the strip's start.
	ExpectPos(V(belt, 4 * 4 + 0), 870.f, -104.f, 40.f);
	ExpectPos(V(belt, 4 * 5 + 1), 870.f, -104.f, 0.f);
	EXPECT_FLOAT_EQ(V(belt, 4 * 4).Normal.Z, -1.f);

	const auto& shape = belt->GetShapeVertices();
	// The outline covers the strip without the rollers: first the two corners at its end, then the
	// two at its start, left before right.
	ExpectPos(shape[0], 64.f * 0.2f, -40.f, 0.f);
	ExpectPos(shape[1], 870.f + 64.f * 0.2f, -40.f, 0.f);
	ExpectPos(shape[2], 0.f, -104.f, 0.f);
	ExpectPos(shape[3], 870.f, -104.f, 0.f);
}

TEST_F(ConveyBeltTest, BeltsThatDoNotFitOneMeshHaveNoGeometry)
{
	BeltProperty_t none = SmallBelt();
	none.sliceNum = 0;
	CConveyBeltSceneNode* rollersOnly = Make(none);
	// Two rollers of two quads remain, 4 * 4 = 16 vertices; with no strip the outline stays at
	// zero.
	EXPECT_EQ(rollersOnly->GetMeshBuffer()->getVertexCount(), 16u);
	for (const video::S3DVertex& v : rollersOnly->GetShapeVertices())
		ExpectPos(v, 0.f, 0.f, 0.f);

	// (N, M): negative counts and 16-bit index overflow
	const int bad[][2] = {{-1, 2}, {2, -1}, {16384, 1}, {0, 8193}};
	// Both large cases need 65544 vertices, (16384 + 2 * 1) * 4 and 2 * 8193 * 4, just past the
	// 65536 that a 16-bit index can address.
	for (const auto& [n, m] : bad)
	{
		BeltProperty_t p = SmallBelt();
		p.sliceNum = n;
		p.cylinderSlice = m;
		testing::internal::CaptureStderr();
		CConveyBeltSceneNode* belt = Make(p);
		EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << n << "," << m;
		EXPECT_EQ(belt->GetMeshBuffer()->getVertexCount(), 0u) << n << "," << m;
		// A belt without geometry stays in the scene, so drawing it must be harmless.
		belt->render(nullptr);
	}
	BeltProperty_t flat = SmallBelt();
	// Texture coordinates and scroll steps are divided by the slice height, so 0 must not let
	// infinity or NaN into the mesh, at building or at rendering.
	flat.sliceHeight = 0.f;
	CConveyBeltSceneNode* belt = Make(flat);
	for (u32 i = 0; i < belt->GetMeshBuffer()->getVertexCount(); ++i)
		EXPECT_TRUE(std::isfinite(V(belt, i).TCoords.Y)) << i;
	belt->render(nullptr);
	for (u32 i = 0; i < belt->GetMeshBuffer()->getVertexCount(); ++i)
		EXPECT_TRUE(std::isfinite(V(belt, i).TCoords.Y)) << i;
}

TEST_F(ConveyBeltTest, TheTextureScrollsWithTheFrameClockAndWraps)
{
	CConveyBeltSceneNode* belt = Make();
	belt->render(nullptr);
	// Speed 50, S 32, 16 ms: 0.025 a frame.
	EXPECT_NEAR(V(belt, 0).TCoords.Y, 1.f - 0.025f, 1e-6f);
	EXPECT_NEAR(V(belt, 1).TCoords.Y, -0.025f, 1e-6f);
	EXPECT_NEAR(V(belt, 2).TCoords.Y, -0.025f, 1e-6f);
	EXPECT_FLOAT_EQ(V(belt, 2).TCoords.X, 0.f);
	ASSERT_EQ(driver->Draws.size(), 1u);
	EXPECT_EQ(driver->Draws[0].material.getMaterialType(), video::EMT_TRANSPARENT_ALPHA_CHANNEL);

	// A render after a tick of zero must leave the coordinates as they were.
	clock.Tick(0);
	belt->render(nullptr);
	EXPECT_NEAR(V(belt, 1).TCoords.Y, -0.025f, 1e-6f) << "no time, no scroll";

	clock.Tick(16);
	// Each render adds the current frame time, even without a new tick. One earlier step and these
	// 39 make 40 * 0.025 = 1, which is the limit and not yet past it.
	for (int i = 0; i < 39; ++i)
		belt->render(nullptr);
	EXPECT_NEAR(V(belt, 1).TCoords.Y, -1.f, 1e-4f);
	belt->render(nullptr);
	EXPECT_NEAR(V(belt, 1).TCoords.Y, -0.025f, 1e-4f) << "past -1 both edges move up by 1";
	EXPECT_NEAR(V(belt, 0).TCoords.Y, 1.f - 0.025f, 1e-4f);
}

TEST_F(ConveyBeltTest, MirroringTwiceRestoresTheBeltApartFromTheMove)
{
	CConveyBeltSceneNode* belt = Make();
	std::vector<core::vector3df> before;
	for (u32 i = 0; i < 24; ++i)
		before.push_back(V(belt, i).Pos);
	// The y argument is subtracted, so the belt moves by (100, -50), and false mirrors it. Vertex
	// 0 goes from (870, -104) to (970, -154) and then to (50 + 154, 50 - 970) = (204, -920).
	belt->setPosition(100.f, 50.f, 0.f, false);
	// Mirrored across the line of slope -1 through (100, -50).
	EXPECT_NEAR(V(belt, 0).Pos.X, 50.f - (before[0].Y - 50.f), 1e-3f);
	EXPECT_NEAR(V(belt, 0).Pos.Y, 50.f - (before[0].X + 100.f), 1e-3f);
	// The getter returns the position as it was passed in, with y not negated.
	EXPECT_EQ(belt->getPosition(), core::vector3df(100.f, 50.f, 0.f));
	// The same position adds no movement, so this call only mirrors again and undoes the first
	// mirroring.
	belt->setPosition(core::vector3df(100.f, 50.f, 0.f), false);
	for (u32 i = 0; i < 24; ++i)
	{
		EXPECT_NEAR(V(belt, i).Pos.X, before[i].X + 100.f, 1e-3f) << i;
		EXPECT_NEAR(V(belt, i).Pos.Y, before[i].Y - 50.f, 1e-3f) << i;
		EXPECT_NEAR(V(belt, i).Pos.Z, before[i].Z, 1e-3f) << i;
	}
	// With true there is no mirroring, and the belt moves only by the difference of 30 from its
	// last position.
	belt->setPosition(130.f, 50.f, 0.f, true);
	EXPECT_NEAR(V(belt, 0).Pos.X, before[0].X + 130.f, 1e-3f);
	// The outline has to move with the mesh: its last corner and vertex 0 are the same point.
	ExpectPos(belt->GetShapeVertices()[3], V(belt, 0).Pos.X, V(belt, 0).Pos.Y, V(belt, 0).Pos.Z);
}

TEST_F(ConveyBeltTest, AnAnimationShowsItsFrameMirroredByTheFlipFlag)
{
	// Module 0 spans u 0..0.25, v 0..0.5 of a 256 x 128 image; module 1 u 0.25..0.5.
	AnimObject2D anim;
	anim.m_pCelbank = bankfixture::Load("image a.png\nmodule m0 0 0 0 64 64\nmodule m1 0 64 0 64 64\n"
	                                    "frame f0\n  piece m0 0 0\nframe f1\n  piece m1 0 0\n"
	                                    "anim a\n  show f0 2\n  show f1 2\n");
	anim.SetAnimation(0, -1, true);
	CConveyBeltSceneNode* belt = Make();
	belt->SetAnimation(&anim);
	// With an animation set, the module's rectangle replaces the scrolled coordinates, so the 16
	// ms on the clock leave no trace.
	belt->render(nullptr);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.X, 0.f);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.Y, 0.5f);
	EXPECT_FLOAT_EQ(V(belt, 1).TCoords.X, 0.25f);
	EXPECT_FLOAT_EQ(V(belt, 2).TCoords.Y, 0.f);
	// Frame 1 picks module 1, and the flag swaps its left and right edges: vertex 0 gets 0.5 and
	// vertex 1 gets 0.25.
	anim.m_nAFrame = 1;
	anim.m_nFlags = 1;
	belt->render(nullptr);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.X, 0.5f);
	EXPECT_FLOAT_EQ(V(belt, 1).TCoords.X, 0.25f);
	// A frame index past the modules keeps the coordinates.
	anim.m_nAFrame = 5;
	belt->render(nullptr);
	EXPECT_FLOAT_EQ(V(belt, 0).TCoords.X, 0.5f);
}
