// Every tuning value the junkyard's actors read comes from the real script
// at its start value: a key the script lacks would read as 0 and stall them.
#include "JunkyardLevelFixture.h"

#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CRaven.h"
#include "AI/Junkyard/JunkGravity.h"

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

TEST_F(JunkyardTuningTest, TheBeltAndTheBossesReadEveryKeyAtItsStartValue)
{
	StartLevel({});
	using CB = CConveyBelt;
	using CM = CChunkManager;
	using GT = CGarbageTruckBoss;
	const std::vector<std::pair<float*, float>> floats = {{&CB::STUFF_INIT_VELOCITY_Y, -800.f},
	                                                      {&CB::STUFF_BROKEN_VELOCITY_X, 500.f},
	                                                      {&CB::STUFF_BROKEN_VELOCITY_Y, -200.f},
	                                                      {&CB::STUFF_INTERVAL_SLICE_NUM, 10.f},
	                                                      {&CB::STUFF_INACTIVE_POS_Y, 1800.f},
	                                                      {&GT::BOSS_STAMP_HP, 800.f},
	                                                      {&GT::BOSS_JUMP_HP, 600.f},
	                                                      {&GT::BOSS_RUN_HP, 300.f},
	                                                      {&GT::GARBAGE_BOSS_HP_MAX, 1000.f},
	                                                      {&GT::JUMP_SPEED_Y, -500.f},
	                                                      {&GT::POSITION_ADJUST_Y, 10.f},
	                                                      {&GT::STITHY_INIT_SPEED_X, 700.f},
	                                                      {&GT::STITHY_INIT_SPEED_Y, -300.f},
	                                                      {&GT::STITHY_INIT_POS_ADJUST_Y, -30.f},
	                                                      {&GT::STITHY_BROKEN_SPEED_Y, -200.f},
	                                                      {&GT::TRUMP_BROKEN_SPEED_X, 500.f},
	                                                      {&GT::TRUMP_BROKEN_SPEED_Y, -500.f},
	                                                      {&GT::TRUCK_RUN_SPEED, 50.f},
	                                                      {&G_ACCELERATE, 3000.f}};
	const std::vector<std::pair<int*, int>> ints = {
	    {&CM::CHUNK_INIT_POS_X, 16500},  {&CM::GOODS_INIT_POS_X, 16800},  {&CM::GOODS_INIT_POS_Y, 1200},
	    {&CM::MAGNET_INIT_POS_X, 16800}, {&CM::MAGNET_INIT_POS_Y, 1125},  {&CM::SPRING_INIT_POS_X, 16550},
	    {&CM::SPRING_INIT_POS_Y, 1760},  {&CM::GOODS_MOVE_SPEED_X, 300},  {&CM::GOODS_GRAVITY_Y, 2000},
	    {&CM::CHUNK_MOVE_SPEED_X, 100},  {&CM::CHUNK_MOVE_SPEED_Y, 0},    {&CM::CHUNK_MOVE_RIGHT_X, 16500},
	    {&CM::CHUNK_MOVE_LEFT_X, 16100}, {&CM::BOX_ROLL_SPEED_X, 500},    {&CM::BOX_ROLL_SLOW_DOWN_X, 800},
	    {&CM::BOX_SPRING_SPEED_Y, 1500}, {&CM::BOX_MOVE_LEFT_X, 16000},   {&CM::BOX_MOVE_DOWN_Y, 1950},
	    {&CM::TRUMP_MOVE_SPEED_X, 800},  {&CM::TRUMP_MOVE_SPEED_Y, -400}, {&CM::FISH_MOVE_SPEED_X, -1000},
	    {&CM::FISH_MOVE_SPEED_Y, -200},  {&CM::FISH_ACCE_SPEED_X, 5000},  {&CM::FISH_ACCE_SPEED_Y, 1500},
	    {&CM::CHUNK_MOVE_HIT_NUMBER, 3}, {&CM::CHUNK_SHOOT_HIT_NUMBER, 5}};
	// Values no key gives, so that each one seen was read.
	for (auto& [value, expected] : floats)
		*value = 12345.f;
	for (auto& [value, expected] : ints)
		*value = 12345;
	g_bForceRefreshLua = true;
	CConveyBelt belt;
	CChunkManager heap;
	CGarbageTruckBoss truck;
	g_bForceRefreshLua = false;
	EXPECT_EQ(belt.GetRollSpeed(), 100.f);
	EXPECT_EQ(heap.GetMaxHP(), 10);
	EXPECT_EQ(truck.GetMaxHP(), 1000);
	for (std::size_t i = 0; i < floats.size(); ++i)
		EXPECT_EQ(*floats[i].first, floats[i].second) << "float " << i;
	for (std::size_t i = 0; i < ints.size(); ++i)
		EXPECT_EQ(*ints[i].first, ints[i].second) << "int " << i;
}
