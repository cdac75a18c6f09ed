// The final level's flying-cow cue in a test-built level: it flies the cow
// once for a hero inside it, never for one outside, never again after a reset
// or once the cow has gone, never when loaded as fired, and saves the flag it
// was loaded with. On the running level state: the cow is its picture.
#include "ActorLevelFixture.h"
#include "TriggerLevelFixture.h"

#include "AI/Trigger/CTriggerFlyingCow.h"
#include "GSLevelTestPeer.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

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

TEST_F(FlyingCowTriggerTest, ACowTriggerSavedAfterPlayStillFliesWhenLoaded)
{
	Start({Cow()});
	auto* fired = TriggerAt<CTriggerFlyingCow>(0);
	ASSERT_NE(fired, nullptr);
	fired->SetBox(kAroundHero);
	Frame();
	ASSERT_TRUE(fired->IsTriggered());
	zov::io::IFileSystem* fs = m_device->getFileSystem();
	zov::io::IXMLWriter* w = fs->createXMLWriter("cow.xml");
	ASSERT_NE(w, nullptr);
	w->writeXMLHeader();
	w->writeElement(L"Trigger", false);
	fired->Save(w);
	w->writeClosingTag(L"Trigger");
	w->drop();

	zov::io::IXMLReader* r = fs->createXMLReader("cow.xml");
	ASSERT_NE(r, nullptr);
	CTriggerFlyingCow loaded({});
	bool sawTriggered = false;
	while (r->read())
		if (r->getNodeType() == zov::io::EXN_ELEMENT && std::wcscmp(r->getNodeName(), L"Trigger") != 0)
		{
			if (std::wcscmp(r->getNodeName(), L"triggered") == 0)
			{
				sawTriggered = true;
				EXPECT_STREQ(r->getAttributeValue(L"data"), L"0");
			}
			loaded.Load(r);
		}
	r->drop();
	EXPECT_TRUE(sawTriggered);
	EXPECT_FALSE(loaded.IsTriggered());
	EXPECT_EQ(loaded.GetId(), 1);
}
