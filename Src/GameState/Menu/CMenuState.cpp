/*
 * Runs and draws a page of text items picked by touch. The items are built first; drawing then
 * lays out the rows and stores the touch area of each shown item, and Update tests touches against
 * those areas. A release on an item starts an activation, during which further input is ignored;
 * when its time is up and the fade is idle, DoAction gets the item's id. Scrolling moves a window
 * over the list and keeps its own position, apart from the highlighted item.
 */
#include "GameState/Menu/CMenuState.h"

#include "Common/Input/MenuInput.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "Game/MenuSound.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "Utility/AnimObject2D.h"
#include "Utility/Celbank.h"
#include "Utility/FontManager.h"
#include "core/zovAssert.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

const char* CMenuState::m_szClassName = "CMenuState";

// A picture item (the network link) stands this far left of the column's
// centre, so it lines up with the labels above and below it.
constexpr int kMenuPictureLeftOfCentre = 141;

const unsigned CMenuState::menu_colors[8] = {0xFFFA69B7, 0xFF00A9F7, 0xFFE33131, 0xFFFDEE41,
                                             0xFFF5EFE5, 0xFF57DC01, 0xFFAE33F5, 0xFFFD8F01};

CMenuState::~CMenuState()
{
	delete[] m_pItems;
}

void CMenuState::DoAction(int, int) {}
void CMenuState::Enter(bool) {}
void CMenuState::Exit() {}
void CMenuState::Draw(const CMenuStateMachine*) {}
void CMenuState::OnBack() {}
void CMenuState::OnMenuLeft() {}
void CMenuState::OnMenuRight() {}

bool CMenuState::ProcessOnlineError(int, bool&, bool&)
{
	return false;
}

int CMenuState::SetUpTextItems(int titleText, const int* itemTexts, int count, int windowSize)
{
	// Has to come first: it frees the old items and gives the new ones their letter colours, while
	// the loop below fills in only id, flags and text.
	const int err = CreateItems(count);
	if (err != 0)
		return err;
	m_pTitle = LangMgr::GetString(LangMgr::TEXT_MENU, titleText);
	for (int i = 0; i < count; ++i)
	{
		m_pItems[i].id = i;
		m_pItems[i].flags = 0;
		m_pItems[i].text = LangMgr::GetString(LangMgr::TEXT_MENU, itemTexts[i]);
	}
	m_nFirstVisible = 0;
	// Both ends of the window are inclusive: a size of 3 shows items 0 to 2. Update asserts that
	// the window lies inside the list, so windowSize must not exceed count.
	m_nLastVisible = windowSize - 1;
	m_nRememberedItem = 0;
	m_nWindowSize = windowSize;
	m_nCurrentItem = -1;
	m_nActivation = 0;
	m_fActivationTime = 0.f;
	return 0;
}

int CMenuState::CreateItems(int n)
{
	// The old items go even when n is refused, so after a failure the page has none and pointers
	// into the former array are dead.
	delete[] m_pItems;
	m_pItems = nullptr;
	m_nItems = 0;
	if (n <= 0)
		return -1;
	m_pItems = new (std::nothrow) TMenuItem[n];
	if (!m_pItems)
		return -1;
	m_nItems = n;
	for (int i = 0; i < n; ++i)
	{
		TMenuItem& item = m_pItems[i];
		item.id = 0;
		item.flags = 0;
		item.rect = zov::core::rect<float>(0, 0, 0, 0);
		item.text = nullptr;
		for (int k = 0; k < TMenuItem::COLOUR_COUNT; ++k)
		{
			int c = Math::Rand(0, 7);
			// Draws again until the colour differs from the one before it. The first and last are
			// not compared, so they may match where a long label starts the colours over.
			while (k > 0 && c == item.colour[k - 1])
				c = Math::Rand(0, 7);
			item.colour[k] = c;
		}
	}
	KeepFirstVisitColours();
	return 0;
}

void CMenuState::KeepFirstVisitColours()
{
	// The draws above still run on every visit, so the game's random sequence
	// after a menu does not depend on which pages were seen before.
	using Colours = std::array<int, TMenuItem::COLOUR_COUNT>;
	static std::map<std::string, std::vector<Colours>> firstVisit;
	// Keyed by the virtual class name, so pages returning the same name share their colours.
	std::vector<Colours>& kept = firstVisit[GetClassName()];
	for (int i = 0; i < m_nItems; ++i)
	{
		int* colour = m_pItems[i].colour;
		if (i < static_cast<int>(kept.size()))
			std::copy(kept[i].begin(), kept[i].end(), colour);
		else
		{
			// An item beyond those already kept adds its fresh colours, so a later visit with more
			// items leaves the earlier ones unchanged.
			Colours drawn;
			std::copy(colour, colour + TMenuItem::COLOUR_COUNT, drawn.begin());
			kept.push_back(drawn);
		}
	}
}

int CMenuState::GetVisibleItem(int from, int pos) const
{
	ZOV_ASSERT(from >= 0 && pos != 0 && m_pItems);
	if (from >= m_nItems)
		return -1;
	const int step = pos > 0 ? 1 : -1;
	int need = std::abs(pos);
	int lastMet = -1;
	// Hidden items are not counted. With items 0 to 3 and item 1 hidden, from 0 and pos 2 give
	// item 2; from 2 and pos -3 meet 2 and 0, run off the list and give 0.
	for (int i = from; i >= 0 && i < m_nItems; i += step)
	{
		if (m_pItems[i].IsHidden())
			continue;
		lastMet = i;
		if (--need == 0)
			return i;
	}
	return lastMet >= 0 ? lastMet : from;
}

void CMenuState::BeginActivation(bool withSounds)
{
	if (withSounds)
	{
		MenuSound::Play(SoundId::BROWSE);
		MenuSound::Play(SoundId::MENUOK);
	}
	// The activation time is not reset here, as Update sets it to 0 when an activation ends. A
	// period of 20 instead of 60 makes the letters step three times as often.
	m_nActivation = 1;
	m_nWobblePeriod = m_bFastActivation ? 20 : 60;
}

void CMenuState::Update()
{
	const int interval = menuinput::FrameInterval();

	m_nWobbleClock += interval;
	if (m_nWobbleClock > m_nWobblePeriod)
	{
		// The excess over one period is kept for the next frame, and a call moves one step at
		// most. The offset runs in twos and turns at 4 and -4: 0, -2, -4, -2, 0, 2, 4.
		m_nWobbleClock -= m_nWobblePeriod;
		m_nWobbleOffset += m_bWobbleIncreasing ? 2 : -2;
		if (std::abs(m_nWobbleOffset) > 3)
			m_bWobbleIncreasing = !m_bWobbleIncreasing;
	}

	if (m_nActivation)
	{
		// With an interval of 33, sixteen updates are needed (15 give 0.99, 16 give 1.056). While
		// a fade still runs, the time grows past 1 and the label slides on.
		m_fActivationTime += interval / ACTIVATION_MS;
		if (m_pItems && m_fActivationTime >= 1.f && menuinput::FadeIdle())
		{
			// All activation state is cleared before DoAction, since the page may be gone
			// afterwards and no member may be touched then. If the item is hidden or unset by now,
			// or the game is interrupted, the activation ends without an action.
			m_nActivation = 0;
			m_nWobblePeriod = 60;
			m_fActivationTime = 0.f;
			const int current = m_nCurrentItem;
			if (current >= 0 && current < m_nItems && !m_pItems[current].IsHidden() && !g_isInterrupted)
				DoAction(m_pItems[current].id, m_pItems[current].flags); // may delete this page
		}
		return;
	}

	if (scrollScreen_x != 0)
	{
		m_nCurrentItem = -1;
		scrollScreen_x = 0;
	}
	// A movement of 3 or less either way stays in the counter and does not scroll.
	if (scrollScreen_y > 3)
	{
		OnMenuDown();
		scrollScreen_y = 0;
	}
	else if (scrollScreen_y < -3)
	{
		OnMenuUp();
		scrollScreen_y = 0;
	}

	const zov::core::vector2df touch(menuinput::DesignX(), menuinput::DesignY());
	auto itemUnderTouch = [&]
	{
		// Relies on the areas DrawItems stored; an item not drawn since CreateItems still has an
		// empty one. Where the areas of two rows overlap, the lower index wins.
		for (int i = m_nFirstVisible; m_pItems && i <= m_nLastVisible; ++i)
		{
			ZOV_ASSERT(i >= 0 && i < m_nItems);
			if (!m_pItems[i].IsHidden() && m_pItems[i].rect.isPointInside(touch))
				return i;
		}
		return -1;
	};

	if (menuinput::TouchHeld())
		m_nCurrentItem = itemUnderTouch();

	if (!menuinput::TouchReleased() || g_isInterrupted)
		return;
	if (g_mainMenuMachine && g_mainMenuMachine->GetCurrentState() &&
	    std::strcmp(g_mainMenuMachine->GetCurrentState()->GetClassName(), "MSMainMenu") == 0 &&
	    menuinput::RawTouchIn(14, 273, 48, 307))
	{
		// The main page's info button: the page opens the info page itself.
		MenuSound::Play(SoundId::BROWSE);
		m_nActivation = 1;
		m_nWobblePeriod = 20;
		return;
	}
	// A release counts only if an item is highlighted and the touch still lies on one, so sliding
	// off the list cancels the choice. The item under the release is chosen, even if another was
	// highlighted.
	if (m_nCurrentItem < 0)
		return;
	const int hit = itemUnderTouch();
	if (hit < 0)
		return;
	m_nCurrentItem = hit;
	BeginActivation(m_bConfirmSounds);
}

void CMenuState::OnMenuDown()
{
	if (!m_pItems || m_nItems <= 0)
		return;
	const int from = std::max(0, std::min(m_nRememberedItem, m_nItems - 1));
	int next = from;
	const int lastShown = GetVisibleItem(m_nItems - 1, -1);
	if (from < lastShown)
	{
		next = GetVisibleItem(from + 1, 1);
		if (next > m_nLastVisible)
		{
			// The window moves only when the step leaves it. With five shown items and a window of
			// 0 to 2, the steps to 1 and 2 change nothing on screen, and the step to 3 makes it 1
			// to 3. Reaching the very last item is silent.
			m_nLastVisible = next;
			m_nFirstVisible = GetVisibleItem(next, -std::max(1, m_nWindowSize));
			if (next != m_nItems - 1)
				MenuSound::Play(SoundId::BROWSE);
		}
	}
	m_nRememberedItem = next;
	m_nCurrentItem = -1;
}

void CMenuState::OnMenuUp()
{
	if (!m_pItems || m_nItems <= 0)
		return;
	const int from = std::max(0, std::min(m_nRememberedItem, m_nItems - 1));
	int prev = from;
	const int firstShown = GetVisibleItem(0, 1);
	if (from > firstShown)
	{
		prev = GetVisibleItem(from - 1, -1);
		if (prev < m_nFirstVisible)
		{
			// The reverse of OnMenuDown: with a size of 3 and the window at 1 to 3, a step to item
			// 0 makes it 0 to 2, silently because the top is reached.
			m_nFirstVisible = prev;
			m_nLastVisible = GetVisibleItem(prev, std::max(1, m_nWindowSize));
			if (prev != 0)
				MenuSound::Play(SoundId::BROWSE);
		}
	}
	m_nRememberedItem = prev;
	m_nCurrentItem = -1;
}

Font* CMenuState::ItemFont(const wchar_t* text)
{
	FontManager* fonts = FontManager::GetSingletonPtr();
	if (LangMgr::IsJapanese() && text)
	{
		// A single character above 0x80 is enough to choose the language's own font. Measuring and
		// drawing both ask here, so a label is measured in the font it is drawn in.
		bool latin = true;
		for (const wchar_t* p = text; *p; ++p)
			if (static_cast<unsigned>(*p) > 0x80)
				latin = false;
		if (latin)
			return fonts->GetFontEn(FONT_M);
	}
	return fonts->GetFont(FONT_M);
}

int CMenuState::MarkerX(AnimObject2D& cursor, int frame, int labelLeft)
{
	const CelbankPtr bank = cursor.GetCelbankPtr();
	const int right = bank ? bank->GetFrameBoundingRect(frame, 0).right : 0;
	// With a label at 400 and the frame's right edge at 30, the result is 350 and the marker ends
	// at 380. Without a bank the edge counts as 0.
	return labelLeft - kMarkerGap - right;
}

int CMenuState::GetOneMenuItemWidth(const wchar_t* text) const
{
	Font* font = ItemFont(text);
	if (!font || !text)
		return 0;
	const float scale = font->GetScale();
	int width = 0;
	int run = 0;
	for (const wchar_t* p = text; *p; ++p)
	{
		const bool blank = *p == L'#' || *p == L' ';
		const wchar_t c = *p == L'#' ? L' ' : *p;
		// With alternate widths, the second, fourth and further even letters of a word are
		// measured at the layout's own factor. A space or # starts the count again.
		if (m_bAlternateWidths && !blank && (run % 2) == 1)
			font->SetScale(scale * menu_host::Layout().scaleBetweenChars);
		else
			font->SetScale(scale);
		width += font->GetCharWidth(c);
		run = blank ? 0 : run + 1;
	}
	font->SetScale(scale);
	return width;
}

void CMenuState::DrawOneMenuItem(const TMenuItem& item, int x, int y, FontAlign align, bool wave,
                                 bool coloured, float scale)
{
	Font* font = ItemFont(item.text);
	if (!font || !item.text)
		return;
	const float savedScale = font->GetScale();
	const zov::u32 savedColour = font->GetFontColor();
	// Each letter stands one step further along the wave than the one before, turning at 4 and -4:
	// a rising offset of 2 gives 2, 3, 4, 3, 2. As Update moves the offset, the wave travels
	// through the label.
	int d = m_nWobbleOffset;
	int step = m_bWobbleIncreasing ? 1 : -1;
	for (int k = 0; item.text[k]; ++k)
	{
		const wchar_t c = item.text[k] == L'#' ? L' ' : item.text[k];
		if (coloured)
			font->SetFontColor(menu_colors[item.colour[k % TMenuItem::COLOUR_COUNT] & 7]);
		font->SetScale(savedScale * scale);
		const int dy = wave && m_bLetterWave ? d : 0;
		int advance = 0;
		font->DrawChar(c, x, y + dy, align, &advance);
		x += advance;
		if (wave)
		{
			if (step > 0 && d >= 4)
				step = -1;
			else if (step < 0 && d <= -4)
				step = 1;
			d += step;
		}
	}
	font->SetScale(savedScale);
	font->SetFontColor(savedColour);
}

void CMenuState::DrawMenuTitle(Font* font, int x, int y, FontAlign align)
{
	if (LangMgr::IsJapanese())
		font = FontManager::GetSingletonPtr()->GetFontEn(FONT_M);
	if (!m_pTitle || !font)
		return;
	const zov::u32 saved = font->GetFontColor();
	font->SetFontColor(0xFF00FFFF);
	font->DrawText(m_pTitle, x, y, align, -1, nullptr, 0);
	font->SetFontColor(saved);
}

int CMenuState::AdjustedGap(int gap) const
{
	return MenuRowGap(gap, m_nLastVisible - m_nFirstVisible + 1);
}

void CMenuState::DrawAllMenuItems(int titleX, int titleY, int centreX, int firstY, int gap,
                                  AnimObject2D* cursor, FontAlign align, Font* font)
{
	DrawItems(titleX, titleY, centreX, firstY, gap, cursor, nullptr, align, font, true);
}

void CMenuState::DrawAllMenuItems(int titleX, int titleY, int centreX, int firstY, int gap,
                                  AnimObject2D* cursor, AnimObject2D* picture, FontAlign align, Font* font)
{
	DrawItems(titleX, titleY, centreX, firstY, gap, cursor, picture, align, font, false);
}

void CMenuState::DrawItems(int titleX, int titleY, int centreX, int firstY, int gap, AnimObject2D* cursor,
                           AnimObject2D* picture, FontAlign align, Font* font, bool limitWidth)
{
	gap = AdjustedGap(gap);
	if (!font)
		font = FontManager::GetSingletonPtr()->GetFont(FONT_M);
	DrawMenuTitle(font, titleX, titleY, align);
	if (!m_pItems)
		return;
	const int h = font ? font->GetDefaultCharHeight() : 0;
	// Compared with the items by address, not by content, so an item must hold the same pointer
	// the string table returns here.
	const wchar_t* pictureText =
	    picture ? LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::FOLLOW_US) : nullptr;
	const float slide = 2.f * LOGIC_SCREEN_WIDTH * m_fActivationTime;
	int row = 0;
	for (int i = std::max(0, m_nFirstVisible); i <= m_nLastVisible && i < m_nItems; ++i)
	{
		TMenuItem& item = m_pItems[i];
		if (item.IsHidden())
			continue;
		// Only shown items advance the row, so a hidden one leaves no empty line.
		const int y = firstY + row * (gap + h);
		++row;
		ZOV_ASSERT(m_pItems[i].text);
		int w = GetOneMenuItemWidth(item.text);
		float scale = 1.f;
		if (limitWidth && w > 600)
		{
			// A label 800 wide gets a scale of about 0.72 and comes out about 575 wide. It is
			// still placed as if 600 wide, so it starts 300 left of the centre.
			scale = 575.f / static_cast<float>(w);
			w = 600;
		}
		const int x = centreX - w / 2;
		const bool current = i == m_nCurrentItem;
		const bool sliding = current && m_nActivation;
		if (sliding && cursor)
		{
			if (cursor->m_nAnim >= 0)
				cursor->SetAnimation(cursor->m_nAnim, -1, false);
			cursor->m_nFlags = 0;
			cursor->m_fPosX = centreX - 300 + slide;
			cursor->m_fPosY = static_cast<float>(y);
			cursor->m_fPosZ = 0.f;
			cursor->Draw();
		}
		else if (cursor)
		{
			const int frame = current ? 5 : 4;
			cursor->PaintFrame(frame, static_cast<float>(MarkerX(*cursor, frame, x)), static_cast<float>(y),
			                   0);
		}
		const float shift = sliding ? slide : 0.f;
		if (pictureText && item.text == pictureText)
			picture->PaintFrame(0, static_cast<float>(centreX - kMenuPictureLeftOfCentre) + shift,
			                    static_cast<float>(y - 20), 0);
		else
			DrawOneMenuItem(item, x + static_cast<int>(shift), y, FONT_ALIGN_LEFT, current, true, scale);
		// The touch area Update tests, 606 by 122. It stays at the row's resting place during the
		// slide and is equally wide for short and long labels.
		item.rect = zov::core::rect<float>(static_cast<float>(centreX - 303), static_cast<float>(y - 51),
		                                   static_cast<float>(centreX + 303), static_cast<float>(y + 71));
	}
}
