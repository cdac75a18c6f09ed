#pragma once
// The media-library bridge: music-player controllers and media queries over
// the user's music library, kept in a small table and addressed by handles
// 1 to 31. Texts come back as wide text of at most 255 characters and a 0.
#include <cstdint>

constexpr int kMPMaxText = 256;

int MP_Initialize();
int MP_ShutDown();
int MP_GetNextFreeIndex();
// 1 the application's own player, 2 the shared player; a handle, or −2.
int MP_CreateMusicPlayerController(int kind);
// 1 albums, 2 artists, 3 songs, 4 playlists, 5 podcasts, 6 audio books,
// 7 compilations, 8 composers, 9 genres; a handle, or −2.
int MP_createQuery(int kind);
int MP_GetCollectionSize(int query);
int MP_GetCollectionItem(int query, int index, wchar_t* outText);
int MP_SetArtist(int controller, int index);
int MP_SetPlaylist(int controller, int index);
int MP_GetCollectionSizeNoQuery();
int MP_GetCollectionItemNoQuery(int index, wchar_t* outText);
int MP_SetQueueWithQuery(int controller, int query);
int MP_SetPlaylistWithCurrentCollection(int controller);
int MP_SetPlayingItem(int controller, int index);
int MP_Play(int controller);
int MP_Pause(int controller);
int MP_Stop(int controller);
// 1 next item, 2 previous item, 3 back to the beginning.
int MP_Skip(int controller, int kind);
double MP_GetPlaybackTime(int controller);
int MP_GetPlayingItemName(int controller, wchar_t* outText);
// Whether the controller's music is heard now (1), or not (0); −2 for a bad handle.
int MP_IsPlaying(int controller);
// Refills the controller's stream and moves to the next item when one ends; once per frame.
int MP_Update(int controller);
int MP_ReleaseMediaObject(int handle);
