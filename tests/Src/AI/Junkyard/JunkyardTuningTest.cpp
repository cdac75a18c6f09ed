// Every tuning value the junkyard's actors read comes from the real script
// at its start value: a key the script lacks would read as 0 and stall them.
#include "JunkyardLevelFixture.h"

#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CRaven.h"

namespace
{
// Values are checked by two routes: through the tuning an actor holds once it is constructed, and
// through tuning structs filled straight from the script.
class JunkyardTuningTest : public junkyard_test::JunkyardLevelTest
{
};
} // namespace

TEST_F(JunkyardTuningTest, TheScriptHoldsEveryKeyAtItsStartValue)
{
	// The level comes first because it loads the tuning script, which the actors below read while
	// they are constructed; no actor is placed in it but the hero.
	StartLevel({});
	CDog dog;
	CRaven raven;
	EXPECT_EQ(dog.GetMaxHP(), 300);
	EXPECT_EQ(raven.GetMaxHP(), 200);
	// The casts let whole-number fields share one list with the floats. These values are small
	// enough for a float to hold exactly, so the comparison needs no tolerance. The raven limits
	// its feather counts when it reads them, and 20 and 5 lie inside those limits, so they arrive
	// unchanged.
	const std::vector<std::pair<float, float>> values = {
	    {float(dog.Tuning().runSpeedX), 500.f},
	    {float(dog.Tuning().runSpeedY), 0.f},
	    {float(dog.Tuning().distanceStartToHop), 50.f},
	    {float(dog.Tuning().distanceStartToRunX), 500.f},
	    {float(dog.Tuning().distanceStartToRunY), 500.f},
	    {raven.Tuning().targetOffsetY, 100.f},
	    {raven.Tuning().flySpeedX, 300.f},
	    {raven.Tuning().flySpeedY, 300.f},
	    {raven.Tuning().flyUpYDistance, 70.f},
	    {raven.Tuning().turnDistance, 35.f},
	    {raven.Tuning().startSwoopDownMaxXDistance, 50.f},
	    {raven.Tuning().startSwoopDownMaxYDistance, 240.f},
	    {raven.Tuning().startSwoopDownMinYDistance, 50.f},
	    {raven.Tuning().forceStartSwoopDownXDistance, 15.f},
	    {raven.Tuning().prepareSwoopDownSpeedX, 300.f},
	    {raven.Tuning().prepareSwoopDownSpeedY, 300.f},
	    {raven.Tuning().prepareSwoopDownAccelerateX, 1000.f},
	    {raven.Tuning().prepareSwoopDownAccelerateY, 1000.f},
	    {raven.Tuning().swoopDownSpeedX, 200.f},
	    {raven.Tuning().swoopDownSpeedY, 200.f},
	    {raven.Tuning().swoopDownAccelerateX, 250.f},
	    {raven.Tuning().swoopDownAccelerateY, 250.f},
	    {raven.Tuning().stopSwoopDownYDistance, 25.f},
	    {raven.Tuning().peckRange, 40.f},
	    {raven.Tuning().peckOffsetX, 0.f},
	    {raven.Tuning().peckOffsetY, 70.f},
	    {raven.Tuning().flyAwaySpeedX, 300.f},
	    {raven.Tuning().flyAwaySpeedY, 300.f},
	    {raven.Tuning().hurtSpeed, 100.f},
	    {raven.Tuning().hurtTime, 700.f},
	    {raven.Tuning().peckTime, 3001.f},
	    {raven.Tuning().peckInterval, 300.f},
	    {float(raven.Tuning().featherNum), 20.f},
	    {float(raven.Tuning().featherHurtNum), 5.f},
	};
	// The index in the message counts from 0 across both actors: value 5 is the raven's
	// targetOffsetY, the first row after the dog's five. A mismatch does not stop the loop, so one
	// run reports every wrong value.
	for (std::size_t i = 0; i < values.size(); ++i)
		EXPECT_EQ(values[i].first, values[i].second) << "value " << i;
}

TEST_F(JunkyardTuningTest, TheBeltAndTheBossesReadEveryKeyAtItsStartValue)
{
	StartLevel({});
	CConveyBeltTuning belt;
	CChunkManagerTuning heap;
	CGarbageTruckBossTuning truck;
	// The rows hold pointers into the three structs above, not copies, so the same list serves to
	// overwrite the fields before the read and to check them after it. A new key needs just one
	// new row.
	const std::vector<std::pair<float*, float>> floats = {{&belt.stuffInitVelocityY, -800.f},
	                                                      {&belt.stuffBrokenVelocityX, 500.f},
	                                                      {&belt.stuffBrokenVelocityY, -200.f},
	                                                      {&belt.stuffIntervalSliceNum, 10.f},
	                                                      {&belt.stuffInactivePosY, 1800.f},
	                                                      {&truck.stampHp, 36000.f},
	                                                      {&truck.jumpHp, 19000.f},
	                                                      {&truck.runHp, 1200.f},
	                                                      {&truck.jumpSpeedY, -500.f},
	                                                      {&truck.positionAdjustY, 10.f},
	                                                      {&truck.stithyInitSpeedX, 600.f},
	                                                      {&truck.stithyInitSpeedY, -300.f},
	                                                      {&truck.stithyInitPosAdjustY, -250.f},
	                                                      {&truck.stithyBrokenSpeedY, -200.f},
	                                                      {&truck.trumpBrokenSpeedX, 500.f},
	                                                      {&truck.trumpBrokenSpeedY, -500.f},
	                                                      {&truck.truckRunSpeed, 40.f},
	                                                      {&truck.gravity, 3000.f}};
	// Whole-number fields need a list of their own, as the pointer type must match the field.
	const std::vector<std::pair<int*, int>> ints = {
	    {&heap.chunkInitPosX, 16500},  {&heap.goodsInitPosX, 17160},  {&heap.goodsInitPosY, 1200},
	    {&heap.magnetInitPosX, 17160}, {&heap.magnetInitPosY, 1125},  {&heap.springInitPosX, 16550},
	    {&heap.springInitPosY, 1760},  {&heap.goodsMoveSpeedX, 340},  {&heap.goodsGravityY, 2000},
	    {&heap.chunkMoveSpeedX, 100},  {&heap.chunkMoveSpeedY, 0},    {&heap.chunkMoveRightX, 16500},
	    {&heap.chunkMoveLeftX, 16400}, {&heap.boxRollSpeedX, 500},    {&heap.boxRollSlowDownX, 800},
	    {&heap.boxSpringSpeedY, 1500}, {&heap.boxMoveLeftX, 16000},   {&heap.boxMoveDownY, 1950},
	    {&heap.trumpMoveSpeedX, 800},  {&heap.trumpMoveSpeedY, -400}, {&heap.fishMoveSpeedX, -1000},
	    {&heap.fishMoveSpeedY, -200},  {&heap.fishAcceSpeedX, 5000},  {&heap.fishAcceSpeedY, 1500},
	    {&heap.chunkMoveHitNumber, 2}, {&heap.chunkShootHitNumber, 2}};
	// Values no key gives, so that each one seen was read.
	for (auto& [value, expected] : floats)
		*value = 12345.f;
	// The list is const, which fixes the pointers but not the fields they point to, so this write
	// is allowed. 12345 must stay absent from both expected columns, or a field that was never
	// read could pass.
	for (auto& [value, expected] : ints)
		*value = 12345;
	// The reads must follow the fill; the other way round, the marker would wipe out what the
	// script gave.
	belt.ReadFromScript();
	heap.ReadFromScript();
	truck.ReadFromScript();
	// The actors are built separately and read the script for themselves, so they do not depend on
	// the marked structs.
	CConveyBelt beltActor;
	CChunkManager heapActor;
	CGarbageTruckBoss truckActor;
	// Roll speed and hit points have no row in the lists, so they are checked through the actors.
	EXPECT_EQ(beltActor.GetRollSpeed(), 100.f);
	EXPECT_EQ(heapActor.GetMaxHP(), 5);
	EXPECT_EQ(truckActor.GetMaxHP(), 33000);
	// The level's difficulty factor is 1: the truck's hit points stay as read.
	EXPECT_EQ(truckActor.Tuning().stampHp, 36000.f);
	// With 33000 at most against a stamp threshold of 36000, a fresh truck is already below that
	// threshold.
	EXPECT_EQ(truckActor.Tuning().maxHp, 33000.f);
	// One field per actor is compared with the struct read directly, to show that both routes give
	// the same value.
	EXPECT_EQ(beltActor.Tuning().stuffInactivePosY, belt.stuffInactivePosY);
	EXPECT_EQ(heapActor.Tuning().chunkShootHitNumber, heap.chunkShootHitNumber);
	// Float 5 in a message is the truck's stampHp, as the belt's five rows come first.
	for (std::size_t i = 0; i < floats.size(); ++i)
		EXPECT_EQ(*floats[i].first, floats[i].second) << "float " << i;
	for (std::size_t i = 0; i < ints.size(); ++i)
		EXPECT_EQ(*ints[i].first, ints[i].second) << "int " << i;
}
