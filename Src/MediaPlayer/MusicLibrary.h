#pragma once
// The player's music library: the sound files found under a folder of the
// user's music, with titles, artists and albums read from their tags. Files
// that will not decode are left out. An empty or missing folder is an empty
// library.
#include <string>
#include <vector>

struct MusicTrack
{
	std::string path;
	std::wstring title;
	std::wstring artist;
	std::wstring album;
	unsigned trackNumber = 0;
};

class CMusicLibrary
{
public:
	// The user's music folder: `xdg-user-dir MUSIC`, else ~/Music.
	static std::string DefaultFolder();

	// Replaces the library with the tracks under folder; the number found.
	size_t Scan(const std::string& folder);
	const std::vector<MusicTrack>& Tracks() const { return m_tracks; }

	// Index lists in the orders the queries show them.
	std::vector<int> SongsByTitle() const;
	std::vector<std::vector<int>> Albums() const;
	std::vector<std::vector<int>> Artists() const;

	// The process's library, scanned from DefaultFolder on first use unless set before.
	static CMusicLibrary& Shared();
	static void SetSharedFolder(const std::string& folder);

private:
	std::vector<std::vector<int>> GroupBy(std::wstring MusicTrack::*key) const;
	std::vector<MusicTrack> m_tracks;
};
