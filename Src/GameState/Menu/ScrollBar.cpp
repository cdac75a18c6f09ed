/*
 * Turns a touch drag into a clamped integer and paints it as a knob over a track cut off near the
 * knob. m_nX and m_nY are in drawing units, while touches and the value are in points 2.25 times
 * as large, so Update scales by 4 / 9 and Draw by 2.25. Init has to succeed first: without a
 * sprite the range is zero and nothing is drawn.
 */
#include "GameState/Menu/ScrollBar.h"

#include "Common/GameKeys.h"
#include "Common/Input/Mouse.h"
#include "Game/Root.h"
#include "Common/Input/MenuInput.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

bool ScrollBar::Init(int x, int y)
{
	m_nX = x;
	m_nY = y;
	m_bDragging = false;
	m_nLastTouchX = 0;
	if (!m_pSprite)
	{
		auto sprite = std::make_unique<AnimObject2D>();
		if (!sprite->Load("data/2d/main_menu2.celpack"))
			return false;
		m_pSprite = std::move(sprite);
	}
	return true;
}

float ScrollBar::GetBarWidth() const
{
	if (!m_pSprite || !m_pSprite->m_pCelbank)
		return 0.f;
	// A frame 450 wide gives 450 / 2.25 - 20 = 180 points.
	return static_cast<float>(m_pSprite->GetFrameWidth(12) / 2.25 - 20.0);
}

void ScrollBar::SetValue(int v)
{
	const float width = GetBarWidth();
	if (v < 0)
		m_nValue = 0;
	else if (static_cast<float>(v) > width)
		m_nValue = static_cast<int>(width);
	else
		m_nValue = v;
}

void ScrollBar::Update()
{
	if (m_bDragging && menuinput::KeyHeld(GAME_KEY_LEFT))
		SetValue(m_nValue - 1);
	else if (m_bDragging && menuinput::KeyHeld(GAME_KEY_RIGHT))
		SetValue(m_nValue + 1);

	Mouse* mouse = menuinput::GetMouse();
	if (!mouse)
		return;
	const int tx = mouse->GetCursorX();
	const int ty = mouse->GetCursorY();
	if (m_bDragging)
	{
		if (mouse->WasButtonReleased(0) || mouse->IsButtonUp(0))
		{
			m_bDragging = false;
			return;
		}
		// Moving by the distance since the last update keeps the knob from jumping when it is
		// grabbed off centre.
		SetValue(m_nValue + tx - m_nLastTouchX);
		m_nLastTouchX = tx;
		return;
	}
	if (mouse->WasButtonPressed(0))
	{
		// The knob's centre is at m_nX * 4 / 9 + m_nValue - 25: with m_nX 900 and value 40 that is
		// 415. A press within about 14 points of it starts a drag.
		const int dx = tx + 25 - m_nValue - m_nX * 4 / 9;
		const int dy = ty - m_nY * 4 / 9 - 15;
		if (dx * dx + dy * dy <= 199)
			m_bDragging = true;
		m_nLastTouchX = tx;
	}
}

void ScrollBar::Draw()
{
	if (!m_pSprite || !m_pSprite->m_pCelbank)
		return;
	const float x = static_cast<float>(m_nX);
	const float y = static_cast<float>(m_nY);
	m_pSprite->PaintFrame(11, x, y, 0);
	zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
	if (driver)
	{
		const int left = (m_nX - 100) * 4 / 9;
		const int top = m_nY * 4 / 9;
		const int right = static_cast<int>((m_nX + m_nValue * 2.25f - 80) * 4 / 9);
		const int bottom = (m_nY + m_pSprite->GetFrameHeight(12)) * 4 / 9;
		driver->setScissor(zov::core::rect<zov::s32>(left, top, right, bottom));
	}
	m_pSprite->PaintFrame(12, x, y, 0);
	if (driver)
		driver->resetScissor();
	m_pSprite->PaintFrame(24, x + m_nValue * 2.25f, y, 0);
}
