/*
 * Forwards the music player's listing and playback calls to the media-library bridge through two
 * handles, a controller that plays and a query that lists. Listing goes through the query while
 * the group index is -1 and through the bridge's query-free calls otherwise. Play, Pause and Stop
 * set the playing flag by hand, and Update clears it when the queue ends.
 */
#include "MediaPlayer/cMediaPlayer.h"

#include "MediaPlayer/MediaLibraryBridge.h"

cMediaPlayer::cMediaPlayer(int controllerKind, int queryKind)
{
	m_hController = MP_CreateMusicPlayerController(controllerKind);
	m_hQuery = MP_createQuery(queryKind);
	m_nGroupIndex = -1;
}

cMediaPlayer::~cMediaPlayer()
{
	MP_Stop(m_hController);
	MP_ReleaseMediaObject(m_hQuery);
	MP_ReleaseMediaObject(m_hController);
}

void cMediaPlayer::Initialize()
{
	MP_Initialize();
}

void cMediaPlayer::ShutDown()
{
	MP_ShutDown();
}

void cMediaPlayer::Reset(int kind)
{
	// The old query is released before its handle is overwritten, since this object keeps no other
	// copy of it.
	MP_ReleaseMediaObject(m_hQuery);
	m_hQuery = MP_createQuery(kind);
}

void cMediaPlayer::Prepare()
{
	MP_SetQueueWithQuery(m_hController, m_hQuery);
}

// Main query types 1 and 2 take index as an artist and 4 as a playlist; other types leave the
// controller as it is.
void cMediaPlayer::Prepare(int index)
{
	if (m_nMainQueryType == 1 || m_nMainQueryType == 2)
		MP_SetArtist(m_hController, index);
	else if (m_nMainQueryType == 4)
		MP_SetPlaylist(m_hController, index);
}

void cMediaPlayer::SetPlaylistWithCurrentCollection()
{
	MP_SetPlaylistWithCurrentCollection(m_hController);
}

void cMediaPlayer::SetNowPlayingItem(int index)
{
	MP_SetPlayingItem(m_hController, index);
}

void cMediaPlayer::Play()
{
	MP_Play(m_hController);
	m_bPlaying = true;
}

void cMediaPlayer::Pause()
{
	MP_Pause(m_hController);
	m_bPlaying = false;
}

void cMediaPlayer::Stop()
{
	MP_Stop(m_hController);
	m_bPlaying = false;
}

void cMediaPlayer::Skip(int kind)
{
	MP_Skip(m_hController, kind);
}

double cMediaPlayer::GetPlaybackTime() const
{
	return MP_GetPlaybackTime(m_hController);
}

int cMediaPlayer::GetCurrentPlayingName(wchar_t* outText)
{
	// The name lands in the member buffer first, so GetCurrentSongText gives the same text
	// afterwards, even when outText is null.
	const int n = MP_GetPlayingItemName(m_hController, m_szCurrentSong);
	// Copies one character past the length to take the terminator along: a length of 5 copies
	// indexes 0 to 5, and a negative length copies nothing.
	if (outText)
		for (int i = 0; i <= (n < 0 ? -1 : n); ++i)
			outText[i] = m_szCurrentSong[i];
	return n;
}

int cMediaPlayer::GetNumberOfGroups() const
{
	return m_nGroupIndex == -1 ? MP_GetCollectionSize(m_hQuery) : MP_GetCollectionSizeNoQuery();
}

int cMediaPlayer::GetGroupName(int index, wchar_t* outText) const
{
	return m_nGroupIndex == -1 ? MP_GetCollectionItem(m_hQuery, index, outText)
	                           : MP_GetCollectionItemNoQuery(index, outText);
}

void cMediaPlayer::Update()
{
	MP_Update(m_hController);
	// The queue played out by itself: the device's music no longer plays.
	if (m_bPlaying && MP_IsPlaying(m_hController) == 0)
		m_bPlaying = false;
}
