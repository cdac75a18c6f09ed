#pragma once
// A test-built level with the hero on its floor and the triggers a test
// gives, on the 16 ms clock, with the hero's tuning and the keyboard a
// player uses: on the test world, or on the running level state for a test
// about what only the level state shows.
#include "ActorWorldFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/GameKeys.h"

#include <string>
#include <utility>
#include <vector>

namespace triggertest
{
// The floor's top and the hero's start (his feet).
constexpr float kFloorY = 500.f;
constexpr float kStartX = 300.f;

// A trigger record of the type over (l, t, r, b) with its own elements.
inline TriggerRecord Trigger(int32_t type, int id, int l, int t, int r, int b,
                             std::vector<TriggerRecord::Element> elements = {})
{
	TriggerRecord rec;
	rec.type = type;
	rec.id = id;
	rec.left = l;
	rec.top = t;
	rec.right = r;
	rec.bottom = b;
	rec.elements = std::move(elements);
	return rec;
}

template <class LevelTest>
class TriggerLevelTestOn : public LevelTest
{
protected:
	// Builds the level (entries name the table; the first is played) with
	// the hand lines given and starts it with the hero standing on the floor.
	void Start(std::vector<TriggerRecord> triggers,
	           const std::vector<qm_test::TestLevelEntry>& entries = {qm_test::TestLevelEntry{}},
	           const std::vector<std::vector<PhysicsMapPoint>>& handLines = {})
	{
		qm_test::ActorLevelPlan& plan = this->plan;
		plan.files = qm_test::DefaultTestLevel();
		plan.files.triggers = std::move(triggers);
		plan.entries = entries;
		plan.lines.clear();
		for (const auto& line : handLines)
			plan.lines.push_back(qm_test::HandLine(line));
		plan.heroKeys = "WORM_KEY_POINT_Y_OFFSET_SLOPE = 90";
		this->LoadStanding();
	}
	template <class T>
	T* TriggerAt(std::size_t i) const
	{
		const std::vector<CTrigger*>& triggers = this->level->GetTriggers();
		return i < triggers.size() ? dynamic_cast<T*>(triggers[i]) : nullptr;
	}
};

using TriggerLevelTest = TriggerLevelTestOn<qm_test::ActorWorldTest>;
} // namespace triggertest
