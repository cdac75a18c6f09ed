// The hero's tuning table: values as the script gives them, and the
// defaults that keep the hero playable where it leaves them out.
#include "AI/Hero/WormConfig.h"
#include "../Framework/ActorTestEnv.h"

#include <string>

using qm_test::ActorTestEnv;

TEST(WormConfigTest, ShootIntervalAndMaxHitPointsFallBackWhereTheScriptGivesNone)
{
	const struct
	{
		const char* fields;
		float shootInterval;
		int maxHP;
	} cases[] = {
	    {"", 30.f, 1000},
	    {"WORM_SHOOT_INTERVAL = 0, WORM_MAX_HP = 100", 30.f, 1000},
	    {"WORM_SHOOT_INTERVAL = -5", 30.f, 1000},
	    {"WORM_SHOOT_INTERVAL = 45.9, WORM_MAX_HP = 80, WORM_MAX_HP_MULTIPLE = 3", 45.f, 240},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.fields);
		const std::string script =
		    std::string(
		        "function wormcfg01() return { WORM_G = 3000.5, WORM_JUMP_CENTER_SPEED_CONSTANT = 0.25, ") +
		    c.fields + " } end";
		ActorTestEnv env(script.c_str());
		CWormConfig::Refresh();
		const CWormConfig& cfg = CWormConfig::Get();
		EXPECT_EQ(cfg.ShootInterval, c.shootInterval);
		EXPECT_EQ(cfg.MaxHP, c.maxHP);
		// Integer keys are truncated, the others keep their fractions.
		EXPECT_EQ(cfg.G, 3000.f);
		EXPECT_EQ(cfg.Value("WORM_JUMP_CENTER_SPEED_CONSTANT"), 0.25f);
		EXPECT_EQ(cfg.Value("NOT_A_KEY"), 0.f);
	}
}
