#pragma once
// The running level as actors, triggers, effects and foregrounds see it: the
// sum of its roles (view, heroes, effects and pickups, course). The level
// state implements every call and hands itself to each actor, trigger, effect
// and foreground it builds; a part that needs less takes only its role.
#include "AI/Framework/ILevelCourse.h"
#include "AI/Framework/ILevelEffects.h"
#include "AI/Framework/ILevelHeroes.h"
#include "AI/Framework/ILevelView.h"

class IActorLevel : public ILevelView, public ILevelHeroes, public ILevelEffects, public ILevelCourse
{
public:
	~IActorLevel() override = default;
};
