// Gates and their control wheel on a test-built level: a whip opens every
// active gate at the tuned speed up to the tuned height for as long as the
// wheel turns, then they fall back to rest; a shot does nothing; the hot
// teeth hurt a hero under them.
#include "LavaLevelFixture.h"

#include "AI/Lava/CGate.h"
#include "AI/Lava/CGateControl.h"

#include <utility>

using lava_test::Record;

namespace
{
class GateTest : public lava_test::LavaLevelTest
{
protected:
	// Two gates and the wheel between the hero and them.
	void Start()
	{
		StartLevel({Record(42, 2, 800, 500), Record(42, 3, 1000, 500), Record(43, 4, 600, 500)});
		Frames(2);
		m_gates = FindAll<CGate>();
		m_control = Find<CGateControl>();
		ASSERT_EQ(m_gates.size(), 2u);
		ASSERT_NE(m_control, nullptr);
		for (CGate* gate : m_gates)
			ASSERT_TRUE(gate->IsActive());
		ASSERT_TRUE(m_control->IsActive());
	}
	std::vector<CGate*> m_gates;
	CGateControl* m_control = nullptr;
};

TEST_F(GateTest, AWhipOpensEveryGateWhileTheWheelTurnsThenTheyFallBackToRest)
{
	Start();
	const float rest = m_gates[0]->GetRestY();
	ASSERT_FLOAT_EQ(m_gates[1]->GetRestY(), rest);
	Strike(m_control, WP_WHIP);
	Frame(16);
	EXPECT_TRUE(m_control->IsTurning());
	// Rising 300 px/s: 4.8 px a frame, every gate alike.
	Frame(16);
	for (int i = 0; i < 10; ++i)
	{
		std::vector<float> before;
		for (CGate* gate : m_gates)
			before.push_back(gate->GetY());
		Frame(16);
		for (std::size_t g = 0; g < m_gates.size(); ++g)
			EXPECT_NEAR(m_gates[g]->GetY() - before[g], -4.8f, 1e-3f) << "gate " << g << " frame " << i;
	}
	// Held at 400 px above rest while the wheel still turns.
	Frames(90);
	ASSERT_TRUE(m_control->IsTurning());
	for (CGate* gate : m_gates)
		EXPECT_FLOAT_EQ(gate->GetY(), rest - 400.f);
	// The turn (60 ticks, about 176 frames) ends; 1000 px/s down is 16 px a frame.
	int frames = 0;
	while (m_control->IsTurning() && frames++ < 200)
		Frame(16);
	ASSERT_FALSE(m_control->IsTurning());
	Frame(16);
	const float y0 = m_gates[0]->GetY();
	Frame(16);
	EXPECT_NEAR(m_gates[0]->GetY() - y0, 16.f, 1e-3f);
	Frames(30);
	for (CGate* gate : m_gates)
	{
		EXPECT_FLOAT_EQ(gate->GetY(), rest) << "snapped to rest, never below";
		EXPECT_EQ(gate->GetV().Y, 0.f);
	}
}

TEST_F(GateTest, AShotTurnsNothingAndAClosedGateStaysAtRest)
{
	Start();
	const float rest = m_gates[0]->GetRestY();
	Strike(m_control, WP_SHOOT);
	Frames(30);
	EXPECT_FALSE(m_control->IsTurning());
	EXPECT_EQ(m_gates[0]->GetController(), nullptr);
	EXPECT_FLOAT_EQ(m_gates[0]->GetY(), rest);
}

TEST_F(GateTest, TheHotTeethHurtAHeroUnderThemEveryFrame)
{
	// A gate resting with its teeth at the hero's middle; another far off.
	StartLevel({Record(42, 2, 300, 460), Record(42, 3, 1200, 500)});
	Frames(1);
	std::vector<CGate*> gates = FindAll<CGate>();
	ASSERT_EQ(gates.size(), 2u);
	if (gates[0]->GetX() > gates[1]->GetX())
		std::swap(gates[0], gates[1]);
	EXPECT_TRUE(gates[0]->IsCollisionWithHero(0));
	EXPECT_FALSE(gates[1]->IsCollisionWithHero(0));
	Frames(2);
	EXPECT_GT(Taken(), 0);
}
} // namespace
