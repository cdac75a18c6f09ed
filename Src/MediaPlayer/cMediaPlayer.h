#pragma once
// A thin object over one music-player controller and one media query of the
// media-library bridge: what the in-game music player lists and plays.
#include <cstdint>

class cMediaPlayer
{
public:
	cMediaPlayer(int controllerKind, int queryKind);
	~cMediaPlayer();
	cMediaPlayer(const cMediaPlayer&) = delete;
	cMediaPlayer& operator=(const cMediaPlayer&) = delete;

	static void Initialize();
	static void ShutDown();

	void SetMainQueryType(int kind) { m_nMainQueryType = kind; }
	int GetMainQueryType() const { return m_nMainQueryType; }
	void Reset(int kind);
	void Prepare();
	void Prepare(int index);
	void SetPlaylistWithCurrentCollection();
	void SetNowPlayingItem(int index);
	void Play();
	void Pause();
	void Stop();
	void Skip(int kind);
	double GetPlaybackTime() const;
	// The now-playing text ("artist - title") into the current-song text; its length.
	int GetCurrentPlayingName(wchar_t* outText);
	int GetNumberOfGroups() const;
	int GetGroupName(int index, wchar_t* outText) const;
	bool IsPlaying() const { return m_bPlaying; }
	// Streams the controller's music and notices the end of its queue; once per frame.
	void Update();
	int GetGroupIndex() const { return m_nGroupIndex; }
	void SetGroupIndex(int index) { m_nGroupIndex = index; }
	const wchar_t* GetCurrentSongText() const { return m_szCurrentSong; }

private:
	wchar_t m_szCurrentSong[256] = {};
	int m_nGroupIndex = -1;
	int m_hController = 0;
	int m_hQuery = 0;
	int m_nMainQueryType = 0;
	bool m_bPlaying = false;
	[[maybe_unused]] bool m_bReserved = false;
};
