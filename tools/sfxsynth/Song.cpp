/*
 * Turns a note file into a Song and a Song into 16-bit samples. parseSong goes through the lines
 * once and remembers the open block: indented lines feed it, and an unindented line closes it.
 * Notes are kept as steps, not seconds, so the tempo may stand anywhere outside a block's indented
 * lines. renderSong converts steps to time, gives each note its own copy of the instrument's voice
 * and mixes them all into one buffer; it looks names up without checks of its own, so it needs a
 * song that parsed with ok set.
 */
#include "Song.h"

#include "Sound.h"

#include <cmath>

namespace sfxsynth
{

// A pattern counts each time it is listed: with A of 16 steps and B of 8, the order A A B gives
// 40.
int Song::totalSteps() const
{
	int total = 0;
	for (const std::string& name : order)
		total += patterns.at(name).steps;
	return total;
}

double noteFrequency(const std::string& name)
{
	static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g from c
	if (name.size() < 2 || name[0] < 'a' || name[0] > 'g')
		return 0.0;
	int semitone = kSemitone[name[0] - 'a'];
	size_t i = 1;
	// The sharp or flat sign moves i on to the octave digit: "eb5" starts from 4 for e and drops
	// to 3.
	if (name[i] == '#')
		++semitone, ++i;
	else if (name[i] == 'b' && i + 1 < name.size())
		--semitone, ++i;
	// The length is compared first, so a name without an octave, such as "c#", is refused before
	// name[i] is read.
	if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
		return 0.0;
	// Note numbers rise by 12 per octave with a4 at 69: "c4" gives 5 * 12 + 0 = 60, nine semitones
	// below a4, or about 261.6 Hz.
	const int midi = (name[i] - '0' + 1) * 12 + semitone;
	return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace
{
// Appends one line of steps to a track; `steps` is the track's length so far.
bool parseTrack(const SourceLine& line, SongTrack& track, int& steps, SourceError& error)
{
	// Word 0 is the instrument's name, so the steps begin at 1.
	for (size_t w = 1; w < line.words.size(); ++w)
	{
		const std::string& word = line.words[w];
		if (word == "|")
			continue;
		if (word == "-")
		{
			// A note can be held only if it ends exactly at the current step. In "c4 - . -" the
			// note ends at 2 but the last "-" stands at 3, so that one is an error. Since `steps`
			// carries over between lines, a "-" may also open a continuing line.
			const bool sounding =
			    !track.notes.empty() && track.notes.back().step + track.notes.back().steps == steps;
			if (!sounding)
			{
				error = {line.number, "\"-\" at step " + std::to_string(steps + 1) + " continues no note"};
				return false;
			}
			++track.notes.back().steps;
		}
		else if (word != ".")
		{
			// Zero already means a hit, so the word itself has to be checked to tell "x" from an
			// unreadable note.
			const double freq = word == "x" ? 0.0 : noteFrequency(word);
			if (word != "x" && freq == 0.0)
			{
				error = {line.number, "\"" + word + "\" is not a note, x, - or ."};
				return false;
			}
			track.notes.push_back({steps, 1, freq});
		}
		++steps;
	}
	return true;
}

// Every track of a finished pattern must be as long as the first.
bool checkPattern(const SongPattern& pattern, const std::vector<int>& steps, int line, SourceError& error)
{
	// The counts in `steps` run parallel to the pattern's tracks, so one index serves both.
	for (size_t i = 1; i < steps.size(); ++i)
		if (steps[i] != steps[0])
		{
			error = {line, "track \"" + pattern.tracks[i].instrument + "\" has " + std::to_string(steps[i]) +
			                   " steps, \"" + pattern.tracks[0].instrument + "\" " +
			                   std::to_string(steps[0])};
			return false;
		}
	return true;
}
} // namespace

SongParse parseSong(const std::string& text)
{
	SongParse result;
	Song& song = result.song;
	enum class Block
	{
		None,
		Instrument,
		Pattern
	} block = Block::None;
	// Both pointers lead into maps, whose elements stay in place when others are added. Keeping
	// patterns or instruments in a vector would leave them dangling.
	Voice* instrument = nullptr;
	SongPattern* pattern = nullptr;
	int songLine = 0;
	int patternLine = 0;
	std::vector<int> trackSteps; // per track of the open pattern
	for (const SourceLine& line : splitSource(text))
	{
		const std::string& key = line.words[0];
		if (line.indented && block == Block::Instrument)
		{
			if (!setVoiceKey(*instrument, line, result.error))
				return result;
			continue;
		}
		if (line.indented && block == Block::Pattern)
		{
			const std::string& name = line.words[0];
			if (!song.instruments.count(name))
			{
				result.error = {line.number, "unknown instrument \"" + name + "\""};
				return result;
			}
			// A later line of the same instrument finds its track here and goes on at that track's
			// own step count. Tracks and trackSteps must grow together to keep their indexes
			// equal.
			size_t t = 0;
			while (t < pattern->tracks.size() && pattern->tracks[t].instrument != name)
				++t;
			if (t == pattern->tracks.size())
			{
				pattern->tracks.push_back({name, {}});
				trackSteps.push_back(0);
			}
			if (!parseTrack(line, pattern->tracks[t], trackSteps[t], result.error))
				return result;
			continue;
		}
		// An unindented line ends the pattern, so its length is checked and stored before the line
		// itself is handled. The same is done after the loop for a pattern that ends the file.
		if (block == Block::Pattern)
		{
			if (!checkPattern(*pattern, trackSteps, patternLine, result.error))
				return result;
			pattern->steps = trackSteps.empty() ? 0 : trackSteps[0];
		}
		if (line.indented)
		{
			result.error = {line.number, "an indented line belongs to an instrument or a pattern"};
			return result;
		}
		block = Block::None;
		if (key == "instrument" || key == "pattern")
		{
			if (line.words.size() != 2)
			{
				result.error = {line.number, "\"" + key + "\" takes one name"};
				return result;
			}
			const std::string& name = line.words[1];
			if (key == "instrument")
			{
				if (song.instruments.count(name))
				{
					result.error = {line.number, "instrument \"" + name + "\" is defined twice"};
					return result;
				}
				instrument = &song.instruments[name];
				// The instrument is already in the map, so the first gets seed 1 and the second 2.
				// Reordering instruments in the file therefore changes their seeds.
				instrument->seed = uint32_t(song.instruments.size());
				block = Block::Instrument;
			}
			else
			{
				if (song.patterns.count(name))
				{
					result.error = {line.number, "pattern \"" + name + "\" is defined twice"};
					return result;
				}
				pattern = &song.patterns[name];
				block = Block::Pattern;
				patternLine = line.number;
				trackSteps.clear();
			}
		}
		else if (key == "song")
		{
			// The line number doubles as the flag for a "song" line already seen; 0 means none
			// yet.
			if (songLine)
			{
				result.error = {line.number, "a second \"song\" line"};
				return result;
			}
			songLine = line.number;
			song.order.assign(line.words.begin() + 1, line.words.end());
			for (const std::string& name : song.order)
				if (!song.patterns.count(name))
				{
					result.error = {line.number,
					                "unknown pattern \"" + name + "\" (patterns come before the song line)"};
					return result;
				}
		}
		else if (key == "rate")
		{
			if (!parseRate(line, song.rate, result.error))
				return result;
		}
		else if (key == "volume")
		{
			if (!parseVolume(line, song.volume, result.error))
				return result;
		}
		else if (key == "tempo" || key == "steps")
		{
			double value = 0;
			const bool whole = key == "steps";
			// The lower bound of 1 keeps stepSeconds from dividing by zero. At the defaults of 120
			// beats and 4 steps, a step lasts 0.125 seconds.
			if (line.words.size() != 2 || !parseNumber(line.words[1], value) || value < 1 ||
			    value > (whole ? 64 : 600) || (whole && value != std::floor(value)))
			{
				result.error = {line.number,
				                whole ? "\"steps\" takes a whole number of steps per beat from 1 to 64"
				                      : "\"tempo\" takes beats per minute from 1 to 600"};
				return result;
			}
			if (whole)
				song.stepsPerBeat = int(value);
			else
				song.tempo = value;
		}
		else
		{
			result.error = {line.number, "unknown key \"" + key + "\""};
			return result;
		}
	}
	if (block == Block::Pattern)
	{
		if (!checkPattern(*pattern, trackSteps, patternLine, result.error))
			return result;
		pattern->steps = trackSteps.empty() ? 0 : trackSteps[0];
	}
	// This also refuses a song made only of empty patterns, which would render to no samples.
	if (song.order.empty() || song.totalSteps() == 0)
	{
		result.error = {songLine, "no \"song\" line with at least one step to play"};
		return result;
	}
	result.ok = true;
	return result;
}

std::vector<int16_t> renderSong(const Song& song)
{
	const double step = song.stepSeconds();
	// The length is rounded once for the whole song, so rounding does not add up over patterns: 32
	// steps of 0.125 seconds at 32000 Hz make 128000 frames.
	const size_t frames = size_t(std::llround(song.totalSteps() * step * song.rate));
	std::vector<float> mix(frames, 0.0f);
	int at = 0;
	for (const std::string& name : song.order)
	{
		const SongPattern& pattern = song.patterns.at(name);
		for (const SongTrack& track : pattern.tracks)
		{
			const Voice& instrument = song.instruments.at(track.instrument);
			for (const SongNote& note : track.notes)
			{
				Voice voice = instrument;
				voice.start = (at + note.step) * step;
				// The note sounds for its steps, then its release rings on.
				voice.length = note.steps * step + instrument.release;
				if (note.freq > 0)
				{
					// The instrument's slide is kept as a ratio, not in Hz: one that falls from
					// 400 to 200 plays "a4" from 440 to 220. A hit skips this and keeps the
					// instrument's own frequencies.
					const double ratio = instrument.freqEnd / instrument.freqStart;
					voice.freqStart = note.freq;
					voice.freqEnd = note.freq * ratio;
				}
				renderVoice(voice, song.rate, mix, true);
			}
		}
		// Moved on only after all tracks, because the tracks of a pattern start together.
		at += pattern.steps;
	}
	return toPcm16(mix, song.volume);
}

} // namespace sfxsynth
