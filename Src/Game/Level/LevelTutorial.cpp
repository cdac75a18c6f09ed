/*
 * Runs the tutorial picture from choice to fade-out. Update is called each frame: it picks a
 * picture and answers Shown, answers Closed once when the player lets go, and Play from then on.
 * Closing stamps the time from which OpacityAt derives the fade, and Draw keeps showing the
 * picture until that reaches 0. The music display can be held back meanwhile, and Draw releases
 * it.
 */
#include "Game/Level/LevelTutorial.h"

#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Level/LevelMusicPlayer.h"
#include "GameState/StateServices.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "SoundIds.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cwchar>

using namespace state_services;

LevelTutorial::Step LevelTutorial::Update()
{
	if (m_tutorialShown)
	{
		// Input is tested only while a picture is already up, so the call that picks one cannot
		// also close it.
		if (!TouchReleased() && !ContinueKeyReleased())
			return Shown;
		m_tutorialShown = false;
		m_tutorialDone = true;
		// The path is kept on closing, because Draw still needs it for the fade.
		m_closedAtMs = GameTimeMs();
		PlaySfx(SoundId::BROWSE);
		PlaySfx(SoundId::WORMHOP2);
		return Closed;
	}
	if (!m_tutorialDone)
	{
		const struct
		{
			const wchar_t* name;
			int type;
			const char* picture;
		} kPictures[] = {
		    {L"newScrapton", 0, "data/2d/tutorial_01.png"},
		    {L"newScrapton2", 0, "data/2d/tutorial_02.png"},
		    {nullptr, LEVEL_TYPE_SPACE_RACE, "data/2d/tutorial_03.png"},
		    {L"murk_1", 0, "data/2d/tutorial_04.png"},
		    {L"underWater_1", 0, "data/2d/tutorial_05.png"},
		    {L"underWater_2", 0, "data/2d/tutorial_05.png"},
		    {nullptr, LEVEL_TYPE_BUNGEE, "data/2d/tutorial_06.png"},
		    {L"puppy", 0, "data/2d/tutorial_07.png"},
		    {L"lab_01", 0, "data/2d/tutorial_08.png"},
		};
		// The first matching row wins. A row with a name compares the level's name, one without
		// compares its type, so a bungee level named "puppy" would get tutorial_06, whose row
		// comes earlier.
		for (const auto& p : kPictures)
			if (p.name ? std::wcscmp(CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), p.name) == 0
			           : CCurrentLevel::m_curLevelType == p.type)
			{
				m_tutorialPath = p.picture;
				break;
			}
		// A level without a picture is marked done and falls through to Play in the same call, so
		// play loses no frame.
		if (m_tutorialPath.empty())
			m_tutorialDone = true;
		else
		{
			m_tutorialShown = true;
			if (zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr)
				device->getVideoDriver()->getTexture(m_tutorialPath.c_str());
			return Shown;
		}
	}
	return Play;
}

int LevelTutorial::OpacityAt(int nowMs) const
{
	if (m_tutorialShown)
		return 255;
	if (m_closedAtMs < 0 || m_tutorialPath.empty())
		return 0;
	// The max keeps a clock reading earlier than the closing time from pushing the opacity above
	// 255. With half the fade left the result is 127.
	const int left = kFadeOutMs - std::max(0, nowMs - m_closedAtMs);
	return left <= 0 ? 0 : 255 * left / kFadeOutMs;
}

int LevelTutorial::MusicStateAtPlay()
{
	// Remembers that the display starts hidden because of the fade, so that Draw knows it has to
	// bring the icon back.
	m_musicHeld = OpacityAt(GameTimeMs()) > 0;
	return m_musicHeld ? InGameMediaPlayer::STATE_HIDDEN : InGameMediaPlayer::STATE_ICON;
}

void LevelTutorial::Draw(Graphics& graphics) const
{
	const int opacity = OpacityAt(GameTimeMs());
	if (opacity <= 0 && m_musicHeld)
	{
		// Cleared before the switch, so the icon is requested once and not on every later frame.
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
			// Vertex alpha is used only during the fade; a fully opaque picture is drawn without
			// it, and the driver's setting is turned off again afterwards.
			const bool fading = opacity < 255;
			driver->set2DUseVertexAlpha(fading);
			const zov::core::dimension2d<zov::s32>& size = picture->getOriginalSize();
			driver->draw2DImage(picture, zov::core::position2d<zov::s32>(0, 0),
			                    zov::core::rect<zov::s32>(0, 0, size.Width, size.Height), nullptr,
			                    zov::video::SColor(zov::u32(opacity), 255, 255, 255), fading);
			driver->set2DUseVertexAlpha(false);
			driver->endScene2D();
		}
	if (!m_tutorialShown)
		return;
	graphics.StartUIRender();
	// The prompt blinks: it shows during milliseconds 501 to 999 of each second.
	if (Font* font = GetFont(1); font && GameTimeMs() % 1000 > 500)
	{
		font->SetScale(0.8f);
		if (const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, 35))
			font->DrawText(text, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2 + 200, FONT_ALIGN_CENTER);
		font->SetScale(1.f);
	}
	graphics.EndUIRender();
}
