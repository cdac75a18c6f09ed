/*
 * Shows a tutorial picture before play and fades it out over the level once the player dismisses
 * it. Update moves from shown to closed to play, while Draw works out the opacity from the time of
 * closing, so the fade needs no update of its own. The music icon may be held hidden during the
 * fade, and Draw gives it back when the fade is over, so drawing must go on after the picture
 * closes.
 */
#include "GameState/Level/LevelTutorial.h"

#include "Common/Input/MenuInput.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/StateServices.h"
#include "Game/TutorialKeyBadges.h"
#include "Game/TutorialPages.h"
#include "GameState/Level/LevelMusicPlayer.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "Utility/Font.h"
#include "Utility/FontManager.h"
#include "ZovDevice.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <iterator>

using namespace state_services;

namespace
{
// The splash's prompt size first, smaller where a language's prompt is wider.
constexpr float kPromptScales[] = {1.2f, 1.f, 0.9f, 0.8f};
} // namespace

// Left of the picture's Enter key, in its row: screen (13, 281)-(390, 304),
// design x = 640 + (x - 240) * 2.25.
const zov::core::rect<int> LevelTutorial::k_PROMPT_ROW(130, 632, 975, 684);

LevelTutorial::Step LevelTutorial::Update(int page)
{
	if (m_tutorialShown)
	{
		// A release of the touch or the continue key closes the picture, not the press.
		if (!TouchReleased() && !menuinput::ContinueKeyReleased())
			return Shown;
		m_tutorialShown = false;
		m_tutorialDone = true;
		// The fade and the prompt's last state are both measured from this moment.
		m_closedAtMs = GameTimeMs();
		PlaySfx(SoundId::BROWSE);
		PlaySfx(SoundId::WORMHOP2);
		// Closed is returned for one call only; with the done flag set, later calls return Play.
		return Closed;
	}
	if (!m_tutorialDone)
	{
		// The help pages' pictures, by page (0 is tutorial_01).
		if (page >= 0 && page < TutorialPages::PAGE_COUNT)
		{
			m_page = page;
			m_tutorialPath = TutorialPages::k_TUTORAL_NAME[page];
		}
		if (m_tutorialPath.empty())
			m_tutorialDone = true;
		else
		{
			m_tutorialShown = true;
			// The texture returned is not kept; Draw asks the driver for the same path again.
			if (zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr)
				device->getVideoDriver()->getTexture(m_tutorialPath.c_str());
			return Shown;
		}
	}
	return Play;
}

// Tries the scales from largest to smallest and takes the first whose measured width fits the row,
// 975 - 130 = 845. If none fits, the smallest is used. Measuring changes the font's scale, so the
// caller's is put back before returning.
float LevelTutorial::PromptScale(Font& font, const wchar_t* prompt)
{
	const float saved = font.GetScale();
	float chosen = kPromptScales[std::size(kPromptScales) - 1];
	for (float scale : kPromptScales)
	{
		font.SetScale(scale);
		int width = 0, height = 0;
		if (font.GetLinesWidthHeight(prompt, &width, &height) && width <= k_PROMPT_ROW.getWidth())
		{
			chosen = scale;
			break;
		}
	}
	font.SetScale(saved);
	return chosen;
}

int LevelTutorial::OpacityAt(int nowMs) const
{
	if (m_tutorialShown)
		return 255;
	if (m_closedAtMs < 0 || m_tutorialPath.empty())
		return 0;
	// A time before the closing counts as no time passed, so the opacity cannot go over 255. With
	// half the fade left, 255 / 2 gives 127 in whole numbers.
	const int left = kFadeOutMs - std::max(0, nowMs - m_closedAtMs);
	return left <= 0 ? 0 : 255 * left / kFadeOutMs;
}

bool LevelTutorial::PromptLitAt(int nowMs)
{
	// Lit for the later half of each second: 1500 is still dark, 1501 to 1999 are lit.
	return nowMs % 1000 > 500;
}

int LevelTutorial::PromptOpacityAt(int nowMs) const
{
	if (m_tutorialShown)
		return PromptLitAt(nowMs) ? 255 : 0;
	// Closed while lit, it fades with the picture rather than going out at once.
	return m_closedAtMs >= 0 && PromptLitAt(m_closedAtMs) ? OpacityAt(nowMs) : 0;
}

// Picks the music state for the start of play and remembers whether the icon was held back, which
// Draw reads to know that it has to show it later.
int LevelTutorial::MusicStateAtPlay()
{
	m_musicHeld = OpacityAt(GameTimeMs()) > 0;
	return m_musicHeld ? InGameMediaPlayer::STATE_HIDDEN : InGameMediaPlayer::STATE_ICON;
}

void LevelTutorial::Draw(Graphics& graphics) const
{
	const int opacity = OpacityAt(GameTimeMs());
	// The hold is cleared as the icon is shown, so the switch happens once and does not override
	// later music states every frame.
	if (opacity <= 0 && m_musicHeld)
	{
		m_musicHeld = false;
		LevelMusicPlayer::Switch(InGameMediaPlayer::STATE_ICON);
	}
	if (opacity <= 0)
		return;
	// The picture is a plain screen image: the driver's own 2D pass, as the
	// legal screen draws, not the sprite layer's UI pass.
	if (zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr)
		if (zov::video::ITexture* picture = device->getVideoDriver()->getTexture(m_tutorialPath.c_str()))
		{
			zov::video::IVideoDriver* driver = device->getVideoDriver();
			driver->beginScene2D();
			// At full opacity the picture is drawn without blending; alpha is used only during the
			// fade and switched off again before the pass ends.
			const bool fading = opacity < 255;
			driver->set2DUseVertexAlpha(fading);
			const zov::core::dimension2d<zov::s32>& size = picture->getOriginalSize();
			driver->draw2DImage(picture, zov::core::position2d<zov::s32>(0, 0),
			                    zov::core::rect<zov::s32>(0, 0, size.Width, size.Height), nullptr,
			                    zov::video::SColor(zov::u32(opacity), 255, 255, 255), fading);
			driver->set2DUseVertexAlpha(false);
			driver->endScene2D();
		}
	graphics.StartUIRender();
	if (Font* font = GetFont(FONT_T))
	{
		// The font is shared, so its scale and colour are saved here and restored once the texts
		// are drawn.
		const float saved = font->GetScale();
		const zov::u32 savedColour = font->GetFontColor();
		// The help page's caption in the band above the panels, fading out
		// with them once the picture is closed.
		font->SetFontColor((zov::u32(opacity) << 24) | (savedColour & 0x00FFFFFF));
		const wchar_t* caption = TutorialPages::Caption(m_page);
		const TutorialPages::CaptionLayout layout = TutorialPages::LayoutCaption(font, caption);
		font->SetScale(layout.scale);
		font->DrawPage(caption, layout.band.UpperLeftCorner.X, layout.textY, FONT_ALIGN_LEFT,
		               layout.band.getWidth(), 0, nullptr);
		font->SetFontColor(savedColour);
		TutorialKeyBadges::Draw(m_page, opacity);
		if (const int promptOpacity = PromptOpacityAt(GameTimeMs()); promptOpacity > 0)
			if (const wchar_t* prompt = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::TOUCH_TO_CONTINUE))
			{
				// PromptScale hands the font back at the caption's scale, so the prompt's own
				// scale has to be set after it.
				const float scale = PromptScale(*font, prompt);
				font->SetScale(scale);
				// Only the alpha byte is replaced: opacity 128 over a saved 0xFFFFFFFF gives
				// 0x80FFFFFF.
				font->SetFontColor((zov::u32(promptOpacity) << 24) | (savedColour & 0x00FFFFFF));
				font->DrawText(prompt, k_PROMPT_ROW.getCenter().X, k_PROMPT_ROW.UpperLeftCorner.Y,
				               FONT_ALIGN_CENTER);
			}
		font->SetFontColor(savedColour);
		font->SetScale(saved);
	}
	graphics.EndUIRender();
}
