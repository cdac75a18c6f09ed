/*
 * Runs the controls page: a motion sensitivity slider, a screen rotation switch and a choice of
 * two pad layouts. Changes take effect at once in the live settings; leaving the page writes those
 * settings to the saved options. The page runs in the main menu or the pause menu, and the host
 * found on entering decides its positions and touch ranges. It replaces the base page's Update and
 * uses only its items, title and label drawing, so no item is ever activated here.
 */
#include "GameState/Menu/MSControlMenu.h"

#include <algorithm>

#include "Common/Accelerometer.h"
#include "Common/Input/MenuInput.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "GameState/Menu/ScrollBar.h"
#include "GameState/Menu/WideButton.h"
#include "Utility/AnimObject2D.h"
#include "core/zovAssert.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

#include <algorithm>

using namespace state_services;

const char* MSControlMenu::m_szClassName = "MSControlMenu";

namespace
{
const int kControlMenuItemTexts[MSControlMenu::ITEM_COUNT] = {
    MenuText::MOTION_SENSITIVITY, MenuText::SCREEN_ROTATION, MenuText::PAD_LAYOUT};
} // namespace

MSControlMenu::~MSControlMenu()
{
	delete m_pSlider;
	delete m_pStickPictures;
	delete m_pSwitchPictures;
	menu_host::DeleteBackButton(m_pBackButton);
}

bool MSControlMenu::InPauseMenu() const
{
	return menu_host::Of(m_pCurrentMenuStateMachine) == menu_host::HOST_PAUSE;
}

void MSControlMenu::Enter(bool)
{
	const int err = SetUpTextItems(MenuText::CONTROLS, kControlMenuItemTexts, ITEM_COUNT, 3);
	ZOV_ASSERT(err == 0 && "Create MSControlMenu items error.");
	m_nSwitchCooldown = -1;
	// Enter also runs when a page above this one is popped, with no Exit before it, so the slider
	// and pictures may still exist and are then reused.
	if (!m_pSlider)
		m_pSlider = new ScrollBar();

	const menu_host::Host host = menu_host::Of(nullptr);
	m_pCurrentMenuStateMachine = menu_host::MachineOf(host);
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	const bool pause = host == menu_host::HOST_PAUSE;
	m_nTitleX = pause ? menu_host::Layout().igmMainItemX : menu_host::Layout().optionTitleX;
	m_nItemX = pause ? menu_host::Layout().igmMainItemX : menu_host::Layout().optionItemX - 20;
	// The 700-wide groove centred under its centred label.
	if (!m_pSlider->Init(m_nItemX - 350, 210))
	{
		SetResourceError();
		return;
	}
	// Needs the items set up above. A label wider than half the screen moves the switch to the
	// right by half the label's width; otherwise the switch starts at the item column.
	const int w = m_pItems[1].text ? GetOneMenuItemWidth(m_pItems[1].text) : 0;
	m_nSwitchX = w > SCREEN_WIDTH / 2 ? SCREEN_WIDTH / 2 + w / 2 - 150 : m_nItemX;
	if (!m_pStickPictures)
	{
		m_pStickPictures = new AnimObject2D();
		m_pStickPictures->Load("data/2d/stick_buttons.celpack", true);
	}
	if (!m_pSwitchPictures)
	{
		m_pSwitchPictures = new AnimObject2D();
		m_pSwitchPictures->Load("data/2d/menu_resource.celpack", true);
	}
	// The sensor setting is centred on 0 and the slider's fraction on 0.5: a setting of -0.25
	// becomes 0.25, which is 150 on a bar 600 wide. Update does the reverse.
	m_fSensitivity = GetMotionSensor() + 0.5f;
	m_pSlider->SetValue(int(m_pSlider->GetBarWidth() * m_fSensitivity));
	m_nLastSliderValue = m_pSlider->GetValue();
	m_bSliderSoundPending = false;
	menu_host::EnsureBackButton(m_pBackButton);
}

MSControlMenu::LabelPlace MSControlMenu::FitLabel(int width, int left, int right)
{
	LabelPlace place;
	// The label keeps its right end at `right` and shrinks when too wide: width 400 between 100
	// and 300 gives a scale of 0.5 and x 100. Without any room the scale is 0.
	const int room = right - left;
	if (width > room && width > 0)
		place.scale = room > 0 ? float(room) / float(width) : 0.f;
	place.x = right - int(float(width) * place.scale);
	return place;
}

int MSControlMenu::SwitchTop() const
{
	return menu_host::Layout().optionItemY - 60 + 2 * menu_host::Layout().optionItemVGap;
}

bool MSControlMenu::TouchOnSwitch() const
{
	const int tx = menuinput::RawX();
	const int ty = menuinput::RawY();
	// Raw touch positions are half the design ones across: a switch at design x 480 is hit from
	// raw 160 to 290. The vertical range is fixed and does not follow SwitchTop.
	return tx >= m_nSwitchX / 2 - 80 && tx <= m_nSwitchX / 2 + 50 && ty >= 130 && ty <= 180;
}

void MSControlMenu::Update()
{
	if (IsResourceError() || !m_pSlider)
		return;
	const int before = m_pSlider->GetValue();
	m_pSlider->Update();
	if (m_pSlider->GetValue() != before)
	{
		m_nLastSliderValue = m_pSlider->GetValue();
		// A bar without width would divide by zero, so the setting is then left alone.
		const float width = m_pSlider->GetBarWidth();
		if (width > 0.f)
			SetMotionSensor(float(m_nLastSliderValue) / width - 0.5f);
		m_bSliderSoundPending = true;
	}
	// The sound waits for the end of the drag, so one drag sounds once however often the value
	// changed.
	if (m_bSliderSoundPending && !m_pSlider->IsDragging())
	{
		MenuSound::Play(SoundId::MENUBAR);
		m_bSliderSoundPending = false;
	}

	// A further toggle is refused until the cooldown has run down to -1. Draw reads the same
	// counter to show the switch pressed.
	if (menuinput::TouchReleased() && TouchOnSwitch() && m_nSwitchCooldown < 0)
	{
		SetReorientationEnabled(!IsReorientationEnabled());
		MenuSound::PlayPageChange();
		m_nSwitchCooldown = SWITCH_COOLDOWN;
	}

	const int tx = menuinput::RawX();
	const int ty = menuinput::RawY();
	if (menuinput::TouchHeld() && ty > 209)
	{
		int layout = -1;
		// Draw puts the left pad at 620 in the main menu and at 470 in the pause menu, so each
		// host has its own touch ranges, in raw coordinates.
		if (!InPauseMenu())
		{
			if (tx >= 230 && tx <= 290 && ty <= 280)
				layout = 0;
			else if (tx >= 320 && tx <= 380 && ty <= 280)
				layout = 1;
		}
		else
		{
			if (tx >= 165 && tx <= 225 && ty <= 279)
				layout = 0;
			else if (tx >= 250 && tx <= 310 && ty <= 279)
				layout = 1;
		}
		// The touch is tested while held, but a layout already chosen is turned away, so the page
		// sound is not repeated on each frame.
		if (layout >= 0)
		{
			if (layout == touchpad_mode)
				return;
			touchpad_mode = layout;
			MenuSound::PlayPageChange();
		}
	}

	if (m_nSwitchCooldown >= 0)
		--m_nSwitchCooldown;
	if (m_pBackButton)
	{
		m_pBackButton->Update();
		menu_host::BackClickTest(m_pBackButton);
	}
}

void MSControlMenu::Draw(const CMenuStateMachine* machine)
{
	if (IsResourceError())
		return;
	const menu_host::Host host = menu_host::Of(machine ? machine : m_pCurrentMenuStateMachine);
	const int y0 = menu_host::Layout().optionItemY;
	const int g = menu_host::Layout().optionItemVGap;
	// The checks that leave early stand before this, since a pass begun here has to reach
	// EndPagePass.
	menu_host::BeginPagePass(host);
	Font* font = LangMgr::IsJapanese() ? GetFontLatin(FONT_M) : GetFont(FONT_M);
	if (font && m_pItems)
	{
		DrawMenuTitle(font, m_nTitleX, menu_host::Layout().optionTitleY, menu_host::TitleAlign(host));

		// A long sensitivity label shrinks to stay left of the menu's moon
		// (or inside the pause panel) rather than running over it.
		int w = GetOneMenuItemWidth(m_pItems[0].text);
		const int rightLimit = host == menu_host::HOST_PAUSE ? SCREEN_WIDTH - menu_host::LabelLeftLimit(host)
		                                                     : kMoonLeft - kSwitchLabelGap;
		// The label is centred on m_nItemX, so half of it must fit up to the limit: with 300 of
		// room and a width of 800 the scale is 0.75, and the label, now 600 wide, ends at the
		// limit.
		const float fit = w > 0 ? std::min(1.f, 2.f * float(rightLimit - m_nItemX) / float(w)) : 1.f;
		DrawOneMenuItem(m_pItems[0], m_nItemX - int(float(w) * fit) / 2, y0, FONT_ALIGN_LEFT, false, true,
		                fit);
		// The label ends a little before the switch and stays clear of the quill
		// (or the pause panel's edge).
		const LabelPlace place = PlaceSwitchLabel(GetOneMenuItemWidth(m_pItems[1].text),
		                                          menu_host::LabelLeftLimit(host), m_nSwitchX);
		// Level with the switch's own label, however far it was shrunk (it is
		// drawn in the language's own letters).
		DrawOneMenuItem(m_pItems[1], place.x,
		                wide_button::LabelTop(GetFont(FONT_M), SwitchTop(), place.scale), FONT_ALIGN_LEFT,
		                false, true, place.scale);

		if (m_pSwitchPictures)
		{
			// Pressed for the first part of the cooldown after a toggle, or under a held touch
			// when no cooldown runs. The ON or OFF text returns only at 6, after the picture is
			// released at 7.
			const bool pressed = m_nSwitchCooldown > 7 ||
			                     (m_nSwitchCooldown == -1 && menuinput::TouchHeld() && TouchOnSwitch());
			m_pSwitchPictures->PaintFrame(pressed ? 13 : 12, float(m_nSwitchX + wide_button::kWidth),
			                              float(SwitchTop()), 1);
		}
		if (m_nSwitchCooldown <= 6)
		{
			font->SetFontColor(0xFFFFFF00);
			font->DrawText(LangMgr::GetString(LangMgr::TEXT_MENU,
			                                  IsReorientationEnabled() ? MenuText::ON : MenuText::OFF),
			               m_nSwitchX + wide_button::kWidth / 2, wide_button::LabelTop(font, SwitchTop()),
			               FONT_ALIGN_CENTER);
			font->SetFontColor(0xFFFFFFFF);
		}

		w = GetOneMenuItemWidth(m_pItems[2].text);
		// Clear of the pad pictures' tops and the chosen one's badge below it.
		DrawOneMenuItem(m_pItems[2], m_nItemX - w / 2, y0 - 44 + 3 * g, FONT_ALIGN_LEFT, false, true, 1.f);
	}
	if (m_pStickPictures)
	{
		const float left = InPauseMenu() ? 470.f : 620.f;
		const float right = left + 200.f;
		m_pStickPictures->PaintFrame(44, left, 480.f, 0);
		m_pStickPictures->PaintFrame(46, right, 480.f, 0);
		if (touchpad_mode == 0)
			m_pStickPictures->PaintFrame(45, left, 480.f, 0);
		else
			m_pStickPictures->PaintFrame(47, right, 480.f, 0);
	}
	// No pass of its own, because the page's pass is still open.
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	if (m_pSlider)
		m_pSlider->Draw();
	menu_host::EndPagePass();
}

void MSControlMenu::Exit()
{
	OPTION_DATA& options = CSaveState::GetOptionData();
	options.values[OPTION_DATA::CONTROL_MODE] = static_cast<std::int16_t>(touchpad_mode);
	// Stored in thousandths of the slider's fraction, cut to a whole number: a setting of 0 is
	// saved as 500 and 0.25 as 750.
	options.values[OPTION_DATA::MOTION_SENSOR] =
	    static_cast<std::int16_t>(int((GetMotionSensor() + 0.5f) * 1000));
	options.values[OPTION_DATA::REORIENTATION] = static_cast<std::int16_t>(IsReorientationEnabled() ? 1 : 0);
	CSaveState::SaveOptionData(options);
	menu_host::DeleteBackButton(m_pBackButton);
	// Set to null after deleting, so that the destructor's own deletes do nothing and a new Enter
	// creates them again.
	delete m_pStickPictures;
	m_pStickPictures = nullptr;
	delete m_pSwitchPictures;
	m_pSwitchPictures = nullptr;
	delete m_pSlider;
	m_pSlider = nullptr;
}
