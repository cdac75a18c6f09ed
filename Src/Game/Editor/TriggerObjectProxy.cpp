#include "Game/Editor/TriggerObjectProxy.h"

#include "AI/Trigger.h"
#include "Common/RectText.h"
#include "Game/Editor/EditorPointer.h"
#include "Game/Editor/PropertyText.h"
#include "Game/Editor/SysFlagNames.h"

#include <algorithm>

const wchar_t* const TriggerObjectProxy::TYPE_LIST[13] = {
    L"Climb",       L"CameraLock", L"Transfer", L"Swing",       L"Boss",      L"Super Jump", L"Vehicle Exit",
    L"Check Point", L"Roll Up",    L"Position", L"TreasureBox", L"Level End", L"Flying Cow"};
const int TriggerObjectProxy::TYPE_TAGS[13] = {0x100,    0x200,    0x20000,  0x2000, 0x40000,
                                               0x100000, 0x200000, 0x80000,  0x400,  0x400000,
                                               0x800000, 0x10000,  0x1000000};

void TriggerObjectProxy::SetTrigger(CTrigger* trigger)
{
	m_pTrigger = trigger;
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
		return One(intToString(t.m_nSysFlag & 0xF));
	if (name == L"Rect")
		return One(point2DToString({t.m_Rect.getWidth(), t.m_Rect.getHeight()}));
	if (name == L"ID")
		return One(intToString(t.m_nTriggerID));
	if (name == L"$Type")
	{
		// A treasure box carries the boss trigger's tag.
		const int type = t.m_nTriggerType == 0x800000 ? 0x40000 : t.m_nTriggerType;
		const int* tag = std::find(std::begin(TYPE_TAGS), std::end(TYPE_TAGS), type);
		return Choices(TYPE_LIST, 13, static_cast<int>(tag - std::begin(TYPE_TAGS)));
	}
	return One(L"");
}

bool TriggerObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int)
{
	if (!m_pTrigger)
		return true;
	CTrigger& t = *m_pTrigger;
	if (name == L"Player Count")
		t.m_nSysFlag = (t.m_nSysFlag & ~0xF) | (stringToInt(value) & 0xF);
	else if (const int bit = SysFlagBit(name))
		t.m_nSysFlag = stringToInt(value) != 0 ? t.m_nSysFlag | bit : t.m_nSysFlag & ~bit;
	else if (name == L"Rect")
	{
		// A size the trigger file would refuse (below 1, or past the
		// coordinates it keeps) changes nothing.
		const zov::core::position2d<int> size = stringToPoint2D(value.c_str());
		const long long right = static_cast<long long>(t.m_Rect.UpperLeftCorner.X) + size.X;
		const long long bottom = static_cast<long long>(t.m_Rect.UpperLeftCorner.Y) + size.Y;
		if (size.X >= 1 && size.Y >= 1 && right <= RECT_TEXT_LIMIT && bottom <= RECT_TEXT_LIMIT)
		{
			t.m_Rect.LowerRightCorner.X = static_cast<int>(right);
			t.m_Rect.LowerRightCorner.Y = static_cast<int>(bottom);
		}
	}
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
	zov::core::rect<int>& r = m_pTrigger->m_Rect;
	const zov::core::vector2d<int> centre = r.getCenter();
	r += zov::core::vector2d<int>(static_cast<int>(position.X) - centre.X,
	                              static_cast<int>(position.Y) - centre.Y);
	m_pTrigger->debug_ResetLinkerPinPos();
}

bool TriggerObjectProxy::GetBoolProp(const std::wstring& name)
{
	const int bit = SysFlagBit(name);
	return m_pTrigger && bit && (m_pTrigger->m_nSysFlag & bit) != 0;
}
