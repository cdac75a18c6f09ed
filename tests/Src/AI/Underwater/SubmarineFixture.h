#pragma once
// The submarine on a test-built level: the level with its submarine, a hero
// boarding it, and what the tests read of its voyage. On the test world, or
// on the running level state for a test about its HUD or the level's reset.
#include "UnderwaterLevelFixture.h"

#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSubmarineStates.h"
#include "Game/Camera/Camera.h"

#include <cmath>
#include <vector>

namespace underwater_test
{
// The keel 200 px above the floor: the hull touches nothing.
constexpr int kSubX = 600;
constexpr int kSubY = 300;

template <class LevelTest>
class SubmarineTestOn : public UnderwaterLevelTestOn<LevelTest>
{
protected:
	// The level with its submarine (the actors given first update first).
	void Start(std::vector<ActorRecord> first = {})
	{
		first.push_back(Record(50, 20, kSubX, kSubY));
		this->StartLevel(first);
		this->Frames(2);
		sub = this->template Find<CSubmarine>();
		ASSERT_NE(sub, nullptr);
		ASSERT_TRUE(sub->IsActive());
		ASSERT_EQ(sub->m_pCurrentState, CSubmarineWait::GetSingletonPtr());
	}
	bool Moving() const { return sub->m_pCurrentState == CSubmarineMove::GetSingletonPtr(); }
	// The hero jumps into the hull; up to the frame it leaves (Move frame 1).
	void Board(CWorm* who)
	{
		this->Airborne(who, sub->GetX(), sub->GetY() - 60.f);
		for (int i = 0; i < 10 && !Moving(); ++i)
			this->Frame();
		ASSERT_TRUE(this->Riding(who));
	}
	// The camera stands where it is: the hull is not kept in its view.
	void FreeCamera() { this->level->GetLevelCamera()->SetCameraMode(Camera::MODE_FREE); }
	float Speed() const { return std::hypot(sub->GetV().X, sub->GetV().Y); }
	// The hero got off dead: the level takes him out.
	bool CrewLost() const { return !this->Riding(this->Hero()) && this->Hero()->m_bFinished; }

	CSubmarine* sub = nullptr;
};
} // namespace underwater_test
