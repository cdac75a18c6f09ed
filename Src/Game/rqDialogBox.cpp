/*
 * Lays the box out, reads its input and paints it, with the member fields carrying state between
 * these steps. Init stores the strings, turns the type into buttons and lets SetText place them
 * and size the text box. Show then wakes Update and Draw, which both return at once while the box
 * is hidden. Draw also records each button's rectangle, and Update tests touches against those, so
 * touch needs a Draw before it. A choice made by the confirm keys or a finished tap goes through
 * UpdateAction, which hides the box and returns the button's stored result.
 */
#include "Game/rqDialogBox.h"

#include "Common/GameKeys.h"
#include "Common/Input/MenuInput.h"
#include "Common/LangMgr.h"
#include "Game/IDialogBackdrop.h"
#include "Game/MenuPageTitle.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "Game/StateServices.h"
#include "Utility/AnimObject2D.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

namespace
{
constexpr const char* kPicture = rqDialogBox::PICTURE_BANK;
// The text's wrapping width: with its panel's margins the message stays
// inside the pause menu's panel (900 wide) too.
constexpr int kTextWidth = 1280 - 440;
// The message's first row; its panel starts 14 above it, clear of the page
// title and far enough up that three rows end well above the first button.
constexpr float kTextTop = 132.f;

// The back keys: whip, and a key bit no device presses on this platform.
constexpr unsigned kBackKeys = GAME_KEY_WHIP | 512u;

// Only the first count entries of labels and results are used. The results are E_DIALOGBOX values,
// and selected is the button highlighted when the box opens.
struct TypeButtons
{
	int count;
	int labels[3];
	int results[3];
	int selected;
};

// Where there is a choice the second button starts selected, so confirming without moving gives
// BACK or NO: type 4 shows YES, NO, BACK with results 3, 4, 2 and starts on NO. Types 5 and 7 have
// the same buttons and differ in Update, which ignores the back keys for 5. A type not listed gets
// no buttons.
TypeButtons ButtonsOfType(unsigned type)
{
	switch (type)
	{
	case 1:
		return {1, {MenuText::OK, 0, 0}, {1, 1, 1}, 0};
	case 2:
		return {2, {MenuText::OK, MenuText::BACK, 0}, {1, 2, 1}, 1};
	case 4:
		return {3, {MenuText::YES, MenuText::NO, MenuText::BACK}, {3, 4, 2}, 1};
	case 5:
	case 7:
		return {2, {MenuText::YES, MenuText::NO, 0}, {3, 4, 1}, 1};
	default:
		return {0, {0, 0, 0}, {1, 1, 1}, 0};
	}
}

const wchar_t* Str(int index)
{
	return LangMgr::GetString(LangMgr::TEXT_MENU, index);
}

// A measure of text at width (page rows or page height), taken with the font
// at scale; the font's scale is kept.
int MeasureAt(Font* font, int (Font::*measure)(const wchar_t*, int) const, const std::wstring& text,
              int width, float scale)
{
	const float saved = font->GetScale();
	font->SetScale(scale);
	const int value = (font->*measure)(text.c_str(), width);
	font->SetScale(saved);
	return value;
}

int RowsAt(Font* font, const std::wstring& text, int width, float scale)
{
	return MeasureAt(font, &Font::GetPageRow, text, width, scale);
}

int PageHeightAt(Font* font, const std::wstring& text, int width, float scale)
{
	return MeasureAt(font, &Font::GetPageHeight, text, width, scale);
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// AnimObject2D, and unique_ptr needs the full type to delete it.
rqDialogBox::rqDialogBox() = default;

rqDialogBox::~rqDialogBox()
{
	Release();
}

void rqDialogBox::Release()
{
	m_pPicture.reset();
}

// The picture counts as current while the manager's bank is the very one it was loaded from. A
// failed load leaves m_pPicture null, and Draw then paints the labels alone.
bool rqDialogBox::LoadPicture()
{
	// A box can outlive the banks and textures of the state that made it
	// (leaving the menu releases them all): then its picture is loaded anew.
	if (m_pPicture && CelbankManager::GetSingletonPtr()->GetCelbank(kPicture) == m_pPicture->GetCelbankPtr())
		return true;
	m_pPicture.reset();
	auto picture = std::make_unique<AnimObject2D>();
	if (!picture->Load(kPicture))
		return false;
	m_pPicture = std::move(picture);
	return true;
}

// The order matters: SetBtnNum comes before SetBtn, which drops indices outside the count, and
// SetText comes last because it picks the button rows by that count. If the picture fails to load,
// the strings are already replaced and the box is left with no buttons.
bool rqDialogBox::Init(const wchar_t* title, const wchar_t* text, unsigned type, int verticalNavigation)
{
	m_title = title ? title : L"";
	m_text = text ? text : L"";
	m_text2.clear();
	m_nType = type;
	m_nVertical = verticalNavigation;
	m_nBtnNum = 0;
	m_nSelected = 0;
	m_nTouchCounter = -1;
	if (!LoadPicture())
		return false;
	const TypeButtons buttons = ButtonsOfType(type);
	SetBtnNum(buttons.count);
	for (int i = 0; i < buttons.count; ++i)
		SetBtn(Str(buttons.labels[i]), i, buttons.results[i]);
	m_nSelected = buttons.selected;
	SetText(m_text.c_str());
	return true;
}

// Needs no picture, as the count is set to 0. Here m_text2 only adds to the height of the text
// box; Draw paints the title and m_text.
bool rqDialogBox::Init(const wchar_t* title, const wchar_t* text, const wchar_t* text2, unsigned type,
                       int verticalNavigation)
{
	m_title = title ? title : L"";
	m_text = text ? text : L"";
	m_text2 = text2 ? text2 : L"";
	m_nType = type;
	m_nVertical = verticalNavigation;
	m_nBtnNum = 0;
	m_nSelected = 0;
	SetText(m_title.c_str(), m_text.c_str(), m_text2.c_str());
	return true;
}

void rqDialogBox::SetBtnNum(int count)
{
	m_nBtnNum = count < 0 ? 0 : (count > MAX_BUTTONS ? MAX_BUTTONS : count);
}

// Only the pointer is kept, so the label's storage must outlive its use by the box, unlike the
// title and texts, which are copied.
void rqDialogBox::SetBtn(const wchar_t* label, int index, int result)
{
	if (index < 0 || index >= m_nBtnNum)
		return;
	m_pBtnLabel[index] = label ? label : L"NNN";
	m_nBtnResult[index] = result;
}

void rqDialogBox::SetScale(float a, float b, float c)
{
	m_fScale[0] = a;
	m_fScale[1] = b;
	m_fScale[2] = c;
}

// Works from m_text, not from its argument, so Init must have stored the text. A short text takes
// the minimum height of 60 and gives a box from (190, 230) to (1090, 410).
void rqDialogBox::SetText(const wchar_t*)
{
	// One row per button count. SetBtnNum clamps the count to 0..3, which keeps this index in
	// range.
	static const int kCentreY[MAX_BUTTONS + 1][MAX_BUTTONS] = {
	    {0, 0, 0}, {490, 0, 0}, {360, 510, 0}, {410, 490, 570}};
	for (int i = 0; i < MAX_BUTTONS; ++i)
		m_nBtnCenterY[i] = kCentreY[m_nBtnNum][i];
	// Centred under the message, as the message is on the screen.
	m_nBtnCenterX = 640;

	int rows = 0;
	int heightH = 0;
	if (Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T))
	{
		heightH = font->GetCharHeight(L'H');
		rows = RowsAt(font, m_text, kTextWidth, m_fScale[0]);
	}
	int h = rows * (heightH + 3);
	if (h < 60)
		h = 60;
	m_textBox = zov::core::rect<int>(190, 360 - h / 2 - 100, 1280 - 190, 360 + h / 2 + 20);
}

void rqDialogBox::SetText(const wchar_t*, const wchar_t*, const wchar_t*)
{
	// The two texts one under the other, as tall as the font draws their rows.
	int h = 0;
	if (Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T))
		h = PageHeightAt(font, m_text, TWO_TEXT_WIDTH, m_fScale[0]) +
		    PageHeightAt(font, m_text2, TWO_TEXT_WIDTH, m_fScale[0]);
	if (h < 60)
		h = 60;
	// The pair is centred on y 240, a third of the way down. At the minimum height of 60, f is 210
	// and the box runs from (360, 200) to (920, 280).
	const int f = 720 / 3 - h / 2;
	const int halfWidth = TWO_TEXT_WIDTH / 2 + 10;
	m_textBox = zov::core::rect<int>(640 - halfWidth, f - 10, 640 + halfWidth, f + h + 10);
}

// Hides the box even when it has no valid button, and then returns DIALOGBOX_NONE. A caller
// waiting on a box without buttons must therefore look at IsShow, not at the result.
E_DIALOGBOX rqDialogBox::UpdateAction()
{
	m_bShown = false;
	if (m_nSelected < 0 || m_nSelected > 2 || m_nSelected >= m_nBtnNum)
		return DIALOGBOX_NONE;
	return static_cast<E_DIALOGBOX>(m_nBtnResult[m_nSelected]);
}

E_DIALOGBOX rqDialogBox::Update()
{
	if (!m_bShown)
		return DIALOGBOX_NONE;

	if (m_nBtnNum > 1)
	{
		const unsigned prevKey = m_nVertical ? GAME_KEY_UP : GAME_KEY_LEFT;
		const unsigned nextKey = m_nVertical ? GAME_KEY_DOWN : GAME_KEY_RIGHT;
		if (menuinput::KeyPressed(prevKey))
		{
			// Adding the count before the modulo keeps the index from going negative: with three
			// buttons, stepping back from 0 gives (0 + 3 - 1) % 3 = 2.
			m_nSelected = (m_nSelected + m_nBtnNum - 1) % m_nBtnNum;
			MenuSound::Play(SoundId::BROWSE);
		}
		else if (menuinput::KeyPressed(nextKey))
		{
			m_nSelected = (m_nSelected + 1) % m_nBtnNum;
			MenuSound::Play(SoundId::BROWSE);
		}
	}

	if (menuinput::KeyPressed(GAME_KEY_JUMP | GAME_KEY_PAUSE))
		return UpdateAction();
	// Types 1 and 5 must be answered with a button. This path returns without going through
	// UpdateAction, so m_bShown stays as it was.
	if (m_nType != 1 && m_nType != 5 && menuinput::KeyPressed(kBackKeys))
		return DIALOGBOX_BACK;

	const zov::core::vector2df touch(menuinput::DesignX(), menuinput::DesignY());
	int under = -1;
	// The first hit wins because rectangles can overlap: with three buttons the first spans y 375
	// to 480 and the second 455 to 560, so a touch at 470 picks the first.
	for (int i = 0; i < m_nBtnNum; ++i)
		if (m_btnRect[i].isPointInside(touch))
		{
			under = i;
			break;
		}

	// The counter is -1 with no touch on a button, 0 while one is held and above 0 once a tap is
	// accepted. Testing for below 1 keeps a new touch from moving the selection during the
	// countdown.
	if (menuinput::TouchHeld() && m_nTouchCounter < 1)
	{
		if (under >= 0)
		{
			m_nSelected = under;
			m_nTouchCounter = 0;
		}
		else
		{
			m_nTouchCounter = -1;
		}
	}

	if (menuinput::TouchReleased())
	{
		if (m_nTouchCounter > 0)
			++m_nTouchCounter;
		else if (under >= 0 && under == m_nSelected)
		{
			MenuSound::PlayPageChange();
			// The countdown starts at 2 and grows by one per Update, with or without another
			// release, so the result comes 28 updates after the tap.
			m_nTouchCounter = 2;
		}
		else if (under < 0)
			m_nTouchCounter = -1;
	}
	else if (m_nTouchCounter > 0)
	{
		++m_nTouchCounter;
	}

	if (m_nTouchCounter >= TOUCH_FIRE_COUNT)
	{
		m_nTouchCounter = -1;
		return UpdateAction();
	}
	return DIALOGBOX_NONE;
}

// During the countdown the pressed frame shows at counts 8, 9, 18, 19, 28 and 29, which makes
// three short blinks before the button fires at 30.
int rqDialogBox::GetBtnFrame(int i) const
{
	if (i != m_nSelected)
		return BUTTON_FRAME;
	if (m_nTouchCounter == 0)
		return BUTTON_PRESSED_FRAME;
	if (m_nTouchCounter > 0 && (m_nTouchCounter % 10 == 8 || m_nTouchCounter % 10 == 9))
		return BUTTON_PRESSED_FRAME;
	return BUTTON_FRAME;
}

// Returning before GFX_StartUIRender while hidden keeps the start and end calls paired.
void rqDialogBox::Draw()
{
	if (!m_bShown)
		return;
	GFX_StartUIRender();
	if (s_mainMenu)
		s_mainMenu->DrawUnderDialog();

	FontManager* fonts = FontManager::GetSingletonPtr();
	const bool overMenu = s_mainMenu || s_overPauseMenu;
	const int titleX = s_overPauseMenu ? 1280 / 2 : (s_mainMenu ? MENU_PAGE_TITLE_X : 0);
	const int titleY = overMenu ? MENU_PAGE_TITLE_Y : 0;
	const int titleAlign = s_mainMenu ? FONT_ALIGN_LEFT : FONT_ALIGN_CENTER;
	if (Font* font = fonts->GetFontEn(FONT_M))
	{
		const zov::u32 saved = font->GetFontColor();
		font->SetFontColor(0xFF00FFFF);
		font->DrawText(m_title.c_str(), titleX, titleY, titleAlign);
		font->SetFontColor(saved);
	}

	if (Font* font = fonts->GetFont(FONT_M))
	{
		font->SetScale(1.f);
		font->SetFontColor(0xFFFFFFFF);
		// A dark panel with a light edge under the message, so the menus' moon
		// and stars never run through its lines.
		if (Graphics* g = state_services::Gfx(); g && !m_text.empty())
		{
			// Measured at scale 1, the scale the page is drawn at. The panel spans x 196 to 1084,
			// or 193 to 1087 with its edge, and grows downwards with the text: a height of 90 puts
			// it at y 118 to 236.
			const float h = float(font->GetPageHeight(m_text.c_str(), kTextWidth));
			const zov::core::rect<float> panel(640.f - kTextWidth / 2.f - 24.f, kTextTop - 14.f,
			                                   640.f + kTextWidth / 2.f + 24.f, kTextTop + h + 14.f);
			g->Fill2DRect(zov::core::rect<float>(panel.UpperLeftCorner.X - 3.f, panel.UpperLeftCorner.Y - 3.f,
			                                     panel.LowerRightCorner.X + 3.f,
			                                     panel.LowerRightCorner.Y + 3.f),
			              0xFFF4EFE6, 0.f, false);
			g->Fill2DRect(panel, 0xFF2B2833, 0.f, false);
		}
		// Wrapped at the width SetText measured its rows at.
		font->DrawPage(m_text.c_str(), 640, int(kTextTop), FONT_ALIGN_CENTER, kTextWidth, 720, nullptr);
	}

	Font* labelFont = fonts->GetFontEn(FONT_M);
	if (m_nBtnNum > 0)
		LoadPicture();
	for (int i = 0; i < m_nBtnNum; ++i)
	{
		if (!m_pBtnLabel[i])
			continue;
		const float x = static_cast<float>(m_nBtnCenterX);
		const float y = static_cast<float>(m_nBtnCenterY[i]);
		// Update reads this rectangle for its hit test, so it is set even when the picture is
		// absent. It reaches further below the label's y than above it, 70 against 35.
		m_btnRect[i] = zov::core::rect<float>(x - 150, y - 35, x + 150, y + 70);
		if (m_pPicture)
			m_pPicture->PaintFrame(GetBtnFrame(i), m_btnRect[i].LowerRightCorner.X, y - 30, 0x01);
		if (labelFont)
		{
			const zov::u32 saved = labelFont->GetFontColor();
			labelFont->SetFontColor(0xFFFFFF00);
			labelFont->DrawText(m_pBtnLabel[i], m_nBtnCenterX, m_nBtnCenterY[i], FONT_ALIGN_CENTER);
			labelFont->SetFontColor(saved);
		}
	}

	if (Font* font = fonts->GetFont(FONT_M))
	{
		// The message font was set without saving its old state, so it is left white at scale 1
		// for the next user.
		font->SetFontColor(0xFFFFFFFF);
		font->SetScale(1.f);
	}
	GFX_EndUIRender();
}
