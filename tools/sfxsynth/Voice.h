#pragma once
// One synthesised voice: an oscillator with a frequency slide, vibrato, an
// attack / hold / release envelope with optional exponential decay, a
// one-pole low-pass filter and optional repeats. Sound effects mix several;
// the instruments of a song are voices played at the notes' pitches.
#include "SourceLines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sfxsynth
{

enum class Wave
{
	Sine,
	Square,
	Saw,
	Triangle,
	Noise
};

struct Voice
{
	Wave wave = Wave::Sine;
	double freqStart = 440.0; // Hz
	double freqEnd = 440.0;   // Hz at the end of the voice; the slide is exponential
	double start = 0.0;       // seconds from the sound's start
	double length = 0.1;      // seconds, release included
	double attack = 0.005;    // seconds
	double release = 0.02;    // seconds, at the end of the length
	double decay = 0.0;       // exponential fade per second over the whole voice
	double volume = 0.5;
	double duty = 0.5;         // high fraction of a square wave's period
	double vibratoRate = 0.0;  // Hz
	double vibratoDepth = 0.0; // fraction of the frequency
	double lowpass = 0.0;      // cutoff Hz; 0 = none
	int repeatCount = 1;
	double repeatInterval = 0.0; // seconds between repeats
	double repeatPitch = 1.0;    // frequency factor from one repeat to the next
	uint32_t seed = 1;           // noise generator start value

	// Seconds from the sound's start to the end of the last repeat.
	double endTime() const;
};

// Applies one "key value..." line to a voice; false with a message when the
// key is unknown or its values are out of range.
bool setVoiceKey(Voice& voice, const SourceLine& line, SourceError& error);

// Adds the voice into `out` (samples at `rate` Hz, from time 0), growing it
// as needed. With `wrap` set the buffer keeps its size and what lies past its
// end is added from its start (for seamless loops).
void renderVoice(const Voice& voice, double rate, std::vector<float>& out, bool wrap = false);

} // namespace sfxsynth
