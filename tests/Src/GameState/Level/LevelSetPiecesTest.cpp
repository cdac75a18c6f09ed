// A level's record of its set pieces: events and regions passed, all passed
// only when each is, and a restart from a check point keeping what was
// passed when the check point was taken, forgetting what came after.
#include "GameState/Level/LevelSetPieces.h"

#include <gtest/gtest.h>

namespace
{
// Drives the set piece record through its public calls alone, with no level running. The two
// helpers build pieces that fill either the event or the four region edges and leave the other
// fields at their defaults. Each test declares such pieces, passes some by event or by position,
// and compares the names still unpassed, which come back in the order of declaration.
LevelRules::SetPiece Event(const char* name, SetPieceEvent event)
{
	LevelRules::SetPiece p;
	p.name = name;
	p.event = event;
	return p;
}

LevelRules::SetPiece Region(const char* name, float left, float top, float right, float bottom)
{
	LevelRules::SetPiece p;
	p.name = name;
	p.left = left;
	p.top = top;
	p.right = right;
	p.bottom = bottom;
	return p;
}

using Names = std::vector<std::string>;
} // namespace

TEST(LevelSetPieces, EachPieceIsPassedByItsOwnEventOrRegion)
{
	LevelSetPieces pieces;
	pieces.Declare({});
	EXPECT_TRUE(pieces.AllPassed()) << "a level without set pieces has its exits open";

	pieces.Declare({Event("pod_ride", SetPieceEvent::PodRide), Region("leg", 100, 200, 300, 400)});
	EXPECT_EQ(pieces.Unpassed(), (Names{"pod_ride", "leg"}));
	pieces.Pass(SetPieceEvent::RatRide);
	// Each point misses the region on one axis only: x 99 is one short of the left edge at 100,
	// and y 401 is one past the bottom at 400.
	pieces.PassRegionsAt(99.f, 300.f);
	pieces.PassRegionsAt(200.f, 401.f);
	EXPECT_EQ(pieces.Unpassed(), (Names{"pod_ride", "leg"})) << "another event, or beside the region";
	pieces.PassRegionsAt(300.f, 200.f);
	EXPECT_EQ(pieces.Unpassed(), (Names{"pod_ride"})) << "the region's edges count";
	EXPECT_FALSE(pieces.AllPassed());
	pieces.Pass(SetPieceEvent::PodRide);
	EXPECT_TRUE(pieces.AllPassed());
}

TEST(LevelSetPieces, ACheckPointKeepsWhatWasPassedBeforeIt)
{
	LevelSetPieces pieces;
	pieces.Declare(
	    {Event("rat_ride", SetPieceEvent::RatRide), Event("boss_beaten", SetPieceEvent::BossBeaten)});
	pieces.Pass(SetPieceEvent::RatRide);
	pieces.BackToCheckPoint();
	EXPECT_EQ(pieces.Unpassed(), (Names{"rat_ride", "boss_beaten"})) << "no check point yet: the start's";

	// Passed again because going back cleared it. This time it is kept before the boss falls, so
	// the two events lie on opposite sides of the check point.
	pieces.Pass(SetPieceEvent::RatRide);
	pieces.KeepAtCheckPoint();
	pieces.Pass(SetPieceEvent::BossBeaten);
	EXPECT_TRUE(pieces.AllPassed());
	pieces.BackToCheckPoint();
	EXPECT_EQ(pieces.Unpassed(), (Names{"boss_beaten"})) << "the boss was beaten after the check point";

	pieces.Restart();
	EXPECT_EQ(pieces.Unpassed(), (Names{"rat_ride", "boss_beaten"}));
	pieces.BackToCheckPoint();
	EXPECT_EQ(pieces.Unpassed(), (Names{"rat_ride", "boss_beaten"})) << "a restart forgets the check point";
}
