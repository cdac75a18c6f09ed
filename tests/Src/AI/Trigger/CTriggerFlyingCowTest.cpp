// The final level's flying-cow cue in a test-built level: it saves the flag
// it was loaded with, not whether it has fired since.
#include "TriggerLevelFixture.h"

#include "AI/Trigger/CTriggerFlyingCow.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

using triggertest::Trigger;

namespace
{
// Away from the hero while he is set on his feet; the test moves it round him.
TriggerRecord Cow()
{
	return Trigger(TriggerRecord::FlyingCow, 1, 900, 100, 1000, 200, {});
}
const zov::core::rect<int> kAroundHero(250, 380, 350, 520);

using FlyingCowTriggerTest = triggertest::TriggerLevelTest;
} // namespace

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
