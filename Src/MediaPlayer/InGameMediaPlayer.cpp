#include "MediaPlayer/InGameMediaPlayer.h"

#include "3D/Graphics.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Root.h"
#include "MediaPlayer/cMediaPlayer.h"
#include "MenuText.h"
#include "MusicPlayerAnim.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"
#include "Utility/AnimObject2D.h"
#include "Utility/FontManager.h"
#include "video/IVideoDriver.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr int kQuerySongs = 3;
constexpr int kQueryAlbums = 1;
constexpr int kQueryArtists = 2;
constexpr float kRollSpeed = 50.0f; // pixels per second
// The bank and the texts are laid out on the 480 x 320 touch screen, which
// the 1280 x 720 drawing space shows scaled by 2.25 from x = 100.
constexpr float DESIGN_SCALE = static_cast<float>(SCREEN_HEIGHT) / LOGIC_SCREEN_HEIGHT;
constexpr float kOriginX = (SCREEN_WIDTH - LOGIC_SCREEN_WIDTH * DESIGN_SCALE) / 2;
// The game's fonts at a measuring scale of 0.45 are the size of the small label font.
constexpr float kFontScale = 2.2f;
constexpr int kRowTextX = 220;

enum Frames
{
	FRAME_ICON = 2,
	FRAME_ICON_PRESSED = 3,
	FRAME_NEXT_PRESSED = 5,
	FRAME_PLAYING = 6,
	FRAME_PREVIOUS_PRESSED = 7,
	FRAME_LIST_BUTTON = 8,
	FRAME_ALBUMS_PRESSED = 9,
	FRAME_ARTISTS_PRESSED = 10,
	FRAME_ALL_SONGS_PRESSED = 11,
	FRAME_BACK_PRESSED = 12,
	FRAME_ROW_HIGHLIGHT = 13,
	FRAME_ROW_ICON = 14,
	FRAME_LIST_BACKGROUND = 15,
	FRAME_LIST_HEADER = 16,
	FRAME_WINDOW = 22,
	FRAME_LIST_BUTTON_PRESSED = 28
};

// Frames that come once per language, in the order of the language ids:
// English, French, Italian, German, Spanish, Japanese.
int LanguageFrame(int first)
{
	const int lang = LangMgr::GetLangId();
	return first + (lang >= 0 && lang < 6 ? lang : 0);
}

Font* PlayerFont(int type, bool languageIndependent = false)
{
	FontManager* fonts = FontManager::GetSingletonPtr();
	return languageIndependent ? fonts->GetFontEn(type) : fonts->GetFont(type);
}

// Limits drawing to a rectangle of the touch screen while it exists. The
// batch layer holds quads back, so what was painted before is drawn first
// and what was painted meanwhile is drawn before the limit goes.
class ScopedClip
{
public:
	explicit ScopedClip(const zov::core::rect<int>& r)
	    : m_driver(Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr),
	      m_graphics(Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
	{
		if (!m_driver)
			return;
		if (m_graphics)
			m_graphics->Flush2DCache();
		m_driver->setScissor(r);
	}
	~ScopedClip()
	{
		if (!m_driver)
			return;
		if (m_graphics)
			m_graphics->Flush2DCache();
		m_driver->resetScissor();
	}
	ScopedClip(const ScopedClip&) = delete;
	ScopedClip& operator=(const ScopedClip&) = delete;

private:
	zov::video::IVideoDriver* m_driver;
	Graphics* m_graphics;
};

void DrawLine(Font* font, const std::wstring& text, float x, float y)
{
	font->DrawText(text.c_str(), static_cast<int>(x), static_cast<int>(y), FONT_ALIGN_LEFT);
}

float ToDrawX(float logicalX)
{
	return kOriginX + logicalX * DESIGN_SCALE;
}

float ToDrawY(float logicalY)
{
	return logicalY * DESIGN_SCALE;
}

bool Inside(const zov::core::rect<int>& r, const InGameMediaPlayer::Touch& t)
{
	return r.isPointInside(zov::core::vector2d<int>(t.x, t.y));
}

CSoundManager* Sound()
{
	return CSoundManager::GetSingletonPtr();
}
} // namespace

InGameMediaPlayer::InGameMediaPlayer()
{
	m_bAvailable = IPHONE_SYSTEM_VERSION == 3;
	if (!m_bAvailable)
		return;
	cMediaPlayer::Initialize();
	m_pPlayer = new cMediaPlayer(1, kQuerySongs);
	m_pPlayer->SetMainQueryType(kQuerySongs);
	m_pPlayer->Prepare();
	m_nEntryCount = m_pPlayer->GetNumberOfGroups();
}

InGameMediaPlayer::~InGameMediaPlayer()
{
	ShutDown(true);
}

bool InGameMediaPlayer::LoadSprite(TouchAreas& a)
{
	if (!m_pSprite)
	{
		m_pSprite = new AnimObject2D();
		if (!m_pSprite->Load(SPRITE_FILE, true))
		{
			delete m_pSprite;
			m_pSprite = nullptr;
			return false;
		}
		m_pSprite->m_bAnimating = true;
	}
	const CelbankPtr bank = m_pSprite->GetCelbankPtr();
	bank->SetScale(1.0f, 1.0f);
	if (bank->GetNumberOfFrames() <= FRAME_LIST_BUTTON_PRESSED + 5 || bank->GetNumberOfAnims() < 1)
	{
		std::fprintf(stderr, "%s: too few frames or no animation\n", SPRITE_FILE);
		ReleaseSprite();
		return false;
	}
	auto area = [&](int frame)
	{
		const CelRect r = bank->GetFrameBoundingRect(frame, 0);
		return zov::core::rect<int>(r.left, r.top, r.right, r.bottom);
	};
	a.icon = area(FRAME_ICON);
	a.previous = area(FRAME_PREVIOUS_PRESSED);
	a.playPause = area(FRAME_PLAYING);
	a.next = area(FRAME_NEXT_PRESSED);
	a.listButton = area(FRAME_LIST_BUTTON);
	a.albums = area(FRAME_ALBUMS_PRESSED);
	a.artists = area(FRAME_ARTISTS_PRESSED);
	a.allSongs = area(FRAME_ALL_SONGS_PRESSED);
	a.back = area(FRAME_BACK_PRESSED);
	const zov::core::rect<int> highlight = area(FRAME_ROW_HIGHLIGHT);
	a.highlight = zov::core::rect<int>(0, 0, highlight.LowerRightCorner.X, highlight.LowerRightCorner.Y);
	return true;
}

void InGameMediaPlayer::ReleaseSprite()
{
	delete m_pSprite;
	m_pSprite = nullptr;
}

void InGameMediaPlayer::AdvanceSprite(float dt)
{
	if (m_pSprite)
		m_pSprite->Update(dt);
}

InGameMediaPlayer::Touch InGameMediaPlayer::ReadTouch()
{
	Touch t;
	Mouse* mouse = InputManager::msSingleton
	                   ? dynamic_cast<Mouse*>(InputManager::msSingleton->GetInputDevice("MOUSE_0"))
	                   : nullptr;
	if (!mouse)
		return t;
	t.pressed = mouse->WasButtonPressed(0);
	t.down = mouse->IsButtonDown(0);
	t.released = mouse->WasButtonReleased(0);
	t.x = mouse->GetCursorX();
	t.y = mouse->GetCursorY();
	return t;
}

float InGameMediaPlayer::MeasureText(const std::wstring& text, float scale)
{
	Font* font = PlayerFont(FONT_T);
	if (!font || text.empty())
		return 0;
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	int width = 0;
	font->GetLinesWidthHeight(text.c_str(), &width, nullptr);
	font->SetScale(before);
	return width / DESIGN_SCALE;
}

bool InGameMediaPlayer::StartUp()
{
	if (!m_bAvailable)
		return true;
	Sound()->StopSound(0, -1);
	m_nState = STATE_HIDDEN;
	m_nRequestedState = -1;
	m_nPreviousState = -1;
	m_bStateEntered = true;
	if (!m_bHasSprite)
		m_bHasSprite = LoadSprite(m_areas);
	m_titleArea = {180, 42, 300, 54};
	m_listArea = {161, 56, 467, 293};
	m_dLastPlaybackTime = DBL_MAX;
	m_bViewsCreated = true;
	m_bTitleViewShown = m_bListViewShown = false;
	return true;
}

void InGameMediaPlayer::ShutDown(bool release)
{
	m_bViewsCreated = false;
	m_bTitleViewShown = m_bListViewShown = false;
	if (m_bHasSprite)
		ReleaseSprite();
	m_bHasSprite = false;
	if (release && m_pPlayer)
	{
		m_pPlayer->Stop();
		delete m_pPlayer;
		m_pPlayer = nullptr;
		cMediaPlayer::ShutDown();
	}
}

void InGameMediaPlayer::SwitchState(int state)
{
	if (!m_bAvailable || state < STATE_HIDDEN || state > STATE_LIST)
		return;
	if (state != m_nState)
		m_nRequestedState = state;
}

bool InGameMediaPlayer::IsPlaying() const
{
	return m_pPlayer && m_pPlayer->IsPlaying();
}

void InGameMediaPlayer::Stop()
{
	if (m_pPlayer)
		m_pPlayer->Stop();
}

void InGameMediaPlayer::InterruptNotify(bool on)
{
	if (!m_pPlayer)
		return;
	if (on)
	{
		if (m_bInterrupted)
			return;
		m_bInterrupted = true;
		m_bWasPlayingBeforeInterruption = m_pPlayer->IsPlaying();
		if (m_bWasPlayingBeforeInterruption)
			m_pPlayer->Pause();
		return;
	}
	if (!m_bInterrupted)
		return;
	m_bInterrupted = false;
	if (m_bWasPlayingBeforeInterruption && !m_pPlayer->IsPlaying())
		m_pPlayer->Play();
}

void InGameMediaPlayer::Update(float dt)
{
	if (!m_bAvailable)
		return;
	m_fFrameSeconds = dt / 1000.0f;
	// The library's music streams whether or not the overlay shows.
	m_pPlayer->Update();
	if (m_nRequestedState != -1)
	{
		m_nPreviousState = m_nState;
		m_nState = m_nRequestedState;
		m_nRequestedState = -1;
		m_bStateEntered = true;
	}
	if (!m_bHasSprite)
		return;
	AdvanceSprite(dt);
	m_bTitleViewShown = m_bListViewShown = false;
	const Touch t = ReadTouch();
	m_touch = t;
	switch (m_nState)
	{
	case STATE_ICON:
		HandleIcon(t);
		break;
	case STATE_WINDOW:
		HandleWindow(t);
		break;
	case STATE_LIST:
		HandleList(t);
		break;
	default:
		break;
	}
	m_bStateEntered = false;
}

void InGameMediaPlayer::HandleIcon(const Touch& t)
{
	if (m_bStateEntered && m_pSprite)
	{
		m_pSprite->SetAnimation(MusicPlayerAnim::notes, -1, true);
		m_pSprite->m_fPosX = m_pSprite->m_fPosY = m_pSprite->m_fPosZ = 0;
	}
	if (t.released && Inside(m_areas.icon, t))
		SwitchState(STATE_WINDOW);
}

void InGameMediaPlayer::HandleWindow(const Touch& t)
{
	if (m_bStateEntered)
	{
		m_fRollingOffset = 0;
		m_dLastPlaybackTime = DBL_MAX; // the title label is filled again
	}
	m_bTitleViewShown = true;
	if (!t.released)
		return;
	if (Inside(m_areas.icon, t))
	{
		m_bTitleViewShown = false;
		SwitchState(STATE_ICON);
	}
	else if (Inside(m_areas.listButton, t))
	{
		m_bTitleViewShown = false;
		SwitchState(STATE_LIST);
	}
	else if (Inside(m_areas.next, t))
		SkipSong(1);
	else if (Inside(m_areas.playPause, t))
		TogglePlay();
	else if (Inside(m_areas.previous, t))
		SkipSong(2);
}

void InGameMediaPlayer::SkipSong(int kind)
{
	if (m_nEntryCount < 1)
		return;
	m_pPlayer->Skip(kind);
	m_dLastPlaybackTime = DBL_MAX;
	m_fRollingOffset = 0;
}

void InGameMediaPlayer::TogglePlay()
{
	if (m_nEntryCount <= 0)
		return;
	CSoundManager* sound = Sound();
	if (m_pPlayer->IsPlaying())
	{
		m_pPlayer->Pause();
		sound->SetEnabled(true);
		const SoundGameContext& game = sound->GetGameContext();
		const std::string music = game.levelMusicName ? game.levelMusicName() : std::string();
		if (!g_isInterrupted && !music.empty() && !sound->IsBGMPlaying() && !g_isInIGM)
			sound->PlaySoundAsBG(("MUSIC/" + music).c_str(), -1);
	}
	else
	{
		sound->StopSound(0, -1);
		sound->SetEnabled(false);
		m_pPlayer->Play();
	}
	m_dLastPlaybackTime = DBL_MAX;
	m_fRollingOffset = 0;
}

void InGameMediaPlayer::EmptyListLabels()
{
	for (std::wstring& l : m_listLabels)
		l.clear();
}

void InGameMediaPlayer::RequestBrowseMode(int mode)
{
	if (m_nRequestedBrowseMode == mode)
		return;
	m_nRequestedBrowseMode = mode;
	EmptyListLabels();
}

void InGameMediaPlayer::QueryMode(int mode, int queryKind)
{
	m_nBrowseMode = mode;
	m_pPlayer->SetGroupIndex(-1);
	m_pPlayer->Reset(queryKind);
	m_pPlayer->SetMainQueryType(queryKind);
	m_nEntryCount = m_pPlayer->GetNumberOfGroups();
	m_nScroll = m_nSelected = 0;
	m_fRollingOffset = 0;
}

void InGameMediaPlayer::ApplyBrowseMode()
{
	m_nPreviousBrowseMode = m_nBrowseMode;
	const int mode = m_nRequestedBrowseMode;
	m_nRequestedBrowseMode = -1;
	m_pPlayer->SetGroupIndex(-1);
	switch (mode)
	{
	case MODE_SONGS:
		QueryMode(mode, kQuerySongs);
		break;
	case MODE_ALBUMS:
		QueryMode(mode, kQueryAlbums);
		break;
	case MODE_ARTISTS:
		QueryMode(mode, kQueryArtists);
		break;
	case MODE_ALBUM_SONGS:
	case MODE_ARTIST_SONGS:
		m_nBrowseMode = mode;
		m_pPlayer->SetGroupIndex(m_nSelected);
		m_pPlayer->Prepare(m_nSelected);
		m_nEntryCount = m_pPlayer->GetNumberOfGroups();
		m_nScroll = m_nSelected = 0;
		m_fRollingOffset = 0;
		m_pPlayer->SetPlaylistWithCurrentCollection();
		Sound()->SetEnabled(true);
		break;
	default:
		break;
	}
}

void InGameMediaPlayer::PlayRow(int row)
{
	switch (m_nBrowseMode)
	{
	case MODE_SONGS:
	case MODE_ALBUM_SONGS:
	case MODE_ARTIST_SONGS:
	{
		CSoundManager* sound = Sound();
		sound->StopSound(0, -1);
		sound->SetEnabled(false);
		m_pPlayer->Prepare();
		m_pPlayer->SetNowPlayingItem(row);
		m_pPlayer->Play();
		m_dLastPlaybackTime = DBL_MAX;
		break;
	}
	case MODE_ALBUMS:
		RequestBrowseMode(MODE_ALBUM_SONGS);
		break;
	case MODE_ARTISTS:
		RequestBrowseMode(MODE_ARTIST_SONGS);
		break;
	default:
		break;
	}
}

void InGameMediaPlayer::HandleList(const Touch& t)
{
	if (m_nRequestedBrowseMode != -1)
		ApplyBrowseMode();

	if (t.released)
	{
		if (Inside(m_areas.albums, t))
			RequestBrowseMode(MODE_ALBUMS);
		else if (Inside(m_areas.artists, t))
			RequestBrowseMode(MODE_ARTISTS);
		else if (Inside(m_areas.allSongs, t))
			RequestBrowseMode(MODE_SONGS);
		else if (Inside(m_areas.back, t))
		{
			if (m_nBrowseMode == MODE_ALBUM_SONGS || m_nBrowseMode == MODE_ARTIST_SONGS)
			{
				m_nPreviousBrowseMode = m_nBrowseMode;
				if (m_nBrowseMode == MODE_ALBUM_SONGS)
					QueryMode(MODE_ALBUMS, kQueryAlbums);
				else
					QueryMode(MODE_ARTISTS, kQueryArtists);
				EmptyListLabels();
			}
			else
				SwitchState(STATE_ICON);
		}
	}

	m_bListViewShown = true;
	if (t.pressed && Inside(m_listArea, t))
	{
		m_bDragging = true;
		m_nTouchDownX = t.x;
		m_nTouchDownY = t.y;
		m_nLastTouchY = t.y;
	}
	if (m_bDragging && t.down && !t.released)
	{
		if (m_nEntryCount > 5)
		{
			m_nScroll += m_nLastTouchY - t.y;
			const int maxScroll = kRowHeight * m_nEntryCount - 220;
			if (m_nScroll > maxScroll)
				m_nScroll = maxScroll;
			if (m_nScroll < 0)
				m_nScroll = 0;
		}
		m_nLastTouchY = t.y;
	}
	if (t.released && m_bDragging)
	{
		if (std::abs(t.y - m_nTouchDownY) < 40)
		{
			// Floor division: a touch above the first row is no row.
			const int offset = t.y + m_nScroll - 56;
			const int row = offset < 0 ? -1 : offset / kRowHeight;
			if (row >= 0 && row < m_nEntryCount)
			{
				if (row == m_nSelected)
					PlayRow(row);
				else
					m_nSelected = row;
				m_fRollingOffset = 0;
			}
		}
		m_bDragging = false;
	}
}

float InGameMediaPlayer::Roll(float textWidth, float areaWidth, float restartAt)
{
	if (textWidth <= areaWidth)
		return m_fRollingOffset = 0;
	m_fRollingOffset -= kRollSpeed * m_fFrameSeconds;
	if (m_fRollingOffset < -textWidth / 2)
		m_fRollingOffset = restartAt;
	return m_fRollingOffset;
}

void InGameMediaPlayer::RenderWindow()
{
	if (m_pPlayer->IsPlaying())
	{
		const double time = m_pPlayer->GetPlaybackTime();
		if (time < m_dLastPlaybackTime)
		{
			wchar_t text[256];
			m_pPlayer->GetCurrentPlayingName(text);
			m_titleLabel = text;
		}
		m_dLastPlaybackTime = time;
	}
	const float width = MeasureText(m_titleLabel, 0.45f);
	const float areaWidth = float(m_titleArea.getWidth());
	Roll(width, areaWidth, areaWidth);
}

void InGameMediaPlayer::RenderList()
{
	EmptyListLabels();
	if (m_nEntryCount == 0)
		return;
	const int first = m_nScroll / kRowHeight;
	for (int k = 0; k < kListRows && first + k < m_nEntryCount; ++k)
	{
		wchar_t text[256] = {};
		m_pPlayer->GetGroupName(first + k, text);
		m_listLabels[k] = text;
		if (first + k == m_nSelected)
		{
			const float rollWidth = float(m_areas.highlight.getWidth()) - 50;
			Roll(MeasureText(m_listLabels[k], 0.6f), rollWidth, rollWidth);
		}
	}
}

void InGameMediaPlayer::PaintAt(int frame, float x, float y)
{
	m_pSprite->PaintFrame(frame, ToDrawX(x), ToDrawY(y), 0);
}

void InGameMediaPlayer::DrawState()
{
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	if (!m_pSprite || !g || m_nState == STATE_HIDDEN)
		return;
	g->StartUIRender();
	const bool fingerDown = m_touch.down;
	auto pressedIn = [&](const zov::core::rect<int>& r) { return fingerDown && Inside(r, m_touch); };
	if (m_nState == STATE_ICON)
		PaintAt(pressedIn(m_areas.icon) ? FRAME_ICON_PRESSED : FRAME_ICON, 0, 0);
	else if (m_nState == STATE_WINDOW)
		DrawWindowState();
	else
		DrawListState();
	if (m_nState != STATE_LIST)
	{
		// The note animation plays beside the icon.
		m_pSprite->m_fPosX = kOriginX;
		m_pSprite->m_fPosY = 0;
		m_pSprite->Draw();
	}
	g->EndUIRender();
}

void InGameMediaPlayer::DrawWindowState()
{
	auto pressedIn = [&](const zov::core::rect<int>& r) { return m_touch.down && Inside(r, m_touch); };
	PaintAt(LanguageFrame(FRAME_WINDOW), 0, 0);
	PaintAt(pressedIn(m_areas.icon) ? FRAME_ICON_PRESSED : FRAME_ICON, 0, 0);
	if (pressedIn(m_areas.next))
		PaintAt(FRAME_NEXT_PRESSED, 0, 0);
	else if (pressedIn(m_areas.previous))
		PaintAt(FRAME_PREVIOUS_PRESSED, 0, 0);
	else if (pressedIn(m_areas.listButton))
		PaintAt(LanguageFrame(FRAME_LIST_BUTTON_PRESSED), 0, 0);
	if (IsPlaying())
		PaintAt(FRAME_PLAYING, 0, 0);

	Font* font = PlayerFont(FONT_T);
	if (!font || m_titleLabel.empty())
		return;
	const float before = font->GetScale();
	font->SetScale(0.45f * kFontScale);
	const float top = ToDrawY(float(m_titleArea.UpperLeftCorner.Y + m_titleArea.LowerRightCorner.Y) / 2) -
	                  font->GetCharHeight(L'M') / 2.0f;
	{
		ScopedClip clip(m_titleArea);
		DrawLine(font, m_titleLabel, ToDrawX(m_titleArea.UpperLeftCorner.X + m_fRollingOffset), top);
	}
	font->SetScale(before);
}

void InGameMediaPlayer::DrawCaption(int stringId, const zov::core::rect<int>& area, float scale)
{
	Font* font = PlayerFont(FONT_M, true);
	const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, stringId);
	if (!font || !text)
		return;
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	int width = 0, height = 0;
	font->GetLinesWidthHeight(text, &width, &height);
	const float top = ToDrawY(float(area.UpperLeftCorner.Y + area.LowerRightCorner.Y) / 2) -
	                  font->GetCharHeight(L'M') / 2.0f;
	const bool french = LangMgr::GetLangId() == 1;
	if (french && stringId == MenuText::ALL_SONGS)
	{
		// Too long for its button in French: it rolls inside the button.
		const float left = ToDrawX(area.UpperLeftCorner.X + 16);
		const float right = ToDrawX(area.LowerRightCorner.X - 25);
		if (width > right - left)
		{
			m_fCaptionOffset -= kRollSpeed * DESIGN_SCALE * m_fFrameSeconds;
			if (m_fCaptionOffset < -width)
				m_fCaptionOffset = right - left;
		}
		else
			m_fCaptionOffset = 0;
		ScopedClip clip(zov::core::rect<int>(area.UpperLeftCorner.X + 16, area.UpperLeftCorner.Y,
		                                     area.LowerRightCorner.X - 25, area.LowerRightCorner.Y));
		DrawLine(font, text, left + m_fCaptionOffset, top);
	}
	else
		font->DrawText(text,
		               static_cast<int>(ToDrawX(float(area.UpperLeftCorner.X + area.LowerRightCorner.X) / 2)),
		               static_cast<int>(top), FONT_ALIGN_CENTER);
	font->SetScale(before);
}

void InGameMediaPlayer::DrawListState()
{
	PaintAt(FRAME_LIST_BACKGROUND, 0, 0);
	PaintAt(LanguageFrame(FRAME_LIST_HEADER), 0, 0);
	if (m_touch.down)
	{
		const struct
		{
			const zov::core::rect<int>& area;
			int frame;
		} buttons[] = {{m_areas.albums, FRAME_ALBUMS_PRESSED},
		               {m_areas.artists, FRAME_ARTISTS_PRESSED},
		               {m_areas.allSongs, FRAME_ALL_SONGS_PRESSED},
		               {m_areas.back, FRAME_BACK_PRESSED}};
		for (const auto& b : buttons)
			if (Inside(b.area, m_touch))
			{
				PaintAt(b.frame, 0, 0);
				break;
			}
	}
	const bool german = LangMgr::GetLangId() == 3;
	const bool italian = LangMgr::GetLangId() == 2;
	DrawCaption(MenuText::ALBUMS, m_areas.albums, german ? 0.25f : 0.3f);
	DrawCaption(MenuText::ARTISTS, m_areas.artists, german ? 0.25f : 0.3f);
	DrawCaption(MenuText::ALL_SONGS, m_areas.allSongs, italian ? 0.3f : german ? 0.22f : 0.25f);

	if (m_nEntryCount == 0)
		return;
	Font* font = PlayerFont(FONT_T);
	const float scale = LangMgr::IsJapanese() ? 0.45f : 0.6f;
	const int shift = m_nScroll % kRowHeight;
	const int listTop = m_listArea.UpperLeftCorner.Y;
	auto rowTop = [&](int k) { return kRowHeight * k - shift + listTop; };
	auto isSelected = [&](int k) { return m_nScroll / kRowHeight + k == m_nSelected; };
	{
		ScopedClip clip(m_listArea);
		for (int k = 0; k < kListRows; ++k)
		{
			if (m_listLabels[k].empty())
				continue;
			if (isSelected(k))
				PaintAt(FRAME_ROW_HIGHLIGHT, 161, float(rowTop(k) + 1));
			PaintAt(FRAME_ROW_ICON, 180, float(rowTop(k) + 5));
		}
	}
	if (!font)
		return;
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	{
		ScopedClip clip(zov::core::rect<int>(kRowTextX, listTop, m_listArea.LowerRightCorner.X,
		                                     m_listArea.LowerRightCorner.Y));
		for (int k = 0; k < kListRows; ++k)
		{
			if (m_listLabels[k].empty())
				continue;
			const float x = ToDrawX(kRowTextX + (isSelected(k) ? m_fRollingOffset : 0));
			const float y = ToDrawY(rowTop(k) + kRowHeight / 2.0f) - font->GetCharHeight(L'M') / 2.0f;
			DrawLine(font, m_listLabels[k], x, y);
		}
	}
	font->SetScale(before);
}

void InGameMediaPlayer::Render()
{
	if (!m_bAvailable || !m_bHasSprite)
		return;
	if (m_nState == STATE_WINDOW)
		RenderWindow();
	else if (m_nState == STATE_LIST)
		RenderList();
	DrawState();
}
