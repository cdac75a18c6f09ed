#pragma once
// A test-built level with the hero on its floor and the triggers a test
// gives, on the 16 ms clock, with the hero's tuning and the keyboard a
// player uses.
#include "ActorLevelFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/GameKeys.h"
#include "GameState/GSLevel.h"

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

class TriggerLevelTest : public qm_test::ActorLevelTest
{
protected:
	// Builds the level (entries name the table; the first is played) with
	// the hand lines given and starts it with the hero standing on the floor.
	void Start(std::vector<TriggerRecord> triggers,
	           const std::vector<qm_test::TestLevelEntry>& entries = {qm_test::TestLevelEntry{}},
	           const std::vector<std::vector<PhysicsMapPoint>>& handLines = {})
	{
		plan.files = qm_test::DefaultTestLevel();
		plan.files.triggers = std::move(triggers);
		plan.entries = entries;
		plan.lines.clear();
		for (const auto& line : handLines)
			plan.lines.push_back(qm_test::HandLine(line));
		plan.heroKeys = "WORM_KEY_POINT_Y_OFFSET_SLOPE = 90";
		LoadStanding();
	}
	template <class T>
	T* TriggerAt(std::size_t i) const
	{
		return i < level->GetTriggers().size() ? dynamic_cast<T*>(level->GetTriggers()[i]) : nullptr;
	}
};
} // namespace triggertest
