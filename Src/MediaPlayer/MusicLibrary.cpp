/*
 * Builds the list of the user's songs by walking a folder, probing each audio file and reading its
 * tags, then offers it sorted by title or grouped by album or artist. Sorting and grouping return
 * indices into the track list, so they hold only until the next Scan. One shared library is
 * created and scanned when first asked for; choosing another folder discards it, and the following
 * request scans again.
 */
#include "MediaPlayer/MusicLibrary.h"

#include "Sound/AudioFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tag.h>
#include <taglib/wavfile.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Counts files found, before decoding, so skipped files use up the limit too.
constexpr size_t kMaxTracks = 20000;

bool IsMusicExtension(std::string ext)
{
	for (char& c : ext)
		c = char(std::tolower(uint8_t(c)));
	return ext == ".mp3" || ext == ".ogg" || ext == ".oga" || ext == ".flac" || ext == ".wav" ||
	       ext == ".aif" || ext == ".aiff";
}

// Runs xdg-user-dir without a shell and reads its one line.
std::string RunXdgUserDir()
{
	int fds[2];
	if (pipe(fds) != 0)
		return {};
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
	posix_spawn_file_actions_addclose(&actions, fds[0]);
	char prog[] = "xdg-user-dir", arg[] = "MUSIC";
	char* argv[] = {prog, arg, nullptr};
	pid_t pid = 0;
	const bool spawned = posix_spawnp(&pid, prog, &actions, nullptr, argv, environ) == 0;
	posix_spawn_file_actions_destroy(&actions);
	// The parent has to close its own write end, or read would never report the end of the output.
	close(fds[1]);
	std::string out;
	if (spawned)
	{
		char buf[512];
		ssize_t n;
		while ((n = read(fds[0], buf, sizeof buf)) > 0 && out.size() < 4096)
			out.append(buf, size_t(n));
		int status = 0;
		// Reaps the child and gets its exit status; output from a failed run is discarded.
		waitpid(pid, &status, 0);
		if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
			out.clear();
	}
	close(fds[0]);
	while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
		out.pop_back();
	return out;
}

// Compares character by character in lower case. Two texts count as equal when neither is less
// than the other, which is how the sorts below detect a tie.
bool LessNoCase(const std::wstring& a, const std::wstring& b)
{
	return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
	                                    [](wchar_t x, wchar_t y)
	                                    { return std::towlower(wint_t(x)) < std::towlower(wint_t(y)); });
}

std::unique_ptr<CMusicLibrary> gShared;
std::string gSharedFolder;
} // namespace

std::string CMusicLibrary::DefaultFolder()
{
	const char* home = std::getenv("HOME");
	const std::string homeDir = home ? home : "";
	std::string dir = RunXdgUserDir();
	// xdg-user-dir answers the home folder itself when no music folder is set.
	if (dir.empty() || dir == homeDir || dir == homeDir + "/")
		dir = homeDir + "/Music";
	return dir;
}

size_t CMusicLibrary::Scan(const std::string& folder)
{
	// Cleared before the folder is checked, so an unusable folder leaves an empty library and not
	// the previous one.
	m_tracks.clear();
	namespace fs = std::filesystem;
	std::error_code ec;
	if (folder.empty() || !fs::is_directory(folder, ec))
		return 0;
	std::vector<fs::path> files;
	// The error code keeps the walk from throwing; a failed increment ends it with the files found
	// so far. Links to directories are not followed.
	for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
	     !ec && it != end; it.increment(ec))
	{
		if (it->is_regular_file(ec) && IsMusicExtension(it->path().extension().string()))
			files.push_back(it->path());
		if (files.size() >= kMaxTracks)
			break;
	}
	// Directory order is arbitrary; sorting by path gives the tracks stable indices and settles
	// ties in the later sorts.
	std::sort(files.begin(), files.end());
	for (const fs::path& p : files)
	{
		AudioFile probe;
		// Files with more than two channels or without any frames are left out as well.
		if (!probe.Open(p.string()) || probe.Channels() > 2 || probe.FrameCount() == 0)
		{
			std::fprintf(stderr, "[music] skipped %s: it does not decode\n", p.c_str());
			continue;
		}
		MusicTrack t;
		t.path = p.string();
		// False skips the audio properties, as only the tags are needed.
		TagLib::FileRef ref(p.c_str(), false);
		if (!ref.isNull() && ref.tag())
		{
			const TagLib::Tag* tag = ref.tag();
			t.title = tag->title().toWString();
			t.artist = tag->artist().toWString();
			t.album = tag->album().toWString();
			t.trackNumber = tag->track();
		}
		if (t.title.empty() && t.artist.empty() && t.album.empty())
		{
			// A WAV file's RIFF INFO list is read apart from its ID3 tag.
			std::string ext = p.extension().string();
			for (char& c : ext)
				c = char(std::tolower(uint8_t(c)));
			if (ext == ".wav")
			{
				TagLib::RIFF::WAV::File wav(p.c_str(), false);
				if (wav.isValid() && wav.hasInfoTag())
				{
					const TagLib::RIFF::Info::Tag* info = wav.InfoTag();
					t.title = info->title().toWString();
					t.artist = info->artist().toWString();
					t.album = info->album().toWString();
					t.trackNumber = info->track();
				}
			}
		}
		// Filled in last, so an untagged "01 Intro.mp3" is listed as "01 Intro", and untagged
		// songs share one artist and one album group.
		if (t.title.empty())
			t.title = p.stem().wstring();
		if (t.artist.empty())
			t.artist = L"Unknown Artist";
		if (t.album.empty())
			t.album = L"Unknown Album";
		m_tracks.push_back(std::move(t));
	}
	return m_tracks.size();
}

std::vector<int> CMusicLibrary::SongsByTitle() const
{
	std::vector<int> idx(m_tracks.size());
	for (size_t i = 0; i < idx.size(); ++i)
		idx[i] = int(i);
	std::stable_sort(idx.begin(), idx.end(),
	                 [this](int a, int b)
	                 {
		                 const MusicTrack &x = m_tracks[size_t(a)], &y = m_tracks[size_t(b)];
		                 if (LessNoCase(x.title, y.title) || LessNoCase(y.title, x.title))
			                 return LessNoCase(x.title, y.title);
		                 return LessNoCase(x.artist, y.artist);
	                 });
	return idx;
}

// Sorts by the chosen field, then album, track number and title, and cuts the sorted run into
// groups wherever the field changes. With albums "Blue", "BLUE" and "Red" the result is two
// groups, as case is ignored.
std::vector<std::vector<int>> CMusicLibrary::GroupBy(std::wstring MusicTrack::*key) const
{
	std::vector<int> order(m_tracks.size());
	for (size_t i = 0; i < order.size(); ++i)
		order[i] = int(i);
	std::stable_sort(order.begin(), order.end(),
	                 [&](int a, int b)
	                 {
		                 const MusicTrack &x = m_tracks[size_t(a)], &y = m_tracks[size_t(b)];
		                 if (LessNoCase(x.*key, y.*key) || LessNoCase(y.*key, x.*key))
			                 return LessNoCase(x.*key, y.*key);
		                 if (LessNoCase(x.album, y.album) || LessNoCase(y.album, x.album))
			                 return LessNoCase(x.album, y.album);
		                 if (x.trackNumber != y.trackNumber)
			                 return x.trackNumber < y.trackNumber;
		                 return LessNoCase(x.title, y.title);
	                 });
	std::vector<std::vector<int>> groups;
	for (int i : order)
	{
		const std::wstring& k = m_tracks[size_t(i)].*key;
		// The order is ascending, so a key that differs from the group's first one can only be
		// greater; one comparison is enough.
		if (groups.empty() || LessNoCase(m_tracks[size_t(groups.back().front())].*key, k))
			groups.emplace_back();
		groups.back().push_back(i);
	}
	return groups;
}

std::vector<std::vector<int>> CMusicLibrary::Albums() const
{
	return GroupBy(&MusicTrack::album);
}

std::vector<std::vector<int>> CMusicLibrary::Artists() const
{
	return GroupBy(&MusicTrack::artist);
}

// The first call bears the cost of the whole scan.
CMusicLibrary& CMusicLibrary::Shared()
{
	if (!gShared)
	{
		gShared = std::make_unique<CMusicLibrary>();
		gShared->Scan(gSharedFolder.empty() ? DefaultFolder() : gSharedFolder);
	}
	return *gShared;
}

void CMusicLibrary::SetSharedFolder(const std::string& folder)
{
	gSharedFolder = folder;
	// References obtained from Shared earlier dangle after this. An empty folder name selects the
	// default folder at the next scan.
	gShared.reset();
}
