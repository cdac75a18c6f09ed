#pragma once
// The rocket hero on a test-built race, started with the race's manager,
// hero and rival. On the test world, or on the running level state for a
// test about the race's end or its pause menu.
#include "SpaceLevelFixture.h"

#include "AI/Space/CFlyWorm.h"

namespace spacetest
{
template <class LevelTest>
class FlyWormTestOn : public SpaceLevelTestOn<LevelTest>
{
protected:
	CFlyWorm* Start()
	{
		this->StartRace({});
		CFlyWorm* hero = this->Hero();
		EXPECT_NE(hero, nullptr);
		return hero;
	}
};
} // namespace spacetest
