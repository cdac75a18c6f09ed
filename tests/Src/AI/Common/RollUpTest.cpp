// The roll-up fan's trigger: its speed through a save and a load, and which
// heroes it is handed to.
#include "CommonObjectsFixture.h"

#include "AI/Common/CTriggerRollUp.h"
#include "Common/GameKeys.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

namespace
{
using commonobjects::CommonObjectsTest;

TriggerRecord RollUp(int speed, bool withParam = true)
{
	TriggerRecord r;
	r.type = TriggerRecord::RollUp;
	r.id = 3;
	r.left = 250;
	r.top = 200;
	r.right = 350;
	r.bottom = 480;
	if (withParam)
		r.elements.push_back({L"JumpParam", {{L"speed", std::to_wstring(speed)}}});
	return r;
}
} // namespace

TEST_F(CommonObjectsTest, ARollUpSpeedSurvivesASaveAndALoad)
{
	Start();
	zov::io::IFileSystem* fs = m_device->getFileSystem();
	CTriggerRollUp saved(RollUp(-1500));
	EXPECT_EQ(saved.GetSpeed(), -1500);
	zov::io::IXMLWriter* w = fs->createXMLWriter("rollup.xml");
	ASSERT_NE(w, nullptr);
	w->writeXMLHeader();
	w->writeElement(L"Trigger", false, L"Type", L"1024");
	saved.Save(w);
	w->writeClosingTag(L"Trigger");
	w->drop();

	zov::io::IXMLReader* r = fs->createXMLReader("rollup.xml");
	ASSERT_NE(r, nullptr);
	CTriggerRollUp loaded(RollUp(0, false));
	EXPECT_EQ(loaded.GetSpeed(), 0);
	while (r->read())
		if (r->getNodeType() == zov::io::EXN_ELEMENT && std::wcscmp(r->getNodeName(), L"Trigger") != 0)
			loaded.Load(r);
	r->drop();
	EXPECT_EQ(loaded.GetSpeed(), -1500);
	EXPECT_EQ(loaded.m_Rect, saved.m_Rect);
}

TEST_F(CommonObjectsTest, ARollUpTakesAHeroInTheAirNotAStandingOne)
{
	level.triggers = {RollUp(-1500)};
	Start();
	auto* fan = FindTrigger<CTriggerRollUp>();
	ASSERT_TRUE(fan);
	EXPECT_FALSE(fan->Catches(hero)) << "standing inside";
	Press(PAD_KEY_JUMP);
	Frame();
	Frame();
	EXPECT_FALSE(hero->IsOnGround());
	EXPECT_TRUE(fan->Catches(hero)) << "rising through it";
	Lift(PAD_KEY_JUMP);
}
