#pragma once
// The in-game music player: an overlay over the running level that plays
// songs of the user's music library in place of the game's music. A corner
// icon opens a small window (previous, play/pause, next, the current song's
// rolling title), which opens a list for browsing songs, albums and artists.
// While the library's music plays, the game's sound manager stays quiet.
#include "Common/Singleton.h"
#include "core/rect.h"

#include <memory>
#include <string>

class cMediaPlayer;
class CMediaPlayerPainter;

class InGameMediaPlayer : public Singleton<InGameMediaPlayer>
{
public:
	// What the overlay shows; STATE_NONE stands for no state (none asked for yet).
	enum State
	{
		STATE_NONE = -1,
		STATE_HIDDEN = 0,
		STATE_ICON = 1,
		STATE_WINDOW = 2,
		STATE_LIST = 3
	};
	enum BrowseMode
	{
		MODE_SONGS = 0,
		MODE_ALBUMS = 1,
		MODE_ALBUM_SONGS = 2,
		MODE_ARTISTS = 3,
		MODE_ARTIST_SONGS = 4
	};
	static constexpr const char* SPRITE_FILE = "data/2d/music_player.celpack";
	static constexpr int kRowHeight = 40;
	static constexpr int kListRows = 8;

	// The mouse the touch pad drives, in 480 × 320 logical points.
	struct Touch
	{
		bool pressed = false;
		bool down = false;
		bool released = false;
		int x = 0;
		int y = 0;

		bool In(const zov::core::rect<int>& r) const
		{
			return r.isPointInside(zov::core::vector2d<int>(x, y));
		}
	};
	// How fast a caption too long for its box rolls, in pixels per second.
	static constexpr float kRollSpeed = 50.0f;
	// Touch areas, each the bounding rectangle of a frame of the player's sprite bank.
	struct TouchAreas
	{
		zov::core::rect<int> icon, previous, playPause, next, listButton, albums, artists, allSongs, back;
		zov::core::rect<int> highlight;
	};

	InGameMediaPlayer();
	~InGameMediaPlayer() override;

	bool StartUp();
	void SwitchState(int state);
	void Update(float dt);
	void Render();
	bool IsPlaying() const;
	void Stop();
	void InterruptNotify(bool on);
	void ShutDown(bool release);

	bool IsAvailable() const { return m_bAvailable; }
	int GetState() const { return m_nState; }
	int GetBrowseMode() const { return m_nBrowseMode; }
	int GetScroll() const { return m_nScroll; }
	int GetSelected() const { return m_nSelected; }
	int GetEntryCount() const { return m_nEntryCount; }
	float GetRollingOffset() const { return m_fRollingOffset; }
	const std::wstring& GetTitleLabel() const { return m_titleLabel; }
	const std::wstring& GetListLabel(int row) const { return m_listLabels[row]; }
	bool IsTitleViewShown() const { return m_bTitleViewShown; }
	bool IsListViewShown() const { return m_bListViewShown; }
	cMediaPlayer* GetMediaPlayer() const { return m_pPlayer; }

protected:
	// Loads the player's sprite bank and reads the touch areas from its frames; false when it cannot.
	virtual bool LoadSprite(TouchAreas& areas);
	virtual void ReleaseSprite();
	virtual void AdvanceSprite(float dt);
	// This frame's touch: the touch pad's mouse.
	virtual Touch ReadTouch();
	// Width in logical pixels of a text in the title or list font at a scale; 0 without fonts.
	virtual float MeasureText(const std::wstring& text, float scale);
	// Draws the current state over the frame; the labels and offsets are up to date.
	virtual void DrawState();

private:
	void HandleIcon(const Touch& t);
	void HandleWindow(const Touch& t);
	void HandleList(const Touch& t);
	void ApplyBrowseMode();
	void RequestBrowseMode(int mode);
	void QueryMode(int mode, int queryKind);
	void PlayRow(int row);
	void TogglePlay();
	void SkipSong(int kind);
	void EmptyListLabels();
	void RenderWindow();
	void RenderList();
	float Roll(float textWidth, float areaWidth, float restartAt);

	// Draws what this player shows; it reads the state below.
	friend class CMediaPlayerPainter;
	std::unique_ptr<CMediaPlayerPainter> m_pPainter;
	Touch m_touch;

	bool m_bAvailable = false;
	cMediaPlayer* m_pPlayer = nullptr;
	bool m_bHasSprite = false;
	int m_nState = STATE_HIDDEN;
	int m_nRequestedState = STATE_NONE;
	int m_nPreviousState = STATE_NONE;
	bool m_bStateEntered = true;
	float m_fRollingOffset = 0;
	int m_nScroll = 0;
	int m_nEntryCount = 0;
	int m_nSelected = 0;
	bool m_bDragging = false;
	int m_nTouchDownX = 0;
	int m_nTouchDownY = 0;
	int m_nLastTouchY = 0;
	int m_nBrowseMode = MODE_SONGS;
	int m_nRequestedBrowseMode = -1;
	int m_nPreviousBrowseMode = -1;
	TouchAreas m_areas;
	zov::core::rect<int> m_titleArea{180, 42, 300, 54};
	zov::core::rect<int> m_listArea{161, 56, 467, 293};
	double m_dLastPlaybackTime = 0;
	bool m_bWasPlayingBeforeInterruption = false;
	bool m_bInterrupted = false;
	float m_fFrameSeconds = 0;

	bool m_bViewsCreated = false;
	bool m_bTitleViewShown = false;
	bool m_bListViewShown = false;
	std::wstring m_titleLabel;
	std::wstring m_listLabels[kListRows];
};
