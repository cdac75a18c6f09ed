#pragma once
// Writes small sound files for the sound tests through libsndfile: a square
// tone of a given length in any container and sample format it can write.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace qm::test
{
inline bool WriteTone(const std::filesystem::path& path, int format, int channels, int rate, double seconds,
                      double amplitude = 0.5)
{
	SF_INFO info{};
	info.samplerate = rate;
	info.channels = channels;
	info.format = format;
	SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
	if (!f)
		return false;
	const sf_count_t frames = sf_count_t(seconds * rate);
	std::vector<double> buf(size_t(frames) * size_t(channels));
	for (sf_count_t i = 0; i < frames; ++i)
		for (int c = 0; c < channels; ++c)
			buf[size_t(i * channels + c)] = ((i / 20) % 2 ? amplitude : -amplitude);
	const bool ok = sf_writef_double(f, buf.data(), frames) == frames;
	sf_close(f);
	return ok;
}

inline int WavPcm16()
{
	return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}
} // namespace qm::test
