// Every tuning value the junkyard's actors read comes from the real script
// at its start value: a key the script lacks would read as 0 and stall them.
#include "JunkyardLevelFixture.h"

#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CRaven.h"

namespace
{
class JunkyardTuningTest : public junkyard_test::JunkyardLevelTest
{
};
} // namespace

TEST_F(JunkyardTuningTest, TheScriptHoldsEveryKeyAtItsStartValue)
{
	StartLevel({});
	g_bForceRefreshLua = true;
	CDog dog;
	CRaven raven;
	g_bForceRefreshLua = false;
	EXPECT_EQ(dog.GetMaxHP(), 300);
	EXPECT_EQ(raven.GetMaxHP(), 200);
	const std::vector<std::pair<float, float>> values = {
	    {float(CDog::DOG_RUN_SPEED_X), 500.f},
	    {float(CDog::DOG_RUN_SPEED_Y), 0.f},
	    {float(CDog::DOG_DISTANCE_START_TO_HOP), 50.f},
	    {float(CDog::DOG_DISTANCE_START_TO_RUN_X), 500.f},
	    {float(CDog::DOG_DISTANCE_START_TO_RUN_Y), 500.f},
	    {CRaven::RAVEN_TARGET_OFFSET_Y, 100.f},
	    {CRaven::RAVEN_FLY_SPEED_X, 300.f},
	    {CRaven::RAVEN_FLY_SPEED_Y, 300.f},
	    {CRaven::RAVEN_FLY_UP_Y_DISTANCE, 70.f},
	    {CRaven::RAVEN_TURN_DISTANCE, 35.f},
	    {CRaven::RAVEN_START_SWOOP_DOWN_MAX_X_DISTANCE, 50.f},
	    {CRaven::RAVEN_START_SWOOP_DOWN_MAX_Y_DISTANCE, 240.f},
	    {CRaven::RAVEN_START_SWOOP_DOWN_MIN_Y_DISTANCE, 50.f},
	    {CRaven::RAVEN_FORCE_START_SWOOP_DOWN_X_DISTANCE, 15.f},
	    {CRaven::RAVEN_PREPARE_SWOOP_DOWN_SPEED_X, 300.f},
	    {CRaven::RAVEN_PREPARE_SWOOP_DOWN_SPEED_Y, 300.f},
	    {CRaven::RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_X, 1000.f},
	    {CRaven::RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_Y, 1000.f},
	    {CRaven::RAVEN_SWOOP_DOWN_SPEED_X, 200.f},
	    {CRaven::RAVEN_SWOOP_DOWN_SPEED_Y, 200.f},
	    {CRaven::RAVEN_SWOOP_DOWN_ACCELERATE_X, 250.f},
	    {CRaven::RAVEN_SWOOP_DOWN_ACCELERATE_Y, 250.f},
	    {CRaven::RAVEN_STOP_SWOOP_DOWN_Y_DISTANCE, 25.f},
	    {CRaven::RAVEN_PECK_RANGE, 40.f},
	    {CRaven::RAVEN_PECK_OFFSET_X, 0.f},
	    {CRaven::RAVEN_PECK_OFFSET_Y, 70.f},
	    {CRaven::RAVEN_FLY_AWAY_SPEED_X, 300.f},
	    {CRaven::RAVEN_FLY_AWAY_SPEED_Y, 300.f},
	    {CRaven::RAVEN_HURT_SPEED, 100.f},
	    {CRaven::RAVEN_HURT_TIME, 700.f},
	    {CRaven::RAVEN_PECK_TIME, 3001.f},
	    {CRaven::RAVEN_PECK_INTERVAL, 300.f},
	    {float(CRaven::FEATHER_NUM), 20.f},
	    {float(CRaven::FEATHER_HURT_NUM), 5.f},
	};
	for (std::size_t i = 0; i < values.size(); ++i)
		EXPECT_EQ(values[i].first, values[i].second) << "value " << i;
}
