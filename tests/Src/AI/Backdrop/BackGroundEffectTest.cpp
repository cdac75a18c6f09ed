// The bungee sea: its rectangle follows the camera; without a camera or the
// texture nothing is drawn.
#include "../Effects/EffectTestEnv.h"

#include "3D/Graphics.h"
#include "AI/Backdrop/BackGroundEffectManager.h"

#include <gtest/gtest.h>

TEST(BackGroundEffect, TheSeaRectangleIsTakenRelativeToTheCamera)
{
	// The corner is -5 - x and 9334 - y: for the camera at (1000, 9700) that gives -1005 and -366.
	const zov::core::rect<float> r = BackGroundEffectManager::WaterRect(1000.f, 9700.f);
	EXPECT_FLOAT_EQ(r.UpperLeftCorner.X, -1005.f);
	EXPECT_FLOAT_EQ(r.UpperLeftCorner.Y, -366.f);
	EXPECT_FLOAT_EQ(r.LowerRightCorner.X, 1015.f);
	EXPECT_FLOAT_EQ(r.LowerRightCorner.Y, 360.f);
	// Both halves truncate to 0, giving -5 and 9334. Rounding down would turn -0.5 into -1 and the
	// second value into 9335.
	const zov::core::rect<float> t = BackGroundEffectManager::WaterRect(0.5f, -0.5f);
	EXPECT_FLOAT_EQ(t.UpperLeftCorner.X, -5.f) << "truncated toward zero";
	EXPECT_FLOAT_EQ(t.UpperLeftCorner.Y, 9334.f);
}

TEST(BackGroundEffect, NoCameraOrNoTextureDrawsNothing)
{
	qm_test::EffectTestEnv world;
	Graphics graphics(world.env.device, world.env.device->getVideoDriver());
	BackGroundEffectManager sea(&graphics, world.env.device->getVideoDriver());
	sea.SetLevel(&world.level);
	// The two draws fail for different reasons: the first has no camera, the second has one but
	// finds no file.
	world.level.camera = false;
	sea.DrawShaderEffect();
	EXPECT_EQ(sea.GetWaterTexture(), nullptr);
	world.level.camera = true;
	sea.DrawShaderEffect();
	EXPECT_EQ(sea.GetWaterTexture(), nullptr) << "the texture file is missing";
}
