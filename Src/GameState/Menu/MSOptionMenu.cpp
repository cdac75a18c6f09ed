/*
 * Turns two slider positions into music and effects volumes and gives the player something to hear
 * after a change. Enter places the sliders from the sound manager's volumes, Update passes moved
 * values back, and Exit reads the volumes once more and stores them in the options.
 * m_nSoundCountdown carries the preview between updates: negative while music is previewed, 1
 * while an effect sound waits for the finger to lift, 0 when idle. Sliders, picture and back
 * button live from Enter to Exit, with the destructor as a second place of release.
 */
#include "GameState/Menu/MSOptionMenu.h"

#include "Common/ByLanguage.h"
#include "Common/Input/MenuInput.h"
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
#include "Utility/AnimObject2D.h"
#include "core/zovAssert.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

#include <algorithm>

using namespace state_services;

bool g_bUnlimitHP = false;

const char* MSOptionMenu::m_szClassName = "MSOptionMenu";

namespace
{
// Item 3, the language line in UpdateOptionText, is the hidden one; the index here must stay in
// step with that switch.
const int kItemFlags[MSOptionMenu::ITEM_MAX] = {0, 0, 0, TMenuItem::FLAGS_HIDDEN_ITEM, 0};

int LanguageNameString(int lang)
{
	return ByLanguage(lang, {MenuText::ENGLISH, MenuText::FRENCH, MenuText::ITALIAN, MenuText::GERMAN,
	                         MenuText::SPANISH, MenuText::JAPANESE});
}

// Gives an empty string for a missing text, because the %ls formats in UpdateOptionText need a
// valid pointer.
const wchar_t* MenuString(int index)
{
	const wchar_t* s = LangMgr::GetString(LangMgr::TEXT_MENU, index);
	return s ? s : L"";
}

// The clamp holds the result between 0 and 1: a value of 53 gives 0.2, and 265 or more gives full
// volume.
float SliderVolume(int value)
{
	return std::clamp(float(value) / MSOptionMenu::VOLUME_DIVISOR, 0.f, 1.f);
}
} // namespace

MSOptionMenu::MSOptionMenu()
{
	CreateItems(ITEM_MAX);
	m_nWindowSize = ClampWindowSize(menu_host::Layout().optionMaxVisible, ITEM_MAX);
	m_bConfirmSounds = false;
	m_bLetterWave = true;
}

MSOptionMenu::~MSOptionMenu()
{
	delete m_pMusicSlider;
	delete m_pEffectsSlider;
	delete m_pStickPicture;
	menu_host::DeleteBackButton(m_pBackButton);
}

// Formats into the page's own buffer and points the item at it, so the text stays valid as long as
// the page does. Items 2 and 4 get an empty string. An index outside 0 to ITEM_MAX - 1 would write
// past the buffers.
void MSOptionMenu::UpdateOptionText(int item)
{
	ZOV_ASSERT(item >= 0 && item < ITEM_MAX);
	wchar_t* out = m_szItemText[item];
	switch (item)
	{
	case 0:
		Font::Vswprintf(out, TEXT_CAPACITY, L"%ls", MenuString(MenuText::MUSIC));
		break;
	case 1:
		Font::Vswprintf(out, TEXT_CAPACITY, L"%ls", MenuString(MenuText::EFFECTS));
		break;
	case 3:
		Font::Vswprintf(out, TEXT_CAPACITY, L"%ls %ls", MenuString(MenuText::LANGUAGE_LABEL),
		                MenuString(LanguageNameString(LangMgr::GetLangId())));
		break;
	default:
		out[0] = L'\0';
		break;
	}
	if (m_pItems)
	{
		m_pItems[item].id = item;
		m_pItems[item].flags = kItemFlags[item];
		m_pItems[item].text = out;
	}
}

// The null test comes first because menu_host::Of answers a null machine with whichever menu
// exists, which could wrongly say pause.
bool MSOptionMenu::InPauseMenu() const
{
	return m_pCurrentMenuStateMachine && menu_host::Of(m_pCurrentMenuStateMachine) == menu_host::HOST_PAUSE;
}

void MSOptionMenu::Enter(bool)
{
	if (!m_pItems)
		CreateItems(ITEM_MAX);
	m_nWindowSize = ClampWindowSize(menu_host::Layout().optionMaxVisible, ITEM_MAX);
	if (!m_pMusicSlider)
		m_pMusicSlider = new ScrollBar();
	if (!m_pEffectsSlider)
		m_pEffectsSlider = new ScrollBar();
	m_pTitle = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::SOUND);
	for (int i = 0; i < ITEM_MAX; ++i)
		UpdateOptionText(i);

	const menu_host::Host host = menu_host::Of(nullptr);
	m_pCurrentMenuStateMachine = menu_host::MachineOf(host);
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	// The 700-wide grooves centred under their centred labels, from the main
	// menu as from the pause menu.
	constexpr int sliderX = 640 - 350;
	// On failure the page is marked as broken and the rest of the setup is skipped; Update and
	// Draw then return at once.
	if (!m_pMusicSlider->Init(sliderX, 250) || !m_pEffectsSlider->Init(sliderX, 450))
	{
		SetResourceError();
		return;
	}
	if (!m_pStickPicture)
	{
		m_pStickPicture = new AnimObject2D();
		m_pStickPicture->Load("data/2d/stick_buttons.celpack", true);
	}
	menu_host::EnsureBackButton(m_pBackButton);
	m_nFirstVisible = GetVisibleItem(0, 1);
	m_nLastVisible = GetVisibleItem(0, ITEM_MAX);
	m_nRememberedItem = m_nFirstVisible;
	m_nCurrentItem = -1;
	m_nActivation = 0;
	m_fActivationTime = 0.f;

	CSoundManager* sound = Sound();
	// Without a sound manager the sliders show full volume.
	m_fMusicVolume = sound ? sound->GetBGMVolume() : 1.f;
	m_fEffectsVolume = sound ? sound->GetSFXVolume() : 1.f;
	// A volume is a share of the bar's width: 0.5 on a bar 200 wide puts the value at 100.
	m_pMusicSlider->SetValue(int(m_pMusicSlider->GetBarWidth() * m_fMusicVolume));
	m_pEffectsSlider->SetValue(int(m_pEffectsSlider->GetBarWidth() * m_fEffectsVolume));
	m_nLastMusicValue = m_pMusicSlider->GetValue();
	m_nLastEffectsValue = m_pEffectsSlider->GetValue();
	m_nTapCount = 0;
	m_nSoundCountdown = 0;
}

void MSOptionMenu::Update()
{
	if (IsResourceError() || !m_pMusicSlider || !m_pEffectsSlider)
		return;
	CSoundManager* sound = Sound();
	// Taken before the sliders update, so the comparisons below see just the movement of this
	// update.
	m_nLastMusicValue = m_pMusicSlider->GetValue();
	m_nLastEffectsValue = m_pEffectsSlider->GetValue();
	m_pMusicSlider->Update();
	m_pEffectsSlider->Update();
	if (m_pMusicSlider->GetValue() != m_nLastMusicValue)
	{
		if (sound)
			sound->SetBGMVolume(SliderVolume(m_pMusicSlider->GetValue()));
		// Each further movement restarts the preview at its full length. If both sliders change in
		// one update, the effects branch below overwrites this with 1.
		m_nSoundCountdown = -MUSIC_PREVIEW_FRAMES;
	}
	if (m_pEffectsSlider->GetValue() != m_nLastEffectsValue)
	{
		if (sound)
			sound->SetSFXVolume(SliderVolume(m_pEffectsSlider->GetValue()));
		m_nSoundCountdown = 1;
	}
	// Waits until neither slider is dragged, so one drag ends in one sample at the final volume
	// instead of a burst of them.
	if (m_nSoundCountdown == 1 && !m_pMusicSlider->IsDragging() && !m_pEffectsSlider->IsDragging())
	{
		MenuSound::Play(SoundId::MENUBAR);
		m_nSoundCountdown = 0;
	}
	else if (m_nSoundCountdown < 0)
	{
		// Counts up towards zero, starting in the update that set it: -30 becomes -29 and the
		// sound resumes, and 29 updates later it reaches 0 and is paused again. In the main menu
		// it just counts, since nothing is paused there.
		++m_nSoundCountdown;
		if (InPauseMenu() && sound)
		{
			if (m_nSoundCountdown == 0)
				sound->PauseSoundALl();
			else
				sound->ResumeSoundAll();
		}
	}

	CMenuState::Update();
	if (m_pBackButton && menu_host::Of(m_pCurrentMenuStateMachine) != menu_host::HOST_NONE)
	{
		menu_host::BackClickTest(m_pBackButton);
		m_pBackButton->Update();
	}

	if (menuinput::TouchReleased() && menuinput::RawX() <= 120 && menuinput::RawY() >= 0 &&
	    menuinput::RawY() <= 119)
	{
		// The releases need not follow one another directly: touches elsewhere leave the count
		// alone, and it returns to zero on Enter or when the toggle fires. The seventh release
		// flips the flag and plays a sound as the sign.
		if (++m_nTapCount >= UNLIMIT_HP_TAPS)
		{
			m_nTapCount = 0;
			g_bUnlimitHP = !g_bUnlimitHP;
			MenuSound::Play(SoundId::GROOVY1);
		}
	}
}

void MSOptionMenu::Draw(const CMenuStateMachine* machine)
{
	if (IsResourceError())
		return;
	const menu_host::Host host = menu_host::Of(machine ? machine : m_pCurrentMenuStateMachine);
	menu_host::BeginPagePass(host);
	Font* font = LangMgr::IsJapanese() ? GetFontLatin(FONT_M) : GetFont(FONT_M);
	if (font)
	{
		DrawMenuTitle(font, menu_host::TitleX(host), menu_host::Layout().optionTitleY,
		              menu_host::TitleAlign(host));
		const int itemX = menu_host::ItemX(host);
		// Stops two short of the last visible index: with 4 as the last, items 0 to 2 are drawn,
		// and item 2 has no text.
		for (int i = m_nFirstVisible; m_pItems && i >= 0 && i <= m_nLastVisible - 2 && i < m_nItems; ++i)
		{
			// Centres the label by hand and then draws it left aligned: a width of 200 around x
			// 640 starts at 540. Rows are two gaps apart, so item 1 lies two gaps below item 0.
			const int w = GetOneMenuItemWidth(m_pItems[i].text);
			DrawOneMenuItem(m_pItems[i], itemX - w / 2,
			                menu_host::Layout().optionItemY + 2 * menu_host::Layout().optionItemVGap * i,
			                FONT_ALIGN_LEFT, false, true, 1.f);
		}
	}
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	if (m_pMusicSlider)
		m_pMusicSlider->Draw();
	if (m_pEffectsSlider)
		m_pEffectsSlider->Draw();
	menu_host::EndPagePass();
}

void MSOptionMenu::Exit()
{
	// The volumes as the sliders left them: those read on entry would undo the change.
	CSoundManager* sound = Sound();
	// Without a sound manager the volumes taken on entry are kept.
	const float effects = sound ? sound->GetSFXVolume() : m_fEffectsVolume;
	const float music = sound ? sound->GetBGMVolume() : m_fMusicVolume;
	OPTION_DATA& options = CSaveState::GetOptionData();
	// Stored in thousandths, cut to a whole number: 0.5 becomes 500.
	options.values[OPTION_DATA::SFX_VOLUME] = static_cast<std::int16_t>(int(effects * 1000));
	options.values[OPTION_DATA::BGM_VOLUME] = static_cast<std::int16_t>(int(music * 1000));
	CSaveState::SaveOptionData(options);
	menu_host::DeleteBackButton(m_pBackButton);
	delete m_pStickPicture;
	m_pStickPicture = nullptr;
	// Leaving in the middle of a preview would let the paused music run on, as no further update
	// would stop it. This has to come before the page loses its countdown.
	if (m_nSoundCountdown < 0)
	{
		m_nSoundCountdown = 0;
		if (InPauseMenu() && sound)
			sound->PauseSoundALl();
	}
	delete m_pMusicSlider;
	m_pMusicSlider = nullptr;
	delete m_pEffectsSlider;
	m_pEffectsSlider = nullptr;
}

void MSOptionMenu::OnBack()
{
	menu_host::PopPage(m_pCurrentMenuStateMachine);
}
