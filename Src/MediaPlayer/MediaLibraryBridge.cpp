/*
 * Serves the MP_ functions from the folder music library: queries and controllers live in a table
 * of slots, and callers hold only the slot number. MP_GetCollectionSize copies a query's result
 * into the shared list g_pCollections, which the item, narrowing and playlist calls read, so it
 * has to come first. A controller holds its own copy of a queue and plays it through one stream;
 * MP_Update has to be called regularly for the next track to follow. Among the results, -2 stands
 * for a bad handle or argument and -1 for a full table or, when reading items, no list.
 */
#include "MediaPlayer/MediaLibraryBridge.h"

#include "MediaPlayer/MusicLibrary.h"
#include "Sound/BackgroundTrackMgr.h"
#include "Sound/SoundEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
enum Grouping
{
	kByTitle,
	kByAlbum,
	kByArtist,
	kByPlaylist,
	kByOther
};

// The virtual destructor makes the type polymorphic, which Get needs for its dynamic_cast.
struct MediaObject
{
	virtual ~MediaObject() = default;
};

struct MediaQuery : MediaObject
{
	Grouping grouping = kByOther;
	// Indices into the library's track list, not positions within this query.
	std::vector<int> items;
	std::vector<std::vector<int>> collections;
};

// Plays a queue of library tracks one after the other through a stream of its own.
struct MusicController : MediaObject
{
	std::vector<int> queue;
	size_t position = 0;
	bool playing = false;
	bool paused = false;
	std::unique_ptr<BackgroundTrackMgr> stream;

	// Leaves position on the track that opened. On false it stands at the queue's end, from where
	// the next Play wraps to 0.
	bool LoadCurrent()
	{
		stream.reset();
		const auto& tracks = CMusicLibrary::Shared().Tracks();
		while (position < queue.size())
		{
			stream = std::make_unique<BackgroundTrackMgr>();
			if (stream->LoadTrack(tracks[size_t(queue[position])].path.c_str(), false, false) ==
			    kSoundEngineOK)
				return true;
			stream.reset();
			++position; // a file gone since the scan: go on with the next one
		}
		return false;
	}
	void Play()
	{
		if (queue.empty())
			return;
		if (paused && stream)
		{
			stream->Resume();
			paused = false;
			playing = true;
			return;
		}
		if (position >= queue.size())
			position = 0;
		// An existing stream is reused, so whoever changes the queue or the position has to drop
		// it first, or the old track would play on.
		if (!stream && !LoadCurrent())
		{
			playing = false;
			return;
		}
		stream->Start(false);
		playing = true;
		paused = false;
	}
	void Pause()
	{
		if (stream && playing)
		{
			stream->Pause();
			paused = true;
		}
		playing = false;
	}
	void Stop()
	{
		stream.reset();
		playing = paused = false;
	}
	void MoveTo(size_t newPosition)
	{
		const bool wasPlaying = playing;
		stream.reset();
		paused = false;
		position = newPosition;
		if (position >= queue.size())
		{
			position = 0;
			playing = false;
			return;
		}
		// A paused or stopped player moves silently; its next Play loads the track at the new
		// position.
		if (wasPlaying)
			Play();
	}
	void Update()
	{
		if (!stream)
			return;
		stream->Update();
		// Testing the flag as well keeps a paused stream from being taken for a finished one.
		if (playing && !stream->IsPlaying())
		{
			// The item ended: the next one follows; after the last the player stops.
			stream.reset();
			++position;
			if (position < queue.size())
				Play();
			else
			{
				position = 0;
				playing = false;
			}
		}
	}
};

struct BridgeList
{
	bool exists = false;
	bool isItems = true;
	std::vector<int> items;
	std::vector<std::vector<int>> collections;
	size_t Size() const { return isItems ? items.size() : collections.size(); }
};

// Slot 0 is never handed out, which leaves the handles 1 to 31.
std::shared_ptr<MediaObject> g_MediaObjects[32];
int g_CurrentMediaObjectIndex = 0;
BridgeList g_pCollections;

bool BadHandle(int h)
{
	return h < 1 || h > 31;
}

// Null for a number out of range, an empty slot or an object of another type.
template <typename T>
T* Get(int h)
{
	return BadHandle(h) ? nullptr : dynamic_cast<T*>(g_MediaObjects[h].get());
}

// Runs one of the controller's actions: 0, or -2 for a handle that is no controller.
int ControllerAction(int controller, void (MusicController::*action)())
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	(c->*action)();
	return 0;
}

int CopyText(const std::wstring& text, wchar_t* out)
{
	// One place is left for the terminator, so the buffer must hold kMPMaxText characters; a null
	// one just yields the length.
	const size_t n = std::min<size_t>(text.size(), kMPMaxText - 1);
	if (out)
	{
		for (size_t i = 0; i < n; ++i)
			out[i] = text[i];
		out[n] = 0;
	}
	return int(n);
}

std::wstring SongLine(int number, const MusicTrack& t)
{
	return std::to_wstring(number) + L". " + t.artist + L" - " + t.title;
}

int Keep(std::shared_ptr<MediaObject> object)
{
	const int h = MP_GetNextFreeIndex();
	if (h < 0)
		return -1;
	g_MediaObjects[h] = std::move(object);
	// The next search starts after this slot, which makes this number the last one tried.
	g_CurrentMediaObjectIndex = h;
	return h;
}
} // namespace

int MP_Initialize()
{
	for (auto& o : g_MediaObjects)
		o.reset();
	g_CurrentMediaObjectIndex = 0;
	g_pCollections = {};
	return 0;
}

int MP_ShutDown()
{
	return MP_Initialize();
}

int MP_GetNextFreeIndex()
{
	for (int step = 1; step <= 31; ++step)
	{
		// Goes once round the ring 1 to 31: from 30 it tries 31, then 1, and 30 itself last.
		const int h = (g_CurrentMediaObjectIndex + step - 1) % 31 + 1;
		if (!g_MediaObjects[h])
			return h;
	}
	return -1;
}

int MP_CreateMusicPlayerController(int kind)
{
	if (kind != 1 && kind != 2)
		return -2;
	return Keep(std::make_shared<MusicController>());
}

int MP_createQuery(int kind)
{
	if (kind < 1 || kind > 10)
		return -2;
	auto q = std::make_shared<MediaQuery>();
	const CMusicLibrary& lib = CMusicLibrary::Shared();
	q->items = lib.SongsByTitle();
	switch (kind)
	{
	case 1:
		q->grouping = kByAlbum;
		q->collections = lib.Albums();
		break;
	case 2:
		q->grouping = kByArtist;
		q->collections = lib.Artists();
		break;
	case 3:
		q->grouping = kByTitle;
		// Each song is a group of its own, so items and collections have the same length.
		for (int i : q->items)
			q->collections.push_back({i});
		break;
	case 4:
		q->grouping = kByPlaylist; // the folder library keeps no playlists
		q->items.clear();
		break;
	default:
		q->grouping = kByOther; // podcasts, books, compilations, composers, genres: none kept
		q->items.clear();
		break;
	}
	if (!q->collections.empty() && q->grouping != kByTitle)
	{
		// A grouped query's songs come group by group.
		q->items.clear();
		// Groups {4, 7} and {2} give the items 4, 7, 2.
		for (const auto& group : q->collections)
			q->items.insert(q->items.end(), group.begin(), group.end());
	}
	return Keep(q);
}

int MP_GetCollectionSize(int query)
{
	if (BadHandle(query))
		return -2;
	MediaQuery* q = Get<MediaQuery>(query);
	if (!q)
		return -2;
	// Replaces the shared list. A grouped query counts groups, not songs: three albums with thirty
	// songs give 3.
	g_pCollections = {};
	g_pCollections.exists = true;
	g_pCollections.isItems = q->grouping == kByTitle;
	if (g_pCollections.isItems)
		g_pCollections.items = q->items;
	else
		g_pCollections.collections = q->collections;
	return int(g_pCollections.Size());
}

int MP_GetCollectionItem(int query, int index, wchar_t* outText)
{
	MediaQuery* q = Get<MediaQuery>(query);
	if (!q)
		return -2;
	// The query supplies only the grouping; the entries come from the shared list, which must have
	// been filled from the same query.
	if (!g_pCollections.exists)
		return -1;
	if (index < 0 || size_t(index) >= g_pCollections.Size())
		return -2;
	const auto& tracks = CMusicLibrary::Shared().Tracks();
	auto track = [&](int i) -> const MusicTrack*
	{ return i >= 0 && size_t(i) < tracks.size() ? &tracks[size_t(i)] : nullptr; };
	const MusicTrack* t = nullptr;
	// A group takes its name from its first track.
	if (g_pCollections.isItems)
		t = track(g_pCollections.items[size_t(index)]);
	else if (!g_pCollections.collections[size_t(index)].empty())
		t = track(g_pCollections.collections[size_t(index)].front());
	switch (q->grouping)
	{
	case kByTitle:
		return CopyText(t ? SongLine(index + 1, *t) : L"", outText);
	case kByAlbum:
		return CopyText(t ? t->album : L"", outText);
	case kByArtist:
		return CopyText(t ? t->artist : L"", outText);
	case kByPlaylist:
		return CopyText(L"", outText);
	default:
		return -2;
	}
}

static int NarrowToCollection(int controller, int index)
{
	if (BadHandle(controller))
		return -2;
	if (!g_pCollections.exists || g_pCollections.isItems || index < 0 ||
	    size_t(index) >= g_pCollections.collections.size())
		return -2;
	// Copied out first, because the reset below destroys the collection it comes from. The fresh
	// list has isItems true, so the songs become its entries.
	std::vector<int> items = g_pCollections.collections[size_t(index)];
	g_pCollections = {};
	g_pCollections.exists = true;
	g_pCollections.items = std::move(items);
	return 0;
}

int MP_SetArtist(int controller, int index)
{
	return NarrowToCollection(controller, index);
}

int MP_SetPlaylist(int controller, int index)
{
	return NarrowToCollection(controller, index);
}

int MP_GetCollectionSizeNoQuery()
{
	return g_pCollections.exists ? int(g_pCollections.Size()) : 0;
}

int MP_GetCollectionItemNoQuery(int index, wchar_t* outText)
{
	if (!g_pCollections.exists)
		return -1;
	if (!g_pCollections.isItems || index < 0 || size_t(index) >= g_pCollections.items.size())
		return -2;
	const auto& tracks = CMusicLibrary::Shared().Tracks();
	const int i = g_pCollections.items[size_t(index)];
	// The cast turns a negative index into a huge number, so one comparison covers both ends.
	return CopyText(size_t(i) < tracks.size() ? SongLine(index + 1, tracks[size_t(i)]) : L"", outText);
}

int MP_SetQueueWithQuery(int controller, int query)
{
	MusicController* c = Get<MusicController>(controller);
	MediaQuery* q = Get<MediaQuery>(query);
	if (!c || !q)
		return -2;
	// Stop drops the stream, so the next Play loads from the new queue instead of going on with
	// the old track.
	c->Stop();
	c->queue = q->items;
	c->position = 0;
	return 0;
}

int MP_SetPlaylistWithCurrentCollection(int controller)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	c->Stop();
	c->queue.clear();
	// Without a list the empty default one is read here, and the queue ends up empty.
	if (g_pCollections.isItems)
		c->queue = g_pCollections.items;
	else
		for (const auto& col : g_pCollections.collections)
			c->queue.insert(c->queue.end(), col.begin(), col.end());
	c->position = 0;
	return 0;
}

int MP_SetPlayingItem(int controller, int index)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	// An index outside the list changes nothing, yet returns 0.
	if (!g_pCollections.isItems || index < 0 || size_t(index) >= g_pCollections.items.size())
		return 0;
	const int track = g_pCollections.items[size_t(index)];
	// The queue may be ordered differently from the list, so the track is searched for by its
	// library index. The first match wins, and sound starts only with a later Play.
	for (size_t p = 0; p < c->queue.size(); ++p)
		if (c->queue[p] == track)
		{
			c->stream.reset();
			c->paused = false;
			c->position = p;
			break;
		}
	return 0;
}

int MP_Play(int controller)
{
	return ControllerAction(controller, &MusicController::Play);
}

int MP_Pause(int controller)
{
	return ControllerAction(controller, &MusicController::Pause);
}

int MP_Stop(int controller)
{
	return ControllerAction(controller, &MusicController::Stop);
}

int MP_Skip(int controller, int kind)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	switch (kind)
	{
	case 1:
		c->MoveTo(c->position + 1);
		return 0;
	case 2:
		// On the first track, going back starts that track again.
		c->MoveTo(c->position > 0 ? c->position - 1 : 0);
		return 0;
	case 3:
		// Moving to the same position drops the stream, so the track starts over.
		c->MoveTo(c->position);
		return 0;
	default:
		return -2;
	}
}

double MP_GetPlaybackTime(int controller)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2.0;
	return c->stream ? c->stream->PlaybackTime() : 0.0;
}

int MP_GetPlayingItemName(int controller, wchar_t* outText)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	const auto& tracks = CMusicLibrary::Shared().Tracks();
	if (c->position >= c->queue.size() || size_t(c->queue[c->position]) >= tracks.size())
		return CopyText(L"", outText);
	// This is the track at the queue position, named even when nothing plays.
	const MusicTrack& t = tracks[size_t(c->queue[c->position])];
	return CopyText(t.artist + L" - " + t.title, outText);
}

int MP_IsPlaying(int controller)
{
	MusicController* c = Get<MusicController>(controller);
	if (!c)
		return -2;
	// A paused controller reads 0. The -2 above is nonzero too, so callers should compare with 1.
	return c->playing ? 1 : 0;
}

int MP_Update(int controller)
{
	return ControllerAction(controller, &MusicController::Update);
}

int MP_ReleaseMediaObject(int handle)
{
	if (BadHandle(handle))
		return -2;
	// Releasing a controller also destroys its stream. Releasing a query leaves g_pCollections and
	// the queues alone, since they hold copies.
	g_MediaObjects[handle].reset();
	return 0;
}
