/*
 * Fills a voice from its key lines and renders it into a float mix. setVoiceKey checks the number
 * of values first and their ranges second, and renderVoice builds on those ranges: the slide, for
 * one, divides by the start frequency, which must not be zero. Rendering adds to the buffer
 * instead of overwriting it, so voices can be mixed one after another in the same buffer.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxsynth
{
namespace
{
bool readNumbers(const SourceLine& line, size_t minCount, size_t maxCount, double* out, SourceError& error)
{
	// words[0] is the key itself. A line from splitSource has at least one word, so the
	// subtraction can't wrap below zero.
	const size_t count = line.words.size() - 1;
	if (count < minCount || count > maxCount)
	{
		error = {line.number, "\"" + line.words[0] + "\" takes " + std::to_string(minCount) +
		                          (maxCount > minCount ? " to " + std::to_string(maxCount) : "") +
		                          " number(s)"};
		return false;
	}
	for (size_t i = 0; i < count; ++i)
		if (!parseNumber(line.words[i + 1], out[i]))
		{
			error = {line.number, "\"" + line.words[i + 1] + "\" is not a number"};
			return false;
		}
	return true;
}

bool inRange(double v, double lo, double hi, const SourceLine& line, SourceError& error)
{
	if (v >= lo && v <= hi)
		return true;
	error = {line.number, "\"" + line.words[0] + "\" must lie between " + std::to_string(lo) + " and " +
	                          std::to_string(hi)};
	return false;
}

// Deterministic noise, the same for the same seed on every machine.
uint32_t nextNoise(uint32_t& state)
{
	// A state of zero would stay zero for good; the lower bound of 1 on the "seed" key keeps it
	// out.
	state ^= state << 13;
	state ^= state >> 17;
	state ^= state << 5;
	return state;
}

double oscillator(Wave wave, double phase, double duty, double noiseValue)
{
	switch (wave)
	{
	case Wave::Sine:
		return std::sin(2.0 * std::numbers::pi * phase);
	case Wave::Square:
		return phase < duty ? 1.0 : -1.0;
	case Wave::Saw:
		return 2.0 * phase - 1.0;
	case Wave::Triangle:
		// Climbs from -1 at phase 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
		return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
	case Wave::Noise:
		return noiseValue;
	}
	return 0.0;
}
} // namespace

double Voice::endTime() const
{
	// The last repeat starts repeatCount - 1 intervals late: start 1, 3 repeats 0.5 apart and
	// length 0.2 end at 1 + 2 * 0.5 + 0.2 = 2.2.
	return start + (repeatCount - 1) * repeatInterval + length;
}

// On false the voice may already be partly changed, since "freq" and "repeat" store their values
// before the last range check.
bool setVoiceKey(Voice& v, const SourceLine& line, SourceError& error)
{
	const std::string& key = line.words[0];
	double n[3] = {0, 0, 0};
	if (key == "wave")
	{
		static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
		                                                      {"square", Wave::Square},
		                                                      {"saw", Wave::Saw},
		                                                      {"triangle", Wave::Triangle},
		                                                      {"noise", Wave::Noise}};
		if (line.words.size() == 2)
			for (const auto& [name, wave] : kWaves)
				if (line.words[1] == name)
				{
					v.wave = wave;
					return true;
				}
		error = {line.number, "\"wave\" takes one of sine, square, saw, triangle, noise"};
		return false;
	}
	if (key == "freq")
	{
		if (!readNumbers(line, 1, 2, n, error) || !inRange(n[0], 1, 20000, line, error))
			return false;
		v.freqStart = n[0];
		// The key counts as a word, so 3 words mean two values. With a single value the end equals
		// the start and the pitch doesn't slide.
		v.freqEnd = line.words.size() == 3 ? n[1] : n[0];
		return inRange(v.freqEnd, 1, 20000, line, error);
	}
	if (key == "vibrato")
	{
		if (!readNumbers(line, 2, 2, n, error) || !inRange(n[0], 0, 100, line, error) ||
		    !inRange(n[1], 0, 1, line, error))
			return false;
		v.vibratoRate = n[0];
		v.vibratoDepth = n[1];
		return true;
	}
	if (key == "repeat")
	{
		if (!readNumbers(line, 2, 3, n, error) || !inRange(n[0], 1, 64, line, error) ||
		    !inRange(n[1], 0, 10, line, error))
			return false;
		if (n[0] != std::floor(n[0]))
		{
			error = {line.number, "\"repeat\" needs a whole count"};
			return false;
		}
		v.repeatCount = int(n[0]);
		v.repeatInterval = n[1];
		v.repeatPitch = line.words.size() == 4 ? n[2] : 1.0;
		return inRange(v.repeatPitch, 0.1, 10, line, error);
	}
	struct Scalar
	{
		const char* name;
		// Points to the double member a row sets, so a key with one plain number needs only a row
		// with its range.
		double Voice::*field;
		double lo, hi;
	};
	static const Scalar kScalars[] = {
	    {"start", &Voice::start, 0, 60},    {"length", &Voice::length, 0.001, 60},
	    {"attack", &Voice::attack, 0, 60},  {"release", &Voice::release, 0, 60},
	    {"decay", &Voice::decay, 0, 1000},  {"volume", &Voice::volume, 0, 4},
	    {"duty", &Voice::duty, 0.01, 0.99}, {"lowpass", &Voice::lowpass, 0, 20000},
	};
	for (const Scalar& s : kScalars)
		if (key == s.name)
		{
			if (!readNumbers(line, 1, 1, n, error) || !inRange(n[0], s.lo, s.hi, line, error))
				return false;
			v.*s.field = n[0];
			return true;
		}
	if (key == "seed")
	{
		if (!readNumbers(line, 1, 1, n, error) || !inRange(n[0], 1, 4294967295.0, line, error))
			return false;
		// Any fraction is dropped: 7.9 gives seed 7.
		v.seed = uint32_t(n[0]);
		return true;
	}
	error = {line.number, "unknown key \"" + key + "\""};
	return false;
}

void renderVoice(const Voice& v, double rate, std::vector<float>& out, bool wrap)
{
	// Rounded up, so a partial last frame is rendered too: 0.001 s at 22050 Hz is 22.05, hence 23
	// frames.
	const size_t frames = size_t(std::ceil(v.length * rate));
	// The attack has precedence when both don't fit: with length 0.1, attack 0.08 and release
	// 0.05, the release shrinks to 0.02.
	const double attack = std::min(v.attack, v.length);
	const double release = std::min(v.release, v.length - attack);
	// An alpha of 1 makes the filter output equal its input, which is how a cutoff of 0 turns it
	// off.
	const double alpha = v.lowpass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * v.lowpass / rate) : 1.0;
	double pitch = 1.0;
	for (int r = 0; r < v.repeatCount; ++r, pitch *= v.repeatPitch)
	{
		const size_t first = size_t(std::llround((v.start + r * v.repeatInterval) * rate));
		if (!wrap && out.size() < first + frames)
			out.resize(first + frames, 0.0f);
		// There is nothing to wrap into, and the modulo below would divide by zero.
		if (wrap && out.empty())
			return;
		// Noise, phase and filter start afresh in each repeat, so repeats at the same pitch have
		// the same samples.
		uint32_t noise = v.seed;
		double noiseValue = 0.0;
		double phase = 0.0;
		double filtered = 0.0;
		for (size_t i = 0; i < frames; ++i)
		{
			const double t = i / rate;
			const double progress = v.length > 0 ? t / v.length : 0.0;
			// Equal times give equal ratios: from 400 to 100 Hz, the midpoint is 400 * 0.25^0.5 =
			// 200 Hz.
			double freq = v.freqStart * std::pow(v.freqEnd / v.freqStart, progress) * pitch;
			if (v.vibratoDepth > 0)
				freq *= 1.0 + v.vibratoDepth * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t);
			// A phase that drops marks the end of a period. A step longer than a period can end
			// higher than it began (0.1 plus 1.2 gives 0.3), which the test on freq / rate covers.
			const double previous = phase;
			// Summing the steps, instead of deriving the phase from t, keeps the wave continuous
			// while the frequency changes.
			phase += freq / rate;
			phase -= std::floor(phase);
			// Noise holds one random value per period, so its pitch follows freq.
			if (v.wave == Wave::Noise && (i == 0 || phase < previous || freq / rate >= 0.5))
				noiseValue = double(nextNoise(noise)) / 2147483647.5 - 1.0;
			double env = 1.0;
			if (t < attack)
				env = t / attack;
			else if (t > v.length - release && release > 0)
				env = std::max(0.0, (v.length - t) / release);
			if (v.decay > 0)
				env *= std::exp(-v.decay * t);
			const double raw = oscillator(v.wave, phase, v.duty, noiseValue);
			filtered += alpha * (raw - filtered);
			const size_t at = first + i;
			const float sample = float(filtered * env * v.volume);
			if (wrap)
				out[at % out.size()] += sample;
			else
				out[at] += sample;
		}
	}
}

} // namespace sfxsynth
