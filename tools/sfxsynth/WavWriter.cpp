/*
 * Hands the samples to libsndfile and renames the result to the target only after a full write and
 * a successful close.
 */
#include "WavWriter.h"

#include <cstdio>
#include <sndfile.h>

namespace sfxsynth
{

bool writeWav(const std::string& path, int rate, const std::vector<int16_t>& samples, std::string& error)
{
	const std::string temp = path + ".tmp";
	SF_INFO info{};
	info.samplerate = rate;
	info.channels = 1;
	info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
	SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
	if (!file)
	{
		// A failed open leaves no handle to ask, so the error is fetched with a null one.
		error = "cannot write " + path + ": " + sf_strerror(nullptr);
		return false;
	}
	const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
	// Closed before the checks, so the handle is released on failure as well and the file is
	// complete before the rename.
	const bool closed = sf_close(file) == 0;
	if (written != sf_count_t(samples.size()) || !closed || std::rename(temp.c_str(), path.c_str()) != 0)
	{
		std::remove(temp.c_str());
		error = "cannot write " + path;
		return false;
	}
	return true;
}

} // namespace sfxsynth
