// The hero spun through a fan: pulled in at the fan, out of his suit (the
// level's spare suit shows there), then dashing to the right.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Common/CArmor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateSpin.h"
#include "AI/Hero/CWormStateWait.h"

namespace
{
using herotest::HeroLevelTest;

class CWormSpinTest : public HeroLevelTest
{
protected:
	CArmor* Suit() const
	{
		for (CActor* a : level->GetAllActors())
			if (auto* s = dynamic_cast<CArmor*>(a))
				return s;
		return nullptr;
	}
	// The fan messages the hero.
	void FanTakes(CActor* fan)
	{
		RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_FAN, -1, 0, 0, fan};
		hero->ReceiveMsg(msg);
	}
};
} // namespace

TEST_F(CWormSpinTest, AFanPullsTheHeroInOutOfHisSuitAndDashesHimRight)
{
	const struct
	{
		bool bare;
		bool suitShown;
	} cases[] = {{false, true}, {true, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.bare);
		// A spare suit: its record names the suit it stands for.
		ActorRecord spare = qm_test::TestActor(54, 20, 1500, static_cast<int>(herotest::kFloorY));
		spare.words[CArmor::kWordAttachActor] = 0;
		qm_test::WriteColourBank("bax_body", 64, 80, 0x8D96A6, 3, 3, 2, 32, 80);
		StartLevel({}, {}, {spare});
		CArmor* suit = Suit();
		ASSERT_TRUE(suit);
		ASSERT_TRUE(suit->IsDead()) << "a spare suit waits out of play";
		hero->SetBareState(c.bare);
		hero->SetFace2(false);
		CActor* fan = Actors(herotest::kTarget).at(0);

		FanTakes(fan);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateSpin::GetSingletonPtr());
		EXPECT_TRUE(hero->IsBare());
		EXPECT_FALSE(CWormTestPeer::Vulnerable(*hero));
		EXPECT_TRUE(hero->IsFace2Right());
		EXPECT_FLOAT_EQ(hero->GetX(), fan->GetX());
		EXPECT_EQ(!suit->IsDead(), c.suitShown);
		if (c.suitShown)
		{
			EXPECT_FLOAT_EQ(suit->GetX(), fan->GetX());
		}

		// Pulled in, then the dash: always right, at 950 px/s.
		int frames = 0;
		while (hero->m_nAnim != BaxAllAnim::spin_dash && frames++ < 60)
			Frame();
		const float x = hero->GetX();
		Frame();
		EXPECT_NEAR(hero->GetX() - x, 950.f * 0.016f, 0.01f);
		for (frames = 0; hero->m_pCurrentState == CWormStateSpin::GetSingletonPtr() && frames < 120; ++frames)
			Frame();
		EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
		EXPECT_TRUE(CWormTestPeer::Vulnerable(*hero));
	}
}
