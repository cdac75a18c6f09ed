// The final level's flying-cow cue on the running level state, whose picture
// the cow is: it flies the cow once for a hero inside it, never for one
// outside, never again after a reset or once the cow has gone, and never when
// loaded as fired.
#include "../../AI/Trigger/TriggerLevelFixture.h"
#include "ActorLevelStateFixture.h"

#include "AI/Trigger/CTriggerFlyingCow.h"
#include "GSLevelTestPeer.h"

using triggertest::Trigger;
using Elem = TriggerRecord::Element;

namespace
{
// Away from the hero while he is set on his feet; a test moves it round him.
TriggerRecord Cow(const wchar_t* loaded = nullptr)
{
	std::vector<Elem> elements;
	if (loaded)
		elements.push_back(Elem{L"triggered", {{L"data", loaded}}});
	return Trigger(TriggerRecord::FlyingCow, 1, 900, 100, 1000, 200, elements);
}
const zov::core::rect<int> kAroundHero(250, 380, 350, 520);

using FlyingCowTriggerTest = triggertest::TriggerLevelTestOn<qm_test::ActorLevelTest>;
} // namespace

TEST_F(FlyingCowTriggerTest, TheCowFliesOnceForAHeroInsideAndOnlyForAFreshTrigger)
{
	const struct
	{
		bool aroundHero;
		const wchar_t* loaded;
		bool flies;
	} cases[] = {
	    {true, nullptr, true}, {true, L"0", true},  {false, nullptr, false},
	    {true, L"1", false},   {true, L"7", false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.aroundHero << " " << (c.loaded ? c.loaded : L"-"));
		Start({Cow(c.loaded)});
		auto* cow = TriggerAt<CTriggerFlyingCow>(0);
		ASSERT_NE(cow, nullptr);
		EXPECT_FALSE(GSLevelTestPeer::FlyingCowShown(*level));
		if (c.aroundHero)
			cow->SetBox(kAroundHero);
		Frame();
		EXPECT_EQ(GSLevelTestPeer::FlyingCowShown(*level), c.flies);
		EXPECT_EQ(cow->IsTriggered(), c.flies || (c.loaded && *c.loaded != L'0'));
	}
}

TEST_F(FlyingCowTriggerTest, AFiredCowTriggerStaysSpentThroughResetsAndTheCowsEnd)
{
	Start({Cow()});
	auto* cow = TriggerAt<CTriggerFlyingCow>(0);
	ASSERT_NE(cow, nullptr);
	cow->SetBox(kAroundHero);
	Frame();
	ASSERT_TRUE(GSLevelTestPeer::FlyingCowShown(*level));
	int frames = 0;
	while (GSLevelTestPeer::FlyingCowShown(*level) && frames < 600)
	{
		Frame();
		++frames;
	}
	ASSERT_FALSE(GSLevelTestPeer::FlyingCowShown(*level)) << "the cow's flight ends";
	cow->Reset();
	Frames(5);
	EXPECT_FALSE(GSLevelTestPeer::FlyingCowShown(*level)) << "the hero still stands inside: no second cow";
	EXPECT_TRUE(cow->IsTriggered());
}
