#pragma once
// A test music folder: tagged WAV tracks written through libsndfile (RIFF
// INFO title, artist and album) plus whatever broken files a test adds.
#include "../Sound/ToneFiles.h"

#include <filesystem>
#include <string>

namespace qm::test
{
inline bool WriteTrack(const std::filesystem::path& path, const char* title, const char* artist,
                       const char* album, double seconds = 0.2)
{
	std::filesystem::create_directories(path.parent_path());
	SF_INFO info{};
	info.samplerate = 22050;
	info.channels = 1;
	info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
	SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
	if (!f)
		return false;
	if (title)
		sf_set_string(f, SF_STR_TITLE, title);
	if (artist)
		sf_set_string(f, SF_STR_ARTIST, artist);
	if (album)
		sf_set_string(f, SF_STR_ALBUM, album);
	const sf_count_t frames = sf_count_t(seconds * info.samplerate);
	std::vector<short> buf(static_cast<size_t>(frames));
	for (sf_count_t i = 0; i < frames; ++i)
		buf[size_t(i)] = short((i / 20) % 2 ? 8000 : -8000);
	const bool ok = sf_writef_short(f, buf.data(), frames) == frames;
	sf_close(f);
	return ok;
}
} // namespace qm::test
