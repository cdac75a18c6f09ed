// The hero's tuning table: values as the script gives them, and the
// defaults that keep the hero playable where it leaves them out.
#include "../Framework/ActorTestEnv.h"
#include "AI/Hero/CWormTuning.h"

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
		CWormTuning cfg;
		cfg.ReadFromScript();
		EXPECT_EQ(cfg.burstShotInterval, c.shootInterval);
		EXPECT_EQ(cfg.maxHitPoints, c.maxHP);
		// Integer keys are truncated, the others keep their fractions.
		EXPECT_EQ(cfg.g, 3000.f);
		EXPECT_EQ(cfg.Value("WORM_JUMP_CENTER_SPEED_CONSTANT"), 0.25f);
		EXPECT_EQ(cfg.Value("NOT_A_KEY"), 0.f);
	}
}
