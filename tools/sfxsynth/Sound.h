#pragma once
// A sound effect read from a parameter file (".sfx"): a sample rate, an
// overall volume and the voices mixed into it.
#include "SourceLines.h"
#include "Voice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sfxsynth
{

struct Sound
{
	int rate = 22050;
	double volume = 1.0;
	std::vector<Voice> voices;
};

struct SoundParse
{
	bool ok = false;
	Sound sound;
	SourceError error;
};

// File format: global keys "rate" and "volume", then one block per voice,
// each opened by a line "voice" and followed by the voice's keys.
SoundParse parseSound(const std::string& text);

// 16-bit samples, mono; as long as the longest voice.
std::vector<int16_t> renderSound(const Sound& sound);

// The global keys shared with songs.
bool parseRate(const SourceLine& line, int& rate, SourceError& error);
bool parseVolume(const SourceLine& line, double& volume, SourceError& error);

// Float mix to 16-bit with clipping.
std::vector<int16_t> toPcm16(const std::vector<float>& mix, double volume);

} // namespace sfxsynth
