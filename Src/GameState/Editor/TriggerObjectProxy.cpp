/*
 * Lets the editor read and change one CTrigger by property name. Fixed names cover the player
 * count, difficulty flags, rectangle, id and type; other names are looked up in the settings table
 * of the trigger's class, whose get and set functions do the access. SetTrigger has to come first,
 * since the property methods work on the pointer it stores and answer empty or do nothing while it
 * is null. After a class setting is written, KeepRecord saves the trigger to XML and reads it
 * back, so that the stored record follows the live object.
 */
#include "GameState/Editor/TriggerObjectProxy.h"

#include "AI/Trigger/Trigger.h"
#include "AI/Trigger/TriggerClasses.h"
#include "Common/RectText.h"
#include "Game/CLevelTable.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/TriggerKinds.h"
#include "Game/LevelData/XmlBytes.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/PropertyText.h"
#include "GameState/Editor/SysFlagNames.h"

void TriggerObjectProxy::SetTrigger(CTrigger* trigger)
{
	m_pTrigger = trigger;
	const TriggerClassRow* row = trigger ? TriggerClasses::Of(*trigger) : nullptr;
	if (!row)
		return;
	zov::io::CAttributes& a = m_attributes;
	for (const TriggerSetting& s : row->settings)
		switch (s.shape)
		{
		case TriggerSettingShape::Flag:
		case TriggerSettingShape::Tick:
			a.addBool(s.label, s.get(*trigger) != 0);
			break;
		case TriggerSettingShape::Point:
			a.addPosition2d(s.label, {s.get(*trigger), s.getY(*trigger)});
			break;
		// Choices and levels are added as raw numbers here; a BitChoice set to row 2 shows 4.
		default:
			a.addInt(s.label, s.get(*trigger));
			break;
		}
}

ObjectProxy::Texts TriggerObjectProxy::GetStringType()
{
	Texts labels;
	for (const TriggerKindRow* row : TriggerKinds::EditorList())
		labels.emplace_back(row->editorLabel);
	return labels;
}

// The row counts in the order GetStringType lists the labels, since both walk EditorList; outside
// it the answer is 0.
int32_t TriggerObjectProxy::GetNewType(int row)
{
	const std::vector<const TriggerKindRow*> rows = TriggerKinds::EditorList();
	return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)]->type : 0;
}

ObjectProxy::Texts TriggerObjectProxy::GetStringProp(const std::wstring& name)
{
	if (!m_pTrigger)
		return One(L"");
	CTrigger& t = *m_pTrigger;
	if (name == L"Player Count")
		return One(intToString(t.GetTriggerSysFlag() & 0xF));
	if (name == L"Rect")
		return One(point2DToString({t.GetBox().getWidth(), t.GetBox().getHeight()}));
	if (name == L"ID")
		return One(intToString(t.GetId()));
	if (name == L"$Type")
	{
		// A kind with a nonzero editorShownAs is listed under that other kind, so the star goes to
		// the other kind's label.
		const TriggerKindRow* kind = TriggerKinds::Find(t.GetTypeTag());
		if (kind && kind->editorShownAs != 0)
			kind = TriggerKinds::Find(kind->editorShownAs);
		// The rows below point into these strings, so labels must stay alive and unchanged until
		// Choices has copied them.
		const Texts labels = GetStringType();
		std::vector<const wchar_t*> rows;
		for (const std::wstring& label : labels)
			rows.push_back(label.c_str());
		int current = -1;
		for (std::size_t i = 0; i < labels.size(); ++i)
			if (kind && labels[i] == kind->editorLabel)
				current = static_cast<int>(i);
		return Choices(rows.data(), static_cast<int>(rows.size()), current);
	}
	return GetClassProp(name);
}

const TriggerSetting* TriggerObjectProxy::FindSetting(const std::wstring& name) const
{
	const TriggerClassRow* row = m_pTrigger ? TriggerClasses::Of(*m_pTrigger) : nullptr;
	if (!row)
		return nullptr;
	// Labels are narrow and names wide, so each label is widened character by character, which
	// matches for ASCII.
	for (const TriggerSetting& s : row->settings)
		if (name == std::wstring(s.label, s.label + std::char_traits<char>::length(s.label)))
			return &s;
	return nullptr;
}

ObjectProxy::Texts TriggerObjectProxy::GetClassProp(const std::wstring& name) const
{
	const TriggerSetting* s = FindSetting(name);
	if (!s)
		return One(L"");
	const CTrigger& t = *m_pTrigger;
	const int value = s->get(t);
	const int choiceCount = static_cast<int>(s->choices.size());
	switch (s->shape)
	{
	case TriggerSettingShape::Number:
		return One(intToString(value));
	case TriggerSettingShape::Flag:
		return One(value != 0 ? L"1" : L"0");
	// A tick reads as empty text; SetTrigger puts its state in the attributes instead.
	case TriggerSettingShape::Tick:
		return One(L"");
	case TriggerSettingShape::Choice:
		return Choices(s->choices.data(), choiceCount, value);
	case TriggerSettingShape::BitChoice:
	{
		int row = -1;
		// A single set bit picks the row: 8 marks row 3, while 0 or 6 marks none.
		for (int i = 0; i < choiceCount; ++i)
			if (value == 1 << i)
				row = i;
		return Choices(s->choices.data(), choiceCount, row);
	}
	case TriggerSettingShape::Level:
	{
		Texts rows;
		for (int i = 0; i < CLevelTable::m_totalLevelNumber; ++i)
			rows.push_back((i == value ? L"*Level " : L"Level ") +
			               std::wstring(CLevelTable::GetLevelName(i)));
		return rows.empty() ? One(L"") : rows;
	}
	case TriggerSettingShape::Point:
		return One(point2DToString({value, s->getY(t)}));
	}
	return One(L"");
}

bool TriggerObjectProxy::SetClassProp(const std::wstring& name, const std::wstring& value, int index)
{
	const TriggerSetting* s = FindSetting(name);
	if (!s)
		return false;
	CTrigger& t = *m_pTrigger;
	const int number = stringToInt(value);
	switch (s->shape)
	{
	case TriggerSettingShape::Number:
		s->set(t, number, 0);
		break;
	case TriggerSettingShape::Flag:
	case TriggerSettingShape::Tick:
		s->set(t, number != 0, 0);
		break;
	case TriggerSettingShape::Choice:
	case TriggerSettingShape::Level:
		// The setter gets the row index and the text is ignored, so the caller must pass a
		// matching index.
		s->set(t, index, 0);
		break;
	case TriggerSettingShape::BitChoice:
		// Row 3 becomes 8, the reverse of GetClassProp; an index outside 0 to 31 writes 0, which
		// marks no row.
		s->set(t, index >= 0 && index < 32 ? int(1u << index) : 0, 0);
		break;
	case TriggerSettingShape::Point:
	{
		const zov::core::position2d<int> p = stringToPoint2D(value.c_str());
		s->set(t, p.X, p.Y);
		break;
	}
	}
	return true;
}

// Needs a non-null m_pTrigger; SetStringProp calls it only after SetClassProp has succeeded.
void TriggerObjectProxy::KeepRecord()
{
	CTrigger& t = *m_pTrigger;
	TriggerRecord record = t.GetRecord();
	// The class writes its settings as its file holds them; read back, they
	// are the record's elements.
	const std::string bytes = XmlBytes(
	    [&](zov::io::IXMLWriter& w)
	    {
		    w.writeXMLHeader();
		    w.writeElement(L"Trigger", false, L"Type", intToString(record.type).c_str());
		    t.Save(&w);
		    w.writeClosingTag(L"Trigger");
	    });
	std::vector<TriggerRecord> read;
	int largest = 0;
	std::string error;
	// Only the elements are replaced, so the record's other fields stay as they were; a failed
	// read, or anything but one trigger, leaves the old record in place.
	if (ReadXmlBytes(bytes,
	                 [&](zov::io::IXMLReader& r) { return TriggerFile::Read(r, read, largest, error); }) &&
	    read.size() == 1)
	{
		record.elements = read[0].elements;
		t.SetLoadedRecord(record);
	}
}

bool TriggerObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int index)
{
	if (!m_pTrigger)
		return true;
	CTrigger& t = *m_pTrigger;
	// The count shares the flag word: 0x35 set to 2 becomes 0x32, and 17 is masked to 1.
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
		// Added as long long because a large typed size could overflow int before the limit check.
		const long long right = static_cast<long long>(t.GetBox().UpperLeftCorner.X) + size.X;
		const long long bottom = static_cast<long long>(t.GetBox().UpperLeftCorner.Y) + size.Y;
		if (size.X >= 1 && size.Y >= 1 && right <= RECT_TEXT_LIMIT && bottom <= RECT_TEXT_LIMIT)
		{
			// The upper left corner stays: a box at (100, 50) given "30,20" ends at (130, 70).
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

void TriggerObjectProxy::SetPosition(const zov::core::vector3df& position)
{
	if (!m_pTrigger)
		return;
	const zov::core::rect<int>& r = m_pTrigger->GetBox();
	const zov::core::vector2d<int> centre = r.getCenter();
	// Moves by the distance between centres, keeping the size: centre (120, 110) sent to (200,
	// 200) shifts the box by (80, 90).
	m_pTrigger->SetBox(r + zov::core::vector2d<int>(static_cast<int>(position.X) - centre.X,
	                                                static_cast<int>(position.Y) - centre.Y));
	m_pTrigger->debug_ResetLinkerPinPos();
}

bool TriggerObjectProxy::GetBoolProp(const std::wstring& name)
{
	// Only the four difficulty names can answer true; another name gives bit 0.
	const int bit = SysFlagBit(name);
	return m_pTrigger && bit && (m_pTrigger->GetTriggerSysFlag() & bit) != 0;
}
