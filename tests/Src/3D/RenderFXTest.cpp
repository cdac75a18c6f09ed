// Per-draw settings: defaults, reset, scale conversion and the rotation flag.
#include "3D/RenderFX.h"

#include <gtest/gtest.h>

using namespace zov;

TEST(RenderFXTest, DefaultsAndResetKeepingTheRotation)
{
	RenderFX fx;
	EXPECT_EQ(fx.m_colors[2], 0xFFFFFFFFu);
	// Scales are 16.16 fixed point, in which 0x10000 is 1.
	EXPECT_EQ(fx.m_scaleX, 0x10000u);
	EXPECT_FLOAT_EQ(fx.m_alpha, 1.f);
	EXPECT_EQ(fx.m_rotation, core::quaternion(0, 0, 0, 1));
	EXPECT_EQ(fx.m_settings[3], 7);

	fx.SetColors(1, 2, 3, 4);
	fx.m_alpha = 0.5f;
	fx.m_depth = 3.f;
	fx.m_vOffset[2] = 0.25f;
	fx.SetRotate(core::quaternion(0, 0, 1, 0));
	// SetRotate raises the flag itself; callers don't set it separately.
	EXPECT_EQ(fx.m_flags, RenderFX::FLAG_ROTATE);
	RenderFX copy(fx);
	EXPECT_EQ(copy.m_colors[3], 4u);
	EXPECT_EQ(copy.m_flags, RenderFX::FLAG_ROTATE);

	fx.Reset();
	EXPECT_EQ(fx.m_colors[0], 0xFFFFFFFFu);
	EXPECT_FLOAT_EQ(fx.m_alpha, 1.f);
	EXPECT_FLOAT_EQ(fx.m_depth, 0.f);
	EXPECT_FLOAT_EQ(fx.m_vOffset[2], 0.f);
	EXPECT_EQ(fx.m_flags, 0u);
	// Reset lowers the flag but keeps the quaternion, so m_rotation alone doesn't tell whether a
	// rotation is in force.
	EXPECT_EQ(fx.m_rotation, core::quaternion(0, 0, 1, 0));
}

TEST(RenderFXTest, ScalesAreUnsignedFixedPoint)
{
	const struct
	{
		float x, y;
		u32 fx, fy;
	} cases[] = {{-1.f, 2.f, 0, 0x20000}, {0.5f, 1.f, 0x8000, 0x10000}, {0.f, -0.1f, 0, 0}};
	// 0.5 * 65536 is 0x8000. Negative scales become 0, as the unsigned fields can't hold them.
	for (const auto& c : cases)
	{
		RenderFX fx;
		fx.SetScale(c.x, c.y);
		EXPECT_EQ(fx.m_scaleX, c.fx) << c.x;
		EXPECT_EQ(fx.m_scaleY, c.fy) << c.y;
	}
	RenderFX fx;
	fx.SetScale(2.f, 0.5f);
	fx.MultiplyScale(0.25f, -1.f);
	// 2 * 0.25 gives 0.5, and the negative factor takes y to 0.
	EXPECT_FLOAT_EQ(fx.GetScaleX(), 0.5f);
	EXPECT_FLOAT_EQ(fx.GetScaleY(), 0.f);
	// Changes to a local RenderFX must leave the shared default at scale 1.
	EXPECT_EQ(g_rfx.m_scaleY, 0x10000u);
}
