// The level HUD's figures stay clear of the on-screen pad: with the pad on
// screen, no digit of the lives, hit points or ammunition sits under it.
#include "Common/IPhonePad.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace
{
// The 1280 x 720 design screen drawn over the 480 x 320 touch screen.
bool UnderPad(float designX, float designY)
{
	return IPhonePad::Covers(designX * 480.f / 1280.f, designY * 320.f / 720.f);
}

TEST(HudLayout, TheFiguresOfTheFirstHeroLieOutsideThePad)
{
	lua_State* lua = luaL_newstate();
	luaL_openlibs(lua);
	ASSERT_EQ(luaL_dofile(lua, QM_DATA_DIR "/game_config.lua"), 0) << lua_tostring(lua, -1);
	lua_getglobal(lua, "user_interface");
	ASSERT_EQ(lua_pcall(lua, 0, 1, 0), 0);
	auto value = [&](const char* key)
	{
		lua_getfield(lua, -1, key);
		const float v = static_cast<float>(lua_tonumber(lua, -1));
		lua_pop(lua, 1);
		return v;
	};
	// Each figure from its anchor: icon and text, as wide as its longest
	// figure ("x99", "100%", "x1000") and a text line high.
	const struct
	{
		const char* figure;
		float left, top, width, height;
	} figures[] = {
	    {"lives", value("LIFE_1_POS_X"), value("LIFE_POS_Y"), 160, 60},
	    {"hit points", value("HP_1_POS_X"), value("HP_POS_Y"), 260, 60},
	    {"ammunition", value("WEAPON_1_POS_X"), value("WEAPON_POS_Y") - 60, 300, 60},
	};
	lua_close(lua);
	for (const auto& f : figures)
		for (float dx = 0; dx <= f.width; dx += f.width / 8)
			for (float dy : {0.f, f.height})
				EXPECT_FALSE(UnderPad(f.left + dx, f.top + dy))
				    << f.figure << " at " << f.left + dx << ", " << f.top + dy;
}
} // namespace
