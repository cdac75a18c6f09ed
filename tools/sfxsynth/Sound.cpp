/*
 * Turns a sound file into voices and mixes them into 16-bit samples. parseSound takes the rate and
 * volume up to the first "voice" line; after that, each line either starts a new voice or sets a
 * key of the latest one. renderSound adds the voices up as floats, and toPcm16 applies the volume
 * and limits the result. The rate, volume and sample conversion functions are shared with
 * Song.cpp.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace sfxsynth
{

bool parseRate(const SourceLine& line, int& rate, SourceError& error)
{
	double value = 0;
	// Read as a double so that 22050.5 is refused instead of being cut to a whole number.
	if (line.words.size() != 2 || !parseNumber(line.words[1], value) || value != std::floor(value) ||
	    value < 8000 || value > 96000)
	{
		error = {line.number, "\"rate\" takes a whole number of samples per second from 8000 to 96000"};
		return false;
	}
	rate = int(value);
	return true;
}

bool parseVolume(const SourceLine& line, double& volume, SourceError& error)
{
	if (line.words.size() != 2 || !parseNumber(line.words[1], volume) || volume < 0 || volume > 4)
	{
		error = {line.number, "\"volume\" takes one number from 0 to 4"};
		return false;
	}
	return true;
}

SoundParse parseSound(const std::string& text)
{
	SoundParse result;
	Sound& sound = result.sound;
	bool inVoice = false;
	for (const SourceLine& line : splitSource(text))
	{
		const std::string& key = line.words[0];
		if (key == "voice")
		{
			if (line.words.size() != 1)
			{
				result.error = {line.number, "\"voice\" takes no values"};
				return result;
			}
			Voice voice;
			// Seeds count from 1 in file order, so moving a voice changes its seed.
			voice.seed = uint32_t(sound.voices.size() + 1);
			sound.voices.push_back(voice);
			inVoice = true;
		}
		else if (inVoice)
		{
			if (!setVoiceKey(sound.voices.back(), line, result.error))
				return result;
		}
		else if (key == "rate")
		{
			if (!parseRate(line, sound.rate, result.error))
				return result;
		}
		else if (key == "volume")
		{
			if (!parseVolume(line, sound.volume, result.error))
				return result;
		}
		else
		{
			result.error = {line.number, "unknown key \"" + key + "\" (voice keys follow a \"voice\" line)"};
			return result;
		}
	}
	if (sound.voices.empty())
	{
		result.error = {0, "no voice"};
		return result;
	}
	result.ok = true;
	return result;
}

std::vector<int16_t> toPcm16(const std::vector<float>& mix, double volume)
{
	std::vector<int16_t> pcm(mix.size());
	for (size_t i = 0; i < mix.size(); ++i)
	{
		// Limited after the volume is applied, since a louder value would not fit 16 bits. The
		// results run from -32767 to 32767, and 0.5 at volume 1 gives 16384.
		const double v = std::clamp(double(mix[i]) * volume, -1.0, 1.0);
		pcm[i] = int16_t(std::lround(v * 32767.0));
	}
	return pcm;
}

std::vector<int16_t> renderSound(const Sound& sound)
{
	std::vector<float> mix;
	for (const Voice& voice : sound.voices)
		renderVoice(voice, sound.rate, mix);
	return toPcm16(mix, sound.volume);
}

} // namespace sfxsynth
