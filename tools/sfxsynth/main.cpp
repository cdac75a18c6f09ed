// sfxsynth: renders a sound-effect parameter file (".sfx") or a song note
// file (".song") into a mono 16-bit PCM WAV file.
// Usage: sfxsynth SOURCE.sfx|SOURCE.song OUTPUT.wav
#include "Song.h"
#include "Sound.h"
#include "ToolFiles.h"
#include "WavWriter.h"

#include <cstdio>
#include <string>

namespace
{
bool endsWith(const std::string& s, const std::string& tail)
{
	return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: %s SOURCE.sfx|SOURCE.song OUTPUT.wav\n", argv[0]);
		return 2;
	}
	const std::string source = argv[1];
	std::string text;
	if (!toolfiles::ReadWholeFile(source, text))
	{
		std::fprintf(stderr, "sfxsynth: cannot read %s\n", source.c_str());
		return 1;
	}

	int rate = 0;
	std::vector<int16_t> samples;
	// Renders a parsed source, or reports where it went wrong.
	const auto render = [&](const auto& parsed, const auto& piece, auto renderer)
	{
		if (!parsed.ok)
		{
			std::fprintf(stderr, "%s\n", parsed.error.format(source).c_str());
			return false;
		}
		rate = piece.rate;
		samples = renderer(piece);
		return true;
	};
	if (endsWith(source, ".song"))
	{
		const sfxsynth::SongParse parsed = sfxsynth::parseSong(text);
		if (!render(parsed, parsed.song, sfxsynth::renderSong))
			return 1;
	}
	else if (endsWith(source, ".sfx"))
	{
		const sfxsynth::SoundParse parsed = sfxsynth::parseSound(text);
		if (!render(parsed, parsed.sound, sfxsynth::renderSound))
			return 1;
	}
	else
	{
		std::fprintf(stderr, "%s:0: the source must end in .sfx or .song\n", source.c_str());
		return 2;
	}
	std::string error;
	if (!sfxsynth::writeWav(argv[2], rate, samples, error))
	{
		std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
		return 1;
	}
	return 0;
}
