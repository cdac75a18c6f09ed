/*
 * Keeps a trigger's rectangle, id and flags and supplies the shared hit tests, saving, loading and
 * debug drawing. The activation tests only answer and leave m_bActive untouched, so the caller has
 * to act on the result. Save writes two elements, and Load takes them back one per call, in either
 * order.
 */
#include "AI/Trigger.h"

#include "AI/IActorLevel.h"
#include "Common/RectText.h"
#include "Common/ShellGlobals.h"
#include "Game/Root.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"
#include "video/IVideoDriver.h"

#include <cwchar>
#include <string>

CTrigger::CTrigger(const zov::core::rect<int>& rect) : m_Rect(rect)
{
	debug_ResetLinkerPinPos();
}

TriggerRecord CTrigger::GetRecord() const
{
	// Starts from the record as loaded, so fields that are not overwritten below keep their loaded
	// values.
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
	// The casts cut toward zero, so -0.5 is tested as 0.
	return m_Rect.isPointInside({static_cast<int>(p.X), static_cast<int>(p.Y)});
}

void CTrigger::debug_SetLinkerPinPos(int x, int y)
{
	m_DebugPinRect = {x - 5, y - 3, x + 5, y + 3};
}

void CTrigger::debug_ResetLinkerPinPos()
{
	const int left = m_Rect.UpperLeftCorner.X, top = m_Rect.UpperLeftCorner.Y;
	m_DebugPinRect = {left, top - 10, left + 6, top};
}

bool CTrigger::CheckActivate(float x, float y)
{
	if (m_bActive)
		return false;
	const zov::core::vector2d<int> c = m_Rect.getCenter();
	const float dx = x - static_cast<float>(c.X), dy = y - static_cast<float>(c.Y);
	// The range is measured from the rectangle's centre and ignores its size: centred on (1000,
	// 600), it answers true for x from 232 to 1768 and y from 88 to 1112, borders included.
	return dx >= -768.f && dx <= 768.f && dy >= -512.f && dy <= 512.f;
}

bool CTrigger::CheckInActivate(float x, float y)
{
	// A sleeping trigger also answers true, so true means "not needed now" rather than "has just
	// left".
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
		// The pin is placed relative to the rectangle, so it has to be reset after the rectangle
		// changes.
		debug_ResetLinkerPinPos();
		m_nTriggerID = reader->getAttributeValueAsInt(L"id");
	}
	else if (std::wcscmp(name, L"Flag") == 0)
		m_nSysFlag = reader->getAttributeValueAsInt(L"flag");
}

void CTrigger::Draw(bool showPin)
{
	zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
	if (!driver)
		return;
	const float l = static_cast<float>(m_Rect.UpperLeftCorner.X),
	            t = static_cast<float>(m_Rect.UpperLeftCorner.Y);
	const float r = static_cast<float>(m_Rect.LowerRightCorner.X),
	            b = static_cast<float>(m_Rect.LowerRightCorner.Y);
	const float cx = (l + r) / 2.f, cy = (t + b) / 2.f;
	const zov::video::SColor blue(0xFF0000FF);
	// The 3D view's y axis points up.
	auto line = [&](float x1, float y1, float x2, float y2) {
		driver->draw3DLine({x1, -y1, 0.f}, {x2, -y2, 0.f}, blue);
	};
	// The four sides come first, then a cross through the centre.
	line(l, t, r, t);
	line(r, t, r, b);
	line(r, b, l, b);
	line(l, b, l, t);
	line(cx, t, cx, b);
	line(l, cy, r, cy);
	if (!showPin)
		return;
	const IActorLevel* level = IActorLevel::GetCurrent();
	const zov::core::vector2df cam = level ? level->GetCameraCenter() : zov::core::vector2df();
	// The camera centre less half the screen is the world point at the screen's top left. With the
	// camera at (1000, 600) and a 1280 by 720 screen that is (360, 240), so world point (400, 300)
	// is drawn at (40, 60). Without a level the camera counts as (0, 0).
	const zov::core::vector2d<int> offset(static_cast<int>(cam.X - GetLogicScreenWidth() / 2),
	                                      static_cast<int>(cam.Y - GetLogicScreenHeight() / 2));
	const zov::video::SColor colour =
	    m_bDebugPinHot ? zov::video::SColor(180, 255, 255, 0) : zov::video::SColor(0xFFFFFFFF);
	driver->draw2DLine(m_Rect.UpperLeftCorner - offset, m_DebugPinRect.getCenter() - offset, colour);
	driver->draw2DRectangle(colour, m_DebugPinRect - offset, nullptr);
}
