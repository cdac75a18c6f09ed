/*
 * Presents one trigger to the editor as named texts and writes edited texts back into it.
 * SetTrigger stores the trigger and adds the attributes of its class, which dynamic_cast finds.
 * Reading tries the names common to all triggers first and then GetClassProp; writing does the
 * same with SetClassProp. When a class setting was taken, KeepRecord renews the trigger's record
 * from what the class saves, so that the two agree.
 */
#include "Game/Editor/TriggerObjectProxy.h"

#include "AI/Trigger/CTriggerBoss.h"
#include "AI/Trigger/CTriggerCameraLock.h"
#include "AI/Trigger/CTriggerClimbUp.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "AI/Trigger/CTriggerSwing.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "AI/Trigger/Trigger.h"
#include "Common/RectText.h"
#include "Game/CLevelTable.h"
#include "Game/Editor/EditorPointer.h"
#include "Game/Editor/PropertyText.h"
#include "Game/Editor/SysFlagNames.h"
#include "Game/LevelFiles/TriggerElementReader.h"
#include "Game/LevelFiles/TriggerFile.h"
#include "Game/LevelFiles/XmlBytes.h"

#include <algorithm>

// Pairs with TYPE_TAGS by position, so an entry added or moved in one table needs the same change
// in the other: row 3 is "Swing" and its tag 0x2000.
const wchar_t* const TriggerObjectProxy::TYPE_LIST[13] = {
    L"Climb",       L"CameraLock", L"Transfer", L"Swing",       L"Boss",      L"Super Jump", L"Vehicle Exit",
    L"Check Point", L"Roll Up",    L"Position", L"TreasureBox", L"Level End", L"Flying Cow"};
const int TriggerObjectProxy::TYPE_TAGS[13] = {0x100,    0x200,    0x20000,  0x2000, 0x40000,
                                               0x100000, 0x200000, 0x80000,  0x400,  0x400000,
                                               0x800000, 0x10000,  0x1000000};

const wchar_t* const TriggerObjectProxy::LOCK_TYPE_LIST[2] = {L"Blocker", L"Locker"};
// Row n stands for the direction value 1 << n: Right is 1, Left 2, Up 4 and Down 8. GetClassProp
// turns the value into a row and SetClassProp turns the row back, so the order here is part of the
// trigger's data.
const wchar_t* const TriggerObjectProxy::LOCK_DIRECTION_LIST[4] = {L"Right", L"Left", L"Up", L"Down"};
// The row number is the boss trigger's text id, so reordering the rows would change which text an
// existing id shows.
const wchar_t* const TriggerObjectProxy::BOSS_TEXT_LIST[6] = {
    L"waring", L"cow launched", L"very cool", L"gorvane won the race", L"finish him", L"go.go..go..."};

// A null trigger matches none of the casts, so no attributes are added, and the other methods test
// for null before they read or change the trigger.
void TriggerObjectProxy::SetTrigger(CTrigger* trigger)
{
	m_pTrigger = trigger;
	zov::io::CAttributes& a = m_attributes;
	// The class decides, not the type tag: a treasure box carries the boss's tag.
	if (auto* climb = dynamic_cast<CTriggerClimbUp*>(trigger))
		a.addBool("Climb From Left Side", climb->IsFromLeft());
	else if (auto* lock = dynamic_cast<CTriggerCameraLock*>(trigger))
	{
		a.addInt("$Lock Type", lock->GetLockType());
		a.addInt("$Lock Direction", lock->GetLockDirection());
	}
	else if (auto* rollUp = dynamic_cast<CTriggerRollUp*>(trigger))
		a.addInt("speed", rollUp->GetSpeed());
	else if (auto* jump = dynamic_cast<CTriggerSuperJump*>(trigger))
		a.addInt("speed", jump->GetSpeed());
	else if (auto* swing = dynamic_cast<CTriggerSwing*>(trigger))
		a.addInt("param", swing->GetParam());
	else if (auto* transfer = dynamic_cast<CTriggerTransfer*>(trigger))
	{
		a.addInt("$Level ID", transfer->GetDestLevel());
		a.addPosition2d("Transfer Position", {transfer->GetDestX(), transfer->GetDestY()});
		a.addInt("Trigger Time", transfer->GetTime());
	}
	else if (auto* boss = dynamic_cast<CTriggerBoss*>(trigger))
	{
		a.addInt("boss Id", boss->GetBossId());
		a.addInt("delay time", boss->GetDelayTime());
		a.addBool("Is Warning", boss->IsWarning());
		a.addInt("$Text ID", boss->GetTextId());
		a.addInt("Trigger Type", boss->GetMode());
		a.addBool("Reactivate", boss->IsReactivating());
		a.addBool("multiPlayerTrigger", boss->IsMultiPlayer());
	}
}

ObjectProxy::Texts TriggerObjectProxy::GetStringType()
{
	return Texts(std::begin(TYPE_LIST), std::end(TYPE_LIST));
}

ObjectProxy::Texts TriggerObjectProxy::GetStringProp(const std::wstring& name)
{
	if (!m_pTrigger)
		return One(L"");
	CTrigger& t = *m_pTrigger;
	if (name == L"Player Count")
		return One(intToString(t.GetTriggerSysFlag() & 0xF));
	// Only width and height are given; the place of the box is changed through SetPosition.
	if (name == L"Rect")
		return One(point2DToString({t.GetBox().getWidth(), t.GetBox().getHeight()}));
	if (name == L"ID")
		return One(intToString(t.GetId()));
	if (name == L"$Type")
	{
		// A treasure box carries the boss trigger's tag.
		const int type = t.GetTypeTag() == 0x800000 ? 0x40000 : t.GetTypeTag();
		// The tag's row in TYPE_TAGS is the row to mark in TYPE_LIST: 0x40000 is found at row 4,
		// "Boss". A tag that is not in the table gives 13, one past the last row.
		const int* tag = std::find(std::begin(TYPE_TAGS), std::end(TYPE_TAGS), type);
		return Choices(TYPE_LIST, 13, static_cast<int>(tag - std::begin(TYPE_TAGS)));
	}
	return GetClassProp(name);
}

// A name that the trigger's class does not answer here ends at the empty text on the last line.
ObjectProxy::Texts TriggerObjectProxy::GetClassProp(const std::wstring& name) const
{
	CTrigger* t = m_pTrigger;
	if (auto* lock = dynamic_cast<CTriggerCameraLock*>(t))
	{
		if (name == L"$Lock Type")
			return Choices(LOCK_TYPE_LIST, 2, lock->GetLockType());
		if (name == L"$Lock Direction")
		{
			// A direction of 4 equals 1 << 2 and gives row 2, "Up". A value that is not exactly
			// one of the four bits, such as 0 or 3, leaves -1.
			int row = -1;
			for (int i = 0; i < 4; ++i)
				if (lock->GetLockDirection() == 1 << i)
					row = i;
			return Choices(LOCK_DIRECTION_LIST, 4, row);
		}
	}
	else if (auto* rollUp = dynamic_cast<CTriggerRollUp*>(t); rollUp && name == L"speed")
		return One(intToString(rollUp->GetSpeed()));
	else if (auto* jump = dynamic_cast<CTriggerSuperJump*>(t); jump && name == L"speed")
		return One(intToString(jump->GetSpeed()));
	else if (auto* swing = dynamic_cast<CTriggerSwing*>(t); swing && name == L"param")
		return One(intToString(swing->GetParam()));
	else if (auto* transfer = dynamic_cast<CTriggerTransfer*>(t))
	{
		if (name == L"$Level ID")
		{
			Texts rows;
			// The row number is the level id, and SetClassProp takes it back as the index. The
			// star marks the present destination.
			for (int i = 0; i < CLevelTable::m_totalLevelNumber; ++i)
				rows.push_back((i == transfer->GetDestLevel() ? L"*Level " : L"Level ") +
				               std::wstring(CLevelTable::GetLevelName(i)));
			return rows.empty() ? One(L"") : rows;
		}
		if (name == L"Transfer Position")
			return One(point2DToString({transfer->GetDestX(), transfer->GetDestY()}));
		if (name == L"Trigger Time")
			return One(intToString(transfer->GetTime()));
	}
	else if (auto* boss = dynamic_cast<CTriggerBoss*>(t))
	{
		if (name == L"boss Id")
			return One(intToString(boss->GetBossId()));
		if (name == L"delay time")
			return One(intToString(boss->GetDelayTime()));
		if (name == L"Trigger Type")
			return One(intToString(boss->GetMode()));
		if (name == L"$Text ID")
			return Choices(BOSS_TEXT_LIST, 6, boss->GetTextId());
		if (name == L"Reactivate")
			return One(boss->IsReactivating() ? L"1" : L"0");
		if (name == L"multiPlayerTrigger")
			return One(boss->IsMultiPlayer() ? L"1" : L"0");
	}
	return One(L"");
}

// Settings chosen from a list take the index, the others the text. A lock direction becomes a bit,
// so row 3 is stored as 8; an index outside 0 to 31 gives 0, since shifting by it would be
// undefined.
bool TriggerObjectProxy::SetClassProp(const std::wstring& name, const std::wstring& value, int index)
{
	CTrigger* t = m_pTrigger;
	const int number = stringToInt(value);
	// A pointer declared in one condition stays in scope in the else branches after it, so the
	// later lock and transfer tests reuse theirs. The boss cast comes last: once it fails nothing
	// else can match, and the names below it may use boss without a null test.
	if (auto* climb = dynamic_cast<CTriggerClimbUp*>(t); climb && name == L"Climb From Left Side")
		climb->SetFromLeft(number != 0);
	else if (auto* lock = dynamic_cast<CTriggerCameraLock*>(t); lock && name == L"$Lock Type")
		lock->SetLockType(index);
	else if (lock && name == L"$Lock Direction")
		lock->SetLockDirection(index >= 0 && index < 32 ? int(1u << index) : 0);
	else if (auto* rollUp = dynamic_cast<CTriggerRollUp*>(t); rollUp && name == L"speed")
	{
		// Its speed has no setter; it takes it the way it reads its file.
		const TriggerRecord::Element element{L"JumpParam", {{L"speed", intToString(number)}}};
		// The element holds the parsed number written out again, not the typed text, and is
		// declared first so that it outlives the reader.
		TriggerElementReader reader(element);
		rollUp->Load(&reader);
	}
	else if (auto* jump = dynamic_cast<CTriggerSuperJump*>(t); jump && name == L"speed")
		jump->SetSpeed(number);
	else if (auto* swing = dynamic_cast<CTriggerSwing*>(t); swing && name == L"param")
		swing->SetParam(number);
	else if (auto* transfer = dynamic_cast<CTriggerTransfer*>(t); transfer && name == L"$Level ID")
		transfer->SetDestLevel(index);
	else if (transfer && name == L"Transfer Position")
	{
		const zov::core::position2d<int> p = stringToPoint2D(value.c_str());
		transfer->SetDest(p.X, p.Y);
	}
	else if (transfer && name == L"Trigger Time")
		transfer->SetTime(number);
	else if (auto* boss = dynamic_cast<CTriggerBoss*>(t); !boss)
		return false;
	else if (name == L"boss Id")
		boss->SetBossId(number);
	else if (name == L"delay time")
		boss->SetDelayTime(number);
	else if (name == L"Trigger Type")
		boss->SetMode(number);
	else if (name == L"Is Warning")
		boss->SetWarning(number != 0);
	else if (name == L"Reactivate")
		boss->SetReactivating(number != 0);
	else if (name == L"multiPlayerTrigger")
		boss->SetMultiPlayer(number != 0);
	else if (name == L"$Text ID")
		boss->SetTextId(index);
	else
		return false;
	return true;
}

// The caller must have tested m_pTrigger for null.
void TriggerObjectProxy::KeepRecord()
{
	CTrigger& t = *m_pTrigger;
	// Starting from a copy of the present record carries over everything but the elements, which
	// are replaced below.
	TriggerRecord record = t.GetRecord();
	// The class writes its settings as its file holds them; read back, they
	// are the record's elements.
	const std::string bytes = XmlBytes(
	    [&](zov::io::IXMLWriter& w)
	    {
		    w.writeXMLHeader();
		    // The false leaves the element open, so that what Save writes lies inside it until the
		    // closing tag.
		    w.writeElement(L"Trigger", false, L"Type", intToString(record.type).c_str());
		    t.Save(&w);
		    w.writeClosingTag(L"Trigger");
	    });
	std::vector<TriggerRecord> read;
	int largest = 0;
	std::string error;
	// The record is replaced only if the text reads back as exactly one trigger; otherwise it
	// stays as it was.
	if (ReadXmlBytes(bytes,
	                 [&](zov::io::IXMLReader& r) { return TriggerFile::Read(r, read, largest, error); }) &&
	    read.size() == 1)
	{
		record.elements = read[0].elements;
		t.SetLoadedRecord(record);
	}
}

// The result is true on every path, even for a null trigger, a refused size or an unknown name, so
// it does not tell whether anything changed.
bool TriggerObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int index)
{
	if (!m_pTrigger)
		return true;
	CTrigger& t = *m_pTrigger;
	// Only the low four bits are replaced and the bits above them stay. A count over 15 loses its
	// higher bits: 17 is stored as 1.
	if (name == L"Player Count")
		t.SetTriggerSysFlag((t.GetTriggerSysFlag() & ~0xF) | (stringToInt(value) & 0xF));
	else if (const int bit = SysFlagBit(name))
		t.SetTriggerSysFlag(stringToInt(value) != 0 ? t.GetTriggerSysFlag() | bit
		                                            : t.GetTriggerSysFlag() & ~bit);
	else if (name == L"Rect")
	{
		// A size the trigger file would refuse (below 1, or past the
		// coordinates it keeps) changes nothing.
		const zov::core::position2d<int> size = stringToPoint2D(value.c_str());
		// The sums are made in 64 bits because a corner plus a huge typed size could overflow an
		// int: 10 + 2147483647 must compare as too large, not wrap to a negative number. They are
		// narrowed only after the limit test.
		const long long right = static_cast<long long>(t.GetBox().UpperLeftCorner.X) + size.X;
		const long long bottom = static_cast<long long>(t.GetBox().UpperLeftCorner.Y) + size.Y;
		if (size.X >= 1 && size.Y >= 1 && right <= RECT_TEXT_LIMIT && bottom <= RECT_TEXT_LIMIT)
		{
			zov::core::rect<int> box = t.GetBox();
			box.LowerRightCorner = {static_cast<int>(right), static_cast<int>(bottom)};
			t.SetBox(box);
		}
	}
	else if (SetClassProp(name, value, index))
		KeepRecord();
	return true;
}

zov::core::vector3df TriggerObjectProxy::GetPosition()
{
	// The Properties window opens where the trigger was picked.
	return EditorPointerInWorld();
}

// Shifts the box so that its centre comes to the position, keeping its size. A box from (10, 10)
// to (30, 20) has its centre at (20, 15); moved to (50.9, 40) it shifts by (30, 25), as the
// fraction is cut, and spans (40, 35) to (60, 45).
void TriggerObjectProxy::SetPosition(const zov::core::vector3df& position)
{
	if (!m_pTrigger)
		return;
	const zov::core::rect<int>& r = m_pTrigger->GetBox();
	const zov::core::vector2d<int> centre = r.getCenter();
	m_pTrigger->SetBox(r + zov::core::vector2d<int>(static_cast<int>(position.X) - centre.X,
	                                                static_cast<int>(position.Y) - centre.Y));
	// The pin is reset last, after the new box has been set.
	m_pTrigger->debug_ResetLinkerPinPos();
}

bool TriggerObjectProxy::GetBoolProp(const std::wstring& name)
{
	// Only system flags are answered here; the boss's "Reactivate" comes from GetClassProp as "1"
	// or "0". A name without a bit gives false.
	const int bit = SysFlagBit(name);
	return m_pTrigger && bit && (m_pTrigger->GetTriggerSysFlag() & bit) != 0;
}
