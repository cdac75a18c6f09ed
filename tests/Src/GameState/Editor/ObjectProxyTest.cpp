// The trigger and actor proxies on their own objects: the rows they answer
// and what a written text changes, bad sizes and foreign names included.
#include "AI/Trigger/CPlaceholderTrigger.h"
#include "AI/Trigger/CTriggerCameraLock.h"
#include "AI/Trigger/CTriggerFactory.h"
#include "CPlaceholderActor.h"
#include "GameState/Editor/ActorObjectProxy.h"
#include "GameState/Editor/TriggerObjectProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The fixed id 4 matters: later tests expect that number back after writes that must not change
// it. The record starts with no elements, so a kind that needs some gets them added by the caller.
TriggerRecord ProxyRecord(int type, int l, int t, int r, int b, int flags = 0)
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

// Holds the one reference that new gives to the proxy and gives it back with drop(), since the
// destructor is not called directly on a counted object. The trigger is only borrowed: declare it
// before the Proxy, so that it is destroyed after it. Pass the Proxy by reference, because a copy
// would drop the same reference a second time.
struct Proxy
{
	explicit Proxy(CTrigger* t) : p(new TriggerObjectProxy) { p->SetTrigger(t); }
	~Proxy() { p->drop(); }
	TriggerObjectProxy* operator->() const { return p; }
	TriggerObjectProxy* p;
};
} // namespace

// Rect is a width and height, not a position: 160 - 100 and 230 - 200 show as "60,30". A write
// keeps the left and top edges and moves the other two, so "10,10" turns the box into (100, 200,
// 110, 210).
TEST(TriggerObjectProxyTest, RectShowsTheSizeAndTakesOnlySizesTheFileCanHold)
{
	CPlaceholderTrigger trigger(ProxyRecord(TriggerRecord::ClimbUp, 100, 200, 160, 230));
	Proxy proxy(&trigger);
	EXPECT_EQ(proxy->GetStringProp(L"Rect"), std::vector<std::wstring>{L"60,30"});
	proxy->SetStringProp(L"Rect", L"10,10", 0);
	EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(100, 200, 110, 210));
	// Each text breaks a different condition: a zero width or height, a negative width, no number,
	// no height, and widths that are too big. 2147483647 is a valid int by itself, but added to
	// the left edge of 100 it no longer fits.
	for (const wchar_t* bad : {L"0,5", L"5,0", L"-3,4", L"abc", L"5", L"2147483647,5", L"99999999999,5"})
	{
		// A refused text still returns true, so the result does not tell whether anything was
		// written. Only the unchanged box shows the refusal.
		EXPECT_TRUE(proxy->SetStringProp(L"Rect", bad, 0));
		EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(100, 200, 110, 210)) << std::wstring(bad).size();
	}
}

// The settings share one flag word, which starts as 0xB7. Player count 5 replaces the low digit,
// giving 0xB5. Turning Hard on sets 0x40 and turning Easy off clears 0x10, giving 0xE5, with the
// count still 5. A write that touched a neighbour's bits would show in these sums.
TEST(TriggerObjectProxyTest, FlagsCountAndPositionChangeOnlyTheirOwnBits)
{
	CPlaceholderTrigger trigger(ProxyRecord(TriggerRecord::CheckPoint, -10, -10, 10, 10, 0xB7));
	Proxy proxy(&trigger);
	proxy->SetStringProp(L"Player Count", L"5", 0);
	EXPECT_EQ(trigger.GetTriggerSysFlag(), 0xB5);
	EXPECT_TRUE(proxy->GetBoolProp(L"Easy"));
	EXPECT_FALSE(proxy->GetBoolProp(L"Hard"));
	proxy->SetStringProp(L"Hard", L"1", 0);
	proxy->SetStringProp(L"Easy", L"0", 0);
	EXPECT_EQ(trigger.GetTriggerSysFlag(), 0xE5);
	EXPECT_EQ(proxy->GetStringProp(L"Player Count"), std::vector<std::wstring>{L"5"});

	// The position is the middle of the box and its fractions are dropped: 50.7 and 20.2 become 50
	// and 20, and the 20 x 20 box reaches 10 to each side, from 40 to 60 and from 10 to 30.
	proxy->SetPosition({50.7f, 20.2f, 0.f});
	EXPECT_EQ(trigger.GetBox(), zov::core::rect<int>(40, 10, 60, 30));
	// The id is shown, never written; a name of another kind reads empty and writes nothing.
	proxy->SetStringProp(L"ID", L"77", 0);
	EXPECT_EQ(trigger.GetId(), 4);
	EXPECT_EQ(proxy->GetStringProp(L"speed"), std::vector<std::wstring>{L""});
	EXPECT_TRUE(proxy->SetStringProp(L"speed", L"9", 0));
	// The type row answers with the whole list of choices, the current one marked by a leading
	// star. Place 7 is the check point's.
	EXPECT_EQ(proxy->GetStringProp(L"$Type").size(), 13u);
	EXPECT_EQ(proxy->GetStringProp(L"$Type")[7], L"*Check Point");
}

// A treasure box is listed under Boss: the star is at place 4, while its own name at place 10
// stays unmarked. It still gets none of the boss's custom rows, and asking for one by name reads
// empty.
TEST(TriggerObjectProxyTest, TreasureBoxMarksBossAndHasNoCustomRows)
{
	CPlaceholderTrigger trigger(ProxyRecord(TriggerRecord::TreasureBox, 0, 0, 20, 20));
	Proxy proxy(&trigger);
	const std::vector<std::wstring> types = proxy->GetStringProp(L"$Type");
	// Stops the test on a wrong size, because the places read next would lie outside a shorter
	// list.
	ASSERT_EQ(types.size(), 13u);
	EXPECT_EQ(types[4], L"*Boss");
	EXPECT_EQ(types[10], L"TreasureBox");
	EXPECT_EQ(proxy->m_attributes.getAttributeCount(), 0u);
	EXPECT_EQ(proxy->GetStringProp(L"boss Id"), std::vector<std::wstring>{L""});
}

namespace
{
// A trigger of the kind as a level file would make it.
std::unique_ptr<CTrigger> Make(int type)
{
	// The camera lock starts from saved settings, up and blocker, so that the later writes of Left
	// and Locker replace existing values. The other kinds start without elements and show what
	// they do with nothing saved.
	TriggerRecord record = ProxyRecord(type, 0, 0, 40, 40);
	if (type == TriggerRecord::CameraLock)
		record.elements = {{L"lock", {{L"dir", L"up"}, {L"type", L"blocker"}}}};
	return CTriggerFactory::Create(record);
}

// Keeps the order in which the attributes are stored, so the comparison below fails on a reordered
// row as well as on a missing or extra one.
std::vector<std::string> CustomRows(TriggerObjectProxy& proxy)
{
	std::vector<std::string> names;
	for (zov::u32 i = 0; i < proxy.m_attributes.getAttributeCount(); ++i)
		names.emplace_back(proxy.m_attributes.getAttributeName(int(i)));
	return names;
}

// The value of element.attribute in the trigger's record, or "(none)".
std::wstring Saved(const CTrigger& t, const std::wstring& element, const std::wstring& attribute)
{
	// An element of the right name without the attribute does not end the search; the next one of
	// that name is tried. The "(none)" at the end keeps a missing attribute apart from one saved
	// as an empty text.
	for (const TriggerRecord::Element& e : t.GetRecord().elements)
		if (e.name == element)
			if (const wchar_t* v = e.Attribute(attribute.c_str()))
				return v;
	return L"(none)";
}
} // namespace

TEST(TriggerObjectProxyTest, EachKindShowsItsOwnSettingsAsCustomRows)
{
	// The order of the names counts, as does an empty list: check point, level end and position
	// must show no custom row at all.
	const std::pair<int, std::vector<std::string>> cases[] = {
	    {TriggerRecord::ClimbUp, {"Climb From Left Side"}},
	    {TriggerRecord::CameraLock, {"$Lock Type", "$Lock Direction"}},
	    {TriggerRecord::RollUp, {"speed"}},
	    {TriggerRecord::SuperJump, {"speed"}},
	    {TriggerRecord::Swing, {"param"}},
	    {TriggerRecord::Transfer, {"$Level ID", "Transfer Position", "Trigger Time"}},
	    {TriggerRecord::Boss,
	     {"boss Id", "delay time", "Is Warning", "$Text ID", "Trigger Type", "Reactivate",
	      "multiPlayerTrigger"}},
	    {TriggerRecord::CheckPoint, {}},
	    {TriggerRecord::LevelEnd, {}},
	    {TriggerRecord::Position, {}},
	};
	for (const auto& [type, rows] : cases)
	{
		std::unique_ptr<CTrigger> trigger = Make(type);
		Proxy proxy(trigger.get());
		EXPECT_EQ(CustomRows(*proxy.p), rows) << std::hex << type;
	}
}

// A written setting reaches the trigger, reads back, and goes into the
// record the editor saves, in the file's own form.
TEST(TriggerObjectProxyTest, WrittenSettingsReachTheTriggerAndItsSavedRecord)
{
	// One write and its two results: what the row reads back afterwards, and which attribute of
	// which element the saved record then holds. The two can differ, as with "Locker", which is
	// saved as "locker".
	struct Case
	{
		int type;
		const wchar_t* name;
		const wchar_t* value;
		// The place of the choice in a list row; rows of plain text pass 0.
		int index;
		// One text for a plain row, the complete list with its star for a choice row.
		std::vector<std::wstring> shown;
		const wchar_t* element;
		const wchar_t* attribute;
		const wchar_t* saved;
	};
	// Some forms are easy to break. The blank before -650 is skipped. "Is Warning" and "Climb From
	// Left Side" read back empty as text although their values are saved, the first as "1" and the
	// second as "false". The text id is saved as its place, "4", not as its words. For the
	// transfer position only the y half is looked up.
	const Case cases[] = {
	    {TriggerRecord::SuperJump, L"speed", L"-700", 0, {L"-700"}, L"JumpParam", L"speed", L"-700"},
	    {TriggerRecord::RollUp, L"speed", L" -650", 0, {L"-650"}, L"JumpParam", L"speed", L"-650"},
	    {TriggerRecord::Swing, L"param", L"1", 0, {L"1"}, L"Param", L"param", L"1"},
	    {TriggerRecord::Transfer, L"Trigger Time", L"2500", 0, {L"2500"}, L"transferparam", L"time", L"2500"},
	    {TriggerRecord::Transfer,
	     L"Transfer Position",
	     L"30,40",
	     0,
	     {L"30,40"},
	     L"transferparam",
	     L"y",
	     L"40"},
	    {TriggerRecord::Boss, L"boss Id", L"12", 0, {L"12"}, L"bossid", L"data", L"12"},
	    {TriggerRecord::Boss, L"delay time", L"900", 0, {L"900"}, L"delaytime", L"data", L"900"},
	    {TriggerRecord::Boss, L"Trigger Type", L"2", 0, {L"2"}, L"bossid", L"type", L"2"},
	    {TriggerRecord::Boss, L"Reactivate", L"1", 0, {L"1"}, L"bossid", L"reactivate", L"1"},
	    {TriggerRecord::Boss,
	     L"multiPlayerTrigger",
	     L"1",
	     0,
	     {L"1"},
	     L"delaytime",
	     L"multiPlayerTrigger",
	     L"1"},
	    {TriggerRecord::Boss, L"Is Warning", L"1", 0, {L""}, L"bossid", L"warning", L"1"},
	    {TriggerRecord::Boss,
	     L"$Text ID",
	     L"finish him",
	     4,
	     {L"waring", L"cow launched", L"very cool", L"gorvane won the race", L"*finish him", L"go.go..go..."},
	     L"bossid",
	     L"textid",
	     L"4"},
	    {TriggerRecord::CameraLock,
	     L"$Lock Type",
	     L"Locker",
	     1,
	     {L"Blocker", L"*Locker"},
	     L"lock",
	     L"type",
	     L"locker"},
	    {TriggerRecord::CameraLock,
	     L"$Lock Direction",
	     L"Left",
	     1,
	     {L"Right", L"*Left", L"Up", L"Down"},
	     L"lock",
	     L"dir",
	     L"left"},
	    {TriggerRecord::ClimbUp, L"Climb From Left Side", L"0", 0, {L""}, L"climbdir", L"data", L"false"},
	};
	for (const Case& c : cases)
	{
		// A new trigger for each case keeps one write from hiding behind an earlier one. It is
		// declared before the proxy, so the proxy is dropped while its trigger still exists.
		std::unique_ptr<CTrigger> trigger = Make(c.type);
		Proxy proxy(trigger.get());
		EXPECT_TRUE(proxy->SetStringProp(c.name, c.value, c.index));
		EXPECT_EQ(proxy->GetStringProp(c.name), c.shown) << std::wstring(c.name).size();
		EXPECT_EQ(Saved(*trigger, c.element, c.attribute), c.saved) << std::wstring(c.name).size();
		EXPECT_EQ(trigger->GetRecord().id, 4) << "the record keeps the live id";
	}
}

TEST(TriggerObjectProxyTest, ChoiceRowsMarkTheCurrentValueAndForeignNamesChangeNothing)
{
	std::unique_ptr<CTrigger> lock = Make(TriggerRecord::CameraLock);
	// Set on the trigger itself, not through the proxy, so the star on Down shows that the row is
	// read from the live trigger. The cast relies on the factory making this class for a camera
	// lock.
	static_cast<CTriggerCameraLock*>(lock.get())->SetLockDirection(CTriggerCameraLock::LOCK_DOWN);
	Proxy lockProxy(lock.get());
	EXPECT_EQ(lockProxy->GetStringProp(L"$Lock Direction"),
	          (std::vector<std::wstring>{L"Right", L"Left", L"Up", L"*Down"}));
	// No row for an index outside the directions.
	lockProxy->SetStringProp(L"$Lock Direction", L"", -1);
	// A bad index is not ignored: the direction goes from LOCK_DOWN to 0.
	EXPECT_EQ(static_cast<CTriggerCameraLock*>(lock.get())->GetLockDirection(), 0);
	EXPECT_EQ(lockProxy->GetStringProp(L"speed"), std::vector<std::wstring>{L""});

	// Without a level table the level list is one empty row.
	std::unique_ptr<CTrigger> transfer = Make(TriggerRecord::Transfer);
	Proxy transferProxy(transfer.get());
	EXPECT_EQ(transferProxy->GetStringProp(L"$Level ID"), std::vector<std::wstring>{L""});

	// A check point has no speed; the write leaves its record alone.
	std::unique_ptr<CTrigger> check = Make(TriggerRecord::CheckPoint);
	// A copy taken before the writes, so that the comparison at the end covers the whole record,
	// including any element a foreign name might have added.
	const TriggerRecord before = check->GetRecord();
	Proxy checkProxy(check.get());
	checkProxy->SetStringProp(L"speed", L"9", 0);
	checkProxy->SetStringProp(L"boss Id", L"9", 0);
	EXPECT_EQ(check->GetRecord(), before);
}

// The proxy lists the actor's words by name, but the extra flags are not among them; "Player
// Count" reaches them instead. Each write must land in the record and also in the running actor,
// which the position check proves for POSX.
TEST(ActorObjectProxyTest, ShowsItsClassWordsAndReinitialisesOnAWrite)
{
	ActorRecord record;
	record.words[ActorRecord::CLASS_ID] = 13;
	record.words[ActorRecord::POSX] = 100;
	record.words[ActorRecord::POSY] = 50;
	record.words[ActorRecord::EX_FLAGS] = 0x1F3;
	auto actor = std::make_unique<CPlaceholderActor>();
	ASSERT_TRUE(actor->InitFromRecord(record));
	// Held by a bare pointer and dropped by hand in the last line. The checks in between are
	// EXPECT, which carry on after a failure; an ASSERT there would leave the test before the
	// drop.
	auto* proxy = new ActorObjectProxy;
	proxy->SetMyAttributes(actor.get());
	std::vector<std::string> names;
	for (zov::u32 i = 0; i < proxy->m_attributes.getAttributeCount(); ++i)
		names.emplace_back(proxy->m_attributes.getAttributeName(int(i)));
	EXPECT_EQ(names, (std::vector<std::string>{"CLASS_ID", "ID", "POSX", "POSY", "FLAGS", "FRAME_ID", "HP_ID",
	                                           "LEVEL", "LEFT_END", "RIGHT_END", "POSZ", "KILLSCORE",
	                                           "SEESAW_ANGLE", "MUSIC_CAT_LEVEL"}));

	proxy->SetStringProp(L"POSX", L"250", 0);
	EXPECT_EQ(actor->GetRecord().words[ActorRecord::POSX], 250);
	EXPECT_FLOAT_EQ(actor->GetWorldPos().X, 250.f) << "the record's place takes effect at once";
	proxy->SetStringProp(L"Player Count", L"18", 0);
	// 18 is 0x12, and of the old 0x1F3 only the last digit changes, to 2. The higher bits 0x1F0
	// are kept and the 18 does not spill into them.
	EXPECT_EQ(actor->GetRecord().words[ActorRecord::EX_FLAGS], 0x1F2);
	EXPECT_EQ(proxy->GetStringProp(L"POSX"), std::vector<std::wstring>{L"250"});
	EXPECT_EQ(proxy->GetStringProp(L"EX_FLAGS_NOT_A_NAME"), std::vector<std::wstring>{L""});
	proxy->drop();
}
