/*
 * This is the shared part of the triggers: hit tests against the rectangle, the range checks
 * around its centre, the editor's pin, and reading and writing the common elements. A derived
 * kind's Load takes its own element and passes the rest to the base, while its Save writes the
 * base's elements first. The pin is derived from the rectangle and has to be reset when that
 * changes.
 */
#include "AI/Trigger/Trigger.h"

#include "Common/RectText.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <string>

CTrigger::CTrigger(const zov::core::rect<int>& rect) : m_Rect(rect)
{
	debug_ResetLinkerPinPos();
}

TriggerRecord CTrigger::GetRecord() const
{
	// Starting from the loaded record keeps the members not overwritten below, such as the type
	// and the elements.
	TriggerRecord r = m_loadedRecord;
	r.id = m_nTriggerID;
	r.left = m_Rect.UpperLeftCorner.X;
	r.top = m_Rect.UpperLeftCorner.Y;
	r.right = m_Rect.LowerRightCorner.X;
	r.bottom = m_Rect.LowerRightCorner.Y;
	r.flags = m_nSysFlag;
	return r;
}

bool CTrigger::IsColWithTrigger(const zov::core::rect<int>& box) const
{
	return m_Rect.isRectCollided(box);
}

bool CTrigger::IsColWithTrigger(const zov::core::vector3df& p) const
{
	// The cast drops the fraction towards zero, so an X of 10.9 is tested as 10.
	return m_Rect.isPointInside({static_cast<int>(p.X), static_cast<int>(p.Y)});
}

void CTrigger::debug_SetLinkerPinPos(int x, int y)
{
	m_DebugPinRect = {x - 5, y - 3, x + 5, y + 3};
}

void CTrigger::debug_ResetLinkerPinPos()
{
	const int left = m_Rect.UpperLeftCorner.X, top = m_Rect.UpperLeftCorner.Y;
	// Y grows downwards, so the pin sits above the corner: a corner at (100, 50) gives a pin from
	// (100, 40) to (106, 50).
	m_DebugPinRect = {left, top - 10, left + 6, top};
}

bool CTrigger::CheckActivate(float x, float y)
{
	// Only an inactive trigger can be due for activation. For a centre at (1000, 500) the range is
	// 232 to 1768 across and -12 to 1012 down, limits included.
	if (m_bActive)
		return false;
	const zov::core::vector2d<int> c = m_Rect.getCenter();
	const float dx = x - static_cast<float>(c.X), dy = y - static_cast<float>(c.Y);
	return dx >= -768.f && dx <= 768.f && dy >= -512.f && dy <= 512.f;
}

bool CTrigger::CheckInActivate(float x, float y)
{
	// An inactive trigger answers true wherever the point is; an active one does so only outside
	// the range that CheckActivate uses.
	if (!m_bActive)
		return true;
	const zov::core::vector2d<int> c = m_Rect.getCenter();
	const float dx = x - static_cast<float>(c.X), dy = y - static_cast<float>(c.Y);
	return !(dx >= -768.f && dx <= 768.f && dy >= -512.f && dy <= 512.f);
}

void CTrigger::Save(zov::io::IXMLWriter* writer)
{
	const zov::core::stringw box = rectToString(m_Rect);
	const std::wstring id = std::to_wstring(m_nTriggerID);
	const std::wstring flag = std::to_wstring(m_nSysFlag);
	writer->writeElement(L"Box", true, L"data", box.c_str(), L"id", id.c_str());
	writer->writeElement(L"Flag", true, L"flag", flag.c_str());
	writer->writeLineBreak();
}

void CTrigger::Load(Reader* reader)
{
	const wchar_t* name = reader->getNodeName();
	if (!name)
		return;
	if (std::wcscmp(name, L"Box") == 0)
	{
		m_Rect = stringToRect(reader->getAttributeValue(L"data"));
		debug_ResetLinkerPinPos();
		m_nTriggerID = reader->getAttributeValueAsInt(L"id");
	}
	else if (std::wcscmp(name, L"Flag") == 0)
		m_nSysFlag = reader->getAttributeValueAsInt(L"flag");
}

bool CTrigger::IsElement(Reader* reader, const wchar_t* element)
{
	const wchar_t* name = reader->getNodeName();
	return name && std::wcscmp(name, element) == 0;
}

void CTrigger::SaveWithElement(zov::io::IXMLWriter* writer, const wchar_t* element, const wchar_t* attribute,
                               const wchar_t* value)
{
	// The qualified call stays in the base; an unqualified one would go back to the derived Save
	// that called this helper, without end.
	CTrigger::Save(writer);
	writer->writeElement(element, true, attribute, value);
	writer->writeLineBreak();
}

void CTrigger::SaveWithNumber(zov::io::IXMLWriter* writer, const wchar_t* element, const wchar_t* attribute,
                              int value)
{
	// The temporary string lives until the call returns, so its pointer stays valid while the
	// element is written.
	SaveWithElement(writer, element, attribute, std::to_wstring(value).c_str());
}

void CTrigger::LoadWithNumber(Reader* reader, const wchar_t* element, const wchar_t* attribute, int& value)
{
	// The value is left untouched when the element is another one, so a file without it keeps the
	// member's default.
	if (IsElement(reader, element))
		value = reader->getAttributeValueAsInt(attribute);
	else
		CTrigger::Load(reader);
}
