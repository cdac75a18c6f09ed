// The trigger and actor proxies on their own objects: the rows they answer
// and what a written text changes, bad sizes and foreign names included.
#include "AI/CPlaceholderActor.h"
#include "AI/CPlaceholderTrigger.h"
#include "Game/Editor/ActorObjectProxy.h"
#include "Game/Editor/TriggerObjectProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Every record gets id 4, which the case that writes to the ID row relies on when it reads the id
// back.
TriggerRecord Record(int type, int l, int t, int r, int b, int flags = 0)
{
	TriggerRecord rec;
	rec.type = type;
	rec.id = 4;
	rec.left = l;
	rec.top = t;
	rec.right = r;
	rec.bottom = b;
	rec.flags = flags;
	return rec;
}

// Holds the reference that new gives and returns it through drop(). The trigger is only pointed
// to, so each case declares it before the proxy and it is destroyed after it. Don't copy a Proxy:
// both copies would drop the same object.
struct Proxy
{
	explicit Proxy(CTrigger* t) : p(new TriggerObjectProxy) { p->SetTrigger(t); }
	~Proxy() { p->drop(); }
	TriggerObjectProxy* operator->() const { return p; }
	TriggerObjectProxy* p;
};
} // namespace

TEST(TriggerObjectProxyTest, RectShowsTheSizeAndTakesOnlySizesTheFileCanHold)
{
	CPlaceholderTrigger trigger(Record(TriggerRecord::ClimbUp, 100, 200, 160, 230));
	Proxy proxy(&trigger);
	// The row holds width and height, not corners: 160 - 100 = 60 and 230 - 200 = 30.
	EXPECT_EQ(proxy->GetStringProp(L"Rect"), std::vector<std::wstring>{L"60,30"});
	// A new size keeps the left top corner and moves the opposite one, to 100 + 10 and 200 + 10.
	proxy->SetStringProp(L"Rect", L"10,10", 0);
	EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(100, 200, 110, 210));
	// Zero, negative, unreadable and incomplete sizes, then one whose right edge would overflow an
	// int (100 + 2147483647) and one too big for an int by itself. Each write still answers true,
	// so only the unchanged box shows that it was refused.
	for (const wchar_t* bad : {L"0,5", L"5,0", L"-3,4", L"abc", L"5", L"2147483647,5", L"99999999999,5"})
	{
		EXPECT_TRUE(proxy->SetStringProp(L"Rect", bad, 0));
		EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(100, 200, 110, 210)) << std::wstring(bad).size();
	}
}

TEST(TriggerObjectProxyTest, FlagsCountAndPositionChangeOnlyTheirOwnBits)
{
	CPlaceholderTrigger trigger(Record(TriggerRecord::CheckPoint, -10, -10, 10, 10, 0xB7));
	Proxy proxy(&trigger);
	proxy->SetStringProp(L"Player Count", L"5", 0);
	// Only the low bits take the count: 0xB7 ends in 111, and 5 is 101, which gives 0xB5.
	EXPECT_EQ(trigger.GetTriggerSysFlag(), 0xB5);
	EXPECT_TRUE(proxy->GetBoolProp(L"Easy"));
	EXPECT_FALSE(proxy->GetBoolProp(L"Hard"));
	proxy->SetStringProp(L"Hard", L"1", 0);
	proxy->SetStringProp(L"Easy", L"0", 0);
	// Hard sets 0x40 and Easy clears 0x10: 0xB5 + 0x40 - 0x10 = 0xE5. The count in the low bits
	// stays 5.
	EXPECT_EQ(trigger.GetTriggerSysFlag(), 0xE5);
	EXPECT_EQ(proxy->GetStringProp(L"Player Count"), std::vector<std::wstring>{L"5"});

	proxy->SetPosition({50.7f, 20.2f, 0.f});
	// The box keeps its 20 by 20 size around the new centre, and the fractions are dropped: 50.7
	// gives 40 to 60, not 41 to 61.
	EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(40, 10, 60, 30));
	// The id is shown, never written; a name of another kind reads empty and writes nothing.
	proxy->SetStringProp(L"ID", L"77", 0);
	EXPECT_EQ(trigger.GetId(), 4);
	EXPECT_EQ(proxy->GetStringProp(L"speed"), std::vector<std::wstring>{L""});
	EXPECT_TRUE(proxy->SetStringProp(L"speed", L"9", 0));
	// The row lists 13 type names, and a star marks the one the trigger has.
	EXPECT_EQ(proxy->GetStringProp(L"$Type").size(), 13u);
	EXPECT_EQ(proxy->GetStringProp(L"$Type")[7], L"*Check Point");
}

TEST(TriggerObjectProxyTest, TreasureBoxMarksBossAndHasNoCustomRows)
{
	CPlaceholderTrigger trigger(Record(TriggerRecord::TreasureBox, 0, 0, 20, 20));
	Proxy proxy(&trigger);
	const std::vector<std::wstring> types = proxy->GetStringProp(L"$Type");
	ASSERT_EQ(types.size(), 13u);
	// A treasure box has its star on the Boss entry, while the entry with its own name stays
	// plain.
	EXPECT_EQ(types[4], L"*Boss");
	EXPECT_EQ(types[10], L"TreasureBox");
	EXPECT_EQ(proxy->m_attributes.getAttributeCount(), 0u);
	EXPECT_EQ(proxy->GetStringProp(L"boss Id"), std::vector<std::wstring>{L""});
}

TEST(ActorObjectProxyTest, ShowsItsClassWordsAndReinitialisesOnAWrite)
{
	ActorRecord record;
	record.words[ActorRecord::CLASS_ID] = 13;
	record.words[ActorRecord::POSX] = 100;
	record.words[ActorRecord::POSY] = 50;
	record.words[ActorRecord::EX_FLAGS] = 0x1F3;
	auto actor = std::make_unique<CPlaceholderActor>();
	ASSERT_TRUE(actor->Init(record));
	auto* proxy = new ActorObjectProxy;
	proxy->SetMyAttributes(actor.get());
	std::vector<std::string> names;
	for (zov::u32 i = 0; i < proxy->m_attributes.getAttributeCount(); ++i)
		names.emplace_back(proxy->m_attributes.getAttributeName(int(i)));
	// EX_FLAGS is set in the record but has no row of its own; its low bits are reached through
	// Player Count below.
	EXPECT_EQ(names, (std::vector<std::string>{"CLASS_ID", "ID", "POSX", "POSY", "FLAGS", "FRAME_ID", "HP_ID",
	                                           "LEVEL", "LEFT_END", "RIGHT_END", "POSZ", "KILLSCORE",
	                                           "SEESAW_ANGLE", "MUSIC_CAT_LEVEL"}));

	proxy->SetStringProp(L"POSX", L"250", 0);
	EXPECT_EQ(actor->GetRecord().words[ActorRecord::POSX], 250);
	EXPECT_FLOAT_EQ(actor->GetWorldPos().X, 250.f) << "the record's place takes effect at once";
	// 18 is 10010 in binary and only its low bits are kept, which makes 2: 0x1F3 becomes 0x1F2 and
	// the higher flags stay.
	proxy->SetStringProp(L"Player Count", L"18", 0);
	EXPECT_EQ(actor->GetRecord().words[ActorRecord::EX_FLAGS], 0x1F2);
	EXPECT_EQ(proxy->GetStringProp(L"POSX"), std::vector<std::wstring>{L"250"});
	EXPECT_EQ(proxy->GetStringProp(L"EX_FLAGS_NOT_A_NAME"), std::vector<std::wstring>{L""});
	proxy->drop();
}
