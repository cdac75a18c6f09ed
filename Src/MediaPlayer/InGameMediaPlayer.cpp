/*
 * Runs the overlay as a small state machine: SwitchState only notes a request, which the next
 * Update carries out, so the state stays the same while a handler runs. Update reads the touch,
 * runs the handler of the current state and marks which view shows; Render then refreshes the
 * labels and has the painter draw. The title and the selected row share m_fRollingOffset, so it is
 * cleared when the shown text changes. Setting m_dLastPlaybackTime to DBL_MAX forces the title to
 * be read again.
 */
#include "MediaPlayer/InGameMediaPlayer.h"

#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "MediaPlayer/MediaPlayerPainter.h"
#include "MediaPlayer/cMediaPlayer.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr int kQuerySongs = 3;
constexpr int kQueryAlbums = 1;
constexpr int kQueryArtists = 2;

CSoundManager* SoundManager()
{
	return CSoundManager::GetSingletonPtr();
}
} // namespace

InGameMediaPlayer::InGameMediaPlayer() : m_pPainter(std::make_unique<CMediaPlayerPainter>())
{
	// On any other version no player is created and m_pPlayer stays null, which is why the public
	// methods test this flag or the pointer first.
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
	// In a destructor virtual calls stop at this class, so an override of ReleaseSprite does not
	// run from here.
	ShutDown(true);
}

bool InGameMediaPlayer::LoadSprite(TouchAreas& a)
{
	return m_pPainter->Load(a);
}

void InGameMediaPlayer::ReleaseSprite()
{
	m_pPainter->Release();
}

void InGameMediaPlayer::AdvanceSprite(float dt)
{
	m_pPainter->Advance(dt);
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
	return m_pPainter->MeasureText(text, scale);
}

bool InGameMediaPlayer::StartUp()
{
	if (!m_bAvailable)
		return true;
	SoundManager()->StopSound(0, -1);
	m_nState = STATE_HIDDEN;
	m_nRequestedState = STATE_NONE;
	m_nPreviousState = STATE_NONE;
	m_bStateEntered = true;
	// A failed load still counts as a start: Update then only runs the player and changes state,
	// and Render draws nothing.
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
	// Without release the player is kept and not stopped, so a later StartUp can bring the overlay
	// back around it.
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
	// Asking for the current state does nothing; it does not cancel a request already waiting.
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
		// A second notice must not get past here: the player is paused by then, and the flag below
		// would be overwritten with false.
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
	// dt comes in milliseconds; Roll needs seconds.
	m_fFrameSeconds = dt / 1000.0f;
	// The library's music streams whether or not the overlay shows.
	m_pPlayer->Update();
	if (m_nRequestedState != STATE_NONE)
	{
		m_nPreviousState = m_nState;
		m_nState = m_nRequestedState;
		m_nRequestedState = STATE_NONE;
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
	// With a sprite loaded, a handler sees this flag for one update after a switch and does its
	// entry work then.
	m_bStateEntered = false;
}

void InGameMediaPlayer::HandleIcon(const Touch& t)
{
	if (m_bStateEntered)
		m_pPainter->RestartAnimation();
	if (t.released && t.In(m_areas.icon))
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
	if (t.In(m_areas.icon))
	{
		// The state changes only in the next Update, so the title is hidden by hand for the Render
		// before it.
		m_bTitleViewShown = false;
		SwitchState(STATE_ICON);
	}
	else if (t.In(m_areas.listButton))
	{
		m_bTitleViewShown = false;
		SwitchState(STATE_LIST);
	}
	else if (t.In(m_areas.next))
		SkipSong(1);
	else if (t.In(m_areas.playPause))
		TogglePlay();
	else if (t.In(m_areas.previous))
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
	CSoundManager* sound = SoundManager();
	if (m_pPlayer->IsPlaying())
	{
		m_pPlayer->Pause();
		// The game's sound is turned back on before its music is asked for. The level's track
		// restarts only if it has a name, no background music is playing yet, and neither an
		// interruption nor g_isInIGM holds it back.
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
		// m_nSelected still holds the row tapped in the album or artist list, so it has to serve
		// as the group index before it is zeroed below.
		m_pPlayer->SetGroupIndex(m_nSelected);
		m_pPlayer->Prepare(m_nSelected);
		m_nEntryCount = m_pPlayer->GetNumberOfGroups();
		m_nScroll = m_nSelected = 0;
		m_fRollingOffset = 0;
		m_pPlayer->SetPlaylistWithCurrentCollection();
		SoundManager()->SetEnabled(true);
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
		CSoundManager* sound = SoundManager();
		sound->StopSound(0, -1);
		sound->SetEnabled(false);
		m_pPlayer->Prepare();
		m_pPlayer->SetNowPlayingItem(row);
		m_pPlayer->Play();
		m_dLastPlaybackTime = DBL_MAX;
		break;
	}
	// A group is opened, not played; m_nSelected keeps its row until ApplyBrowseMode reads it in
	// the next HandleList.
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
		if (t.In(m_areas.albums))
			RequestBrowseMode(MODE_ALBUMS);
		else if (t.In(m_areas.artists))
			RequestBrowseMode(MODE_ARTISTS);
		else if (t.In(m_areas.allSongs))
			RequestBrowseMode(MODE_SONGS);
		else if (t.In(m_areas.back))
		{
			// From the songs of one group, back leads to the list of groups; from a top-level list
			// it leads to the icon.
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
	if (t.pressed && t.In(m_listArea))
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
			// Scrolling stops with 220 pixels of rows left: ten entries give 400 - 220 = 180.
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
		// Less than 40 pixels of vertical travel since the press makes a tap. A tap at y 150 with
		// a scroll of 30 gives 150 + 30 - 56 = 124, which is row 3.
		if (std::abs(t.y - m_nTouchDownY) < 40)
		{
			// Floor division: a touch above the first row is no row.
			const int offset = t.y + m_nScroll - 56;
			const int row = offset < 0 ? -1 : offset / kRowHeight;
			if (row >= 0 && row < m_nEntryCount)
			{
				// The first tap selects, the next one plays or opens. A fresh list has row 0
				// selected, so a single tap acts on it.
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

// A text that fits stands still. One 300 wide in an area of 120 slides left by 50 pixels a second
// and, once past -150, jumps to restartAt. Each call advances by the frame time of the last
// Update, so it should run once per frame.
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
		// A playback time that runs backwards means another song, as when 183.2 is followed by
		// 0.1.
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
	// A scroll of 90 starts at entry 90 / 40 = 2; labels are numbered from the top visible row,
	// not by entry.
	const int first = m_nScroll / kRowHeight;
	for (int k = 0; k < kListRows && first + k < m_nEntryCount; ++k)
	{
		wchar_t text[256] = {};
		m_pPlayer->GetGroupName(first + k, text);
		m_listLabels[k] = text;
		if (first + k == m_nSelected)
		{
			// One row at most is selected, so Roll runs at most once here; with that row out of
			// view the offset stands still.
			const float rollWidth = float(m_areas.highlight.getWidth()) - 50;
			Roll(MeasureText(m_listLabels[k], 0.6f), rollWidth, rollWidth);
		}
	}
}

void InGameMediaPlayer::DrawState()
{
	m_pPainter->Draw(*this);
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
