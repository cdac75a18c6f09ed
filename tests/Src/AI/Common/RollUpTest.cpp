// The roll-up fan's trigger: its speed through a save and a load, and which
// heroes it is handed to.
#include "CommonObjectsFixture.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Trigger/CTriggerFactory.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "Common/GameKeys.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

namespace
{
using commonobjects::CommonObjectsTest;

// Makes a roll-up record whose box spans x 250 to 350 and y 200 to 480, so its centre is (300,
// 340). Without the parameter the record has no JumpParam element, and a trigger made from it
// reports speed 0.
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
	std::unique_ptr<CTrigger> made = CTriggerFactory::Create(RollUp(-1500));
	auto& saved = dynamic_cast<CTriggerRollUp&>(*made);
	EXPECT_EQ(saved.GetSpeed(), -1500);
	zov::io::IXMLWriter* w = fs->createXMLWriter("rollup.xml");
	ASSERT_NE(w, nullptr);
	w->writeXMLHeader();
	w->writeElement(L"Trigger", false, L"Type", L"1024");
	saved.Save(w);
	w->writeClosingTag(L"Trigger");
	// The writer is let go before the same file is opened for reading, so that the reader finds a
	// finished file.
	w->drop();

	zov::io::IXMLReader* r = fs->createXMLReader("rollup.xml");
	ASSERT_NE(r, nullptr);
	// Built from an empty record, so its speed starts at 0 and the -1500 checked later can come
	// from Load alone.
	CTriggerRollUp loaded({});
	EXPECT_EQ(loaded.GetSpeed(), 0);
	while (r->read())
		if (r->getNodeType() == zov::io::EXN_ELEMENT && std::wcscmp(r->getNodeName(), L"Trigger") != 0)
			loaded.Load(r);
	r->drop();
	EXPECT_EQ(loaded.GetSpeed(), -1500);
	EXPECT_EQ(loaded.GetBox(), saved.GetBox());
	EXPECT_EQ(dynamic_cast<CTriggerRollUp&>(*CTriggerFactory::Create(RollUp(0, false))).GetSpeed(), 0);
}

TEST_F(CommonObjectsTest, ARollUpTakesAHeroInTheAirNotAStandingOne)
{
	plan.files.triggers = {RollUp(-1500)};
	Start();
	auto* fan = FindTrigger<CTriggerRollUp>();
	ASSERT_TRUE(fan);
	EXPECT_FALSE(fan->Catches(hero)) << "standing inside";
	Press(PAD_KEY_JUMP);
	Frame();
	Frame();
	Lift(PAD_KEY_JUMP);
	ASSERT_FALSE(hero->IsOnGround());
	struct Case
	{
		bool active;
		int left;
		bool handed;
	} cases[] = {{true, 250, true}, {false, 250, false}, {true, 0, false}};
	// Taken once for all cases: the loop updates the fan but runs no frame, so the hero stays
	// where he is in the air.
	const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
	for (const Case& c : cases)
	{
		// A rectangle that only touches his box along an edge does not count.
		zov::core::rect<int> mouth = fan->GetBox();
		// A left of 0 marks the touching case: the mouth then begins exactly at his right edge.
		mouth.UpperLeftCorner.X = c.left ? c.left : box.LowerRightCorner.X;
		fan->SetBox(mouth);
		fan->SetActive(c.active);
		// The pack handed over in an earlier case would still be in his pool and be taken for this
		// one's.
		hero->GetMessages().CleanMsgPool();
		fan->Update();
		EXPECT_EQ(hero->HasTrigger(RQ_MESSAGE_TAG_TRIGGER_ROLL_UP), c.handed) << c.active << " " << c.left;
		EXPECT_EQ(hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_ROLL_UP), c.handed ? fan : nullptr);
	}
}

TEST_F(CommonObjectsTest, ARollUpHoldsTheRisingHeroAtItsCentreThenLaunchesHimAtItsSpeed)
{
	// A second fan without a speed, centred on (900, 340). Its launch is expected at -1800, which
	// is the super jump speed the fixture's hero keys set.
	TriggerRecord plain = RollUp(0, false);
	plain.id = 4;
	plain.left = 850;
	plain.right = 950;
	plan.files.triggers = {RollUp(-1500), plain};
	Start();
	struct Case
	{
		float x, centreX, speed;
	} cases[] = {{300.f, 300.f, -1500.f}, {900.f, 900.f, -1800.f}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.x);
		hero->SetPosition(c.x, commonobjects::kFloorY);
		for (int i = 0; i < 3; ++i)
			Frame();
		ASSERT_TRUE(hero->IsOnGround());
		for (int i = 0; i < 5; ++i)
			Frame();
		EXPECT_FLOAT_EQ(hero->GetY(), commonobjects::kFloorY) << "standing in it, nothing happens";
		Press(PAD_KEY_JUMP);
		int frames = 0;
		// An exact comparison ends the loop because the catch puts him right on the centre, (200 +
		// 480) / 2 = 340. If he is not caught within 30 frames, the check of his height below
		// fails.
		while (hero->GetY() != 340.f && frames++ < 30)
			Frame();
		Lift(PAD_KEY_JUMP);
		EXPECT_FLOAT_EQ(hero->GetX(), c.centreX);
		EXPECT_FLOAT_EQ(hero->GetY(), 340.f) << "caught at the mouth's centre";
		// Held still while the launch plays, then thrown up.
		frames = 0;
		while (hero->GetV().Y == 0.f && frames++ < 200)
		{
			EXPECT_FLOAT_EQ(hero->GetY(), 340.f);
			Frame();
		}
		// The loop counts one for each frame he hung still, so this asks for at least two such
		// frames; an immediate launch would leave 0.
		EXPECT_GT(frames, 1);
		EXPECT_NEAR(hero->GetV().Y, c.speed, 60.f);
		frames = 0;
		while (!hero->IsOnGround() && frames++ < 300)
			Frame();
	}
}
